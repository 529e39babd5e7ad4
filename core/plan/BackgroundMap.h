#pragma once
// A map image to trace over in the grid editor (a scanned mine plan, an
// aerial photograph): read through GDAL (PNG, JPEG, TIFF and whatever else
// it reads) and placed in model coordinates by its georeferencing (a
// GeoTIFF's own, or a world file .pgw / .jgw / .tfw / .wld beside it), or,
// lacking that, by two control points: two pixels of the image with the
// model coordinates they stand for.

#include "core/model/ModelRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarvex {

// Image pixel (u right, v down, from the image's top left corner; pixel
// centres at half values) to model coordinates:
//   x = originX + u * xPerU + v * xPerV,  y = originY + u * yPerU + v * yPerV.
struct MapPlacement {
    double originX = 0, xPerU = 1, xPerV = 0;
    double originY = 0, yPerU = 0, yPerV = -1;
    friend bool operator==(const MapPlacement&, const MapPlacement&) = default;
};

// The world file's six numbers (x size, y rotation, x rotation, y size, x
// and y of the centre of the top left pixel), as the placement of the
// pixels' corners; empty when the file is missing or not six numbers.
std::optional<MapPlacement> ReadWorldFile(const std::string& path);
// The world file that belongs to the image, if one is there: the
// extension's first and last letters with "w" (.png -> .pgw, .jpg -> .jgw,
// .tif -> .tfw), then the extension with "w" appended, then ".wld".
std::optional<std::string> WorldFileOf(const std::string& imagePath);

struct ControlPoint {
    double u = 0, v = 0;  // image pixel
    double x = 0, y = 0;  // model coordinates
    friend bool operator==(const ControlPoint&, const ControlPoint&) = default;
};
// The placement (shift, turn and uniform scale, north up when the image's
// up is north) that takes the two pixels to their points; empty when the
// pixels or the points coincide.
std::optional<MapPlacement> PlacementFromControlPoints(const ControlPoint& first, const ControlPoint& second);

struct MapImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // width * height pixels, rows from the top, 0xAARRGGBB
    // The image's own georeferencing or its world file's; empty when it
    // has neither.
    std::optional<MapPlacement> placement;
};

enum class MapImageRead { Read, NotFound, NotAnImage, TooLarge };
// Images of more than kMaxMapPixels pixels are refused (TooLarge).
inline constexpr long long kMaxMapPixels = 100'000'000;
std::pair<MapImageRead, MapImage> ReadMapImage(const std::string& path);
std::string MapImageReadMessage(MapImageRead result, const std::string& path);

// What the editor keeps of a background map per input file: the image,
// how opaque it is drawn over the cells, and the control points that place
// an image without georeferencing.
struct BackgroundMapSettings {
    std::string imagePath;  // empty: no map
    double opacity = 0.5;
    bool useControlPoints = false;
    std::array<ControlPoint, 2> controlPoints{};
    friend bool operator==(const BackgroundMapSettings&, const BackgroundMapSettings&) = default;
};

// Where the image goes: by the control points when the settings use them,
// else by the image's own georeferencing; empty when neither places it.
std::optional<MapPlacement> PlacementOf(const MapImage& image, const BackgroundMapSettings& settings);

// Image pixel to grid cell units of a seam: cx counts columns from the
// left edge of column 1, cy rows from the top edge of grid row 1 (the
// northern row), so cx = m11 u + m21 v + dx, cy = m12 u + m22 v + dy (the
// order of a QTransform).
struct MapCellTransform {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
};
MapCellTransform MapToGridCells(const MapPlacement& placement, const ModelRecord& model, int seam);

}  // namespace quarvex

/*
 * Reads an image into 32-bit pixels and works out where those pixels lie, first in model
 * coordinates and then in grid cells of a seam. ReadMapImage leaves the file's own placement or
 * its world file's in the image, PlacementOf chooses between that and the control points, and
 * MapToGridCells converts the result. A placement that cannot be found is an empty optional; a
 * failed read is a MapImageRead value that MapImageReadMessage puts into words.
 */
#include "core/plan/BackgroundMap.h"

#include "core/model/NumberText.h"
#include "core/plan/PlanFeatures.h"

#include <algorithm>
#include <complex>
#include <filesystem>
#include <fstream>

namespace quarvex {
namespace {

namespace fs = std::filesystem;

bool FileExists(const std::string& path)
{
    // The error_code overload makes an unreachable path count as absent instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::optional<MapPlacement> ReadWorldFile(const std::string& path)
{
    std::ifstream file(path);
    double values[6];
    for (double& value : values) {
        std::string word;
        if (!(file >> word))
            return std::nullopt;
        const auto number = StrictReal(word);
        if (!number)
            return std::nullopt;
        value = *number;
    }
    // The file groups its numbers by pixel axis, MapPlacement by model axis, so the middle ones
    // change places below. With xPerU 2, yPerV -2, no rotation and a centre at (101, 199), the
    // corner comes out at (100, 200).
    const auto [xPerU, yPerU, xPerV, yPerV, centreX, centreY] = values;
    // A zero determinant would squeeze the whole image onto a line or a point.
    if (xPerU * yPerV - xPerV * yPerU == 0)
        return std::nullopt;
    // The file names the centre of the top left pixel; the placement its
    // corner.
    return MapPlacement{centreX - 0.5 * xPerU - 0.5 * xPerV, xPerU, xPerV,
                        centreY - 0.5 * yPerU - 0.5 * yPerV, yPerU, yPerV};
}

std::optional<std::string> WorldFileOf(const std::string& imagePath)
{
    const fs::path image(imagePath);
    const std::string extension = image.extension().string();
    std::vector<std::string> candidates;
    // The size counts the dot, so two letters are needed to build the short form; ".tiff" gives
    // ".tfw", then ".tiffw". Shorter extensions leave only ".wld".
    if (extension.size() >= 3) {
        candidates.push_back(std::string(".") + extension[1] + extension.back() + "w");
        candidates.push_back(extension + "w");
    }
    candidates.push_back(".wld");
    for (const std::string& candidate : candidates) {
        // Starts from the image path each time, since replace_extension changes the path in place.
        fs::path world = image;
        world.replace_extension(candidate);
        if (FileExists(world.string()))
            return world.string();
    }
    return std::nullopt;
}

std::optional<MapPlacement> PlacementFromControlPoints(const ControlPoint& first, const ControlPoint& second)
{
    // Pixels as complex numbers with v turned up, points likewise: the
    // similarity is w = a z + b.
    const std::complex<double> z1(first.u, -first.v), z2(second.u, -second.v);
    const std::complex<double> w1(first.x, first.y), w2(second.x, second.y);
    // Equal pixels would divide by zero below, and equal points would give a scale of zero.
    if (z1 == z2 || w1 == w2)
        return std::nullopt;
    const std::complex<double> a = (w2 - w1) / (z2 - z1);
    const std::complex<double> b = w1 - a * z1;
    // Multiplying out a(u - iv) + b gives x = Re(a)u + Im(a)v + Re(b) and y = Im(a)u - Re(a)v +
    // Im(b). Pixels (0,0) and (100,0) placed at (500,800) and (700,800) give a = 2, hence x = 500
    // + 2u and y = 800 - 2v.
    return MapPlacement{b.real(), a.real(), a.imag(), b.imag(), a.imag(), -a.real()};
}

std::pair<MapImageRead, MapImage> ReadMapImage(const std::string& path)
{
    MapImage image;
    if (!FileExists(path))
        return {MapImageRead::NotFound, std::move(image)};
    InitialiseGdal();
    // A named object, so that it lasts until the function returns and covers the reads as well as
    // the open.
    const QuietGdalErrors quiet;
    OwnedDataset dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    if (!dataset || dataset->GetRasterCount() < 1)
        return {MapImageRead::NotAnImage, std::move(image)};
    image.width = dataset->GetRasterXSize();
    image.height = dataset->GetRasterYSize();
    // Widened before multiplying, as 50,000 by 50,000 overflows a 32-bit int. The limit is tested
    // before any pixel buffer is allocated.
    const long long pixels = static_cast<long long>(image.width) * image.height;
    if (pixels <= 0 || pixels > kMaxMapPixels)
        return {MapImageRead::TooLarge, std::move(image)};
    const int bands = dataset->GetRasterCount();
    const auto count = static_cast<std::size_t>(pixels);
    std::vector<std::uint8_t> channel[4];
    for (int band = 1; band <= std::min(bands, 4); ++band) {
        channel[band - 1].resize(count);
        if (dataset->GetRasterBand(band)->RasterIO(GF_Read, 0, 0, image.width, image.height, channel[band - 1].data(),
                                                   image.width, image.height, GDT_Byte, 0, 0, nullptr) != CE_None)
            return {MapImageRead::NotAnImage, std::move(image)};
    }
    // The table belongs to the dataset, so it must not be freed here. With several bands the
    // samples are colours, not indices.
    const GDALColorTable* palette = bands == 1 ? dataset->GetRasterBand(1)->GetColorTable() : nullptr;
    image.argb.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Starts as opaque grey, which is final for one band without a palette. Two bands are grey
        // and alpha, three are colour, and a fourth adds alpha.
        std::uint32_t r = channel[0][i], g = r, b = r, alpha = 255;
        if (palette) {
            const GDALColorEntry* entry = palette->GetColorEntry(channel[0][i]);
            if (entry) {
                r = static_cast<std::uint32_t>(entry->c1);
                g = static_cast<std::uint32_t>(entry->c2);
                b = static_cast<std::uint32_t>(entry->c3);
                alpha = static_cast<std::uint32_t>(entry->c4);
            }
        } else if (bands >= 3) {
            g = channel[1][i];
            b = channel[2][i];
            if (bands >= 4)
                alpha = channel[3][i];
        } else if (bands == 2) {
            alpha = channel[1][i];
        }
        image.argb[i] = alpha << 24 | r << 16 | g << 8 | b;
    }
    double transform[6];
    // The excluded transform is GDAL's default for an image without georeferencing; accepting it
    // would keep the world file from being looked for.
    if (dataset->GetGeoTransform(transform) == CE_None &&
        !(transform[0] == 0 && transform[1] == 1 && transform[2] == 0 && transform[3] == 0 && transform[4] == 0 &&
          transform[5] == 1))
        image.placement =
            MapPlacement{transform[0], transform[1], transform[2], transform[3], transform[4], transform[5]};
    else if (const auto world = WorldFileOf(path))
        image.placement = ReadWorldFile(*world);
    return {MapImageRead::Read, std::move(image)};
}

std::optional<MapPlacement> PlacementOf(const MapImage& image, const BackgroundMapSettings& settings)
{
    // Control points that coincide give no placement at all, with no fall-back to the image's own.
    if (settings.useControlPoints)
        return PlacementFromControlPoints(settings.controlPoints[0], settings.controlPoints[1]);
    return image.placement;
}

MapCellTransform MapToGridCells(const MapPlacement& placement, const ModelRecord& model, int seam)
{
    const double w = model.elementWidth;
    const double originX = model.seamOriginX[static_cast<std::size_t>(seam)];
    const double originY = model.seamOriginY[static_cast<std::size_t>(seam)];
    // Model y grows upwards and cy downwards, hence the negated y terms and the subtraction from
    // gridRows. With width 10, 100 rows and a seam origin at y = 0, an image corner at y = 1000
    // gives dy = 0. The element width must not be zero.
    return {placement.xPerU / w,
            -placement.yPerU / w,
            placement.xPerV / w,
            -placement.yPerV / w,
            (placement.originX - originX) / w,
            model.gridRows - (placement.originY - originY) / w};
}

std::string MapImageReadMessage(MapImageRead result, const std::string& path)
{
    switch (result) {
    case MapImageRead::Read: return {};
    case MapImageRead::NotFound: return "The image " + path + " was not found.";
    case MapImageRead::NotAnImage: return "The file " + path + " could not be read as an image.";
    case MapImageRead::TooLarge: return "The image " + path + " is too large to show under the grid.";
    }
    return {};
}

}  // namespace quarvex

#pragma once
// A mine plan as read from a CAD or GIS drawing through GDAL/OGR: DXF (and
// DWG where the installed GDAL reads it), ESRI Shapefile, GeoPackage,
// GeoJSON, KML. Every feature is held in memory with its layer name and its
// attributes, in the drawing's own coordinates, so that the rules can be
// tried again and again (the editor's preview) without reading the file
// anew. For a CAD file the layer of a feature is its drawing layer (the
// "Layer" field GDAL gives every entity), for a GIS file the layer (table)
// it is stored in.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarvex {

// An axis-aligned rectangle; empty until a point is added.
struct PlanExtent {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;

    void add(const PlanExtent& other);
    bool intersects(const PlanExtent& other) const
    {
        return !empty && !other.empty && minX < other.maxX && other.minX < maxX && minY < other.maxY &&
               other.minY < maxY;
    }
};

// One layer of the drawing as the import dialog lists it.
struct PlanLayer {
    std::string name;
    int featureCount = 0;
    PlanExtent extent;  // drawing units
};

enum class PlanDrawingOpen { Opened, NotFound, NotADrawing };

class PlanDrawing {
public:
    PlanDrawing();
    ~PlanDrawing();
    PlanDrawing(PlanDrawing&&) noexcept;
    PlanDrawing& operator=(PlanDrawing&&) noexcept;

    // Reads every feature of every layer of the file.
    static std::pair<PlanDrawingOpen, PlanDrawing> open(const std::string& path);

    const std::vector<PlanLayer>& layers() const;
    PlanExtent extent() const;  // drawing units
    std::size_t featureCount() const;
    // The distinct values of an attribute over the whole drawing, each with
    // its feature count, for listing in the dialog.
    std::vector<std::pair<std::string, int>> attributeValues(const std::string& attribute) const;
    // Names of every attribute some feature carries.
    std::vector<std::string> attributeNames() const;

    // The features, for the import (PlanImport.cpp).
    struct Features;
    const Features& features() const;

private:
    std::unique_ptr<Features> features_;
};

std::string PlanDrawingOpenMessage(PlanDrawingOpen result, const std::string& path);

}  // namespace quarvex

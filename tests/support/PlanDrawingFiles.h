#pragma once
// Drawings written by the tests themselves through GDAL/OGR: a DXF whose
// entities sit on named CAD layers, and a GeoPackage whose features carry
// attributes. Shapes are given as vertex lists; a closed outline written to
// a DXF comes back as GDAL's DXF reader hands closed polylines over (a line
// string), a filled one as a hatch (a polygon).

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quarvex::testing {

struct PlanPoint {
    double x = 0, y = 0;
};

enum class PlanShapeKind {
    OpenLine,    // a polyline
    ClosedLine,  // a closed polyline (first vertex not repeated in the list)
    Hatch,       // a filled area
    Point,
    Text,
};

struct PlanShape {
    PlanShape(std::string layerName, PlanShapeKind shapeKind, std::vector<PlanPoint> vertices,
              std::vector<std::pair<std::string, std::string>> fields = {},
              std::vector<std::vector<PlanPoint>> islands = {})
        : layer(std::move(layerName)), kind(shapeKind), points(std::move(vertices)), attributes(std::move(fields)),
          holes(std::move(islands))
    {
    }
    std::string layer;  // the CAD layer; for a GeoPackage the table
    PlanShapeKind kind = PlanShapeKind::ClosedLine;
    std::vector<PlanPoint> points;
    std::vector<std::pair<std::string, std::string>> attributes;  // GeoPackage only
    std::vector<std::vector<PlanPoint>> holes;                    // islands of a hatch
};

namespace plan_files_detail {

struct Closer {
    void operator()(GDALDataset* d) const { GDALClose(d); }
};

inline std::unique_ptr<OGRGeometry> GeometryOf(const PlanShape& shape)
{
    if (shape.kind == PlanShapeKind::Point || shape.kind == PlanShapeKind::Text)
        return std::make_unique<OGRPoint>(shape.points.at(0).x, shape.points.at(0).y);
    if (shape.kind == PlanShapeKind::OpenLine || shape.kind == PlanShapeKind::ClosedLine) {
        auto line = std::make_unique<OGRLineString>();
        for (const PlanPoint& p : shape.points)
            line->addPoint(p.x, p.y);
        if (shape.kind == PlanShapeKind::ClosedLine)
            line->addPoint(shape.points.front().x, shape.points.front().y);
        return line;
    }
    auto ring = std::make_unique<OGRLinearRing>();
    for (const PlanPoint& p : shape.points)
        ring->addPoint(p.x, p.y);
    ring->closeRings();
    auto polygon = std::make_unique<OGRPolygon>();
    polygon->addRingDirectly(ring.release());
    for (const auto& hole : shape.holes) {
        auto inner = std::make_unique<OGRLinearRing>();
        for (const PlanPoint& p : hole)
            inner->addPoint(p.x, p.y);
        inner->closeRings();
        polygon->addRingDirectly(inner.release());
    }
    return polygon;
}

inline std::unique_ptr<GDALDataset, Closer> Create(const char* driverName, const std::string& path)
{
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
    if (!driver)
        throw std::runtime_error(std::string("no GDAL driver ") + driverName);
    std::unique_ptr<GDALDataset, Closer> dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!dataset)
        throw std::runtime_error("cannot create " + path);
    return dataset;
}

}  // namespace plan_files_detail

// A DXF with every shape as one entity on its layer.
inline void WritePlanDxf(const std::string& path, const std::vector<PlanShape>& shapes)
{
    auto dataset = plan_files_detail::Create("DXF", path);
    OGRLayer* layer = dataset->CreateLayer("entities", nullptr, wkbUnknown, nullptr);
    for (const PlanShape& shape : shapes) {
        OGRFeature feature(layer->GetLayerDefn());
        feature.SetField("Layer", shape.layer.c_str());
        if (shape.kind == PlanShapeKind::Hatch)
            feature.SetStyleString("BRUSH(fc:#808080)");
        if (shape.kind == PlanShapeKind::Text)
            feature.SetStyleString("LABEL(f:\"Arial\",t:\"PANEL 1\")");
        feature.SetGeometryDirectly(plan_files_detail::GeometryOf(shape).release());
        if (layer->CreateFeature(&feature) != OGRERR_NONE)
            throw std::runtime_error("cannot write a DXF entity");
    }
}

// A GeoPackage with one table per layer name; every attribute a text field.
inline void WritePlanGeoPackage(const std::string& path, const std::vector<PlanShape>& shapes)
{
    auto dataset = plan_files_detail::Create("GPKG", path);
    std::vector<std::pair<std::string, OGRLayer*>> layers;
    for (const PlanShape& shape : shapes) {
        OGRLayer* layer = nullptr;
        for (const auto& [name, made] : layers)
            if (name == shape.layer)
                layer = made;
        if (!layer) {
            layer = dataset->CreateLayer(shape.layer.c_str(), nullptr, wkbUnknown, nullptr);
            for (const auto& [field, value] : shape.attributes) {
                OGRFieldDefn definition(field.c_str(), OFTString);
                layer->CreateField(&definition);
            }
            layers.emplace_back(shape.layer, layer);
        }
        OGRFeature feature(layer->GetLayerDefn());
        for (const auto& [field, value] : shape.attributes)
            feature.SetField(field.c_str(), value.c_str());
        feature.SetGeometryDirectly(plan_files_detail::GeometryOf(shape).release());
        if (layer->CreateFeature(&feature) != OGRERR_NONE)
            throw std::runtime_error("cannot write a GeoPackage feature");
    }
}

// Whether the point lies inside the polygon (even-odd rule over its
// edges), written apart from GDAL so that the burned grids can be held
// against it.
inline bool PointInPolygon(const std::vector<PlanPoint>& polygon, double x, double y)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PlanPoint& a = polygon[i];
        const PlanPoint& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace quarvex::testing

/*
 * Loads a drawing through GDAL/OGR into memory and answers questions about it afterwards without
 * touching the file again. PlanDrawing::open walks each OGR layer once, copies the attributes,
 * takes over each geometry and gathers feature counts and extents per plan layer. Layers, items
 * and attribute names live in one Features object behind a pointer, which the accessors read.
 * Extents start out empty and grow through PlanExtent::add, from geometry to layer to whole
 * drawing. The import code also calls InitialiseGdal and ExtentOf from here.
 */
#include "core/plan/PlanDrawing.h"

#include "core/plan/PlanFeatures.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

namespace quarvex {
namespace {

// Decides whether features are sorted by their "Layer" field. Matching is on the exact driver
// name, so a CAD driver under another name would be handled like a GIS file, with the OGR layer's
// own name.
bool IsCadDriver(const GDALDataset& dataset)
{
    const GDALDriver* driver = const_cast<GDALDataset&>(dataset).GetDriver();
    if (!driver)
        return false;
    const std::string name = const_cast<GDALDriver*>(driver)->GetDescription();
    return name == "DXF" || name == "DWG" || name == "CAD";
}

}  // namespace

void PlanExtent::add(const PlanExtent& other)
{
    // Empty extents hold zeros as coordinates. Merging one by min and max would pull the result to
    // the origin: x 500 to 600 would become 0 to 600.
    if (other.empty)
        return;
    if (empty) {
        *this = other;
        return;
    }
    minX = std::min(minX, other.minX);
    minY = std::min(minY, other.minY);
    maxX = std::max(maxX, other.maxX);
    maxY = std::max(maxY, other.maxY);
}

PlanExtent ExtentOf(const OGRGeometry& geometry)
{
    PlanExtent extent;
    // An empty geometry gives the default extent, which add() ignores and intersects() rejects.
    if (geometry.IsEmpty())
        return extent;
    OGREnvelope envelope;
    geometry.getEnvelope(&envelope);
    extent = {envelope.MinX, envelope.MinY, envelope.MaxX, envelope.MaxY, false};
    return extent;
}

// Linear search in field order; the first match wins. The pointer refers into this feature's own
// list, so it lasts only as long as the feature and its attributes stay unchanged.
const std::string* PlanFeature::attribute(const std::string& name) const
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return &value;
    return nullptr;
}

void InitialiseGdal()
{
    static std::once_flag once;
    std::call_once(once, [] { GDALAllRegister(); });
}

PlanDrawing::PlanDrawing() : features_(std::make_unique<Features>()) {}
// The destructor and moves are defined here because the header only declares Features, and
// unique_ptr needs the complete type to delete it. After a move the source holds a null pointer,
// so its accessors must not be called.
PlanDrawing::~PlanDrawing() = default;
PlanDrawing::PlanDrawing(PlanDrawing&&) noexcept = default;
PlanDrawing& PlanDrawing::operator=(PlanDrawing&&) noexcept = default;

std::pair<PlanDrawingOpen, PlanDrawing> PlanDrawing::open(const std::string& path)
{
    PlanDrawing drawing;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return {PlanDrawingOpen::NotFound, std::move(drawing)};
    InitialiseGdal();
    // Declared before the dataset, so it is destroyed after it: messages raised while the dataset
    // closes are silenced too.
    const QuietGdalErrors quiet;
    OwnedDataset dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    if (!dataset)
        return {PlanDrawingOpen::NotADrawing, std::move(drawing)};
    const bool cad = IsCadDriver(*dataset);
    Features& features = *drawing.features_;
    // Maps a layer name to its index in features.layers. It spans all OGR layers, so equal names
    // from different OGR layers share one plan layer.
    std::map<std::string, int> layerIndex;
    std::map<std::string, bool> namesSeen;
    for (OGRLayer* layer : dataset->GetLayers()) {
        const std::string layerName = layer->GetName();
        OGRFeatureDefn* definition = layer->GetLayerDefn();
        const int fieldCount = definition->GetFieldCount();
        // An index of -1 means the field is not to be used, either because the file is not CAD or
        // because the layer has no such field.
        const int cadLayerField = cad ? definition->GetFieldIndex("Layer") : -1;
        const int textField = cad ? definition->GetFieldIndex("Text") : -1;
        for (int i = 0; i < fieldCount; ++i) {
            const std::string field = definition->GetFieldDefn(i)->GetNameRef();
            // Only the first sighting of a field name is stored, so the names keep file order and
            // a field shared by several layers is listed once.
            if (namesSeen.emplace(field, true).second)
                features.attributeNames.push_back(field);
        }
        layer->ResetReading();
        while (std::unique_ptr<OGRFeature> feature{layer->GetNextFeature()}) {
            PlanFeature item;
            // Unset and null fields are left out, so attribute() returns null for them rather than
            // an empty text.
            for (int i = 0; i < fieldCount; ++i)
                if (feature->IsFieldSetAndNotNull(i))
                    item.attributes.emplace_back(definition->GetFieldDefn(i)->GetNameRef(),
                                                 feature->GetFieldAsString(i));
            const std::string name = cadLayerField >= 0 && feature->IsFieldSetAndNotNull(cadLayerField)
                                         ? std::string(feature->GetFieldAsString(cadLayerField))
                                         : layerName;
            // The candidate index is the current layer count. If the name is already known,
            // emplace changes nothing and returns the earlier index; otherwise the layer is
            // appended at exactly that index.
            const auto [where, added] = layerIndex.emplace(name, static_cast<int>(features.layers.size()));
            if (added)
                features.layers.push_back({name, 0, {}});
            item.layer = where->second;
            // StealGeometry hands over ownership, so the geometry outlives the OGRFeature, which
            // is deleted at the end of this pass.
            item.geometry.reset(feature->StealGeometry());
            if (item.geometry) {
                // Flattening drops the Z and M variants, so a 3D point is recognised as a point as
                // well.
                const OGRwkbGeometryType type = wkbFlatten(item.geometry->getGeometryType());
                item.text = textField >= 0 && (type == wkbPoint || type == wkbMultiPoint) &&
                            feature->IsFieldSetAndNotNull(textField) && *feature->GetFieldAsString(textField) != 0;
                features.layers[static_cast<std::size_t>(item.layer)].extent.add(ExtentOf(*item.geometry));
            }
            // Counted outside the geometry check, so a feature without geometry still counts
            // towards its layer while adding nothing to the extent.
            ++features.layers[static_cast<std::size_t>(item.layer)].featureCount;
            features.items.push_back(std::move(item));
        }
    }
    return {PlanDrawingOpen::Opened, std::move(drawing)};
}

const std::vector<PlanLayer>& PlanDrawing::layers() const { return features_->layers; }

PlanExtent PlanDrawing::extent() const
{
    PlanExtent extent;
    for (const PlanLayer& layer : features_->layers)
        extent.add(layer.extent);
    return extent;
}

std::size_t PlanDrawing::featureCount() const { return features_->items.size(); }

// Features lacking the attribute are not counted. The map orders the result by value as text, so
// "10" comes before "2".
std::vector<std::pair<std::string, int>> PlanDrawing::attributeValues(const std::string& attribute) const
{
    std::map<std::string, int> counts;
    for (const PlanFeature& feature : features_->items)
        if (const std::string* value = feature.attribute(attribute))
            ++counts[*value];
    return {counts.begin(), counts.end()};
}

std::vector<std::string> PlanDrawing::attributeNames() const { return features_->attributeNames; }

const PlanDrawing::Features& PlanDrawing::features() const { return *features_; }

std::string PlanDrawingOpenMessage(PlanDrawingOpen result, const std::string& path)
{
    switch (result) {
    case PlanDrawingOpen::Opened: return {};
    case PlanDrawingOpen::NotFound: return "The drawing " + path + " was not found.";
    case PlanDrawingOpen::NotADrawing:
        return "The file " + path +
               " could not be read as a drawing (DXF, DWG, Shapefile, GeoPackage, GeoJSON or KML).";
    }
    return {};
}

}  // namespace quarvex

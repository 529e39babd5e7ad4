#pragma once
// The features of a drawing as PlanDrawing holds them; seen only by the
// plan code's own sources, which use GDAL/OGR.

#include "core/plan/PlanDrawing.h"

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_geometry.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarvex {

struct PlanFeature {
    int layer = 0;  // index into the drawing's layers
    std::vector<std::pair<std::string, std::string>> attributes;
    std::unique_ptr<OGRGeometry> geometry;  // drawing units; null when the feature has none
    bool text = false;                      // a CAD text entity (a point carrying text)

    // The attribute's value; null when the feature has no such attribute.
    const std::string* attribute(const std::string& name) const;
};

struct PlanDrawing::Features {
    std::vector<PlanLayer> layers;
    std::vector<PlanFeature> items;
    std::vector<std::string> attributeNames;
};

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using OwnedDataset = std::unique_ptr<GDALDataset, DatasetCloser>;

// GDAL's own messages would go to the standard error stream; the import
// reports its outcome itself. For the thread that holds it.
struct QuietGdalErrors {
    QuietGdalErrors() { CPLPushErrorHandler(CPLQuietErrorHandler); }
    ~QuietGdalErrors() { CPLPopErrorHandler(); }
    QuietGdalErrors(const QuietGdalErrors&) = delete;
    QuietGdalErrors& operator=(const QuietGdalErrors&) = delete;
};

// Registers GDAL's drivers, once per program.
void InitialiseGdal();

// The extent of a geometry (empty for an empty one).
PlanExtent ExtentOf(const OGRGeometry& geometry);

}  // namespace quarvex

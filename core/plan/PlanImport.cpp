/*
 * Turns a drawing and a list of rules into changes of grid cells, and writes those changes into
 * the step files. ComputePlanImport first checks the rules and the overlap with the grids, then
 * builds each rule's shapes once in model units, and finally rasterises them per step and seam and
 * compares the result with the codes already there. It only collects change runs;
 * ApplyPlanImportToStepFiles is what writes files. The outcome object carries status, failing rule
 * or step, extents, skips and changes to the message and report functions.
 */
#include "core/plan/PlanImport.h"

#include "core/grid/CodeEditing.h"
#include "core/io/SeamCodeStore.h"
#include "core/model/NumberText.h"
#include "core/plan/PlanFeatures.h"

#include <cpl_error.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace quarvex {
namespace {

// (x + offset) * scale, applied to every vertex of a geometry.
class DrawingToModel final : public OGRCoordinateTransformation {
public:
    // The offset is in drawing units because it is added before scaling: with offset 200 and scale
    // 2, x = 300 becomes 1000. DrawingExtentInModelUnits and ProposedOffset rely on the same
    // order, so all three must change together.
    DrawingToModel(double offsetX, double offsetY, double scale) : offsetX_(offsetX), offsetY_(offsetY), scale_(scale)
    {
    }
    OGRSpatialReference* GetSourceCS() override { return nullptr; }
    OGRSpatialReference* GetTargetCS() override { return nullptr; }
    int Transform(int count, double* x, double* y, double*, double*, int* success) override
    {
        for (int i = 0; i < count; ++i) {
            x[i] = (x[i] + offsetX_) * scale_;
            y[i] = (y[i] + offsetY_) * scale_;
            // GDAL may pass no success array, hence the test. Z values are left as they are.
            if (success)
                success[i] = TRUE;
        }
        return TRUE;
    }
    OGRCoordinateTransformation* Clone() const override { return new DrawingToModel(*this); }
    OGRCoordinateTransformation* GetInverse() const override { return nullptr; }

private:
    double offsetX_, offsetY_, scale_;
};

// One geometry ready to burn: model units, an area (a line already
// buffered), with the step number its layer or attribute carries.
struct BurnShape {
    std::unique_ptr<OGRGeometry> area;
    int layerStep = 0;
};

// The rule pointer refers into the caller's PlanRules, which must outlive this. The seams are
// sorted and free of duplicates, as SeamsOfRule returns them, and the burn loop's binary search
// depends on that.
struct PreparedRule {
    const PlanRule* rule = nullptr;
    std::vector<int> seams;
    std::vector<BurnShape> shapes;
};

// Polygons of a geometry for an area rule: polygons as they are, closed
// line strings as the polygons they outline. Open line strings, points and
// text are counted as skipped.
void CollectAreas(const OGRGeometry& geometry, std::vector<std::unique_ptr<OGRGeometry>>& areas,
                  std::set<SkipReason>& skips, bool text)
{
    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPolygon:
    case wkbMultiPolygon: areas.emplace_back(geometry.clone()); break;
    case wkbLineString: {
        const auto& line = *geometry.toLineString();
        // The smallest closed outline is a triangle, stored as four points because the first is
        // repeated at the end. A closed line with three points only runs out and back and encloses
        // nothing.
        if (line.getNumPoints() >= 4 && line.get_IsClosed()) {
            auto ring = std::make_unique<OGRLinearRing>();
            ring->addSubLineString(&line);
            auto polygon = std::make_unique<OGRPolygon>();
            // addRingDirectly makes the polygon the owner of the ring, so the unique_ptr has to
            // release it first.
            polygon->addRingDirectly(ring.release());
            areas.push_back(std::move(polygon));
        } else {
            skips.insert(SkipReason::OpenLineOnArea);
        }
        break;
    }
    case wkbPoint:
    case wkbMultiPoint: skips.insert(text ? SkipReason::Text : SkipReason::Point); break;
    case wkbMultiLineString:
    case wkbGeometryCollection:
        // Each part is judged on its own, so one collection can yield areas and also add skip
        // reasons. The caller's text flag applies to every part.
        for (const OGRGeometry* part : *geometry.toGeometryCollection())
            CollectAreas(*part, areas, skips, text);
        break;
    default: skips.insert(SkipReason::NoGeometry); break;
    }
}

// The lines of a geometry for a line rule: line strings as they are, the
// outlines of polygons (an entry drawn as a closed outline is a centre line
// going round).
void CollectLines(const OGRGeometry& geometry, std::vector<std::unique_ptr<OGRGeometry>>& lines,
                  std::set<SkipReason>& skips, bool text)
{
    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbLineString: lines.emplace_back(geometry.clone()); break;
    // Boundary returns a new geometry that the list takes over. For a polygon with holes it holds
    // the hole outlines too, so those are drawn as lines as well.
    case wkbPolygon: lines.emplace_back(geometry.Boundary()); break;
    case wkbPoint:
    case wkbMultiPoint: skips.insert(text ? SkipReason::Text : SkipReason::Point); break;
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection:
        for (const OGRGeometry* part : *geometry.toGeometryCollection())
            CollectLines(*part, lines, skips, text);
        break;
    default: skips.insert(SkipReason::NoGeometry); break;
    }
}

// Tests a feature against the rule's filters, which must all hold; an empty filter is not tested,
// so a rule without any picks every feature. The layerStep result is the number from the layer
// pattern, or from the step attribute if the rule names one, and 0 stands for no usable number.
bool RulePicks(const PlanRule& rule, const PlanFeature& feature, const std::string& layerName, int& layerStep)
{
    layerStep = 0;
    if (!rule.layer.empty()) {
        const auto number = MatchLayerPattern(rule.layer, layerName);
        if (!number)
            return false;
        layerStep = *number;
    }
    if (!rule.attribute.empty()) {
        const std::string* value = feature.attribute(rule.attribute);
        if (!value || !MatchLayerPattern(rule.value, *value))
            return false;
    }
    if (!rule.stepAttribute.empty()) {
        const std::string* value = feature.attribute(rule.stepAttribute);
        // A named step attribute replaces the number from the layer name, even when the feature
        // lacks it or its value is unusable. The feature is still picked, and the caller decides
        // whether a missing number matters.
        layerStep = 0;
        if (value) {
            const auto number = StrictReal(*value);
            // Only whole numbers from 1 to 1000000 count: 12 is taken, while 2.5, 0 and -3 leave
            // layerStep at 0. The upper bound keeps the cast to int in range.
            if (number && *number >= 1 && *number <= 1e6 && *number == std::floor(*number))
                layerStep = static_cast<int>(*number);
        }
    }
    return true;
}

// The rule's own seams win over the scope's defaults, and onlySeam then narrows either list, with
// 0 meaning no narrowing. Seams {3, 1, 3} give {1, 3}; with onlySeam 3 they give {3}, and with
// onlySeam 2 nothing, so that rule paints nowhere.
std::vector<int> SeamsOfRule(const PlanRule& rule, const PlanImportScope& scope)
{
    std::vector<int> seams = rule.seams.empty() ? scope.defaultSeams : rule.seams;
    if (scope.onlySeam != 0)
        std::erase_if(seams, [&](int seam) { return seam != scope.onlySeam; });
    std::sort(seams.begin(), seams.end());
    seams.erase(std::unique(seams.begin(), seams.end()), seams.end());
    return seams;
}

// A byte raster laid over the seam's grid: raster row 0 is model row
// gridRows (north), raster column 0 is column 1.
OwnedDataset RasterOverSeam(const ModelRecord& model, int seam)
{
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    if (!memory)
        return nullptr;
    OwnedDataset raster(memory->Create("", model.gridColumns, model.gridRows, 1, GDT_Byte, nullptr));
    if (!raster)
        return nullptr;
    const double width = model.elementWidth;
    // GDAL's geotransform: left edge, column width, 0, top edge, 0, row height. The height is
    // negative because raster rows run southwards while model rows run north. With origin y 100,
    // 50 rows and width 10 the top edge is 600, and the last raster row covers 110 down to 100,
    // which is model row 1.
    double transform[6] = {model.seamOriginX[static_cast<std::size_t>(seam)],
                           width,
                           0,
                           model.seamOriginY[static_cast<std::size_t>(seam)] + model.gridRows * width,
                           0,
                           -width};
    raster->SetGeoTransform(transform);
    return raster;
}

}  // namespace

// Units other than 0 and 1 count as metres, matching the factors in ModelUnitsPerDrawingUnit; the
// two must stay in step.
std::string_view ModelLengthUnitName(int unitSystem)
{
    switch (unitSystem) {
    case 0: return "in";
    case 1: return "ft";
    default: return "m";
    }
}

// Converts by way of metres. A drawing unit of one metre in a model with unit system 1 gives 1 /
// 0.3048, about 3.28 model units per drawing unit.
double ModelUnitsPerDrawingUnit(DrawingUnit unit, int unitSystem)
{
    const double metresPerModelUnit = unitSystem == 0 ? 0.0254 : unitSystem == 1 ? 0.3048 : 1.0;
    return MetresPerDrawingUnit(unit) / metresPerModelUnit;
}

PlanExtent DrawingExtentInModelUnits(const PlanExtent& drawingExtent, const PlanRules& rules, int unitSystem)
{
    // An empty extent is passed on unchanged. Converting its zero coordinates would turn it into a
    // real point at the offset, no longer marked empty.
    if (drawingExtent.empty)
        return drawingExtent;
    const double scale = ModelUnitsPerDrawingUnit(rules.unit, unitSystem);
    return {(drawingExtent.minX + rules.offsetX) * scale, (drawingExtent.minY + rules.offsetY) * scale,
            (drawingExtent.maxX + rules.offsetX) * scale, (drawingExtent.maxY + rules.offsetY) * scale, false};
}

// The seam origin is the grid's lower left corner. With origin x 500, 80 columns and width 10 the
// grid spans x 500 to 1300. The seam is used directly as the index into the origin arrays.
PlanExtent SeamGridExtent(const ModelRecord& model, int seam)
{
    const double x = model.seamOriginX[static_cast<std::size_t>(seam)];
    const double y = model.seamOriginY[static_cast<std::size_t>(seam)];
    return {x, y, x + model.gridColumns * model.elementWidth, y + model.gridRows * model.elementWidth, false};
}

// Solves (min + offset) * scale = origin for the offset, which puts the drawing's lower left
// corner on that of the seam's grid. With origin 1000, scale 2 and minX 300 the offset is 500 -
// 300 = 200, and (300 + 200) * 2 is 1000 again.
std::pair<double, double> ProposedOffset(const PlanExtent& drawingExtent, const ModelRecord& model, int seam,
                                         DrawingUnit unit)
{
    if (drawingExtent.empty)
        return {0, 0};
    const double scale = ModelUnitsPerDrawingUnit(unit, model.unitSystem);
    return {model.seamOriginX[static_cast<std::size_t>(seam)] / scale - drawingExtent.minX,
            model.seamOriginY[static_cast<std::size_t>(seam)] / scale - drawingExtent.minY};
}

std::string_view SkipReasonText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::OpenLineOnArea: return "open polyline on an area rule";
    case SkipReason::Point: return "point";
    case SkipReason::Text: return "text";
    case SkipReason::NoGeometry: return "no area or line";
    case SkipReason::NoStepNumber: return "no step number";
    case SkipReason::OutsideGrid: return "outside the grid";
    }
    return "";
}

PlanImportOutcome ComputePlanImport(const PlanDrawing& drawing, const PlanRules& rules, const ModelRecord& model,
                                    const PlanImportScope& scope, const StepCodesSource& source,
                                    const PlanImportProgress& progress)
{
    PlanImportOutcome outcome;
    InitialiseGdal();
    const QuietGdalErrors quiet;
    // Every rule is checked before anything is worked out.
    for (std::size_t i = 0; i < rules.rules.size(); ++i) {
        const PlanRule& rule = rules.rules[i];
        // Set before the checks and counted from 1, so that an early return already names the rule
        // at fault. PlanImportMessage subtracts the 1 again to look up the code.
        outcome.rule = static_cast<int>(i + 1);
        if (!IsAcceptedCode(rule.code, model.materialCount)) {
            outcome.status = PlanImportStatus::UndefinedCode;
            return outcome;
        }
        // The full seam list is checked, before onlySeam narrows it: a seam out of range stops the
        // import even if this run would not touch it. The later code can then index the seam
        // arrays without further checks.
        for (int seam : rule.seams.empty() ? scope.defaultSeams : rule.seams)
            if (seam < 1 || seam > model.seamCount) {
                outcome.status = PlanImportStatus::SeamOutOfRange;
                return outcome;
            }
    }
    outcome.rule = 0;

    std::set<int> seamsUsed;
    for (const PlanRule& rule : rules.rules)
        for (int seam : SeamsOfRule(rule, scope))
            seamsUsed.insert(seam);
    outcome.drawingExtent = DrawingExtentInModelUnits(drawing.extent(), rules, model.unitSystem);
    bool overlaps = false;
    for (int seam : seamsUsed) {
        const PlanExtent grid = SeamGridExtent(model, seam);
        outcome.gridExtent.add(grid);
        overlaps = overlaps || outcome.drawingExtent.intersects(grid);
    }
    // One overlapping seam is enough to go on. An empty drawing overlaps nothing and ends here,
    // whereas rules that leave no seam at all pass through and end as NothingPlaced.
    if (!seamsUsed.empty() && !overlaps) {
        outcome.status = PlanImportStatus::WhollyOutside;
        return outcome;
    }

    // Each rule's shapes in model units, worked out once for all steps.
    const PlanDrawing::Features& features = drawing.features();
    DrawingToModel toModel(rules.offsetX, rules.offsetY, ModelUnitsPerDrawingUnit(rules.unit, model.unitSystem));
    // Sets of feature indices rather than counters, so a feature skipped for the same reason by
    // two rules, or for several of its parts, is counted once.
    std::map<std::pair<int, SkipReason>, std::set<std::size_t>> skipped;  // (layer, reason) -> features
    // One flag per feature, so a feature used by several rules counts once in featuresPlaced. A
    // feature can be both placed and listed as skipped when only some of its parts are usable.
    std::vector<bool> placed(features.items.size(), false);
    std::vector<PreparedRule> prepared;
    for (const PlanRule& rule : rules.rules) {
        PreparedRule ready{&rule, SeamsOfRule(rule, scope), {}};
        // The box around all the rule's seam grids, used as a coarse filter. If the grids lie
        // apart, a shape in the gap between them passes here and simply paints no cell later.
        PlanExtent ruleGrids;
        for (int seam : ready.seams)
            ruleGrids.add(SeamGridExtent(model, seam));
        for (std::size_t f = 0; f < features.items.size(); ++f) {
            const PlanFeature& feature = features.items[f];
            const auto layer = static_cast<std::size_t>(feature.layer);
            int layerStep = 0;
            if (!RulePicks(rule, feature, features.layers[layer].name, layerStep))
                continue;
            std::set<SkipReason> skips;
            // Tested before the geometry, so a feature lacking both a step number and a geometry
            // is reported for the step number only.
            if (rule.steps.fromLayerStep && layerStep < 1)
                skips.insert(SkipReason::NoStepNumber);
            else if (!feature.geometry || feature.geometry->IsEmpty())
                skips.insert(SkipReason::NoGeometry);
            else {
                // Replaces curves such as arcs by line strings, which is what the collectors
                // understand. The result is a separate geometry, so the transform below, which
                // works in place, leaves the drawing's own features in drawing units for the next
                // import.
                std::unique_ptr<OGRGeometry> linear(feature.geometry->getLinearGeometry());
                if (!linear || linear->transform(&toModel) != OGRERR_NONE) {
                    skips.insert(SkipReason::NoGeometry);
                } else {
                    std::vector<std::unique_ptr<OGRGeometry>> pieces;
                    if (rule.geometry == RuleGeometry::Area)
                        CollectAreas(*linear, pieces, skips, feature.text);
                    else
                        CollectLines(*linear, pieces, skips, feature.text);
                    bool inside = false;
                    for (auto& piece : pieces) {
                        // Gives a line its width by buffering half of it to each side: width 20
                        // reaches 10 either way. The piece is already in model units, so the width
                        // is applied in those. The 8 is the number of segments per quarter circle
                        // at round ends and bends.
                        if (rule.geometry == RuleGeometry::Line)
                            piece.reset(piece->Buffer(rule.width / 2, 8));
                        // Buffering may fail or leave nothing. Such a piece is dropped without
                        // adding a skip reason.
                        if (!piece || piece->IsEmpty())
                            continue;
                        // Runs after buffering, so a line just outside the grid is kept if its
                        // width reaches in. Merely touching the edge does not count, since
                        // intersects compares strictly.
                        if (!ExtentOf(*piece).intersects(ruleGrids)) {
                            skips.insert(SkipReason::OutsideGrid);
                            continue;
                        }
                        inside = true;
                        ready.shapes.push_back({std::move(piece), layerStep});
                    }
                    if (inside)
                        placed[f] = true;
                }
            }
            for (SkipReason reason : skips)
                skipped[{feature.layer, reason}].insert(f);
        }
        prepared.push_back(std::move(ready));
    }
    outcome.featuresPlaced = static_cast<int>(std::count(placed.begin(), placed.end(), true));
    for (const auto& [key, which] : skipped)
        outcome.skipped.push_back(
            {features.layers[static_cast<std::size_t>(key.first)].name, key.second, static_cast<int>(which.size())});

    // Burn step by step, seam by seam.
    const int firstStep = scope.onlyStep != 0 ? scope.onlyStep : 1;
    const int lastStep = scope.onlyStep != 0 ? scope.onlyStep : model.stepCount;
    const std::size_t cells = static_cast<std::size_t>(model.gridColumns) * static_cast<std::size_t>(model.gridRows);
    // One raster per seam, made at first use and kept for all later steps, because a seam's grid
    // position does not depend on the step.
    std::map<int, OwnedDataset> rasters;
    std::vector<unsigned char> burned(cells);
    std::optional<CharCube> cube;
    const int total = std::max(1, (lastStep - firstStep + 1) * static_cast<int>(seamsUsed.size()));
    int done = 0;
    for (int step = firstStep; step <= lastStep; ++step) {
        bool stepRead = false;
        for (int seam : seamsUsed) {
            ++done;
            // The shapes on this seam and step, rule by rule.
            std::vector<std::pair<const PlanRule*, std::vector<OGRGeometryH>>> burns;
            for (const PreparedRule& ready : prepared) {
                if (!std::binary_search(ready.seams.begin(), ready.seams.end(), seam))
                    continue;
                std::vector<OGRGeometryH> handles;
                // The step number is tested per shape, so two shapes of one rule can belong to
                // different steps.
                for (const BurnShape& shape : ready.shapes)
                    if (StepsHold(ready.rule->steps, step, shape.layerStep, model.stepCount))
                        handles.push_back(OGRGeometry::ToHandle(shape.area.get()));
                if (!handles.empty())
                    burns.emplace_back(ready.rule, std::move(handles));
            }
            // A step is read only once some shape falls on it, so steps that no rule reaches cost
            // no file access.
            if (!burns.empty()) {
                if (!stepRead) {
                    // The cube is allocated on first need and then reused, with source filling it
                    // for each step. Within a step it is read once for all seams; nothing here
                    // writes to it, so the comparison is against the codes as source delivered
                    // them.
                    if (!cube)
                        cube = TryCreateStepCube(model);
                    if (!cube || !source(step, *cube)) {
                        outcome.status = PlanImportStatus::StepUnreadable;
                        outcome.step = step;
                        // Changes of earlier steps are discarded on every early exit from this
                        // loop, so a caller never receives part of an import.
                        outcome.changes.clear();
                        return outcome;
                    }
                    stepRead = true;
                }
                OwnedDataset& raster = rasters[seam];
                if (!raster)
                    raster = RasterOverSeam(model, seam);
                GDALRasterBand* band = raster ? raster->GetRasterBand(1) : nullptr;
                // The raster still holds the previous step's paint and must be cleared. The 0 also
                // marks cells that no rule painted.
                if (!band || band->Fill(0) != CE_None) {
                    outcome.status = PlanImportStatus::BurnFailed;
                    outcome.step = step;
                    outcome.changes.clear();
                    return outcome;
                }
                int bandNumber = 1;
                bool rasterized = true;
                // Rules are burned in list order into the same band, so where shapes overlap the
                // later rule wins. After one failure the && keeps the remaining rules from being
                // burned.
                for (const auto& [rule, handles] : burns) {
                    // GDAL takes one burn value per geometry for the single band. Going through
                    // unsigned char keeps a code above 127 positive, so that it fits the byte
                    // raster.
                    const std::vector<double> values(handles.size(), static_cast<unsigned char>(rule->code));
                    // Without this option GDAL paints a cell only if its centre lies inside the
                    // polygon; with it, each cell the shape touches.
                    const char* allTouched[] = {"ALL_TOUCHED=TRUE", nullptr};
                    rasterized = rasterized && GDALRasterizeGeometries(GDALDataset::ToHandle(raster.get()), 1,
                                                                       &bandNumber, static_cast<int>(handles.size()),
                                                                       handles.data(), nullptr, nullptr, values.data(),
                                                                       rule->allTouched ? allTouched : nullptr, nullptr,
                                                                       nullptr) == CE_None;
                }
                if (!rasterized ||
                    band->RasterIO(GF_Read, 0, 0, model.gridColumns, model.gridRows, burned.data(), model.gridColumns,
                                   model.gridRows, GDT_Byte, 0, 0, nullptr) != CE_None) {
                    outcome.status = PlanImportStatus::BurnFailed;
                    outcome.step = step;
                    outcome.changes.clear();
                    return outcome;
                }
                const CharMatrix& plane = (*cube)[seam];
                PlanGridChange change{step, seam, 0, 0, {}};
                ChangeRunWriter writer;
                const auto columns = static_cast<std::size_t>(model.gridColumns);
                for (int row = 1; row <= model.gridRows; ++row) {
                    const char* codes = plane.strip(row);
                    // Flips the rows, as the raster starts in the north: with 50 rows, model row 1
                    // reads raster row 49 and model row 50 reads raster row 0.
                    const unsigned char* paint =
                        burned.data() + static_cast<std::size_t>(model.gridRows - row) * columns;
                    // Position of the row's first cell counted from the start of the plane's data,
                    // so that the runs address cells by one index over the whole plane.
                    const std::size_t offset = static_cast<std::size_t>(codes - plane.data());
                    for (std::size_t c = 0; c < columns; ++c) {
                        if (paint[c] == 0)
                            continue;
                        // Counts cells that already hold the code as well. Importing the same plan
                        // twice thus still yields a change entry, with no cells changed, instead
                        // of NothingPlaced.
                        ++change.cellsPainted;
                        const char code = static_cast<char>(paint[c]);
                        if (code != codes[c]) {
                            ++change.cellsChanged;
                            writer.add(offset + c, codes[c], code);
                        }
                    }
                }
                change.runs = writer.finish();
                if (change.cellsPainted > 0)
                    outcome.changes.push_back(std::move(change));
            }
            // Called for every seam and step, including those without shapes, so the percentage
            // rises evenly: 4 steps and 3 seams make 12 rounds, and the sixth reports 50. A false
            // return cancels the import.
            if (progress && !progress(done * 100 / total)) {
                outcome.status = PlanImportStatus::Cancelled;
                outcome.changes.clear();
                return outcome;
            }
        }
    }
    if (outcome.changes.empty())
        outcome.status = PlanImportStatus::NothingPlaced;
    return outcome;
}

// Needs the same rules and model that produced the outcome, since it looks up the failing rule by
// its number. Done and Cancelled give an empty text.
std::string PlanImportMessage(const PlanImportOutcome& outcome, const PlanRules& rules, const ModelRecord& model)
{
    const auto extentText = [&](const PlanExtent& extent) {
        // An empty extent would otherwise print as zeros and look like a real position.
        if (extent.empty)
            return std::string("nothing");
        return "x " + FormatNumber("%.6g", extent.minX) + " to " + FormatNumber("%.6g", extent.maxX) + ", y " +
               FormatNumber("%.6g", extent.minY) + " to " + FormatNumber("%.6g", extent.maxY);
    };
    const std::string unit(ModelLengthUnitName(model.unitSystem));
    switch (outcome.status) {
    case PlanImportStatus::Done:
    case PlanImportStatus::Cancelled: return {};
    case PlanImportStatus::UndefinedCode: {
        const char code = rules.rules[static_cast<std::size_t>(outcome.rule - 1)].code;
        return "Rule " + std::to_string(outcome.rule) + " paints the code '" + std::string(1, code) +
               "', which the model does not define: use '1' or the code of one of its " +
               std::to_string(model.materialCount) + " materials. Nothing was painted.";
    }
    case PlanImportStatus::SeamOutOfRange:
        return "Rule " + std::to_string(outcome.rule) + " names a seam the model does not have (it has " +
               std::to_string(model.seamCount) + "). Nothing was painted.";
    case PlanImportStatus::WhollyOutside:
        return "The drawing lies wholly outside the grid.\nDrawing: " + extentText(outcome.drawingExtent) + " " + unit +
               "\nGrid: " + extentText(outcome.gridExtent) + " " + unit +
               "\nCheck the drawing's unit and the offset. Nothing was painted.";
    case PlanImportStatus::NothingPlaced:
        return "No rule painted any cell: no feature of the drawing that a rule picks lies on the grid of its seams "
               "and steps. Nothing was painted.";
    case PlanImportStatus::StepUnreadable:
        return "The grids of step " + std::to_string(outcome.step) + " could not be read. Nothing was painted.";
    case PlanImportStatus::BurnFailed:
        return "The drawing could not be painted into the grids of step " + std::to_string(outcome.step) +
               " (not enough memory?). Nothing was painted.";
    }
    return {};
}

// Sums the changed cells, not the painted ones, so a step and seam whose cells already had the
// right codes is listed with 0. The total is worked out before the text is put together because it
// stands in the first line.
std::string PlanImportReport(const PlanImportOutcome& outcome)
{
    std::size_t total = 0;
    std::string lines;
    for (const PlanGridChange& change : outcome.changes) {
        total += change.cellsChanged;
        lines += "Step " + std::to_string(change.step) + ", seam " + std::to_string(change.seam) + ": " +
                 std::to_string(change.cellsChanged) + " cells changed\n";
    }
    std::string report = "The mine plan was imported: " + std::to_string(total) + " cells changed.\n" + lines;
    if (!outcome.skipped.empty()) {
        report += "Features skipped:\n";
        for (const SkippedFeatures& skip : outcome.skipped)
            report += skip.layer + ": " + std::to_string(skip.count) + " (" + std::string(SkipReasonText(skip.reason)) +
                      ")\n";
    }
    return report;
}

// Relies on the changes being grouped by step, as ComputePlanImport appends them: each group costs
// one read and one write of its file. The steps are written one after another, so a false return
// can follow files that were already written.
bool ApplyPlanImportToStepFiles(const PlanImportOutcome& outcome, const ModelRecord& model)
{
    auto cube = TryCreateStepCube(model);
    if (!cube)
        return false;
    std::size_t i = 0;
    while (i < outcome.changes.size()) {
        const int step = outcome.changes[i].step;
        const std::string path = SeamCodeFileName(model, step);
        // Every step is read in full into the same cube before its runs are applied, so an
        // incomplete read stops here before that step's file is written.
        const auto read = ReadStepFile(path, model, *cube);
        if (!read || !read->complete)
            return false;
        // Advances the outer index through all seams of this step, leaving i at the first change
        // of the next step or at the end.
        for (; i < outcome.changes.size() && outcome.changes[i].step == step; ++i)
            ApplyChangeRuns((*cube)[outcome.changes[i].seam], outcome.changes[i].runs, true);
        if (!WriteStepFile(path, model, *cube))
            return false;
    }
    return true;
}

}  // namespace quarvex

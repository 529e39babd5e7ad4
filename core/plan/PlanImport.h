#pragma once
// Painting the code grids from a mine plan. The drawing, moved by the
// rules' offset (in its own unit) and scaled from its unit to the model's,
// is laid over each seam's grid: cell (column c, row r) of seam s covers x
// from seamOriginX[s] + (c - 1) * elementWidth to seamOriginX[s] + c *
// elementWidth and y likewise from seamOriginY[s]. Model row 1 is the
// southern row (the last line of a step file and of a text import, the
// bottom row of the editor), so the drawing's north is up in the editor.
//
// The rules are burned in order by GDAL's rasterizer into an in-memory
// raster over the grid (a later rule paints over an earlier one; cells no
// rule reaches keep their codes): an area paints the cells whose centre
// lies inside it (every cell it touches with allTouched), a line the cells
// whose centre lies within half its width of it (the line is buffered by
// half the width). A closed line string on an area rule is an area, since
// CAD files hand closed polylines over as line strings.
//
// ComputePlanImport changes nothing: it reads one step's codes at a time
// from the caller and gives back, per step and seam, the cells that would
// change, as run-length diffs. The batch tool writes them to the step files
// (ApplyPlanImportToStepFiles); the grid editor makes each seam and step one
// step of its history. Memory stays that of one step and one raster per
// seam, whatever the number of steps.

#include "core/grid/ChangeRuns.h"
#include "core/model/ModelRecord.h"
#include "core/plan/PlanDrawing.h"
#include "core/plan/PlanRules.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex {

// The model's length unit: "in", "ft" or "m".
std::string_view ModelLengthUnitName(int unitSystem);
// Model units per unit of the drawing.
double ModelUnitsPerDrawingUnit(DrawingUnit unit, int unitSystem);

// Where the drawing falls, in model units, with the rules' unit and offset.
PlanExtent DrawingExtentInModelUnits(const PlanExtent& drawingExtent, const PlanRules& rules, int unitSystem);
// The area the seam's grid covers, in model units.
PlanExtent SeamGridExtent(const ModelRecord& model, int seam);
// The offset (in the drawing's unit) that puts the lower left corner of the
// drawing's extent at the seam's grid origin.
std::pair<double, double> ProposedOffset(const PlanExtent& drawingExtent, const ModelRecord& model, int seam,
                                         DrawingUnit unit);

// Why a feature a rule picked painted nothing.
enum class SkipReason { OpenLineOnArea, Point, Text, NoGeometry, NoStepNumber, OutsideGrid };
std::string_view SkipReasonText(SkipReason reason);

// Features of one layer skipped for one reason; each feature is counted
// once per reason however many rules picked it.
struct SkippedFeatures {
    std::string layer;
    SkipReason reason = SkipReason::Point;
    int count = 0;
};

// The cells of one seam of one step that the plan changes.
struct PlanGridChange {
    int step = 0;
    int seam = 0;
    std::size_t cellsPainted = 0;  // cells some rule painted
    std::size_t cellsChanged = 0;  // of those, the cells whose code changes
    ChangeRuns runs;               // against the codes the source gave
};

enum class PlanImportStatus {
    Done,
    UndefinedCode,   // a rule's code is neither '1' nor a material of the model
    SeamOutOfRange,  // a rule names a seam the model does not have
    WhollyOutside,   // the drawing lies wholly outside every seam's grid it is laid on
    NothingPlaced,   // no rule painted any cell
    StepUnreadable,  // the source could not give a step's codes
    BurnFailed,      // the rasterizer failed (no memory for the raster)
    Cancelled,
};

struct PlanImportOutcome {
    PlanImportStatus status = PlanImportStatus::Done;
    int rule = 0;                         // the refused rule (from 1)
    int step = 0;                         // the unreadable step
    PlanExtent drawingExtent;             // model units
    PlanExtent gridExtent;                // model units: the grids of the seams the rules use
    std::vector<PlanGridChange> changes;  // steps rising, then seams rising; only those with painted cells
    std::vector<SkippedFeatures> skipped;
    int featuresPlaced = 0;
};

// Fills the cube (seams 1..seamCount of a step) with the step's codes;
// false when they cannot be read.
using StepCodesSource = std::function<bool(int step, CharCube& cube)>;
// Told the share done (0..100) after each seam and step; false cancels.
using PlanImportProgress = std::function<bool(int percent)>;

struct PlanImportScope {
    std::vector<int> defaultSeams{1};  // for rules that name none
    // Only this step and seam (the editor's preview); 0: all.
    int onlyStep = 0;
    int onlySeam = 0;
};

PlanImportOutcome ComputePlanImport(const PlanDrawing& drawing, const PlanRules& rules, const ModelRecord& model,
                                    const PlanImportScope& scope, const StepCodesSource& source,
                                    const PlanImportProgress& progress = {});

// The refusal's text for a status other than Done and Cancelled.
std::string PlanImportMessage(const PlanImportOutcome& outcome, const PlanRules& rules, const ModelRecord& model);

// What an applied import reports to the user: the cells changed per step
// and seam and the features skipped per layer and why.
std::string PlanImportReport(const PlanImportOutcome& outcome);

// Reads, changes and writes back the step files of the model (stepFolder)
// for every step the outcome changes. False when a step file could not be
// read or written.
bool ApplyPlanImportToStepFiles(const PlanImportOutcome& outcome, const ModelRecord& model);

}  // namespace quarvex

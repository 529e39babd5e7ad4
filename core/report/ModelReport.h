#pragma once
// The model report: everything a reviewer signs off, built from the model
// record and its step grids as plain content (texts, tables, plots and
// reduced grid planes). One function builds it; the GUI and the batch tool
// only render it, so both write the same report.

#include "core/calc/PlotSeries.h"
#include "core/model/MaterialPalette.h"
#include "core/model/ModelRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarvex {

// A caption and its value, as a form shows them side by side.
struct ReportField {
    std::string caption;
    std::string value;
};

// One form (or one seam of the seam geometry, one wizard's results) as a
// table of captions and values.
struct ReportSection {
    std::string title;
    std::vector<ReportField> fields;
};

// A table with a header row. A row may colour its first cell (the code of
// a material on its grid colour).
struct ReportTable {
    std::string title;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::optional<Rgb>> firstCellColours;  // one per row
};

struct ReportTitleBlock {
    std::string projectTitle;
    std::string inputFileName;
    std::string fileModified;  // "YYYY-MM-DD HH:MM" local time; empty when unknown
    std::string unitSystem;
    std::string version;
    std::string date;
};

struct ReportCodeCount {
    char code = 0;
    std::string material;  // "Material 3, STRAIN SOFTENING", "Open (mined)", ...
    std::optional<Rgb> colour;
    std::int64_t cells = 0;
};

// The grid of one seam in one step.
struct ReportGrid {
    int step = 0;
    int seam = 0;
    bool readable = true;  // false: the step's grids could not be read whole
    int columns = 0;       // grid cells across (X) and down (Y)
    int rows = 0;
    double elementWidth = 0;
    double originX = 0;  // the seam's grid origin, in the model's length unit
    double originY = 0;
    // The reduced plane: blockColumns x blockRows blocks of factor x factor
    // cells, each the code most of its cells hold; top row (largest Y) first.
    int factor = 1;
    int blockColumns = 0;
    int blockRows = 0;
    std::vector<char> blocks;
    // Every code present, materials in number order, then open and others.
    std::vector<ReportCodeCount> counts;
    // Mined cells: open ('1') and gob cells. The mined extent is the
    // bounding box of the mined cells (model columns and rows, inclusive);
    // the extraction ratio is the mined cells over the cells of that box.
    std::int64_t minedCells = 0;
    std::int64_t extentCells = 0;
    int extentFirstColumn = 0, extentLastColumn = 0, extentFirstRow = 0, extentLastRow = 0;
    std::optional<double> extractionRatio;  // empty when nothing is mined
    // Cells mined in this step that were not mined in the step before;
    // empty when there is no readable step before.
    std::optional<std::int64_t> minedThisStep;
};

struct ModelReport {
    ReportTitleBlock title;
    int unitSystem = 0;
    std::vector<ReportSection> forms;
    ReportTable materials;
    std::vector<Plot> materialPlots;  // each coal set and gob
    std::vector<ReportSection> wizardResults;
    std::vector<Plot> wizardPlots;
    std::vector<std::string> findings;  // "Error: ..." / "Warning: ..."
    int firstStep = 1;
    int lastStep = 0;
    std::vector<ReportGrid> grids;  // step by step, seam by seam
    ReportTable extraction;         // a row per step, a column per seam
    Plot extractionPlot;
};

struct ReportOptions {
    // The steps reported; 0 for the last step of the model.
    int firstStep = 1;
    int lastStep = 0;
    // The report's date; empty for now (local time).
    std::string date;
    // The largest number of blocks across or down a reduced grid.
    int gridBlocks = 500;
};

// Called after each piece of work with the pieces done and the total;
// returning false cancels the report.
using ReportProgress = std::function<bool(int done, int total)>;

// Texts the report prints, each defined once.
inline constexpr const char* kReportTitle = "Model Report";
inline constexpr const char* kNoFindings = "no findings";
inline constexpr const char* kMinedExtentDefinition =
    "Mined cells are the open cells (code 1) and the gob cells. The mined extent is the bounding box of the mined "
    "cells of the seam in the step; the extraction ratio is the mined cells over all cells inside that box.";
inline constexpr const char* kStepUnreadable = "The code grids of this step could not be read.";

enum class ReportStepsResult { Valid, Outside, Reversed };
// Whether the steps chosen lie within the model's steps (lastStep 0 is the
// model's last step).
ReportStepsResult CheckReportSteps(const ModelRecord& model, int firstStep, int lastStep);

// Builds the report of the model, reading the step files named by its step
// folder (a model without one reports no grids). Empty when cancelled.
std::optional<ModelReport> BuildModelReport(const ModelRecord& model, const ReportOptions& options,
                                            const ReportProgress& progress = {});

// The extraction ratio as the report prints it: "62.50 %"; "-" when empty.
std::string ExtractionRatioText(const std::optional<double>& ratio);

}  // namespace quarvex

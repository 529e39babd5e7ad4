/*
 * Builds a ModelReport from a model record and its step files. BuildModelReport fills the title
 * block, forms, material table and plots first, then the findings of the model check, then one
 * ReportGrid per step and seam. The steps share one cube of code planes, so a step has to be
 * measured and reduced before the next one is read. MeasurePlane passes a mask of mined cells from
 * step to step, on which the newly mined count rests. The extraction table and plot are derived
 * last, from the finished grids.
 */
#include "core/report/ModelReport.h"

#include "core/Version.h"
#include "core/grid/GridDisplay.h"
#include "core/grid/ReducedPlane.h"
#include "core/io/SeamCodeStore.h"
#include "core/materials/MaterialSummary.h"
#include "core/model/FormCaptions.h"
#include "core/model/MaterialTypes.h"
#include "core/model/ModelCheck.h"
#include "core/model/ModelOperations.h"
#include "core/model/OneBased.h"
#include "core/report/ReportSections.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace quarvex {
namespace {

std::string LocalTimeText(std::time_t when)
{
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr)
        return {};
    char text[32];
    // strftime returns 0 when the text does not fit, and the buffer's contents are then
    // unspecified, so an empty text is returned in its place.
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) > 0 ? text : "";
}

ReportTitleBlock TitleBlockOf(const ModelRecord& model, const ReportOptions& options)
{
    ReportTitleBlock title;
    title.projectTitle = model.projectTitle;
    title.inputFileName = model.inputFileName.empty() ? model.inputFilePath : model.inputFileName;
    // A path that is empty or that stat cannot reach leaves fileModified empty; the report is
    // still built.
    struct stat status {};
    if (!model.inputFilePath.empty() && ::stat(model.inputFilePath.c_str(), &status) == 0)
        title.fileModified = LocalTimeText(status.st_mtime);
    title.unitSystem = caption::UnitSystemName(model.unitSystem);
    title.version = kVersion;
    title.date = options.date.empty() ? LocalTimeText(std::time(nullptr)) : options.date;
    return title;
}

std::vector<std::string> FindingTexts(const ModelRecord& model)
{
    std::vector<std::string> texts;
    for (const ModelFinding& finding : CheckModel(model))
        texts.push_back(std::string(finding.severity == FindingSeverity::Error ? "Error: " : "Warning: ") +
                        FindingMessage(finding));
    if (texts.empty())
        texts.emplace_back(kNoFindings);
    return texts;
}

std::string CodeName(const ModelRecord& model, char code)
{
    if (code == kOpenCode)
        return "Open (mined)";
    if (!IsGridCode(code))
        return "Not a material code";
    // MaterialIndexOfCode counts from 0 and materials from 1, so index 2 is material 3. With a
    // materialCount of 2 that code is named as not in the model, before materialType is read for
    // it.
    const int number = MaterialIndexOfCode(code) + 1;
    if (number > model.materialCount)
        return "Material " + std::to_string(number) + ", not in the model";
    return "Material " + std::to_string(number) + ", " + SummaryTypeName(OneBased(model.materialType, number));
}

// The counts, the mined extent and the ratio of one seam plane; mined marks
// its mined cells for the next step's comparison, previous (when given)
// those of the step before.
void MeasurePlane(const ModelRecord& model, const CharMatrix& plane, const CodeSet& minedCode,
                  const std::vector<bool>* previous, std::vector<bool>& mined, ReportGrid& grid)
{
    std::array<std::int64_t, 256> counts{};
    const int columns = PlaneColumns(plane), rows = PlaneRows(plane);
    // assign also clears what an earlier step left in the mask, since BuildModelReport swaps and
    // reuses these vectors.
    mined.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), false);
    // The extent starts inverted, so that the first mined cell sets all four limits through min
    // and max. With no mined cell the limits stay inverted and must not be used, hence the
    // minedCells test before they are stored.
    int firstColumn = columns + 1, lastColumn = 0, firstRow = rows + 1, lastRow = 0;
    std::int64_t minedCells = 0, newlyMined = 0;
    for (int row = 1; row <= rows; ++row) {
        const char* codes = plane.strip(row);
        const std::size_t rowStart = static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns);
        for (int column = 1; column <= columns; ++column) {
            // char may be signed; the cast keeps codes above 127 from becoming negative indexes
            // into counts and minedCode.
            const auto code = static_cast<unsigned char>(codes[column - 1]);
            ++counts[code];
            if (!minedCode[code])
                continue;
            const std::size_t at = rowStart + static_cast<std::size_t>(column - 1);
            mined[at] = true;
            ++minedCells;
            if (previous != nullptr && !(*previous)[at])
                ++newlyMined;
            firstColumn = std::min(firstColumn, column);
            lastColumn = std::max(lastColumn, column);
            firstRow = std::min(firstRow, row);
            lastRow = std::max(lastRow, row);
        }
    }
    // Materials in number order, then the open code, then anything else.
    std::vector<char> order;
    for (int number = 1; number <= kMaxMaterials; ++number)
        order.push_back(MaterialCodeOf(number));
    order.push_back(kOpenCode);
    // The find keeps a code that is already placed from being listed twice.
    for (int code = 0; code < 256; ++code)
        if (std::find(order.begin(), order.end(), static_cast<char>(code)) == order.end())
            order.push_back(static_cast<char>(code));
    for (const char code : order)
        if (const std::int64_t cells = counts[static_cast<unsigned char>(code)]; cells > 0)
            grid.counts.push_back({code, CodeName(model, code), CodeColour(code), cells});

    grid.minedCells = minedCells;
    if (minedCells > 0) {
        grid.extentFirstColumn = firstColumn;
        grid.extentLastColumn = lastColumn;
        grid.extentFirstRow = firstRow;
        grid.extentLastRow = lastRow;
        // Both limits are inclusive, hence the + 1. Columns 3 to 6 and rows 2 to 3 span 4 x 2 = 8
        // cells; with 5 of them mined the ratio is 5 / 8 = 0.625.
        grid.extentCells =
            static_cast<std::int64_t>(lastColumn - firstColumn + 1) * static_cast<std::int64_t>(lastRow - firstRow + 1);
        grid.extractionRatio = static_cast<double>(minedCells) / static_cast<double>(grid.extentCells);
    }
    // Left empty without a step to compare with, so that unknown stays distinct from 0 newly mined
    // cells.
    if (previous != nullptr)
        grid.minedThisStep = newlyMined;
}

ReportTable ExtractionTable(const ModelReport& report, int seams)
{
    ReportTable table;
    table.title = "Extraction Ratio per Step and Seam";
    table.header.push_back("Step");
    for (int seam = 1; seam <= seams; ++seam)
        table.header.push_back("Seam " + std::to_string(seam));
    for (int step = report.firstStep; step <= report.lastStep; ++step) {
        std::vector<std::string> row{std::to_string(step)};
        // Cells are placed by order, not by grid.seam: the n-th grid of a step lands in the column
        // of seam n. This holds because BuildModelReport adds one grid per seam in rising order,
        // for unreadable steps too.
        for (const ReportGrid& grid : report.grids)
            if (grid.step == step)
                row.push_back(grid.readable ? ExtractionRatioText(grid.extractionRatio) : "-");
        // A step without grids, as in a model without a step folder, gets "-" in each seam column.
        row.resize(static_cast<std::size_t>(seams) + 1, "-");
        table.rows.push_back(std::move(row));
        table.firstCellColours.emplace_back();
    }
    return table;
}

Plot ExtractionPlot(const ModelReport& report, int seams)
{
    Plot plot;
    plot.title = "Extraction Ratio over the Steps";
    plot.xAxis = "Step";
    plot.yAxis = "Extraction Ratio (%)";
    for (int seam = 1; seam <= seams; ++seam) {
        PlotSeries series("Seam " + std::to_string(seam), {});
        // An unreadable step gets no point, while a readable step with nothing mined is plotted at
        // 0 %.
        for (const ReportGrid& grid : report.grids)
            if (grid.seam == seam && grid.readable)
                series.points.push_back({static_cast<double>(grid.step), 100.0 * grid.extractionRatio.value_or(0)});
        plot.series.push_back(std::move(series));
    }
    return plot;
}

}  // namespace

ReportStepsResult CheckReportSteps(const ModelRecord& model, int firstStep, int lastStep)
{
    // With 10 steps, 5 and 0 resolve to 5 to 10 and are Valid, 5 and 3 are Reversed, and 5 and 11
    // are Outside. A first step of 12 with last 0 becomes 12 to 10, so it is Reversed. A model
    // without steps gives last = 0 and is Outside.
    const int last = lastStep == 0 ? model.stepCount : lastStep;
    if (firstStep < 1 || last > model.stepCount || last < 1)
        return ReportStepsResult::Outside;
    return firstStep > last ? ReportStepsResult::Reversed : ReportStepsResult::Valid;
}

std::string ExtractionRatioText(const std::optional<double>& ratio)
{
    if (!ratio)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", 100.0 * *ratio);
    return text;
}

std::optional<ModelReport> BuildModelReport(const ModelRecord& model, const ReportOptions& options,
                                            const ReportProgress& progress)
{
    ModelReport report;
    // The range is clamped to the model here, not refused. One that ends up reversed counts as 0
    // steps below, so no grids are read.
    report.firstStep = std::max(options.firstStep, 1);
    report.lastStep = std::min(options.lastStep == 0 ? model.stepCount : options.lastStep, model.stepCount);
    const int seams = std::clamp(model.seamCount, 1, kMaxSeams);
    const bool hasGrids = !model.stepFolder.empty() && model.gridColumns > 0 && model.gridRows > 0;
    const int steps = hasGrids ? std::max(report.lastStep - report.firstStep + 1, 0) : 0;
    // The record's parts and the model check, then one piece per step.
    const int total = 2 + steps;
    int done = 0;
    // Calling an empty std::function throws, so it is tested first; without a callback the report
    // simply goes on.
    const auto advance = [&] { return !progress || progress(++done, total); };

    report.title = TitleBlockOf(model, options);
    report.unitSystem = model.unitSystem;
    report.forms = ReportFormSections(model);
    report.materials = ReportMaterialTable(model);
    report.materialPlots = ReportMaterialPlots(model);
    AddReportWizardResults(model, report.wizardResults, report.wizardPlots);
    if (!advance())
        return std::nullopt;
    report.findings = FindingTexts(model);
    if (!advance())
        return std::nullopt;

    if (steps > 0) {
        const CodeSet minedCode = MinedCodes(model);
        auto cube = TryCreateStepCube(model);
        // Entry 0 stays unused, so that the masks can be indexed by seam number, which starts at
        // 1.
        const std::size_t seamCount = static_cast<std::size_t>(seams) + 1;
        std::vector<std::vector<bool>> previous(seamCount), current(seamCount);
        bool havePrevious = false;
        // Each read goes into the same cube, so what is needed from the step before has to be kept
        // in the masks. Without a cube, or when a file was not read complete, the step counts as
        // unreadable.
        const auto readStep = [&](int step) {
            const auto read = cube ? ReadStepFile(SeamCodeFileName(model, step), model, *cube) : std::nullopt;
            return read && read->complete;
        };
        // The step before the first reported one gives the first change.
        if (cube && report.firstStep > 1 && readStep(report.firstStep - 1)) {
            for (int seam = 1; seam <= seams; ++seam) {
                ReportGrid scratch;
                MeasurePlane(model, (*cube)[seam], minedCode, nullptr, previous[static_cast<std::size_t>(seam)],
                             scratch);
            }
            havePrevious = true;
        }
        const int blocksWanted = std::max(options.gridBlocks, 1);
        // Rounds up so that the longer side fits into the wanted blocks: for 1200 x 800 cells and
        // 500 blocks, (1200 + 499) / 500 = 3, which makes 400 blocks across. Rounding down would
        // give 2 and 600 blocks.
        const int factor = std::max(1, (std::max(model.gridColumns, model.gridRows) + blocksWanted - 1) / blocksWanted);
        // The grid pictures are reduced as the editor's whole-seam views are:
        // open and gob cells win their block, so thin entries stay visible.
        ReducedPlane reduced;
        reduced.setMinedCodes(MinedCodes(model));
        for (int step = report.firstStep; step <= report.lastStep; ++step) {
            const bool readable = readStep(step);
            for (int seam = 1; seam <= seams; ++seam) {
                ReportGrid grid;
                grid.step = step;
                grid.seam = seam;
                grid.readable = readable;
                grid.columns = model.gridColumns;
                grid.rows = model.gridRows;
                grid.elementWidth = model.elementWidth;
                grid.originX =
                    model.seamOriginX[static_cast<std::size_t>(seam)];  // seam arrays are indexed by seam number
                grid.originY = model.seamOriginY[static_cast<std::size_t>(seam)];
                if (readable) {
                    const CharMatrix& plane = (*cube)[seam];
                    const auto s = static_cast<std::size_t>(seam);
                    MeasurePlane(model, plane, minedCode, havePrevious ? &previous[s] : nullptr, current[s], grid);
                    reduced.reset(plane, factor);
                    grid.factor = reduced.factor();
                    grid.blockColumns = reduced.columns();
                    grid.blockRows = reduced.rows();
                    grid.blocks.reserve(static_cast<std::size_t>(grid.blockColumns) *
                                        static_cast<std::size_t>(grid.blockRows));
                    for (int row = 0; row < grid.blockRows; ++row)
                        grid.blocks.insert(grid.blocks.end(), reduced.rowCodes(row),
                                           reduced.rowCodes(row) + grid.blockColumns);
                }
                report.grids.push_back(std::move(grid));
            }
            if (readable)
                std::swap(previous, current);
            // An unreadable step breaks the chain: the step after it has nothing to compare with,
            // so its minedThisStep stays empty instead of covering two steps.
            havePrevious = readable;
            if (!advance())
                return std::nullopt;
        }
    }
    report.extraction = ExtractionTable(report, seams);
    report.extractionPlot = ExtractionPlot(report, seams);
    return report;
}

}  // namespace quarvex

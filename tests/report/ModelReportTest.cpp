/*
 * Writes a small two-step, two-seam project to disk, reads it back through the input file reader
 * and holds the report built from it against counts taken separately from the same rows of codes.
 * The fixture's read() must run first in each of its tests, since it fills the model that the
 * report, form, table and plot builders take. The report builder also needs the step files on
 * disk, while the forms, material table and plots are built from the model alone. The last two
 * tests use a bare model to cover an empty project and the check of step ranges.
 */
#include "core/io/InputFileReader.h"
#include "core/io/SaveSteps.h"
#include "core/io/SeamCodeStore.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "core/report/ModelReport.h"
#include "core/report/ReportSections.h"
#include "support/ReportFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace quarvex {
namespace {

using testing::CountExtraction;
using testing::CountNewlyMined;
using testing::ReportFixtureCodes;
using testing::TempFolder;

class ModelReportTest : public ::testing::Test {
protected:
    // Reads the fixture with the given grids as Open reads it.
    void read(const testing::ReportFixtureGrids& grids = ReportFixtureCodes())
    {
        const std::string path = folder.file("report.inp");
        testing::WriteReportFixture(path, grids);
        // Starting from an empty record keeps values of an earlier read out. The file names and
        // the step folder are set before the read, which is handed nothing but the model and the
        // prompt.
        model = ModelRecord{};
        SetInputFileNames(model, path);
        model.stepFolder = steps.folder();
        ASSERT_EQ(ReadInputFile(model, prompt), ReadResult::Read);
    }

    // Looks a grid up by step and seam, so the tests do not depend on the order of the list. The
    // reference points into the report, which must outlive it.
    const ReportGrid& gridOf(const ModelReport& report, int step, int seam)
    {
        const auto at = std::find_if(report.grids.begin(), report.grids.end(),
                                     [&](const ReportGrid& g) { return g.step == step && g.seam == seam; });
        EXPECT_NE(at, report.grids.end());
        return *at;
    }

    TempFolder folder, steps;
    ScriptedPrompt prompt{PromptAnswer::Yes};
    ModelRecord model;
};

TEST_F(ModelReportTest, ExtractionOfEveryStepAndSeamIsCountedFromItsGrid)
{
    read();
    const auto report = BuildModelReport(model, {});
    ASSERT_TRUE(report);
    ASSERT_EQ(report->grids.size(), 4u);
    const auto codes = ReportFixtureCodes();
    for (int step = 1; step <= 2; ++step)
        for (int seam = 1; seam <= 2; ++seam) {
            SCOPED_TRACE("step " + std::to_string(step) + ", seam " + std::to_string(seam));
            // Steps and seams count from 1 in the report but from 0 in the fixture's codes.
            const auto& rows = codes[static_cast<std::size_t>(step - 1)][static_cast<std::size_t>(seam - 1)];
            const auto counted = CountExtraction(rows);
            const ReportGrid& grid = gridOf(*report, step, seam);
            EXPECT_EQ(grid.minedCells, counted.mined);
            EXPECT_EQ(grid.extentCells, counted.extent);
            // The ratios are compared as printed, so both sides go through rounding and no
            // tolerance is needed.
            EXPECT_EQ(ExtractionRatioText(grid.extractionRatio), counted.ratioText);
            // The first step has no step before it to compare with, so its count must be absent,
            // not zero.
            if (step == 1)
                EXPECT_FALSE(grid.minedThisStep);
            else
                EXPECT_EQ(grid.minedThisStep, CountNewlyMined(codes[0][static_cast<std::size_t>(seam - 1)], rows));
            // The counts cover the whole seam.
            std::int64_t cells = 0;
            for (const ReportCodeCount& count : grid.counts)
                cells += count.cells;
            // The grid is 10 x 10 cells, so a cell left out or counted twice would move the sum
            // off 100.
            EXPECT_EQ(cells, 100);
        }
    // Each seam's grid is placed at its own origin.
    EXPECT_EQ(gridOf(*report, 1, 2).originX, 100);
    EXPECT_EQ(gridOf(*report, 1, 2).originY, 200);
    // The extent of step 1, seam 1 in model rows: grid rows 3 to 5 from the top.
    const ReportGrid& first = gridOf(*report, 1, 1);
    EXPECT_EQ(first.extentFirstColumn, 2);
    EXPECT_EQ(first.extentLastColumn, 8);
    // Model rows count from the bottom and grid rows from the top, so in ten rows grid row r is
    // model row 11 - r: row 5 becomes 6 and row 3 becomes 8. The first and last rows therefore
    // swap ends.
    EXPECT_EQ(first.extentFirstRow, 6);
    EXPECT_EQ(first.extentLastRow, 8);
    // The table: a row per step, a column per seam.
    ASSERT_EQ(report->extraction.rows.size(), 2u);
    // The row index is the step less one, but the column index is the seam number itself: [1][1]
    // is step 2, seam 1, and [0][2] is step 1, seam 2, which shows a dash in place of a ratio.
    EXPECT_EQ(report->extraction.rows[1][1], CountExtraction(codes[1][0]).ratioText);
    EXPECT_EQ(report->extraction.rows[0][2], "-");
}

TEST_F(ModelReportTest, GridIsReducedToTheMajorityCodeOfEachBlock)
{
    read();
    ReportOptions options;
    options.gridBlocks = 5;  // blocks of 2 x 2 cells
    const auto report = BuildModelReport(model, options);
    ASSERT_TRUE(report);
    const ReportGrid& grid = gridOf(*report, 1, 1);
    // Ten cells shared among five blocks give a factor of 2 each way.
    ASSERT_EQ(grid.factor, 2);
    ASSERT_EQ(grid.blockColumns, 5);
    ASSERT_EQ(grid.blockRows, 5);
    // Block row 1 (grid rows 3 and 4), block column 1 (columns 3 and 4): all open.
    EXPECT_EQ(grid.blocks[1 * 5 + 1], '1');
    EXPECT_EQ(grid.blocks[0], 'A');
}

TEST_F(ModelReportTest, ChosenStepsStartFromTheChangeSinceTheStepBefore)
{
    read();
    ReportOptions options;
    options.firstStep = 2;
    const auto report = BuildModelReport(model, options);
    ASSERT_TRUE(report);
    ASSERT_EQ(report->grids.size(), 2u);
    const auto codes = ReportFixtureCodes();
    // Step 1 is not listed, yet its grids are still needed as the base for what step 2 mines.
    // Without them this count would be missing, as it is for a true first step.
    EXPECT_EQ(gridOf(*report, 2, 1).minedThisStep, CountNewlyMined(codes[0][0], codes[1][0]));
    EXPECT_EQ(report->extraction.rows.size(), 1u);
}

TEST_F(ModelReportTest, StepWhoseGridsCannotBeReadIsReportedAsSuch)
{
    read();
    // The file goes after the model has been read, so the failure arises while the report is being
    // built. It must not end the report: step 1 keeps its grids, and step 2 is marked unreadable,
    // with no blocks and a dash for its ratio.
    std::filesystem::remove(SeamCodeFileName(model, 2));
    const auto report = BuildModelReport(model, {});
    ASSERT_TRUE(report);
    EXPECT_TRUE(gridOf(*report, 1, 1).readable);
    EXPECT_FALSE(gridOf(*report, 2, 1).readable);
    EXPECT_TRUE(gridOf(*report, 2, 1).blocks.empty());
    EXPECT_EQ(report->extraction.rows[1][1], "-");
    EXPECT_TRUE(std::any_of(report->findings.begin(), report->findings.end(),
                            [](const std::string& f) { return f.starts_with("Error: "); }));
}

TEST_F(ModelReportTest, CancelStopsTheReport)
{
    read();
    int calls = 0;
    const auto report = BuildModelReport(model, {}, [&](int done, int total) {
        ++calls;
        EXPECT_LE(done, total);
        return done < 3;
    });
    // A cancelled report comes back empty, not half filled.
    EXPECT_FALSE(report);
    // The callback first refuses once done reaches 3. Three calls in all show that the work stops
    // there and does not ask again.
    EXPECT_EQ(calls, 3);
}

TEST_F(ModelReportTest, FormsShowTheFixtureValuesUnderTheirCaptions)
{
    read();
    const std::vector<ReportSection> sections = ReportFormSections(model);
    // Returns the first field with the caption, whichever section holds it, so a caption used in
    // several sections cannot be told apart this way. The fallback text keeps a missing field from
    // passing for an empty one.
    const auto valueOf = [&](const std::string& caption) {
        for (const ReportSection& section : sections)
            for (const ReportField& field : section.fields)
                if (field.caption == caption)
                    return field.value;
        return std::string("(no field)");
    };
    // Values as the fixture file holds them.
    const std::pair<const char*, const char*> expected[] = {
        {"Project Title:", "Panel 7, north district"},
        {"Number of Seams", "2"},
        {"Current Units", "Inches and pounds per sq.inch [in, psi]"},
        {"Element Width ( in )", "10"},
        {"Elastic Modulus (psi)", "3000000"},
        {"Lamination (Layer ) Thickness ( in )", "600"},
        {"Vertical Stress Gradient (psi/in )", "0.09375"},
        {"Displacement Convergence Level ( in )", "1e-05"},
        {"Calculate Safety Factors", "Yes"},
        {"Depth of Grid Origin ( in )", "100"},
        {"Total Number of Grid Points", "24"},
        {"Fault Strike", "Parallel to X"},
        {"Grid Coordinate End of Fault", "11"},
        {"Current Pillar Number: 2 - Y Coordinate:", "8"},
    };
    for (const auto& [caption, value] : expected)
        EXPECT_EQ(valueOf(caption), value) << caption;
    // Each seam's location under its own number, as the file gives them.
    const auto seamField = [&](int seam, std::size_t field) {
        for (const ReportSection& section : sections)
            if (section.title == "Seam Location - Current Seam Number " + std::to_string(seam))
                return section.fields.at(field).value;
        return std::string("(no seam)");
    };
    const std::tuple<int, std::size_t, const char*> seams[] = {
        {1, 0, "0"}, {1, 2, "500"}, {1, 3, "6"}, {2, 0, "100"}, {2, 1, "200"}, {2, 2, "650.5"}, {2, 3, "4.5"},
    };
    for (const auto& [seam, field, value] : seams)
        EXPECT_EQ(seamField(seam, field), value) << "seam " << seam << ", field " << field;
    // With the fixture's optional forms switched on, this one closes the list.
    EXPECT_EQ(sections.back().title, "Local Mine Stiffness Calculations");

    // The optional forms only when the project asks for them.
    model.offSeamEnabled = model.faultEnabled = model.lmsEnabled = 0;
    // Sections are built afresh from the model on each call, so clearing the flags in memory is
    // enough and the file need not be read again.
    for (const ReportSection& section : ReportFormSections(model))
        for (const char* optional :
             {"Off-Seam Plane Characteristics", "Fault Model", "Local Mine Stiffness Calculations"})
            EXPECT_NE(section.title, optional);
}

TEST_F(ModelReportTest, MaterialTableHoldsEveryParameterUnderTheEditorsLabel)
{
    read();
    const ReportTable table = ReportMaterialTable(model);
    // Column 3 holds the label and column 4 the value. A row of any material will do, so this does
    // not show which material the value belongs to.
    const auto hasRow = [&](const std::string& label, const std::string& value) {
        return std::any_of(table.rows.begin(), table.rows.end(),
                           [&](const auto& row) { return row[3] == label && row[4] == value; });
    };
    EXPECT_TRUE(hasRow("Elastic Modulus (psi)", "3000000"));
    EXPECT_TRUE(hasRow("Residual Strain", "0.012"));
    EXPECT_TRUE(hasRow("Final Modulus (psi)", "2000"));
    EXPECT_TRUE(hasRow("Peak Vertical Stress (psi)", "4000"));
    // Materials 2 to 6 show 4, 4, 5, 5 and 5 fields after material 1's 2.
    EXPECT_EQ(table.rows.size(), 2u + 4 + 4 + 5 + 5 + 5);
    EXPECT_EQ(table.rows[0][0], "A");
    // Colours are kept by table row, counted from 0, while MaterialColour takes the material
    // number, counted from 1.
    EXPECT_EQ(table.firstCellColours[0], MaterialColour(1));

    // Metric labels follow the unit system.
    model.unitSystem = 3;
    // Labels are made when the table is built, so changing the unit system changes the text
    // without another read.
    EXPECT_EQ(ReportMaterialTable(model).rows[0][3], "Elastic Modulus (MPa)");
}

// The plots are those of the wizard pages: the zone materials of each set at
// the thickness of the set's seam, and each gob's law.
TEST_F(ModelReportTest, CoalSetsAndGobArePlottedAsTheWizardPagesPlotThem)
{
    read();
    const std::vector<Plot> plots = ReportMaterialPlots(model);
    ASSERT_EQ(plots.size(), 3u);  // two coal sets, one gob
    EXPECT_TRUE(plots[0].title.starts_with("Coal Set 1: "));
    EXPECT_TRUE(plots[1].title.starts_with("Coal Set 2: "));
    EXPECT_TRUE(plots[2].title.starts_with("Gob 1 (material 6): "));
    // The side zone of the elastic-plastic set (zone 1 of 1, 5 in from the
    // rib at an element width of 10 in) yields at (2.16 d / h + 0.64) times
    // the coal strength, h the thickness of the set's seam, and hardens with
    // the plastic modulus after: its curve ends at the strain 0.199 there.
    const EpSet& set = model.epSet[0];
    // The set names its seam by number, which is used directly as the index.
    const double thickness = model.seamThickness[static_cast<std::size_t>(set.epSeamNumber)];
    // The thickness is a divisor in the next line, so a zero must stop the test here.
    ASSERT_GT(thickness, 0);
    // For example, a thickness of 6 gives 2.16 * 5 / 6 + 0.64 = 2.44 times the coal strength.
    const double peak = (2.16 * 5 / thickness + 0.64) * set.epCoalStrength;
    // The strain at yield is peak / epCoalModulus. Only the strain beyond it, up to 0.199, adds
    // stress at the plastic modulus.
    const double end = peak + set.epPlasticModulus * (0.199 - peak / set.epCoalModulus);
    const auto side = std::find_if(plots[0].series.begin(), plots[0].series.end(),
                                   [](const PlotSeries& series) { return series.name.starts_with("Side"); });
    ASSERT_NE(side, plots[0].series.end());
    EXPECT_NEAR(side->points.back().x, 0.199, 1e-9);
    // The tolerance is a millionth of the expected stress, so it keeps its meaning whatever the
    // size of the stress.
    EXPECT_NEAR(side->points.back().y, end, end * 1e-6);
}

TEST(ModelReportWithoutGrids, ModelWithoutMaterialsOrStepFilesStillReports)
{
    // No file is read here: the record keeps its defaults apart from the material count. The
    // report must still come back, with findings and one extraction row, although it has no grids.
    ModelRecord model;
    model.materialCount = 0;
    const auto report = BuildModelReport(model, {});
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->materials.rows.empty());
    EXPECT_TRUE(report->grids.empty());
    EXPECT_FALSE(report->findings.empty());
    EXPECT_EQ(report->extraction.rows.size(), 1u);
}

TEST(ModelReportSteps, StepsOutsideTheModelAreRefused)
{
    ModelRecord model;
    model.stepCount = 5;
    // A last step of 0 stands for the model's last, here 5. That makes 6 to 0 the range 6 to 5,
    // which is reported as reversed and not as outside, while 1 to 6 names a step past the end and
    // is outside.
    const std::tuple<int, int, ReportStepsResult> cases[] = {
        {1, 0, ReportStepsResult::Valid},    {2, 5, ReportStepsResult::Valid},   {3, 3, ReportStepsResult::Valid},
        {0, 2, ReportStepsResult::Outside},  {1, 6, ReportStepsResult::Outside}, {4, 2, ReportStepsResult::Reversed},
        {6, 0, ReportStepsResult::Reversed},
    };
    for (const auto& [first, last, result] : cases)
        EXPECT_EQ(CheckReportSteps(model, first, last), result) << first << "-" << last;
}

}  // namespace
}  // namespace quarvex

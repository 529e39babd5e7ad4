// Comparing with the previous step and copying to the next step through
// the editor window.
#include "support/GridEditorDriver.h"

#include "core/grid/StepComparison.h"
#include "gui/grid/CodeColours.h"
#include "gui/grid/GridOverview.h"

namespace quarvex::testing {
namespace {

using NextAndPreviousStep = GridEditorTest;

Rows RowsOfPlane(const CharMatrix& plane)
{
    Rows rows;
    for (int r = 1; r <= PlaneRows(plane); ++r)
        rows.emplace_back(GridRowCodes(plane, r), static_cast<std::size_t>(PlaneColumns(plane)));
    return rows;
}

TEST_F(NextAndPreviousStep, CopiedSeamStartsTheNextStepAndTheComparisonFollowsEdits)
{
    Open(ModelWithStep1("AABA\nABBA\nAAAA\nCCCC\nCCCC\nCCCC\n"));
    WriteWholeFile(StepFile(2), "AAAA\nAAAA\nAAAA\nEEEE\nEEEE\nEEEE\n");
    EXPECT_TRUE(Action("copySeamToNextAction")->isEnabled());
    Select(3, 3, 1, 4);
    Key(Qt::Key_D, Qt::ShiftModifier);
    prompt.script({PromptAnswer::Yes, PromptAnswer::Yes});
    Trigger("copySeamToNextAction");
    EXPECT_EQ(prompt.texts(), (Texts{" Step # 2 holds other codes for Seam # 1. Replace them with those of Step # 1? ",
                                     " Do you want to save the changes done to the Seam # 1 and Step # 1? "}));
    EXPECT_EQ(FieldText("stepField"), "2");
    EXPECT_EQ(Shown(), (Rows{"AABA", "ABBA", "DDDD"}));
    // The copy is an unsaved edit of step 2 until Save Grid, which keeps
    // seam 2 of step 2 as step 2 had it.
    EXPECT_EQ(FieldText("modifiedField"), "Yes");
    EXPECT_EQ(Action("undoAction")->text(), "&Undo Copy Seam\tCtrl+Z");
    EXPECT_EQ(StepText(2), "AAAA\nAAAA\nAAAA\nEEEE\nEEEE\nEEEE\n");
    Trigger("saveGridAction");
    EXPECT_EQ(StepText(2), "AABA\nABBA\nDDDD\nEEEE\nEEEE\nEEEE\n");
    EXPECT_EQ(FieldText("modifiedField"), "No");

    Trigger("compareAction");
    ASSERT_NE(Grid().comparePlane(), nullptr);
    EXPECT_EQ(RowsOfPlane(*Grid().comparePlane()), (Rows{"AABA", "ABBA", "DDDD"}));
    Trigger("brushToolAction");
    Field("paintCodeField")->setText("1");
    Drag({{2, 2}, {2, 3}});
    ASSERT_NE(Grid().plane(), nullptr);
    EXPECT_EQ(DifferingCells(*Grid().plane(), *Grid().comparePlane(), WholeGrid(3, 4)), (CellSpans{{2, 2, 3}}));

    // On the last step there is no next one; on step 1 no previous one.
    Type(Field("stepField"), "3");
    EXPECT_FALSE(Action("copySeamToNextAction")->isEnabled());
    EXPECT_FALSE(Action("copyStepToNextAction")->isEnabled());
    Type(Field("stepField"), "1");
    EXPECT_EQ(Grid().comparePlane(), nullptr);
    Trigger("compareAction");
    EXPECT_EQ(Grid().comparePlane(), nullptr);
}

TEST_F(NextAndPreviousStep, CopiedStepReplacesEverySeamOfTheNext)
{
    Open(ModelWithStep1("AABA\nABBA\nAAAA\nCCCC\nCCCC\nCCCC\n"));
    WriteWholeFile(StepFile(2), "AABA\nABBA\nAAAA\nAAAA\nAAAA\nAAAA\n");
    prompt.script({PromptAnswer::Yes});
    Trigger("copyStepToNextAction");
    EXPECT_EQ(prompt.texts(),
              (Texts{" Step # 2 holds other codes. Replace every seam of it with those of Step # 1? "}));
    EXPECT_EQ(FieldText("stepField"), "2");
    EXPECT_EQ(FieldText("seamField"), "1");
    EXPECT_EQ(FieldText("modifiedField"), "Yes");
    // Closing asks about the copy; Yes writes it.
    prompt.script({PromptAnswer::Yes});
    Trigger("exitAction");
    EXPECT_EQ(prompt.texts().back(), " Do you want to save changes? ");
    EXPECT_EQ(StepText(2), "AABA\nABBA\nAAAA\nCCCC\nCCCC\nCCCC\n");
}

// Where the cells are smaller than a pixel, the blocks that hold a cell
// differing from the previous step are shaded in the fitted view and in
// the overview, and only while the comparison is on.
TEST_F(NextAndPreviousStep, FittedViewAndOverviewShadeWhatDiffersFromThePreviousStep)
{
    ModelRecord model = SmallModel();
    model.gridColumns = 600;
    model.gridRows = 600;
    Open(model);
    editor->resize(900, 640);
    Type(Field("stepField"), "2");
    Grid().setSelection({100, 160, 100, 160});
    Key(Qt::Key_C, Qt::ShiftModifier);
    Trigger("fitGridAction");
    ASSERT_LT(Grid().fitScale(), 1.0);
    Grid().setSelection({1, 1, 1, 1});  // no veil of the selection over the patch
    auto& overview = *Child<GridOverview>(*editor, "overview");
    if (!overview.isVisible())
        Trigger("overviewAction");
    const QRgb c = CodeColourTable()['C'];
    const QRgb a = CodeColourTable()['A'];
    auto fitted = [this](int row, int column) {
        return Grid().viewport()->grab().toImage().pixel(Grid().cellRect(row, column).center());
    };
    auto overviewPixel = [&overview](int row, int column) {
        return overview.grab().toImage().pixel(overview.rectOf({row, row, column, column}).center());
    };
    EXPECT_EQ(fitted(130, 130), c);
    EXPECT_EQ(overviewPixel(130, 130), c);

    Trigger("compareAction");
    for (const QRgb shown : {fitted(130, 130), overviewPixel(130, 130)}) {
        EXPECT_NE(shown, c);
        EXPECT_LT(qGray(shown), qGray(c));
    }
    EXPECT_EQ(fitted(400, 400), a);
    EXPECT_EQ(overviewPixel(400, 400), a);
    Trigger("compareAction");
    EXPECT_EQ(fitted(130, 130), c);
    EXPECT_EQ(overviewPixel(130, 130), c);
}

}  // namespace
}  // namespace quarvex::testing

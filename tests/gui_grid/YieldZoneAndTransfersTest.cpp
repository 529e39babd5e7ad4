// Yield zones and the three grid transfers driven through the editor's
// button, menus and dialogs.
#include "support/GridEditorDriver.h"

#include "gui/grid/GridLoadFromDialog.h"
#include "gui/grid/GridSaveAsDialog.h"
#include "gui/materials/MaterialSummaryWindow.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace quarvex::testing {
namespace {

using GridTransfers = GridEditorTest;

// Fixture for the yield zone tests. PillarModel writes the step 1 file and returns the matching
// model, which a test hands to Open before it clicks the button and compares the rows shown with
// pillar or zoned.
class YieldZoneInEditor : public GridEditorTest {
protected:
    // An 8 x 8 grid of '1' with a 6 x 6 pillar of core 'A'; set 1 runs from
    // core 'A' to 'E' (two zones).
    ModelRecord PillarModel(int coal = 5)
    {
        // Slots from coal up to 4 get a zero first parameter. With coal = 1 only the first
        // material keeps its value, which is what brings up the "Insufficient" message; the
        // default of 5 leaves the model as it came.
        ModelRecord model = SmallModel(5);
        for (int n = coal; n < 5; ++n)
            model.materialParam[static_cast<std::size_t>(n)][0] = 0.0;
        // The step file holds the rows of all seams in turn, so with one seam its eight lines are
        // the whole file.
        model.seamCount = 1;
        model.gridColumns = model.gridRows = 8;
        model.gridDefined = 1;
        model.materialSetCount = 1;
        // Materials 1 to 5 are the letters A to E: one for the core and two for each zone, so five
        // letters give 1 + 2 * 2, the "1 core and 2 zones" of the prompt.
        model.materialSetFirst[0] = 1;
        model.materialSetLast[0] = 5;
        std::string text = "11111111\n";
        for (int row = 0; row < 6; ++row)
            text += "1AAAAAA1\n";
        // Written while the argument of Open is evaluated, so the file is in place before the
        // editor reads it.
        WriteWholeFile(StepFile(1), text + "11111111\n");
        return model;
    }
    void ApplyYieldZone() { QTest::mouseClick(Child<QPushButton>(*editor, "yieldZoneButton"), Qt::LeftButton); }
    QProgressBar* Progress() { return Child<QProgressBar>(*editor, "progressBar"); }

    const Rows pillar{"11111111", "1AAAAAA1", "1AAAAAA1", "1AAAAAA1", "1AAAAAA1", "1AAAAAA1", "1AAAAAA1", "11111111"};
    // Each zone is a ring one cell wide, with one letter for its sides and the next for its
    // corners: D and E outside, B and C inside. The 6 x 6 pillar loses two rings and keeps a 2 x 2
    // core of A; the '1' cells stay as they are.
    const Rows zoned{"11111111", "1EDDDDE1", "1DCBBCD1", "1DBAABD1", "1DBAABD1", "1DCBBCD1", "1EDDDDE1", "11111111"};
};

TEST_F(YieldZoneInEditor, ZonesAreWrittenBackOnceAndUndoneAndRedoneAsAWhole)
{
    Open(PillarModel());
    ApplyYieldZone();
    EXPECT_EQ(Shown(), zoned);
    EXPECT_EQ(Grid().cellText(2, 2), "E");
    EXPECT_EQ(prompt.texts(),
              (Texts{"Current number of COAL models suffice for 1 core and 2 zones in the range A - E,  --Continue?"}));
    EXPECT_EQ(FieldText("modifiedField"), "Yes");
    EXPECT_FALSE(Progress()->isEnabled());
    EXPECT_EQ(Progress()->value(), 0);

    // A single undo must bring back all the changed cells, not just the last one or one ring.
    Trigger("undoAction");
    EXPECT_EQ(Shown(), pillar);
    Trigger("redoAction");
    EXPECT_EQ(Shown(), zoned);
}

TEST_F(YieldZoneInEditor, AStopLeavesTheGridButOffersUndo)
{
    struct Case {
        int coal;
        PromptAnswer answer;
        std::string message;
    };
    const Case cases[] = {
        {1, PromptAnswer::Yes, " Insufficient Coal Material Models for Yield Zone Generation "},
        {5, PromptAnswer::No, "Yield Zone not created"},
    };
    // Both stops share one path: the cases differ in the material count and in the answer given.
    // Only the last prompt is compared, since the refused case is asked to continue first.
    for (const Case& c : cases) {
        prompt.clear();
        prompt.setDefaultAnswer(c.answer);
        Open(PillarModel(c.coal));
        ApplyYieldZone();
        EXPECT_EQ(prompt.texts().back(), c.message);
        EXPECT_EQ(Shown(), pillar);
        EXPECT_TRUE(Action("undoAction")->isEnabled());
        EXPECT_TRUE(Progress()->isEnabled());
        EXPECT_EQ(Progress()->value(), 0);
    }
}

TEST_F(YieldZoneInEditor, MaterialSummaryShowsTheEditorsTable)
{
    Open(PillarModel());
    QTest::mouseClick(Child<QPushButton>(*editor, "summaryButton"), Qt::LeftButton);
    auto* summary = editor->findChild<MaterialSummaryWindow*>();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->table()->rowCount(), 5);
    summary->close();
}

TEST_F(GridTransfers, LoadFromCopiesTheChosenSeamAndStepIntoTheSeamShown)
{
    Open();
    // Three lines for seam 1, then three for seam 2. Step 3, seam 2 is therefore the D block, and
    // its uneven middle row would show up rows or columns that were swapped.
    WriteWholeFile(StepFile(3), "CCCC\nCCCC\nCCCC\nDDDD\nDEFG\nDDDD\n");
    answerDialog = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Seam Number and Step Number");
        EXPECT_EQ(Child<QLineEdit>(dialog, "stepField")->text(), "1");
        Type(Child<QLineEdit>(dialog, "stepField"), "3");
        Type(Child<QLineEdit>(dialog, "seamField"), "2");
        QTest::keyClick(Child<QLineEdit>(dialog, "seamField"), Qt::Key_Return);
    };
    Trigger("loadFromAction");
    EXPECT_EQ(Shown(), (Rows{"DDDD", "DEFG", "DDDD"}));
    EXPECT_EQ(Grid().cellText(2, 4), "G");
    EXPECT_EQ(FieldText("modifiedField"), "Yes");
    // Only the cells are copied: the editor stays on step 1, and the grid counts as modified until
    // it is saved.
    EXPECT_EQ(FieldText("stepField"), "1");

    // Cancel changes nothing.
    answerDialog = {};
    // New contents for the source file, so that a load in spite of the cancel would show as BBBB.
    WriteWholeFile(StepFile(3), "BBBB\nBBBB\nBBBB\nBBBB\nBBBB\nBBBB\n");
    Trigger("loadFromAction");
    EXPECT_EQ(Shown()[0], "DDDD");
}

TEST_F(GridTransfers, SaveAsStoresTheGridAndSwitchesToTheTarget)
{
    Open();
    Select(1, 1, 1, 4);
    Key(Qt::Key_B, Qt::ShiftModifier);
    // The No declines saving to seam 1, step 1 only; the edited grid still goes to the target.
    prompt.script({PromptAnswer::No});
    answerDialog = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Seam Number and Step Number to Save");
        Spin(dialog, "stepSpinner", QAbstractSlider::SliderSingleStepAdd);
        Spin(dialog, "seamSpinner", QAbstractSlider::SliderPageStepAdd);
        Click(dialog, "OK");
    };
    Trigger("saveAsAction");
    EXPECT_EQ(prompt.texts(), (Texts{" Do you want to save the changes done to the Seam # 1 and Step # 1? "}));
    // The edited row is the fourth line, the first of seam 2, and the lines of seam 1 in that file
    // stay A.
    EXPECT_EQ(StepText(2), "AAAA\nAAAA\nAAAA\nBBBB\nAAAA\nAAAA\n");
    EXPECT_EQ(FieldText("stepField"), "2");
    EXPECT_EQ(FieldText("seamField"), "2");
    EXPECT_EQ(Spinner("seamSpinner")->value(), 2);
    EXPECT_EQ(Shown()[0], "BBBB");
    EXPECT_EQ(FieldText("modifiedField"), "No");
    EXPECT_EQ(inputFileWrites, 0);
}

TEST_F(GridTransfers, TextImportLandsTopRowFirstAndSavesOrReportsTheFault)
{
    struct Case {
        std::string text;
        Rows shown;
        Texts messages;
        int writes;
    };
    const std::string format = "The Input File has not the Correct Format - GE5a\n";
    const Case cases[] = {
        {"4, 3, 0.0, 0.0\nB C D E\nF G H I\nJ K L M\n",
         {"BCDE", "FGHI", "JKLM"},
         {"The Input File was Successfully Read"},
         1},
        {"4,    3,            12.5,          7.25\nBCDEFGHIJKLM",
         {"BCDE", "FGHI", "JKLM"},
         {"The Input File was Successfully Read"},
         1},
        {"8, 3, 0.0, 0.0\nBCDEFGHIJKLM",
         {"AAAA", "AAAA", "AAAA"},
         {"Grid sizes are different! (8 X 3) Please go to Seam Geometry form and update the grid parameters.", format},
         0},
    };
    for (const Case& c : cases) {
        prompt.clear();
        // Reset before Open, so a write of the input file while opening would be counted too.
        inputFileWrites = 0;
        Open();
        textFile = folder.file("grid.txt");
        WriteWholeFile(textFile, c.text);
        Trigger("loadTextFileAction");
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Grid().cellText(1, 1), QString::fromStdString(c.shown[0].substr(0, 1)));
        EXPECT_EQ(prompt.texts(), c.messages);
        EXPECT_EQ(inputFileWrites, c.writes);
        EXPECT_EQ(FieldText("modifiedField"), "No");
        // The file agrees with the screen in each case: the imported top row after a success, the
        // old AAAA after a refusal.
        EXPECT_EQ(StepText(1).substr(0, 4), c.shown[0]);
    }
    // A cancelled file dialog does nothing.
    prompt.clear();
    // An empty path stands for the cancelled file dialog.
    textFile.clear();
    Trigger("loadTextFileAction");
    EXPECT_TRUE(prompt.records().empty());
}

}  // namespace
}  // namespace quarvex::testing

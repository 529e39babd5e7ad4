// The painting tools and the multi-level undo through the editor window:
// each tool changes exactly its cells with one drag, is one step that the
// Edit menu names, and Undo and Redo walk the steps back and forth.
#include "support/GridEditorDriver.h"

#include "core/grid/EditHistory.h"

#include <algorithm>

namespace quarvex::testing {
namespace {

using PaintTools = GridEditorTest;

// Seam 1 of step 1: a ring of B's around an A, in A's.
constexpr const char* kStep1 = "AABA\nABAB\nAABA\nAAAA\nAAAA\nAAAA\n";
// The first three lines of kStep1, which are the seam on screen. Undo must bring back exactly
// these rows.
const Rows kPlan{"AABA", "ABAB", "AABA"};

TEST_F(PaintTools, EachToolChangesExactlyItsCellsAsOneUndoableStep)
{
    // Drag points are given as row and column, both from 1, so {3, 4} is the last cell of the
    // bottom row. A drag of one point is a press and release on that cell.
    struct Case {
        const char* what;
        int toolKey;
        // The brush starts at size 1 in each opened editor, so one press makes it size 2.
        int brushSteps;  // Ctrl+] presses
        const char* code;
        std::initializer_list<QPoint> drag;
        Rows expected;
        const char* undoText;
    };
    // The brush drag skips column 3, yet the row comes out whole, so the gap between two mouse
    // points is painted too. A size-2 brush at {2, 2} reaches up and left, covering rows 1 to 2
    // and columns 1 to 2. The diagonal line ignores its middle point {2, 3}, as only the ends
    // count. The fill from {3, 1} stops at the B's and does not pass corners: the A's at {1, 4},
    // {2, 3} and {3, 4} touch the filled area only diagonally, if at all, and stay.
    const Case cases[] = {
        {"brush along the top row",
         Qt::Key_2,
         0,
         "C",
         {{1, 1}, {1, 2}, {1, 4}},
         {"CCCC", "ABAB", "AABA"},
         "&Undo Paint Brush\tCtrl+Z"},
        {"a size-2 brush dab", Qt::Key_2, 1, "D", {{2, 2}}, {"DDBA", "DDAB", "AABA"}, "&Undo Paint Brush\tCtrl+Z"},
        {"rectangle dragged up and left",
         Qt::Key_3,
         0,
         "1",
         {{3, 4}, {2, 3}, {2, 2}},
         {"AABA", "A111", "A111"},
         "&Undo Rectangle Fill\tCtrl+Z"},
        {"diagonal line", Qt::Key_4, 0, "E", {{1, 1}, {2, 3}, {3, 3}}, {"EABA", "AEAB", "AAEA"}, "&Undo Line\tCtrl+Z"},
        {"a line as wide as a size-2 brush",
         Qt::Key_4,
         1,
         "E",
         {{2, 2}, {2, 3}},
         {"EEEA", "EEEB", "AABA"},
         "&Undo Line\tCtrl+Z"},
        {"fill of the outer A's", Qt::Key_5, 0, "C", {{3, 1}}, {"CCBA", "CBAB", "CCBA"}, "&Undo Fill\tCtrl+Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh editor for each case, so that the undo count of one below belongs to this drag
        // alone.
        Open(ModelWithStep1(kStep1));
        Key(c.toolKey, Qt::ControlModifier);
        for (int i = 0; i < c.brushSteps; ++i)
            Key(Qt::Key_BracketRight, Qt::ControlModifier);
        Field("paintCodeField")->setText(QString::fromLatin1(c.code));
        Drag(c.drag);
        EXPECT_EQ(Shown(), c.expected);
        // Cell 3, 3 of the grid is index [2][2] of the expected rows, since the grid counts from
        // 1. It checks the text the grid itself gives beside the stored codes.
        EXPECT_EQ(Grid().cellText(3, 3), QString(QLatin1Char(c.expected[2][2])));
        EXPECT_EQ(FieldText("modifiedField"), "Yes");
        EXPECT_EQ(Action("undoAction")->text(), c.undoText);
        EXPECT_EQ(editor->session().history().undoCount(1, 1), 1u);

        Trigger("undoAction");
        EXPECT_EQ(Shown(), kPlan);
        // With its only step undone, the menu entry loses the tool's name and is disabled.
        EXPECT_EQ(Action("undoAction")->text(), "&Undo\tCtrl+Z");
        EXPECT_FALSE(Action("undoAction")->isEnabled());
        Trigger("redoAction");
        EXPECT_EQ(Shown(), c.expected);
    }
}

// What a tool will paint shows before it paints: the brush's square under
// the pointer, the cells of a line being dragged (not its rectangle); and
// Escape drops a line or rectangle drag, so its release paints nothing.
TEST_F(PaintTools, OutlinesShowWhatWillBePaintedAndEscapeDropsADrag)
{
    Open(ModelWithStep1(kStep1));
    QWidget* area = Grid().viewport();
    const auto at = [this](int row, int column) { return Grid().cellRect(row, column).center(); };
    Key(Qt::Key_2, Qt::ControlModifier);
    Key(Qt::Key_BracketRight, Qt::ControlModifier);
    QTest::mouseMove(area, at(2, 3));
    // A span is a row with its first and last column. The size-2 brush at row 2, column 3 covers
    // columns 2 to 3 of rows 1 and 2.
    EXPECT_EQ(Grid().outlinedCells(), (CellSpans{{1, 2, 3}, {2, 2, 3}}));
    Key(Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(Grid().outlinedCells().empty());

    Key(Qt::Key_4, Qt::ControlModifier);
    // Back to size 1; at size 2 the line's outline would be two cells wide and not the bare
    // diagonal expected below.
    Key(Qt::Key_BracketLeft, Qt::ControlModifier);
    Field("paintCodeField")->setText("E");
    QTest::mousePress(area, Qt::LeftButton, {}, at(1, 1));
    QTest::mouseMove(area, at(3, 3));
    EXPECT_EQ(Grid().outlinedCells(), (CellSpans{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));
    EXPECT_EQ(Shown(), kPlan);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Grid().outlinedCells().empty());
    // The button is still down after Escape, so its release does arrive and must find no drag to
    // finish.
    QTest::mouseRelease(area, Qt::LeftButton, {}, at(3, 3));
    EXPECT_EQ(Shown(), kPlan);
    // Escape during a drag ends the drag only; it must not also close the editor window.
    EXPECT_TRUE(editor->isVisible());

    Key(Qt::Key_3, Qt::ControlModifier);
    QTest::mousePress(area, Qt::LeftButton, {}, at(1, 1));
    QTest::mouseMove(area, at(3, 4));
    Key(Qt::Key_Escape);
    QTest::mouseRelease(area, Qt::LeftButton, {}, at(3, 4));
    EXPECT_EQ(Shown(), kPlan);
    // Neither dropped drag may leave an empty step in the history.
    EXPECT_FALSE(Action("undoAction")->isEnabled());
}

TEST_F(PaintTools, UndoAndRedoWalkSeveralStepsAndTheMenusNameThem)
{
    Open(ModelWithStep1(kStep1));
    Trigger("brushToolAction");
    Field("paintCodeField")->setText("C");
    Drag({{3, 1}, {3, 2}, {3, 3}, {3, 4}});
    Trigger("fillToolAction");
    Field("paintCodeField")->setText("D");
    Drag({{2, 3}});
    Trigger("selectToolAction");
    Select(1, 1, 1, 2);
    Key(Qt::Key_E, Qt::ShiftModifier);
    // states[i] is the seam after i steps. The fill changes a single cell because the A at row 2,
    // column 3 has B's above, left and right, and below it the C's that the brush has just
    // painted.
    const std::vector<Rows> states{kPlan, {"AABA", "ABAB", "CCCC"}, {"AABA", "ABDB", "CCCC"}, {"EEBA", "ABDB", "CCCC"}};
    EXPECT_EQ(Shown(), states[3]);

    const char* undoTexts[] = {"&Undo Paint Brush\tCtrl+Z", "&Undo Fill\tCtrl+Z", "&Undo Typing\tCtrl+Z"};
    const char* redoTexts[] = {"&Redo Paint Brush\tCtrl+Y", "&Redo Fill\tCtrl+Y", "&Redo Typing\tCtrl+Y"};
    // Undoing step i returns to states[i], and the same step's name moves from the Undo entry to
    // the Redo entry. With i = 2, Typing is undone and the typed E's give way to states[2].
    for (int i = 2; i >= 0; --i) {
        EXPECT_EQ(Action("undoAction")->text(), undoTexts[i]);
        // The context menu shows the same caption without the shortcut after the tab and without
        // the mnemonic ampersand, for example "Undo Fill".
        EXPECT_EQ(Action("contextUndoAction")->text(),
                  QString::fromLatin1(undoTexts[i]).section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Shown(), states[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Action("redoAction")->text(), redoTexts[i]);
    }
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Y, Qt::ControlModifier);
        // Redoing step i leads to the state after it, hence the index one higher than in the undo
        // loop.
        EXPECT_EQ(Shown(), states[static_cast<std::size_t>(i) + 1]);
    }
    EXPECT_FALSE(Action("redoAction")->isEnabled());
}

TEST_F(PaintTools, ARefusedPaintCodeIsReportedOnceAndPaintsNothing)
{
    Open(ModelWithStep1(kStep1));
    Trigger("brushToolAction");
    Field("paintCodeField")->setText("F");  // five materials: A to E
    // Four mouse points with a refused code must still give one message, not one for each point.
    Drag({{1, 1}, {2, 2}, {3, 3}, {3, 4}});
    EXPECT_EQ(Shown(), kPlan);
    EXPECT_EQ(prompt.texts(), (Texts{"Invalid input - please check your material summary\n"}));
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_EQ(FieldText("modifiedField"), "No");
}

// 100 whole-seam steps typed through the window on the largest grid: the
// history keeps all of them in far less than one copy of the seam, and
// takes them all back.
TEST_F(PaintTools, HundredWholeSeamStepsOnTheLargestGridStayBounded)
{
    ModelRecord model = SmallModel();
    model.seamCount = 1;
    model.stepCount = 1;
    model.gridColumns = kMaxGridSize;
    model.gridRows = kMaxGridSize;
    Open(model);
    Key(Qt::Key_A, Qt::ControlModifier);
    // Even turns type B and odd ones C, so each step changes every cell of the seam and the last,
    // i = 99, leaves C.
    for (int i = 0; i < 100; ++i)
        Key(i % 2 ? Qt::Key_C : Qt::Key_B, Qt::ShiftModifier);
    const GridEditorSession& session = editor->session();
    const CharMatrix& plane = session.workingPlane();
    // The lambda reads the plane through a reference taken once, so the session must keep the same
    // matrix object through all the undos below.
    auto allOf = [&plane](char code) {
        return std::all_of(plane.data(), plane.data() + plane.size(), [code](char c) { return c == code; });
    };
    EXPECT_TRUE(allOf('C'));
    EXPECT_EQ(session.history().undoCount(1, 1), 100u);
    // An average of 1024 bytes for each of the 100 steps.
    EXPECT_LT(session.history().bytes(), std::size_t{100} * 1024);
    Trigger("undoAction");
    EXPECT_TRUE(allOf('B'));
    // One step is already undone above, so 99 remain.
    for (int i = 1; i < 100; ++i)
        Trigger("undoAction");
    EXPECT_TRUE(allOf('A'));
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_EQ(session.history().redoCount(1, 1), 100u);
}

}  // namespace
}  // namespace quarvex::testing

// The grid editor window: opening, the status fields, seam, step and set
// switching with their questions, zoom, Save Grid and closing.
#include "support/GridEditorDriver.h"

#include "core/grid/GridDisplay.h"

#include "gui/app/QtPrompt.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>

namespace quarvex::testing {
namespace {

constexpr const char* kAllA = "AAAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n";

using GridEditor = GridEditorTest;

TEST_F(GridEditor, OpeningAnUndefinedGridWritesEveryStepAndShowsItsStartState)
{
    GridEditorWindow& window = Open();
    // The files of all three steps exist once the window is open, not just the file of the step on
    // screen.
    for (int step = 1; step <= 3; ++step)
        EXPECT_EQ(StepText(step), kAllA) << step;
    EXPECT_EQ(window.windowTitle(), "New Grid Editor");
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    EXPECT_EQ(FieldText("modifiedField"), "No");
    EXPECT_EQ(FieldText("rowsField"), "3");
    EXPECT_EQ(FieldText("columnsField"), "4");
    EXPECT_EQ(FieldText("zoomField"), "57 Percent");
    EXPECT_EQ(FieldText("stepField"), "1");
    EXPECT_EQ(FieldText("seamField"), "1");
    EXPECT_EQ(FieldText("findField"), "A");
    // The field's background is the colour that belongs to the code in it, here A.
    EXPECT_EQ(Field("findField")->palette().color(QPalette::Base), QColor(255, 0, 0));
    // The 57 percent above is this size against the largest one: 20 / 35 = 0.571.
    EXPECT_EQ(Grid().cellSize(), 20);
    for (const char* item : {"undoAction", "redoAction", "copyAction", "pasteAction", "cutAction", "contextUndoAction",
                             "contextRedoAction"})
        EXPECT_FALSE(Action(item)->isEnabled()) << item;
    for (const char* option : {"cellSelectionAction", "editingAction", "titleTipsAction", "italicAction",
                               "horizontalLinesAction", "verticalLinesAction"})
        EXPECT_TRUE(Action(option)->isChecked()) << option;
    for (const char* option : {"verticalTextAction", "rowResizingAction", "columnResizingAction"})
        EXPECT_FALSE(Action(option)->isChecked()) << option;
    EXPECT_TRUE(prompt.records().empty());
}

TEST_F(GridEditor, HeadersAndStatusFieldsShowModelNumbers)
{
    // The first block of three lines is seam 1, which opens first; the second block only fills
    // seam 2.
    Open(ModelWithStep1("ABCD\nEFGH\nIJKL\n"
                        "AAAA\nAAAA\nAAAA\n"));
    EXPECT_EQ(Grid().cellText(1, 0), "3");  // the top row is the last model row
    EXPECT_EQ(Grid().cellText(3, 0), "1");
    EXPECT_EQ(Grid().cellText(0, 4), "4");
    EXPECT_EQ(Grid().cellText(1, 2), "B");

    Select(1, 1, 1, 1);
    EXPECT_EQ(FieldText("fromColumnField"), "Col: 1");
    EXPECT_EQ(FieldText("fromRowField"), "Row: 3");
    EXPECT_TRUE(Action("copyAction")->isEnabled());
    // From and To follow the model's numbers, not the order on screen. Grid rows 1 and 2 are model
    // rows 3 and 2 (3 + 1 - row), so From shows 2 and To shows 3.
    Select(1, 2, 2, 3);
    EXPECT_EQ(FieldText("fromColumnField"), "Col: 2");
    EXPECT_EQ(FieldText("fromRowField"), "Row: 2");
    EXPECT_EQ(FieldText("toColumnField"), "Col: 3");
    EXPECT_EQ(FieldText("toRowField"), "Row: 3");

    // The cell under the mouse has its own fields and needs no click. Grid row 3 is model row 3 +
    // 1 - 3 = 1.
    QTest::mouseMove(Grid().viewport(), Grid().cellRect(3, 4).center());
    EXPECT_EQ(FieldText("cellColumnField"), "Col: 4");
    EXPECT_EQ(FieldText("cellRowField"), "Row: 1");
}

TEST_F(GridEditor, SeamSwitchAsksToSaveAndNoRestoresTheSeamAsLastSaved)
{
    Open();
    Select(1, 1, 1, 2);
    Key(Qt::Key_B, Qt::ShiftModifier);
    EXPECT_EQ(FieldText("modifiedField"), "Yes");

    // The answer must be queued before the number is typed, because the question is asked while
    // that call runs.
    prompt.script({PromptAnswer::No});
    Type(Field("seamField"), "2");
    EXPECT_EQ(prompt.texts(), (Texts{kSeamQuestion}));
    EXPECT_EQ(prompt.records()[0].caption, "Quarvex4.0 Preprocessor");
    // No does not cancel the switch; it only drops the edit.
    EXPECT_EQ(editor->session().currentSeam(), 2);
    EXPECT_EQ(Spinner("seamSpinner")->value(), 2);
    EXPECT_EQ(FieldText("modifiedField"), "No");
    EXPECT_TRUE(Field("seamField")->hasFocus());

    // Going back shows that the declined B codes are really gone, not just hidden by the other
    // seam.
    Type(Field("seamField"), "1");
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    EXPECT_EQ(prompt.texts().size(), 1u);  // nothing modified, nothing asked

    // Yes saves the step (and the input file) before switching.
    Key(Qt::Key_C, Qt::ShiftModifier);
    prompt.script({PromptAnswer::Yes});
    Spin(Spinner("seamSpinner"), QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(editor->session().currentSeam(), 2);
    EXPECT_EQ(FieldText("seamField"), "2");
    // The selection of row 1, columns 1 and 2, outlived both switches, so the C codes went into
    // the first two cells of seam 1.
    EXPECT_EQ(StepText(1), "CCAA\nAAAA\nAAAA\nAAAA\nAAAA\nAAAA\n");
    EXPECT_EQ(inputFileWrites, 1);
}

TEST_F(GridEditor, RefusedNumbersAreReportedAndReplacedByOne)
{
    struct Case {
        const char* field;
        const char* typed;
        std::string message;
    };
    // There are two kinds of refusal: text that is not a positive integer, which includes 0, and a
    // number above the model's count of steps, seams or sets.
    const Case cases[] = {
        {"stepField", "0", "The input for the Step Number must be an integer"},
        {"stepField", "9", "Step Number Must be betwen 1 and 3"},
        {"seamField", "x", "The input for the Seam Number must be an integer"},
        {"seamField", "5", "Seam Number Must be betwen 1 and 2"},
        {"setField", "4", "Set Number Must be betwen 1 and 2"},
    };
    ModelRecord model = SmallModel();
    // Gives the set field a range of 1 to 2, so that 4 is refused.
    model.materialSetCount = 2;
    Open(model);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        // Moves off step 1 first, so that the 1 expected in the step field comes from the refusal
        // and not from the opening state. The prompt is cleared afterwards, so that only the
        // refused number counts.
        Type(Field("stepField"), "2");
        prompt.clear();
        Type(Field(c.field), c.typed);
        // Leaving the field must not report the same number a second time, which is why the
        // messages are compared after this.
        Leave(Field(c.field));
        EXPECT_EQ(prompt.texts(), (Texts{c.message}));
        EXPECT_EQ(FieldText(c.field), "1");
        EXPECT_TRUE(Field(c.field)->hasFocus());
    }
    EXPECT_EQ(editor->session().currentSet(), 1);
}

TEST_F(GridEditor, StepSwitchAsksFirstAndReadsTheOtherStep)
{
    Open();
    // Must come after Open(), which writes every step of an undefined grid and would replace these
    // codes with A.
    WriteWholeFile(StepFile(2), "BBBB\nBBBB\nBBBB\nCCCC\nCCCC\nCCCC\n");
    Select(2, 2, 2, 2);
    Key(Qt::Key_D, Qt::ShiftModifier);
    prompt.script({PromptAnswer::No});
    Spin(Spinner("stepSpinner"), QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(prompt.texts(), (Texts{kStepQuestion}));
    EXPECT_EQ(FieldText("stepField"), "2");
    // Seam 1 stays current through a step switch, so only the first three lines of the file show
    // and the C lines stay out of sight.
    EXPECT_EQ(Shown(), (Rows{"BBBB", "BBBB", "BBBB"}));
    EXPECT_EQ(Grid().cellText(2, 2), "B");
    EXPECT_EQ(FieldText("modifiedField"), "No");
    EXPECT_EQ(StepText(1), kAllA);  // declined: not saved
}

TEST_F(GridEditor, ZoomSpinnerStepsByOneOrTwoAndDragsToAPosition)
{
    struct Case {
        QAbstractSlider::SliderAction action;
        int position;  // for a drag
        int cellSize;
        const char* text;
    };
    // The rows build on each other, so their order matters. The sizes fit 5 + 1.5 * position,
    // rounded down: position 10 at opening gives 20, one step more gives 21.5 and so 21, two more
    // give 24.5 and so 24. The percentage is the size against 35, rounded: 24 / 35 gives 69. At
    // positions 0 and 20 a further step outwards changes nothing.
    const Case cases[] = {
        {QAbstractSlider::SliderSingleStepAdd, 0, 21, "60 Percent"},
        {QAbstractSlider::SliderPageStepAdd, 0, 24, "69 Percent"},
        {QAbstractSlider::SliderPageStepSub, 0, 21, "60 Percent"},
        {QAbstractSlider::SliderMove, 0, 5, "14 Percent"},
        {QAbstractSlider::SliderSingleStepSub, 0, 5, "14 Percent"},
        {QAbstractSlider::SliderMove, 20, 35, "100 Percent"},
        {QAbstractSlider::SliderPageStepAdd, 0, 35, "100 Percent"},
    };
    Open();
    StepSpinner* zoom = Spinner("zoomSpinner");
    for (const Case& c : cases) {
        // A drag names its target position, while the other actions are steps from the current
        // one.
        if (c.action == QAbstractSlider::SliderMove)
            zoom->setSliderPosition(c.position);
        else
            Spin(zoom, c.action);
        EXPECT_EQ(Grid().cellSize(), c.cellSize);
        // The header column is a cell wide, wider where the cells are too
        // small for a readable row number.
        if (c.cellSize >= 12)
            EXPECT_EQ(Grid().columnWidth(0), c.cellSize);
        else
            EXPECT_GT(Grid().columnWidth(0), c.cellSize);
        EXPECT_EQ(FieldText("zoomField"), c.text);
    }
}

TEST_F(GridEditor, SaveGridWritesTheStepAndTheInputFile)
{
    Open();
    Type(Field("seamField"), "2");
    Select(3, 3, 1, 4);
    Key(Qt::Key_E, Qt::ShiftModifier);
    Trigger("saveGridAction");
    EXPECT_EQ(StepText(1), "AAAA\nAAAA\nAAAA\nAAAA\nAAAA\nEEEE\n");
    EXPECT_EQ(inputFileWrites, 1);
    EXPECT_EQ(FieldText("modifiedField"), "No");
    EXPECT_TRUE(prompt.records().empty());
}

TEST_F(GridEditor, ClosingAsksOnlyAfterAnEditAndAlwaysEndsWithFour)
{
    struct Case {
        bool edit;
        PromptAnswer answer;
        bool closeBox;
        Texts questions;
        int writes;
    };
    const Case cases[] = {
        {false, PromptAnswer::Yes, true, {}, 0},
        {true, PromptAnswer::Yes, false, {" Do you want to save changes? "}, 1},
        {true, PromptAnswer::No, true, {" Do you want to save changes? "}, 0},
    };
    for (const Case& c : cases) {
        prompt.clear();
        inputFileWrites = 0;
        // Each round opens an undefined grid again, which rewrites the step files with A. The B
        // saved in the second case therefore cannot reach the third.
        Open();
        if (c.edit) {
            Select(1, 1, 1, 1);
            Key(Qt::Key_B, Qt::ShiftModifier);
        }
        // Set in the first case too, where no question may come; the empty list of questions
        // checks that.
        prompt.setDefaultAnswer(c.answer);
        QTest::keyClick(editor.get(), Qt::Key_Escape);  // never closes the editor
        EXPECT_TRUE(editor->isVisible());
        if (c.closeBox)
            editor->close();
        else
            Trigger("exitAction");
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(editor->result(), kGridEditorClosed);
        // The grid counts as defined even when the changes were declined.
        EXPECT_EQ(editor->model().gridDefined, 1);
        EXPECT_EQ(prompt.texts(), c.questions);
        EXPECT_EQ(inputFileWrites, c.writes);
        EXPECT_EQ(StepText(1).substr(0, 1), c.writes ? "B" : "A");
    }
}

// The program's boxes normally show over the main window; the editor's
// questions show over the editor, so that a window manager does not raise
// the main window in front of it.
TEST_F(GridEditor, QuestionsShowOverTheEditorNotTheMainWindow)
{
    // Locals are destroyed in reverse order, so the editor goes before the prompt and the main
    // window it was given.
    QWidget mainWindow;
    QtPrompt boxes(&mainWindow);
    GridEditorWindow window(boxes, &mainWindow);
    window.load(SmallModel());
    OpenAndActivate(window);
    QTest::mouseClick(window.grid().viewport(), Qt::LeftButton, {}, window.grid().cellRect(1, 1).center());
    window.grid().setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&window.grid(), Qt::Key_B, Qt::ShiftModifier);
    // Without an unsaved edit the step change would ask nothing, and there would be no box to look
    // at.
    ASSERT_TRUE(window.session().modified());

    QWidget* askedOver = nullptr;
    QString asked;
    // A real message box blocks inside Type() with its own event loop, so the reply must be queued
    // first. The timer fires in that loop, notes the box's text and parent, and ends the box with
    // No; left open, it would hang the test.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            askedOver = box->parentWidget();
            asked = box->text();
            box->done(QMessageBox::No);
        }
    });
    Type(Child<QLineEdit>(window, "stepField"), "2");
    EXPECT_EQ(asked, QString::fromLatin1(kStepQuestion));
    EXPECT_EQ(askedOver, &window);
    EXPECT_EQ(boxes.parent(), &mainWindow);
    // Hiding sends no close event, so the test ends without running the editor's closing path.
    window.hide();
}

// The wait cursor shows from the first moment of opening until the grid is
// on screen, and after long work until the changed cells are.
TEST_F(GridEditor, WaitCursorLastsUntilTheGridIsOnScreen)
{
    // The override cursor is null when none is set, so the pointer is tested before its shape is
    // read.
    const auto waiting = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
    };
    ModelRecord model = SmallModel();
    model.seamCount = 1;
    model.stepCount = 1;
    // One seam of 600 by 500 makes 300,000 cells, enough for a fill to bring up the wait cursor.
    model.gridColumns = 600;
    model.gridRows = 500;
    {
        // This window is loaded but never shown, so no painting can end the cursor; its
        // destruction at the end of the block has to.
        GridEditorWindow window(prompt);
        EXPECT_TRUE(waiting());
        window.load(model);
        EXPECT_TRUE(waiting());
    }
    EXPECT_FALSE(waiting());  // an editor closed unseen leaves no cursor behind

    Open(model);
    WaitForEvents();
    EXPECT_FALSE(waiting());
    Grid().selectAll();
    Key(Qt::Key_C, Qt::ShiftModifier);
    // The codes change within the key press itself. Running events between the key and the next
    // check would let the grid paint and end the cursor too early.
    ASSERT_EQ(Shown()[0][0], 'C');
    EXPECT_TRUE(waiting());  // the cells are changed, not yet painted
    WaitForEvents(50);
    EXPECT_FALSE(waiting());
}

// Shift+Tab from the grid reaches the band's controls in a fixed order,
// which keyboard users (and the latency benchmark) count on.
TEST_F(GridEditor, ShiftTabFromTheGridWalksTheBandInItsOrder)
{
    Open();
    // Controls in a closed band are not visible and the walk below would skip them, so the details
    // are opened first.
    if (!Action("bandDetailsAction")->isChecked())
        Trigger("bandDetailsAction");
    WaitForEvents();
    QStringList names;
    QWidget* at = &Grid();
    while (names.size() < 8) {
        // The focus chain is a ring, so walking backwards comes round to the grid again. The check
        // for that ends the loop if there are fewer than eight controls.
        at = at->previousInFocusChain();
        if (at == &Grid())
            break;
        // The chain also holds widgets that Shift+Tab passes over, so only those that take Tab
        // focus and are visible and enabled count.
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisible() && at->isEnabled())
            names << at->objectName();
    }
    EXPECT_EQ(names, (QStringList{"replaceField", "findField", "setField", "seamField", "stepField",
                                  "findReplaceButton", "summaryButton", "yieldZoneButton"}));
}

// On a wide window the band's groups stand in one row, and the band is
// no taller than that row: no second row is kept blank.
TEST_F(GridEditor, AWideBandIsOneRowHigh)
{
    Open();
    if (!Action("bandDetailsAction")->isChecked())
        Trigger("bandDetailsAction");
    editor->resize(1900, 1000);
    // The layout may need more than one pass of events after the resize before its heights are
    // final.
    for (int turn = 0; turn < 6; ++turn)
        WaitForEvents();
    auto* band = Child<QWidget>(*editor, "bandDetails");
    int tallest = 0;
    for (const QGroupBox* group : band->findChildren<QGroupBox*>()) {
        // Positions are relative to the parent widget, so this comparison needs the groups to
        // share one parent.
        EXPECT_EQ(group->y(), band->findChildren<QGroupBox*>().front()->y()) << group->title().toStdString();
        tallest = std::max(tallest, group->height());
    }
    // Leaves 12 pixels beyond the tallest group for the space around the row.
    EXPECT_LE(band->height(), tallest + 12);
}

}  // namespace
}  // namespace quarvex::testing

// Editing in the grid editor window: typing codes, the keys that do
// nothing, the clipboard, undo and redo with their menu states, find and
// replace, and what the window repaints.
#include "support/GridEditorDriver.h"

#include <QMenu>
#include <QMenuBar>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

namespace quarvex::testing {
namespace {

// Sends keys, menu items and clipboard texts to an open editor and checks the codes on screen
// together with the modified field and the undo and redo items. An edit fills or replaces codes in
// the selection and adds one undo step, however many cells it changes. The modified field compares
// with what was last saved, so an undo can clear it or set it. Shortcuts must work from the grid,
// from an edit field and from the menu bar, so some tests send keys to those widgets directly.
constexpr const char* kRefusal = "Invalid input - please check your material summary\n";

using GridEditing = GridEditorTest;

TEST_F(GridEditing, TypedKeysFillTheSelectionOrAreRefusedOrDoNothing)
{
    struct Case {
        int materials;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;  // what the keyboard produced; empty: Qt's own
        std::string topRow;
        Texts messages;
    };
    // Codes run from A to Z for materials 1 to 26 and go on with a for 27, so d is 30 and e is 31.
    // With 5 materials E is the last letter accepted and F is refused; with 30 it is d and e. The
    // digit 1 is accepted from the main keys but not from the keypad, and keys that are no code
    // are ignored without a message.
    const Case cases[] = {
        {5, Qt::Key_E, Qt::ShiftModifier, "", "EEEA", {}},
        {5, Qt::Key_E, {}, "E", "EEEA", {}},                 // Caps Lock
        {5, Qt::Key_E, Qt::ShiftModifier, "e", "EEEA", {}},  // Caps Lock and Shift
        {5, Qt::Key_F, Qt::ShiftModifier, "", "AAAA", {kRefusal}},
        {5, Qt::Key_E, {}, "", "AAAA", {kRefusal}},  // 'e' is material 31
        {30, Qt::Key_D, {}, "", "dddA", {}},
        {30, Qt::Key_E, {}, "", "AAAA", {kRefusal}},
        {5, Qt::Key_1, {}, "", "111A", {}},
        {5, Qt::Key_1, Qt::KeypadModifier, "", "AAAA", {}},
        {5, Qt::Key_2, {}, "", "AAAA", {}},
        {5, Qt::Key_Delete, {}, "", "AAAA", {}},
        {5, Qt::Key_Space, {}, "", "AAAA", {}},
        {5, Qt::Key_Backspace, {}, "", "AAAA", {}},
        {5, Qt::Key_Return, {}, "", "AAAA", {}},
        {5, Qt::Key_Semicolon, {}, "", "AAAA", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " with " + std::to_string(c.materials) + " materials");
        prompt.clear();
        Open(SmallModel(c.materials));
        Select(1, 2, 1, 3);
        Grid().setFocus(Qt::OtherFocusReason);
        // Caps Lock is not among Qt's modifiers, so those cases pass the produced text themselves.
        // A capital results if either the text is upper case or Shift is down.
        if (*c.text)
            QTest::sendKeyEvent(QTest::Click, &Grid(), static_cast<Qt::Key>(c.key), QString::fromLatin1(c.text),
                                c.modifiers);
        else
            QTest::keyClick(&Grid(), static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(Shown()[0], c.topRow);
        EXPECT_EQ(Shown()[1], c.topRow);
        EXPECT_EQ(Shown()[2], "AAAA");
        // Row 2, column 3 is the last cell of the selection; the grid widget must show the same
        // code there.
        EXPECT_EQ(Grid().cellText(2, 3), QString::fromStdString(c.topRow.substr(2, 1)));
        EXPECT_EQ(prompt.texts(), c.messages);
        const bool typed = c.topRow != "AAAA";
        // A refused code also sets the modified field to Yes, although no cell changed. Undo stays
        // disabled then, as there is nothing to take back.
        EXPECT_EQ(FieldText("modifiedField"), typed || !c.messages.empty() ? "Yes" : "No");
        EXPECT_EQ(Action("undoAction")->isEnabled(), typed);
        EXPECT_EQ(Action("contextUndoAction")->isEnabled(), typed);
    }
}

TEST_F(GridEditing, CopyAndPasteGoThroughTheClipboardAndUndoRedoRestoreThem)
{
    Open(ModelWithStep1("ABCD\nEABC\nDEAB\n"
                        "AAAA\nAAAA\nAAAA\n"));
    Select(1, 2, 2, 4);
    Key(Qt::Key_C, Qt::ControlModifier);
    // Cells are parted by tabs and rows by CR LF, with no line end after the last row.
    EXPECT_EQ(QApplication::clipboard()->text(), "B\tC\tD\r\nA\tB\tC");
    EXPECT_TRUE(Action("pasteAction")->isEnabled());
    EXPECT_EQ(Shown()[0], "ABCD");

    // One selected cell is enough for a paste: it is the top left corner, and the 2 by 3 block
    // spreads over rows 2 and 3, columns 1 to 3.
    Select(2, 2, 1, 1);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(), (Rows{"ABCD", "BCDC", "ABCB"}));
    EXPECT_EQ(Grid().selection(), (GridRect{2, 3, 1, 3}));  // the pasted range
    // The pasted range ends at grid row 3, which is model row 3 + 1 - 3 = 1.
    EXPECT_EQ(FieldText("fromRowField"), "Row: 1");
    EXPECT_EQ(FieldText("modifiedField"), "Yes");
    EXPECT_TRUE(Action("undoAction")->isEnabled());
    EXPECT_FALSE(Action("redoAction")->isEnabled());
    EXPECT_EQ(Action("undoStepsAction")->text(), "Steps to undo: 1");

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(), (Rows{"ABCD", "EABC", "DEAB"}));
    EXPECT_EQ(Action("undoStepsAction")->text(), "Steps to undo: 0");
    // Back to the codes of the step file: nothing left to save.
    EXPECT_EQ(FieldText("modifiedField"), "No");
    EXPECT_FALSE(Action("undoAction")->isEnabled());
    EXPECT_TRUE(Action("redoAction")->isEnabled());
    EXPECT_TRUE(Action("contextRedoAction")->isEnabled());

    // Saving keeps the redo history, so the paste can still be brought back afterwards.
    Trigger("saveGridAction");
    Trigger("contextRedoAction");
    EXPECT_EQ(Shown(), (Rows{"ABCD", "BCDC", "ABCB"}));
    EXPECT_EQ(FieldText("modifiedField"), "Yes");
    // An undo after Save Grid is a change the file does not hold yet.
    Trigger("saveGridAction");
    Trigger("undoAction");
    EXPECT_EQ(FieldText("modifiedField"), "Yes");
    Trigger("redoAction");
    EXPECT_TRUE(Action("undoAction")->isEnabled());
    EXPECT_FALSE(Action("redoAction")->isEnabled());
}

TEST_F(GridEditing, PasteReadsTextFromElsewhereAndOnlyWhileEditingIsAllowed)
{
    Open();
    // Commas and tabs both part cells, blanks around a code are dropped, and the final line end
    // adds no row. The 2 by 2 block just fits columns 3 and 4.
    QApplication::clipboard()->setText("B, C\nD\t E\n");
    Select(1, 1, 3, 3);
    Trigger("contextPasteAction");
    EXPECT_EQ(Shown(), (Rows{"AABC", "AADE", "AAAA"}));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shown(), (Rows{"AABC", "AADE", "AAAA"}));
    // Back to all A, so that a paste let through by mistake would show below.
    Key(Qt::Key_Z, Qt::ControlModifier);

    Trigger("editingAction");
    EXPECT_FALSE(Action("editingAction")->isChecked());
    Select(1, 1, 1, 1);
    // The clipboard still holds the four codes; only the switched-off editing keeps them out.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
}

TEST_F(GridEditing, CutAndTheSelectAllItemsChangeNoCell)
{
    Open(ModelWithStep1("ABCD\nAAAA\nAAAA\n"
                        "AAAA\nAAAA\nAAAA\n"));
    // A known text shows whether Ctrl+X touches the clipboard; it does not, though Paste is
    // enabled afterwards.
    QApplication::clipboard()->setText("kept");
    Select(1, 1, 1, 2);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(Action("pasteAction")->isEnabled());
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    Trigger("contextCutAction");
    Trigger("selectAllAction");
    Trigger("contextSelectAllAction");
    // The two menu items leave the selection alone, unlike Ctrl+A, which selects the whole grid.
    EXPECT_EQ(Grid().selection(), (GridRect{1, 1, 1, 2}));
    EXPECT_EQ(Shown()[0], "ABCD");
    EXPECT_EQ(FieldText("modifiedField"), "No");
}

TEST_F(GridEditing, CtrlKeysWorkFromAnEditFieldToo)
{
    Open(ModelWithStep1("ABCD\nAAAA\nAAAA\n"
                        "AAAA\nAAAA\nAAAA\n"));
    Select(1, 1, 1, 2);
    // Emptied first, so that text left from earlier cannot pass for the copied cells.
    QApplication::clipboard()->clear();
    QLineEdit* find = Field("findField");
    find->setFocus(Qt::OtherFocusReason);
    // With no text selected, the field has nothing of its own to copy and the grid's cells reach
    // the clipboard.
    find->deselect();
    QTest::keyClick(find, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "A\tB");

    // This key acts twice: the grid selects all its cells and the field selects its text.
    QTest::keyClick(find, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Grid().selection(), (GridRect{1, 3, 1, 4}));
    EXPECT_EQ(find->selectedText(), "A");  // the field selected its text as usual
}

TEST_F(GridEditing, FindAndReplaceChangesOnlyMatchingCodesInTheSelection)
{
    // Thirty materials make the lower case a, number 27, a valid code, so the test can show that A
    // and a are told apart.
    Open(ModelWithStep1("AaAB\nAAaA\nAAAA\n"
                        "AAAA\nAAAA\nAAAA\n",
                        30));
    Type(Field("replaceField"), "C");
    EXPECT_EQ(Field("replaceField")->palette().color(QPalette::Base), QColor(255, 255, 0));
    Select(1, 2, 1, 3);
    QPushButton* findReplace = Child<QPushButton>(*editor, "findReplaceButton");
    EXPECT_EQ(findReplace->text(), "       Find         --->>  --->>      Replace     --->>  --->>");
    Press(findReplace);
    // Four cells change: columns 1 and 3 in row 1, columns 1 and 2 in row 2. The A in column 4 of
    // row 2 lies outside the selection and stays.
    EXPECT_EQ(Shown(), (Rows{"CaCB", "CCaA", "AAAA"}));
    EXPECT_EQ(FieldText("modifiedField"), "Yes");
    EXPECT_TRUE(Action("undoAction")->isEnabled());
    // One undo takes back all four cells together.
    Trigger("undoAction");
    EXPECT_EQ(Shown(), (Rows{"AaAB", "AAaA", "AAAA"}));
}

TEST_F(GridEditing, CodeFieldsRefuseAnythingButALetterOrOne)
{
    struct Case {
        const char* typed;
        const char* kept;
        Texts messages;
    };
    const Case cases[] = {
        {"", "A", {"The input must be a valid String"}},
        {"%", "A", {"Please enter a valid input.  Must be an upper or lower case letter or '1'"}},
        {"z", "z", {}},  // beyond the material count, still a code
        {"1", "1", {}},
    };
    Open();
    for (const Case& c : cases) {
        prompt.clear();
        // Starts from B, so that the A kept after a refusal is seen to be a fallback and not the
        // previous code.
        Type(Field("findField"), "B");
        Type(Field("findField"), c.typed);
        EXPECT_EQ(FieldText("findField"), c.kept);
        EXPECT_EQ(prompt.texts(), c.messages);
    }
}

// After a menu is closed with Escape the menu bar keeps the keyboard; the
// editor's keys still work at once, and Ctrl+S saves the grid.
TEST_F(GridEditing, KeysWorkRightAfterAMenuIsClosedWithEscape)
{
    Open(ModelWithStep1("ABCD\nAAAA\nAAAA\n"
                        "AAAA\nAAAA\nAAAA\n"));
    Select(1, 1, 1, 2);
    Key(Qt::Key_E, Qt::ShiftModifier);
    ASSERT_EQ(Shown()[0], "EECD");
    auto* menuBar = editor->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    EXPECT_EQ(menuBar->actions().front()->text(), "&Grid");
    QMenu* edit = menuBar->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    // Opens the menu as the menu bar does, so that closing it leaves the keyboard with the bar.
    menuBar->setActiveAction(edit->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit, kWindowWaitMs));
    QTest::keyClick(edit, Qt::Key_Escape);
    WaitForEvents();
    ASSERT_FALSE(edit->isVisible());
    QWidget* keys = QApplication::focusWidget();
    // The keys below prove something only if the menu bar, not the grid, has the focus.
    ASSERT_EQ(keys, menuBar);
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown()[0], "ABCD");
    QTest::keyClick(keys, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shown()[0], "EECD");
    QTest::keyClick(keys, Qt::Key_S, Qt::ControlModifier);
    // Compares the first line of the step file, so the save must have written the redone codes.
    EXPECT_EQ(StepText(1).substr(0, 5), "EECD\n");
    EXPECT_EQ(FieldText("modifiedField"), "No");
}

}  // namespace
}  // namespace quarvex::testing

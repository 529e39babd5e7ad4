// A clipboard text or a text file holding a character that cannot be a
// one-byte code is refused with one message and changes no cell; a text
// import is taken back by Undo.
#include "support/GridEditorDriver.h"
#include "core/grid/CodeCharacters.h"

#include <QApplication>
#include <QClipboard>

namespace quarvex::testing {
namespace {

using ForeignTextInEditor = GridEditorTest;

TEST_F(ForeignTextInEditor, PastingANonAsciiLetterChangesNothing)
{
    struct Case {
        QString text;
        TextCell at;
    };
    const Case cases[] = {
        {QString::fromUtf8("B\t\xC3\xA9\tC"), {1, 2}},      // 'é'
        {QString::fromUtf8("B\nC\t\xE2\x82\xAC"), {2, 2}},  // '€', which Latin-1 would turn into '?'
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        prompt.clear();
        QApplication::clipboard()->setText(c.text);
        Select(1, 1, 1, 1);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(prompt.texts(), (Texts{ForeignCharacterMessage(c.at)}));
        EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
        EXPECT_EQ(Grid().cellText(1, 2), "A");
        EXPECT_EQ(FieldText("modifiedField"), "No");
    }
}

TEST_F(ForeignTextInEditor, UndoTakesATextImportBack)
{
    Open();
    textFile = folder.file("grid.txt");
    WriteWholeFile(textFile, "4, 3, 0.0, 0.0\nB C D E\nF G H I\nJ K L M\n");
    Trigger("loadTextFileAction");
    ASSERT_EQ(Shown()[0], "BCDE");
    ASSERT_EQ(inputFileWrites, 1);
    EXPECT_TRUE(Action("undoAction")->isEnabled());

    Trigger("undoAction");
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    EXPECT_EQ(Grid().cellText(1, 1), "A");
    EXPECT_EQ(StepText(1).substr(0, 15), "AAAA\nAAAA\nAAAA\n");
    EXPECT_EQ(inputFileWrites, 2);
    EXPECT_EQ(FieldText("modifiedField"), "No");
}

}  // namespace
}  // namespace quarvex::testing

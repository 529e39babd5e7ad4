// Texts holding a character that cannot be a one-byte code (a UTF-8 letter,
// a control character) are refused whole, by paste and by text import, and
// a text import is one step that Undo takes back, file included.
#include "core/grid/CodeCharacters.h"
#include "core/grid/GridTextImport.h"
#include "SessionFixture.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::Cell;
using testing::WriteWholeFile;
using Rows = std::vector<std::string>;
using Texts = std::vector<std::string>;

TEST(ForeignPasteCharacter, NamesTheLineAndCellOfTheFirstOne)
{
    struct Case {
        const char* text;
        std::optional<TextCell> at;
    };
    const Case cases[] = {
        {"A\tB\r\nC\tD", std::nullopt},
        {" A , B ~!\n\f\v", std::nullopt},
        {"A\tB\r\nC\t\xC3\xA9\tD", TextCell{2, 2}},  // 'é' in UTF-8
        {"A,B,\x01", TextCell{1, 3}},
        {"\x7F", TextCell{1, 1}},
        {"A\n\nB\t\xFF", TextCell{3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindForeignPasteCharacter(c.text), c.at);
    }
    EXPECT_EQ(ForeignCharacterMessage({2, 3}),
              "The text holds a character that cannot be a code at Row # 2, Col # 3. Codes are printable ASCII "
              "characters; nothing was changed.");
}

using ForeignText = testing::SessionTest;

TEST_F(ForeignText, PasteOfAForeignCharacterChangesNothing)
{
    GridEditorSession& s = Open();
    // An empty result means nothing was pasted. The B before the foreign character is valid, yet
    // it must not reach the grid either.
    EXPECT_TRUE(s.paste(Cell(1, 1), "B\t\xC3\xA9\tC", true).empty());
    EXPECT_EQ(prompt.texts(), (Texts{ForeignCharacterMessage({1, 2})}));
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    EXPECT_FALSE(s.modified());
    EXPECT_FALSE(s.menuState().mainUndo);

    // Cleared so that the final check sees only messages from the second paste.
    prompt.clear();
    EXPECT_FALSE(s.paste(Cell(1, 1), "B\t~\tC", true).empty()) << "printable characters keep their meaning";
    EXPECT_EQ(Shown(), (Rows{"B~CA", "AAAA", "AAAA"}));
    EXPECT_TRUE(prompt.texts().empty());
}

TEST_F(ForeignText, ImportOfAForeignCharacterChangesNothing)
{
    GridEditorSession& s = Open();
    const std::string before = StepText(1);
    // The first line holds the grid size and is not counted in the reported position: the foreign
    // character is in the second row of codes, hence Row 2, Col 2.
    WriteWholeFile(folder.file("grid.txt"), "4, 3, 0.0, 0.0\nB C D E\nF \xC3\xA9 H I\nJ K L M\n");
    EXPECT_FALSE(s.loadTextFile(folder.file("grid.txt")));
    // The exact position is reported first, then the general refusal of the file.
    EXPECT_EQ(prompt.texts(),
              (Texts{ForeignCharacterMessage({2, 2}), "The Input File has not the Correct Format - GE5a\n"}));
    EXPECT_EQ(Shown(), (Rows{"AAAA", "AAAA", "AAAA"}));
    EXPECT_EQ(StepText(1), before);
    EXPECT_EQ(inputFileWrites, 0);
}

TEST_F(ForeignText, UndoTakesATextImportBackAndSavesAgain)
{
    GridEditorSession& s = Open();
    // Left unsaved on purpose: the Undo below must return to the grid with this C, not to the step
    // file as it was before the import.
    s.typeCode('C', Cell(1, 1));
    WriteWholeFile(folder.file("grid.txt"), "4, 3, 0.0, 0.0\nBBBB\nBBBB\nBBBB\n");
    ASSERT_TRUE(s.loadTextFile(folder.file("grid.txt")));
    ASSERT_EQ(inputFileWrites, 1);
    EXPECT_TRUE(s.menuState().mainUndo);

    EXPECT_EQ(s.undo(), WholeGrid(3, 4));
    EXPECT_EQ(Shown(), (Rows{"CAAA", "AAAA", "AAAA"}));
    // The first 15 characters are seam 1: three rows of four codes, each with a line end. The C is
    // now in the file although it was never saved by itself, because Undo of an import writes the
    // step again. That is also why modified() is false afterwards.
    EXPECT_EQ(StepText(1).substr(0, 15), "CAAA\nAAAA\nAAAA\n");
    EXPECT_EQ(inputFileWrites, 2);
    EXPECT_FALSE(s.modified());

    // Redo writes both files again, just as Undo did, which brings the count to three.
    EXPECT_EQ(s.redo(), WholeGrid(3, 4));
    EXPECT_EQ(Shown(), (Rows{"BBBB", "BBBB", "BBBB"}));
    EXPECT_EQ(StepText(1).substr(0, 15), "BBBB\nBBBB\nBBBB\n");
    EXPECT_EQ(inputFileWrites, 3);
    EXPECT_FALSE(s.modified());
}

}  // namespace
}  // namespace quarvex

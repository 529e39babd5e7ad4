/*
 * Reads a seam's grid from text in three stages: the header, the comparison of its size with the
 * plane, then one code per cell. The codes are read from where the header scan left the file, so
 * the stages cannot change places. The header only decides whether the import goes on; the loops
 * take their limits from the plane. A stage that fails has already spoken to the user, and
 * ImportGridTextFile then adds its general format message.
 */
#include "core/grid/GridTextImport.h"

#include "core/grid/CodeCharacters.h"
#include "core/grid/GridCoordinates.h"
#include "core/grid/MessageText.h"
#include "core/io/SeamCodeStore.h"

#include <cctype>

namespace quarvex {

namespace {

struct TextHeader {
    int columns = 0;
    int rows = 0;
};

std::optional<TextHeader> ReadHeader(std::FILE* file, Prompt& prompt)
{
    TextHeader header;
    double originX = 0, originY = 0;
    // The widths limit how much of a number is taken: a count of 12345 is read as 1234, the comma
    // then fails to match the 5, and fields stays at 1. The closing \n skips any run of white
    // space, not just one line break.
    const int fields = std::fscanf(file, "%4i, %4i, %14lf, %13lf\n", &header.columns, &header.rows, &originX, &originY);
    if (fields < 4) {
        prompt.inform("Error reading the Coordinates - GE6b\n");
        return std::nullopt;
    }
    if (header.columns <= 1 || header.rows <= 1 || header.columns > kMaxGridSize || header.rows > kMaxGridSize) {
        prompt.inform("File read failure, check the format and definition - GE6c\n");
        return std::nullopt;
    }
    return header;
}

// The grid size is changed only in the seam geometry form, so a file of
// another size is refused (after the user has seen the two sizes).
bool SizeFits(const TextHeader& header, int gridRows, int gridColumns, Prompt& prompt)
{
    // A plane of fewer than 2 rows or columns is not compared, so any header that ReadHeader
    // accepted passes here.
    if (gridColumns < 2 || gridRows < 2)
        return true;
    if (header.columns == gridColumns && header.rows == gridRows)
        return true;
    const std::string text = MessageText(
        "Grid sizes are different! (%i X %i) Please go to Seam Geometry form and update the grid parameters.",
        header.columns, header.rows);
    // Both answers refuse the file; Cancel only adds a second message.
    if (prompt.ask(text, kPreprocessorCaption, PromptButtons::OkCancel, PromptIcon::Warning) == PromptAnswer::Cancel)
        prompt.inform("Grid update canceled");
    return false;
}

// Returns an int so that EOF stays distinct from every character. The unlocked read takes no
// stream lock, so no other thread may use the file meanwhile.
int NextCode(std::FILE* file)
{
    int c = getc_unlocked(file);
    while (c != EOF && std::isspace(c))
        c = getc_unlocked(file);
    return c;
}

// Cells for which the file has no code keep 'A'; the first two are asked
// about, and a No ends the import as a failure.
bool ReadCodes(std::FILE* file, CharMatrix& plane, int seam, Prompt& prompt)
{
    const int gridRows = PlaneRows(plane), gridColumns = PlaneColumns(plane);
    int accepted = 0;
    for (int row = 1; row <= gridRows; ++row) {
        char* codes = GridRowCodes(plane, row);
        for (int column = 1; column <= gridColumns; ++column) {
            const int c = NextCode(file);
            // EOF has to be ruled out before the cast, which would turn it into an ordinary
            // character value.
            if (c != EOF && !IsCodeTextCharacter(static_cast<unsigned char>(c))) {
                prompt.inform(ForeignCharacterMessage({row, column}));
                return false;
            }
            if (c != EOF) {
                codes[column - 1] = static_cast<char>(c);
                continue;
            }
            // After two Yes answers the remaining cells are passed over silently. With 97 codes
            // for a 10 by 10 grid, row 10 asks at columns 8 and 9 and leaves column 10 without a
            // question.
            if (accepted >= 2)
                continue;
            const std::string question = MessageText(
                "N2-Error reading the fine mesh codes for Seam # %i,Row # %i, and Col # %i? Do you want to continue?",
                seam, row, column);
            if (prompt.ask(question, kPreprocessorCaption, PromptButtons::YesNo, PromptIcon::Question) !=
                PromptAnswer::Yes)
                return false;
            ++accepted;
        }
    }
    return true;
}

}  // namespace

bool ReadGridText(std::FILE* file, CharMatrix& plane, int seam, Prompt& prompt)
{
    const auto header = ReadHeader(file, prompt);
    if (!header || !SizeFits(*header, PlaneRows(plane), PlaneColumns(plane), prompt))
        return false;
    return ReadCodes(file, plane, seam, prompt);
}

std::optional<CharMatrix> ImportGridTextFile(const std::string& path, int seam, int gridRows, int gridColumns,
                                             Prompt& prompt)
{
    FilePtr file = OpenBuffered(path, "rb");
    if (!file) {
        prompt.inform("Error in Opening Input File - GE6a\n");
        return std::nullopt;
    }
    // The column bounds come first, then the rows, both counted from 1. A plane that cannot be
    // created ends in the same message as a badly formed file.
    auto plane = CharMatrix::tryCreate(1, gridColumns, 1, gridRows);
    if (!plane || !ReadGridText(file.get(), *plane, seam, prompt)) {
        prompt.inform("The Input File has not the Correct Format - GE5a\n");
        return std::nullopt;
    }
    return plane;
}

}  // namespace quarvex

/*
 * Scans a text for the first byte that cannot be a code and words the refusal. The scan keeps a
 * running row and column and hands them back at that byte, and the message prints them.
 */
#include "core/grid/CodeCharacters.h"

#include "core/grid/MessageText.h"

namespace quarvex {

bool IsCodeTextCharacter(unsigned char c)
{
    const bool printable = c >= 0x20 && c <= 0x7E;
    const bool blank = c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    return printable || blank;
}

std::optional<TextCell> FindForeignPasteCharacter(std::string_view text)
{
    TextCell at{1, 1};
    for (const char c : text) {
        if (!IsCodeTextCharacter(static_cast<unsigned char>(c)))
            return at;
        // A carriage return moves nothing, so a CRLF line end counts as one row. In "A,B\n1\té"
        // the first byte of é is refused at row 2, column 2.
        if (c == '\n') {
            ++at.row;
            at.column = 1;
        } else if (c == '\t' || c == ',') {
            ++at.column;
        }
    }
    return std::nullopt;
}

std::string ForeignCharacterMessage(const TextCell& at)
{
    return MessageText("The text holds a character that cannot be a code at Row # %i, Col # %i. Codes are printable "
                       "ASCII characters; nothing was changed.",
                       at.row, at.column);
}

}  // namespace quarvex

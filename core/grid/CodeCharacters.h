#pragma once
// Which characters of a pasted or imported text may become codes. A code is
// one byte, so a character outside printable ASCII (a UTF-8 letter such as
// 'é' is two bytes) would fill two cells and shift every code after it;
// control characters are no codes either. Such a text is refused as a
// whole, before any cell changes. Blanks, tabs and line ends are the
// separators of both texts and pass.

#include <optional>
#include <string>
#include <string_view>

namespace quarvex {

// A printable ASCII character or one of the blanks that separate codes.
bool IsCodeTextCharacter(unsigned char c);

// Where a refused character stands: the line of the text (from 1) and the
// cell of that line it would have filled (from 1), or for an imported grid
// the row from the top and the column of its cell.
struct TextCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const TextCell&, const TextCell&) = default;
};

// The first refused character of a paste text (cells separated by tabs or
// commas, lines ending at a line feed); empty when every character passes.
std::optional<TextCell> FindForeignPasteCharacter(std::string_view text);

std::string ForeignCharacterMessage(const TextCell& at);

}  // namespace quarvex

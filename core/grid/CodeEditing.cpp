/*
 * Turns keys into codes, tests codes against a model's materials, and changes the codes of a
 * rectangle row by row in place. The rectangle edits rely on each grid row being one contiguous
 * strip of column codes, and they neither clip the rectangle nor record the change.
 */
#include "core/grid/CodeEditing.h"

#include "core/model/ModelOperations.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace quarvex {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::optional<char> CodeOfKey(char key, bool capsLock, bool shift)
{
    if (key == kOpenCode)
        return key;
    if (!IsAsciiLetter(key))
        return std::nullopt;
    const unsigned char letter = static_cast<unsigned char>(key);
    return static_cast<char>(capsLock || shift ? std::toupper(letter) : std::tolower(letter));
}

bool IsAcceptedCode(char code, int materialCount)
{
    if (code == kOpenCode)
        return true;
    if (!IsAsciiLetter(code))
        return false;
    // The material index counts from 0, so the last accepted letter has index materialCount - 1.
    return MaterialIndexOfCode(code) + 1 <= materialCount;
}

void FillRect(CharMatrix& plane, const GridRect& rect, char code)
{
    if (rect.empty())
        return;
    // The strip starts at column 1, hence the offset of firstColumn - 1: columns 3 to 5 are the 3
    // bytes from offset 2.
    const std::size_t width = static_cast<std::size_t>(rect.columns());
    for (int row = rect.firstRow; row <= rect.lastRow; ++row)
        std::memset(GridRowCodes(plane, row) + (rect.firstColumn - 1), code, width);
}

void ReplaceInRect(CharMatrix& plane, const GridRect& rect, char find, char replace)
{
    if (rect.empty())
        return;
    for (int row = rect.firstRow; row <= rect.lastRow; ++row) {
        char* first = GridRowCodes(plane, row) + (rect.firstColumn - 1);
        std::replace(first, first + rect.columns(), find, replace);
    }
}

std::string CheckCodeField(const std::string& text, Prompt& prompt)
{
    if (text.empty()) {
        prompt.inform("The input must be a valid String");
        return "A";
    }
    // Only the first character is tested; a longer text that passes is returned whole.
    if (!IsGridCode(text.front())) {
        prompt.inform("Please enter a valid input.  Must be an upper or lower case letter or '1'");
        return "A";
    }
    return text;
}

}  // namespace quarvex

#pragma once
// The cell-level edits of the grid editor: which key types which code, which
// codes a model accepts, filling a rectangle with one code and replacing one
// code by another inside a rectangle, and the rule of the two one-character
// find and replace fields.

#include "core/grid/GridCoordinates.h"
#include "core/prompt/Prompt.h"

#include <optional>
#include <string>

namespace quarvex {

// The code a key press types into the selection: '1' for the key '1', a
// letter in upper case when Caps Lock is on or Shift is held (both together
// still give upper case), in lower case otherwise. Any other key types
// nothing.
std::optional<char> CodeOfKey(char key, bool capsLock, bool shift);

// '1' or the code of a material from 1 to materialCount.
bool IsAcceptedCode(char code, int materialCount);

// Both take a rectangle that lies inside the plane. ReplaceInRect changes
// only the cells whose code equals find (case counts).
void FillRect(CharMatrix& plane, const GridRect& rect, char code);
void ReplaceInRect(CharMatrix& plane, const GridRect& rect, char find, char replace);

// The text a find or replace field keeps after a change to text: the text
// itself when it starts with a letter or '1', otherwise "A" after the
// field's message.
std::string CheckCodeField(const std::string& text, Prompt& prompt);

}  // namespace quarvex

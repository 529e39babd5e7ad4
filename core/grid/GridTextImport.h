#pragma once
// Import of one seam's grid from a text file, for example one exported from
// a drawing program. The first line holds the column and row counts and the
// grid origin, read as "%4i, %4i, %14lf, %13lf\n" (the origin is not used);
// then the codes follow, top row first, each row from column 1, one
// character per cell, with or without blanks and line breaks between them.
// Any printable ASCII character is taken as a code; a code outside it (see
// CodeCharacters.h) fails the import, naming the cell it would have filled.
//
// The reader never reads past the file: the counts in the header are only
// checked against the editor's grid, and the codes are read for the editor's
// grid size whatever the header says.

#include "core/grid/GridCoordinates.h"
#include "core/prompt/Prompt.h"

#include <cstdio>
#include <optional>
#include <string>

namespace quarvex {

// Reads an open text into the plane (the editor's grid for the given seam,
// already holding 'A' in every cell). False on any failure, after its
// message; the plane may then hold part of the codes.
bool ReadGridText(std::FILE* file, CharMatrix& plane, int seam, Prompt& prompt);

// Opens and reads the file into a fresh plane of the editor's grid size.
// Empty on any failure, after the failure's messages.
std::optional<CharMatrix> ImportGridTextFile(const std::string& path, int seam, int gridRows, int gridColumns,
                                             Prompt& prompt);

}  // namespace quarvex

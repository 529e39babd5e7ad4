#pragma once
// The text lines of an input file in their fixed printf layouts, from a
// record that is already in file units (and holds shear moduli). The
// lines of fixed fields are written from their tables (InputLineTables.h);
// the counts written are those the record holds.

#include "core/model/ModelRecord.h"

#include <cstddef>
#include <string>

namespace quarvex {

// The longest text line of the format, line feed not counted: the reader
// takes no longer line and the writer writes none.
inline constexpr std::size_t kMaxInputLineLength = 1999;

std::string TitleLine(const ModelRecord& m);
std::string HostLine(const ModelRecord& m);
std::string LaminationLine(const ModelRecord& m);
std::string CountsLine(const ModelRecord& m);

// The material lines followed by the set and gob lines; the geometry line
// to the last of the optional lines.
std::string MaterialBlock(const ModelRecord& m);
std::string GeometryBlock(const ModelRecord& m);

}  // namespace quarvex

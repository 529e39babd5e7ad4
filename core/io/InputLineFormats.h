#pragma once
// The text lines of an input file in their fixed printf layouts, from a
// record that is already in file units (and holds shear moduli).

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
std::string MaterialLine(const ModelRecord& m, int material);
std::string SetLineA(const ModelRecord& m, int set);
std::string SetLineB(const ModelRecord& m, int set);
std::string GobLine(const ModelRecord& m, int gob);
std::string GeometryLine(const ModelRecord& m);
std::string SeamLine(const ModelRecord& m, int seam);
std::string ControlLine(const ModelRecord& m);
std::string BoundaryLine(const ModelRecord& m);
std::string OffSeamLine(const ModelRecord& m);
std::string FaultLine(const ModelRecord& m);
std::string PillarLine(const ModelRecord& m);

// The material lines followed by the set and gob lines; the geometry line
// to the last of the optional lines.
std::string MaterialBlock(const ModelRecord& m);
std::string GeometryBlock(const ModelRecord& m);

}  // namespace quarvex

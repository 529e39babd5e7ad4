#pragma once
// How the grid editor reads and writes the seam-code file of a step, with
// the messages and questions it shows on the way. The file layout is the
// seam-code store's; these add the editor's handling of missing, short and
// unwritable files.

#include "core/model/IndexRangeArrays.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <string>

namespace quarvex {

// The texts a write reports: the file cannot be opened, a code cannot be
// written. Each failure is reported once per file.
struct StepWriteMessages {
    const char* openFailed;
    const char* writeFailed;
};

// Writes seams 1..seamCount of the cube to the step file, replacing it.
// False only when the file could not be opened (a failed write is reported
// and the caller goes on, as the file is then as complete as it can be).
bool WriteStepFileReporting(const std::string& path, const ModelRecord& model, const CharCube& cube, Prompt& prompt,
                            const StepWriteMessages& messages);

// Writes a step file with 'A' in every cell of every seam.
bool WriteUniformStepFile(const std::string& path, const ModelRecord& model, Prompt& prompt);

// Reads the step file into the cube. A file that cannot be opened is
// replaced by an all-'A' one (and the cube set to 'A'); a file that runs
// short asks whether to go on, at most twice, and the cells not read keep
// their former codes.
void ReadStepForEditor(const std::string& path, const ModelRecord& model, CharCube& cube, Prompt& prompt);

}  // namespace quarvex

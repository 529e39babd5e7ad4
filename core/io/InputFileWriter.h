#pragma once
// Writing the model record and its step grids as an input file.

#include "core/io/RecentFiles.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

namespace quarvex {

// Writes model.inputFilePath. The file is written beside the target under a
// temporary name and renamed over it only when every byte was written, so a
// failed or stopped save leaves any earlier file exactly as it was. Returns
// false (after reporting) when nothing was saved: also when a value would be
// written that the file cannot hold (not finite, or a line longer than the
// format allows). The values are converted to file units in a copy; the
// model changes only after a completed save, and only where it now differs
// from its file (format version, Poisson's ratio rounded as the file gives
// it back, the grid size of the step files). The step files are brought to
// the current grid size. With a settings store, the recent-file list is
// brought up to date.
bool WriteInputFile(ModelRecord& model, Prompt& prompt);
bool WriteInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles);

}  // namespace quarvex

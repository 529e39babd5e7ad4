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

// How the file reaches its place. Replace: written beside the target and
// renamed over it (the safe way, above). InPlaceUnsafe, chosen by the user
// for a target no file can be renamed over: written over the target itself
// after a backup copy of it (see ReplacementFile).
enum class SaveMethod { Replace, InPlaceUnsafe };

struct SaveOptions {
    SaveMethod method = SaveMethod::Replace;
    // When the target cannot be replaced by a rename, ask whether to save a
    // copy elsewhere (the desktop program's Save), instead of only saying so.
    bool offerCopyElsewhere = false;
};

enum class SaveResult {
    Saved,
    Failed,               // reported
    RenameImpossible,     // reported; the file could be written in place
    CopyElsewhereChosen,  // the user chose to save a copy elsewhere: nothing was written
};

SaveResult WriteInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles, const SaveOptions& options);

// The message of a target that cannot be replaced by a rename.
std::string RenameImpossibleMessage(const std::string& path, const std::string& reason);

}  // namespace quarvex

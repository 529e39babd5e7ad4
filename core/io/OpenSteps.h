#pragma once
// Open and the recent-file command after the file has been chosen (and the
// model reset where the command asks for it): read, report, mark.

#include "core/io/RecentFiles.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <string>

namespace quarvex {

// Reads the file named by model.inputFilePath into the model, whose names
// and project folder are already set. A failed read is reported with
// "The Input File has not the Correct Format - OF1a" and the model keeps
// what was read; a good one marks the model as having a file and its grids
// and parameters as defined, and says "The Input File was Successfully Read".
// A read that could not store the grids of every step in the step files
// (the reader has said why) fails too, with result 1.
// With a settings store the path goes to the head of the recent-file list.
// Returns the reader's result.
int ReadChosenInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles);

// SetInputFileNames for the path, then ReadChosenInputFile.
int OpenInputFile(ModelRecord& model, const std::string& path, Prompt& prompt, SettingsStore* recentFiles);

}  // namespace quarvex

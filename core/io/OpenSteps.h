#pragma once
// Open and the recent-file command after the file has been chosen (and the
// model reset where the command asks for it): read, report, mark.

#include "core/io/InputFileReader.h"
#include "core/io/RecentFiles.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <string>

namespace quarvex {

// Reads the file named by model.inputFilePath into the model, whose names
// and project folder are already set; the program and the batch tool both
// open through it. After a failed read the model keeps what was read; a
// good one marks the model as having a file and its grids and parameters
// as defined. A read that could not store the grids of every step in the
// step files (the reader has said why) fails too, as not an input file.
// With a settings store the path goes to the head of the recent-file list.
// Only the reader's own messages are shown: the closing one is
// InformOpenResult's, left to the caller so that the program can show it
// after its wait cursor is gone.
ReadResult ReadChosenInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles);

// The closing message of an open: "The Input File was Successfully Read",
// or "The Input File has not the Correct Format - OF1a".
void InformOpenResult(ReadResult result, Prompt& prompt);

// SetInputFileNames for the path, ReadChosenInputFile, InformOpenResult.
ReadResult OpenInputFile(ModelRecord& model, const std::string& path, Prompt& prompt, SettingsStore* recentFiles);

}  // namespace quarvex

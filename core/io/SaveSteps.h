#pragma once
// Save and Save As without their file dialogs: the dialog (or the batch
// tool) chooses the path, these do the rest.

#include "core/io/InputFileWriter.h"
#include "core/io/RecentFiles.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/Prompt.h"

#include <string>

namespace quarvex {

// Folder part of a path, with its trailing separator ("" when there is none).
std::string FolderOfPath(const std::string& path);
// File-name part of a path.
std::string FileNameOfPath(const std::string& path);

// inputFilePath, inputFileName and projectFolder for a chosen path.
void SetInputFileNames(ModelRecord& model, const std::string& path);

// Save of a model that has a file: writes inputFilePath. Sets hasFile.
bool SaveModel(ModelRecord& model, Prompt& prompt);
bool SaveModel(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles);
SaveResult SaveModel(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles, const SaveOptions& options);

// Save of a model without a file, once a path has been chosen: the names
// are set and the file written; no step files are copied.
bool SaveModelToNewPath(ModelRecord& model, const std::string& chosenPath, Prompt& prompt);
bool SaveModelToNewPath(ModelRecord& model, const std::string& chosenPath, Prompt& prompt, SettingsStore* recentFiles);
SaveResult SaveModelToNewPath(ModelRecord& model, const std::string& chosenPath, Prompt& prompt,
                              SettingsStore* recentFiles, const SaveOptions& options);

// Save As once a path has been chosen: the names and the project folder
// follow the path, then the file is written and hasFile set. The step files
// stay where they are: they live in the program's private folder, not in
// the project folder, so there is nothing to copy.
bool SaveModelAs(ModelRecord& model, const std::string& chosenPath, Prompt& prompt);
bool SaveModelAs(ModelRecord& model, const std::string& chosenPath, Prompt& prompt, SettingsStore* recentFiles);
SaveResult SaveModelAs(ModelRecord& model, const std::string& chosenPath, Prompt& prompt, SettingsStore* recentFiles,
                       const SaveOptions& options);

}  // namespace quarvex

/*
 * Splits a chosen path into the model's file fields and writes the model through WriteInputFile.
 * The shorter overloads pass a null recentFiles and default SaveOptions down to the SaveResult
 * forms, which do the work. Save As takes the same route as a first save: the names are set, then
 * SaveModel writes the file and marks the model.
 */
#include "core/io/SaveSteps.h"

#include "core/io/InputFileWriter.h"
#include "core/model/ModelOperations.h"

namespace quarvex {

std::string FolderOfPath(const std::string& path)
{
    // The separator stays with the folder: where it is '/', "/a/b.txt" gives "/a/" here and
    // "b.txt" in FileNameOfPath, and the two joined give the path back.
    const std::size_t slash = path.rfind(kPathSeparator);
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOfPath(const std::string& path)
{
    const std::size_t slash = path.rfind(kPathSeparator);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SetInputFileNames(ModelRecord& model, const std::string& path)
{
    model.inputFilePath = path;
    model.inputFileName = FileNameOfPath(path);
    model.projectFolder = FolderOfPath(path);
}

bool SaveModel(ModelRecord& model, Prompt& prompt) { return SaveModel(model, prompt, nullptr); }

bool SaveModel(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles)
{
    return SaveModel(model, prompt, recentFiles, SaveOptions{}) == SaveResult::Saved;
}

SaveResult SaveModel(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles, const SaveOptions& options)
{
    const SaveResult result = WriteInputFile(model, prompt, recentFiles, options);
    // Any other result leaves hasFile as it was, so a model saved earlier keeps its mark.
    if (result == SaveResult::Saved)
        model.hasFile = 1;
    return result;
}

bool SaveModelToNewPath(ModelRecord& model, const std::string& chosenPath, Prompt& prompt)
{
    return SaveModelToNewPath(model, chosenPath, prompt, nullptr);
}

bool SaveModelToNewPath(ModelRecord& model, const std::string& chosenPath, Prompt& prompt, SettingsStore* recentFiles)
{
    return SaveModelToNewPath(model, chosenPath, prompt, recentFiles, SaveOptions{}) == SaveResult::Saved;
}

SaveResult SaveModelToNewPath(ModelRecord& model, const std::string& chosenPath, Prompt& prompt,
                              SettingsStore* recentFiles, const SaveOptions& options)
{
    // Set first, because SaveModel takes no path and relies on the model's names. They stay
    // changed when the save does not succeed.
    SetInputFileNames(model, chosenPath);
    return SaveModel(model, prompt, recentFiles, options);
}

bool SaveModelAs(ModelRecord& model, const std::string& chosenPath, Prompt& prompt)
{
    return SaveModelAs(model, chosenPath, prompt, nullptr);
}

bool SaveModelAs(ModelRecord& model, const std::string& chosenPath, Prompt& prompt, SettingsStore* recentFiles)
{
    return SaveModelToNewPath(model, chosenPath, prompt, recentFiles);
}

SaveResult SaveModelAs(ModelRecord& model, const std::string& chosenPath, Prompt& prompt, SettingsStore* recentFiles,
                       const SaveOptions& options)
{
    return SaveModelToNewPath(model, chosenPath, prompt, recentFiles, options);
}

}  // namespace quarvex

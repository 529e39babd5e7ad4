#include "core/io/SaveSteps.h"

#include "core/io/InputFileWriter.h"
#include "core/io/SeamCodeStore.h"
#include "core/model/ModelOperations.h"

#include <algorithm>

namespace quarvex {

std::string FolderOfPath(const std::string& path)
{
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
    if (!WriteInputFile(model, prompt, recentFiles))
        return false;
    model.hasFile = 1;
    return true;
}

bool SaveModelToNewPath(ModelRecord& model, const std::string& chosenPath, Prompt& prompt)
{
    return SaveModelToNewPath(model, chosenPath, prompt, nullptr);
}

bool SaveModelToNewPath(ModelRecord& model, const std::string& chosenPath, Prompt& prompt,
                        SettingsStore* recentFiles)
{
    SetInputFileNames(model, chosenPath);
    return SaveModel(model, prompt, recentFiles);
}

bool SaveModelAs(ModelRecord& model, const std::string& chosenPath, Prompt& prompt)
{
    return SaveModelAs(model, chosenPath, prompt, nullptr);
}

bool SaveModelAs(ModelRecord& model, const std::string& chosenPath, Prompt& prompt, SettingsStore* recentFiles)
{
    // The step files of a model with a file live in the folder of that file.
    const std::string& path = model.inputFilePath;
    const std::string previousFolder =
        model.hasFile == 1 ? path.substr(0, path.size() - std::min(path.size(), model.inputFileName.size())) : "";
    SetInputFileNames(model, chosenPath);
    if (!previousFolder.empty() && model.projectFolder != previousFolder)
        CopyStepFiles(model, previousFolder, model.projectFolder);
    return SaveModel(model, prompt, recentFiles);
}

}  // namespace quarvex

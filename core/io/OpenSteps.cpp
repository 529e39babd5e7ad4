#include "core/io/OpenSteps.h"

#include "core/io/InputFileReader.h"
#include "core/io/SaveSteps.h"

namespace quarvex {

int ReadChosenInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles)
{
    const int result = ReadInputFile(model, prompt);
    if (result != 0) {
        prompt.inform("The Input File has not the Correct Format - OF1a");
        return result;
    }
    if (recentFiles)
        UpdateRecentFiles(*recentFiles, model.inputFilePath);
    model.hasFile = 1;
    model.gridDefined = 1;
    model.projectParametersSet = 1;
    prompt.inform("The Input File was Successfully Read");
    return 0;
}

int OpenInputFile(ModelRecord& model, const std::string& path, Prompt& prompt, SettingsStore* recentFiles)
{
    SetInputFileNames(model, path);
    return ReadChosenInputFile(model, prompt, recentFiles);
}

}  // namespace quarvex

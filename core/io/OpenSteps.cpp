#include "core/io/OpenSteps.h"

#include "core/io/InputFileReader.h"
#include "core/io/SaveSteps.h"
#include "core/io/SeamCodeStore.h"

namespace quarvex {

int ReadChosenInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles)
{
    int result = ReadInputFile(model, prompt);
    // The reader reports a step file it could not write and reads on; a
    // model without its grids must not pass for read, or the next save would
    // put default codes in place of the file's.
    if (result == 0 && !StepFilesComplete(model))
        result = 1;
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

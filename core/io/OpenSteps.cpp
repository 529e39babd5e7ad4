#include "core/io/OpenSteps.h"

#include "core/io/InputFileReader.h"
#include "core/io/SaveSteps.h"
#include "core/io/SeamCodeStore.h"

namespace quarvex {

ReadResult ReadChosenInputFile(ModelRecord& model, Prompt& prompt, SettingsStore* recentFiles)
{
    ReadResult result = ReadInputFile(model, prompt);
    // The reader reports a step file it could not write and reads on; a
    // model without its grids must not pass for read, or the next save would
    // put default codes in place of the file's.
    if (result == ReadResult::Read && !StepFilesComplete(model))
        result = ReadResult::NotAnInputFile;
    if (result != ReadResult::Read)
        return result;
    if (recentFiles)
        UpdateRecentFiles(*recentFiles, model.inputFilePath);
    model.hasFile = 1;
    model.gridDefined = 1;
    model.projectParametersSet = 1;
    return ReadResult::Read;
}

void InformOpenResult(ReadResult result, Prompt& prompt)
{
    prompt.inform(result == ReadResult::Read ? "The Input File was Successfully Read"
                                             : "The Input File has not the Correct Format - OF1a");
}

ReadResult OpenInputFile(ModelRecord& model, const std::string& path, Prompt& prompt, SettingsStore* recentFiles)
{
    SetInputFileNames(model, path);
    const ReadResult result = ReadChosenInputFile(model, prompt, recentFiles);
    InformOpenResult(result, prompt);
    return result;
}

}  // namespace quarvex

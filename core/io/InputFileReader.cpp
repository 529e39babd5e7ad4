#include "core/io/InputFileReader.h"

#include "core/io/ScopedCNumericLocale.h"
#include "core/io/InputReading.h"
#include "core/io/LineFields.h"
#include "core/io/SeamCodeStore.h"
#include "core/io/UnitScaling.h"

#include <algorithm>

namespace quarvex {

ReadResult ReadInputFile(ModelRecord& model, Prompt& prompt) { return ReadInputFile(model, prompt, InputReadLimits{}); }

namespace {

// Reads into model; a file that is not an input file, the caller throws
// model away.
ReadResult ReadInto(ModelRecord& model, Prompt& prompt, const InputReadLimits& limits)
{
    bool notRegular = false;
    FilePtr file = OpenForBufferedInput(model.inputFilePath, &notRegular);
    if (!file) {
        prompt.inform(notRegular ? "The Input File is not a regular file and can not be read - RI1b\n"
                                 : "Error in Opening Input File - RI1a\n");
        return ReadResult::NotAnInputFile;
    }
    BufferedInput in(file.get());
    InputSource source{in, model, prompt, {}};
    if (!source.nextLine()) {
        if (!source.broken)
            prompt.inform("Error in Reading Title - RI2a\n");
        return ReadResult::NotAnInputFile;
    }
    std::string title = source.line;
    std::erase_if(title, [](char c) { return c == '\r' || c == '\n'; });
    model.projectTitle = title;

    const FileCounts counts = ReadTextLines(source);
    if (source.broken)
        return ReadResult::NotAnInputFile;
    const ReadResult result = ReadCodeGrids(source, counts, limits);
    if (result != ReadResult::Read)
        return result;
    FromFileUnits(model);
    return ReadResult::Read;
}

}  // namespace

// A file that is no input file leaves the model as it was. A read the user
// stops keeps what was read, as the step files of the steps done are kept.
ReadResult ReadInputFile(ModelRecord& model, Prompt& prompt, const InputReadLimits& limits)
{
    const ScopedCNumericLocale cNumbers;
    ModelRecord read = model;
    const ReadResult result = ReadInto(read, prompt, limits);
    if (result != ReadResult::NotAnInputFile)
        model = std::move(read);
    return result;
}

std::string InputField(const std::string& line, int n) { return std::string(LineFields(line).text(n)); }

}  // namespace quarvex

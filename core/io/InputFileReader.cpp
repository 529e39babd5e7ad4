#include "core/io/InputFileReader.h"

#include "core/io/CLocaleScope.h"
#include "core/io/InputReading.h"
#include "core/io/LineFields.h"
#include "core/io/SeamCodeStore.h"
#include "core/io/UnitScaling.h"

#include <algorithm>

namespace quarvex {

int ReadInputFile(ModelRecord& model, Prompt& prompt) { return ReadInputFile(model, prompt, InputReadLimits{}); }

int ReadInputFile(ModelRecord& model, Prompt& prompt, const InputReadLimits& limits)
{
    const CLocaleScope cNumbers;
    FilePtr file = OpenForBufferedInput(model.inputFilePath);
    if (!file) {
        prompt.inform("Error in Opening Input File - RI1a\n");
        return 1;
    }
    BufferedInput in(file.get());
    InputSource source{in, model, prompt, {}};
    if (!source.nextLine()) {
        prompt.inform("Error in Reading Title - RI2a\n");
        return 1;
    }
    std::string title = source.line;
    std::erase_if(title, [](char c) { return c == '\r' || c == '\n'; });
    model.projectTitle = title;

    const FileCounts counts = ReadTextLines(source);
    const int result = ReadCodeGrids(source, counts, limits);
    if (result != 0)
        return result;
    FromFileUnits(model);
    return 0;
}

std::string InputField(const std::string& line, int n) { return std::string(LineFields(line).text(n)); }

}  // namespace quarvex

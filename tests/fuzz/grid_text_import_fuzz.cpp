// Feeds arbitrary bytes to the grid text import. The first byte chooses the
// grid's rows, the second its columns (1 to 16 each, so the header's counts
// both fit and miss), the third how the questions are answered; the rest is
// the file.
#include "core/grid/GridTextImport.h"
#include "core/prompt/ScriptedPrompt.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const int rows = 1 + data[0] % 16;
    const int columns = 1 + data[1] % 16;
    quarvex::ScriptedPrompt prompt(data[2] & 1 ? quarvex::PromptAnswer::Yes : quarvex::PromptAnswer::No);
    prompt.script({data[2] & 2 ? quarvex::PromptAnswer::Yes : quarvex::PromptAnswer::No});
    auto plane = quarvex::CharMatrix::tryCreate(1, columns, 1, rows);
    if (!plane)
        return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data + 3), size - 3, "rb");
    if (!file)
        return 0;
    quarvex::ReadGridText(file, *plane, 1, prompt);
    std::fclose(file);
    return 0;
}

// Feeds arbitrary bytes to the step-file reader over a small grid; the
// first two bytes choose the grid size.
#include "core/io/SeamCodeStore.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    quarvex::ModelRecord model;
    model.seamCount = 1 + data[0] % 4;
    model.gridColumns = data[1] % 17;
    model.gridRows = data[0] % 13;
    auto cube = quarvex::TryCreateStepCube(model);
    if (!cube)
        return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data + 2), size - 2, "rb");
    if (!file)
        return 0;
    quarvex::ReadStepCodes(file, model, *cube);
    std::fclose(file);
    return 0;
}

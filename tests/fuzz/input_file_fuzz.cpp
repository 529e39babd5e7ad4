// Feeds arbitrary text to the input-file reader, and saves whatever model
// it read. The grids are held to a few thousand cells per step so that a
// header declaring a huge grid is refused instead of filling the disk.
#include "core/io/InputFileReader.h"
#include "core/io/InputFileWriter.h"
#include "core/io/SaveSteps.h"
#include "core/io/SeamCodeStore.h"
#include "core/prompt/ScriptedPrompt.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;

// One folder for the whole run, removed with its files at exit; in memory
// where the system offers it, as every input creates and removes files.
class WorkFolder {
public:
    WorkFolder()
    {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "quarvex-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern + "/";
    }
    ~WorkFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > kMaxInput)
        return 0;
    static const WorkFolder work;
    const std::string path = work.path() + "in.inp";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    quarvex::ModelRecord model;
    quarvex::SetInputFileNames(model, path);
    model.stepFolder = work.path();
    // The last byte chooses the answer to the questions about missing codes.
    quarvex::ScriptedPrompt prompt(data[size - 1] & 1 ? quarvex::PromptAnswer::Yes : quarvex::PromptAnswer::No);
    quarvex::InputReadLimits limits;
    limits.maxStepCells = 4096;
    const quarvex::ReadResult result = quarvex::ReadInputFile(model, prompt, limits);
    if (result == quarvex::ReadResult::Read &&
        static_cast<int64_t>(model.gridColumns) * model.gridRows * model.seamCount <= 4096) {
        model.inputFilePath = work.path() + "out.inp";
        quarvex::WriteInputFile(model, prompt);
    }
    // The next input starts without step files.
    for (int step = 1; step <= quarvex::kMaxSteps; ++step)
        std::remove(quarvex::SeamCodeFileName(model, step).c_str());
    return 0;
}

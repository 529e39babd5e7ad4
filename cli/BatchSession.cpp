#include "cli/BatchSession.h"

#include "core/io/OpenSteps.h"
#include "core/io/SaveSteps.h"
#include "core/io/SeamCodeStore.h"
#include "core/model/ModelOperations.h"
#include "core/model/NumberText.h"

#include <cstdlib>
#include <ostream>

namespace quarvex::cli {
namespace {

namespace fs = std::filesystem;

std::optional<int> IntegerAfter(CommandIo& io, std::size_t& i, const std::string& option)
{
    if (i + 1 >= io.args.size()) {
        io.err << "quarvex-cli: " << option << " needs a number\n";
        return std::nullopt;
    }
    const std::optional<int> value = StrictInt(io.args[++i]);
    if (!value)
        io.err << "quarvex-cli: " << option << " needs a number, not '" << io.args[i] << "'\n";
    return value;
}

std::string AbsolutePath(const std::string& path)
{
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.string();
}

std::string MakePrivateFolder()
{
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "quarvex-cli-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data()))
        return {};
    return pattern + "/";
}

}  // namespace

std::optional<IoArguments> ParseIoArguments(CommandIo& io, std::size_t fileCount)
{
    IoArguments parsed;
    for (std::size_t i = 0; i < io.args.size(); ++i) {
        const std::string& a = io.args[i];
        std::optional<int>* number = a == "--units" ? &parsed.units
                                     : a == "--step" ? &parsed.step
                                     : a == "--seam" ? &parsed.seam
                                                     : nullptr;
        if (number) {
            *number = IntegerAfter(io, i, a);
            if (!*number)
                return std::nullopt;
        } else if (a == "--answer") {
            const std::string value = i + 1 < io.args.size() ? io.args[++i] : "";
            if (value != "yes" && value != "no") {
                io.err << "quarvex-cli: --answer takes yes or no\n";
                return std::nullopt;
            }
            parsed.answer = value == "yes" ? PromptAnswer::Yes : PromptAnswer::No;
        } else if (a.starts_with("--")) {
            io.err << "quarvex-cli: unknown option '" << a << "'\n";
            return std::nullopt;
        } else {
            parsed.files.push_back(a);
        }
    }
    if (parsed.files.size() != fileCount) {
        io.err << "quarvex-cli: expected " << fileCount << " file name" << (fileCount > 1 ? "s" : "") << ", got "
               << parsed.files.size() << "\n";
        return std::nullopt;
    }
    return parsed;
}

// The model starts as the program's document does: reset, with the unit
// defaults of unit system 0.
BatchSession::BatchSession(PromptAnswer answer) : prompt(answer), privateFolder_(MakePrivateFolder())
{
    ResetModel(model);
    ApplyUnitDefaults(model);
}

BatchSession::~BatchSession()
{
    if (removeStepFiles_)
        DeleteStepFiles(model);
    if (!privateFolder_.empty()) {
        std::error_code ec;
        fs::remove_all(privateFolder_, ec);
    }
}

int BatchSession::open(const std::string& path)
{
    if (privateFolder_.empty())
        return 1;
    return openWithStepsIn(path, privateFolder_);
}

int BatchSession::openToSaveAs(const std::string& path, const std::string& savePath)
{
    savePath_ = AbsolutePath(savePath);
    const std::string saveFolder = FolderOfPath(savePath_);
    std::error_code ec;
    if (!fs::is_directory(saveFolder, ec))
        return open(path);  // the save will fail and say so
    const int result = openWithStepsIn(path, saveFolder);
    // A read that ends with result 1 has written no step file.
    removeStepFiles_ = result != 1;
    return result;
}

int BatchSession::openWithStepsIn(const std::string& path, const std::string& stepFolder)
{
    openedPath_ = AbsolutePath(path);
    SetInputFileNames(model, openedPath_);
    model.projectFolder = stepFolder;
    const int result = ReadChosenInputFile(model, prompt, nullptr);
    model.inputFilePath = stepFolder + model.inputFileName;
    return result;
}

bool BatchSession::saveAs()
{
    removeStepFiles_ = true;
    return SaveModelAs(model, savePath_, prompt);
}

ModelRecord BatchSession::modelAsOpened() const
{
    ModelRecord opened = model;
    SetInputFileNames(opened, openedPath_);
    return opened;
}

}  // namespace quarvex::cli

/*
 * Runs one input file through open and save with no user at the keyboard. ParseIoArguments turns
 * the command line into file names, options and the one answer given to questions. A BatchSession
 * built from that answer holds the model, the prompt that collects messages and a private folder
 * for the step files. open comes before saveAs, which needs the step files that open left in that
 * folder, and before modelAsOpened, which needs the path open kept.
 */
#include "cli/BatchSession.h"

#include "core/io/OpenSteps.h"
#include "core/io/SaveSteps.h"
#include "core/io/SeamCodeStore.h"
#include "core/model/ModelOperations.h"
#include "core/model/NumberText.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace quarvex::cli {
namespace {

namespace fs = std::filesystem;

// Moves i from the option to its value, so the caller's loop goes on with the argument after it:
// for --step 3, i ends on 3. When the option comes last, i stays where it is.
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
    // Failure is reported through ec instead of an exception, and the path then goes on as typed.
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.string();
}

}  // namespace

std::optional<IoArguments> ParseIoArguments(CommandIo& io, std::size_t fileCount, bool takesInPlace)
{
    IoArguments parsed;
    for (std::size_t i = 0; i < io.args.size(); ++i) {
        const std::string& a = io.args[i];
        // An option given twice overwrites its first value, so the last one counts.
        std::optional<int>* number = a == "--units"  ? &parsed.units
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
        } else if (a == "--in-place-unsafe" && takesInPlace) {
            parsed.inPlaceUnsafe = true;
        } else if (a.starts_with("--")) {
            // --in-place-unsafe also lands here when takesInPlace is false, so a command that does
            // not offer it refuses it like any unknown option.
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
BatchSession::BatchSession(PromptAnswer answer) : prompt(answer)
{
    ResetModel(model);
    ApplyUnitDefaults(model);
    model.stepFolder = stepFolder_.path();
}

BatchSession::~BatchSession() = default;

int BatchSession::open(const std::string& path)
{
    if (!stepFolder_.exists()) {
        prompt.inform(StepFolderFailureMessage(stepFolder_), kDefaultCaption, PromptIcon::Error);
        return 1;
    }
    openedPath_ = AbsolutePath(path);
    SetInputFileNames(model, openedPath_);
    const ReadResult result = ReadChosenInputFile(model, prompt, nullptr);
    InformOpenResult(result, prompt);
    return static_cast<int>(result);
}

bool BatchSession::saveAs(const std::string& savePath, SaveMethod method)
{
    // Cleared first, so that a save refused below is not taken for the rename failure of an
    // earlier call.
    renameImpossible_ = false;
    if (!StepFilesComplete(model)) {
        prompt.inform("No grid information has been found. Default Grid information will saved - SF1c", kDefaultCaption,
                      PromptIcon::Warning);
        return false;
    }
    const SaveResult result = SaveModelAs(model, AbsolutePath(savePath), prompt, nullptr, SaveOptions{method, false});
    renameImpossible_ = result == SaveResult::RenameImpossible;
    return result == SaveResult::Saved;
}

ModelRecord BatchSession::modelAsOpened() const
{
    ModelRecord opened = model;
    // Works on a copy: the session's own model keeps its names, and the copy gets those of the
    // opened file even after a save.
    SetInputFileNames(opened, openedPath_);
    return opened;
}

}  // namespace quarvex::cli

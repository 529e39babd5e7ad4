#pragma once
// What the input-file commands share: their arguments, and a model read as
// Open reads it, with its step files in a private folder of the command's
// own, so that no folder of the user's is touched but for the file saved,
// and commands run side by side never meet.

#include "cli/Commands.h"
#include "core/io/InputFileWriter.h"
#include "core/io/PrivateStepFolder.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/ScriptedPrompt.h"

#include <optional>
#include <string>
#include <vector>

namespace quarvex::cli {

struct IoArguments {
    std::vector<std::string> files;
    std::optional<int> units, step, seam;
    PromptAnswer answer = PromptAnswer::Yes;  // to every question; "--answer no" for No
    bool inPlaceUnsafe = false;               // "--in-place-unsafe", where the command takes it
};

// Parses FILE... [--units N] [--step N] [--seam I] [--answer yes|no] in any
// order, and --in-place-unsafe when the command saves in place on request;
// reports a bad argument on the error stream and returns empty.
std::optional<IoArguments> ParseIoArguments(CommandIo& io, std::size_t fileCount, bool takesInPlace = false);

class BatchSession {
public:
    explicit BatchSession(PromptAnswer answer);
    ~BatchSession();
    BatchSession(const BatchSession&) = delete;
    BatchSession& operator=(const BatchSession&) = delete;

    // Reads path as Open does, the step files going to the private folder.
    // Returns the reader's result, 1 also when no private folder could be
    // made (said with the folders tried and why each failed) or the grids
    // could not all be stored there.
    int open(const std::string& path);

    // Save As to savePath. Refused, with "No grid information has been
    // found. Default Grid information will saved - SF1c", when a step file
    // of the model read is no longer whole: a batch save writes the file's
    // grids or nothing, never default codes in their place.
    // With SaveMethod::InPlaceUnsafe a target that cannot be renamed over
    // is written in place, after a backup copy.
    bool saveAs(const std::string& savePath, SaveMethod method = SaveMethod::Replace);
    // Whether the last saveAs failed only because its target cannot be
    // replaced by a rename (it could be saved in place).
    bool renameImpossible() const { return renameImpossible_; }

    // The model with the names of the file that was read, as Open leaves it.
    ModelRecord modelAsOpened() const;

    ModelRecord model;
    ScriptedPrompt prompt;

    const std::string& stepFolder() const { return stepFolder_.path(); }

private:
    // The model's stepFolder names it; removed with the session.
    PrivateStepFolder stepFolder_;
    std::string openedPath_;
    bool renameImpossible_ = false;
};

}  // namespace quarvex::cli

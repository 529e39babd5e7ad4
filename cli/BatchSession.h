#pragma once
// What the input-file commands share: their arguments, and a model read as
// Open reads it, with its step files in a private temporary folder so that
// the folder of the file read is never touched.

#include "cli/Commands.h"
#include "core/model/ModelRecord.h"
#include "core/prompt/ScriptedPrompt.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarvex::cli {

struct IoArguments {
    std::vector<std::string> files;
    std::optional<int> units, step, seam;
    PromptAnswer answer = PromptAnswer::Yes;  // to every question; "--answer no" for No
};

// Parses FILE... [--units N] [--step N] [--seam I] [--answer yes|no] in any
// order; reports a bad argument on the error stream and returns empty.
std::optional<IoArguments> ParseIoArguments(CommandIo& io, std::size_t fileCount);

class BatchSession {
public:
    explicit BatchSession(PromptAnswer answer);
    ~BatchSession();
    BatchSession(const BatchSession&) = delete;
    BatchSession& operator=(const BatchSession&) = delete;

    // Reads path as Open does, the step files going to the private folder.
    // The model names its file as if it lay in that folder, so that a later
    // Save As copies the step files from there. Returns the reader's result,
    // 1 also when no private folder could be made.
    int open(const std::string& path);

    // The model with the names of the file that was read, as Open leaves it.
    ModelRecord modelAsOpened() const;

    // After a save the step files also lie beside the saved file; they are
    // removed at the end, as the program removes them at exit.
    void removeStepFilesAtEnd() { removeCurrentStepFiles_ = true; }

    const std::string& privateFolder() const { return privateFolder_; }

    ModelRecord model;
    ScriptedPrompt prompt;

private:
    std::string privateFolder_;  // with a trailing separator
    std::string openedPath_;
    bool removeCurrentStepFiles_ = false;
};

}  // namespace quarvex::cli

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
    // Returns the reader's result, 1 also when no private folder could be made.
    int open(const std::string& path);

    // The same for a model that is to be saved as savePath: the step files
    // go straight to the folder of that file, where Save As would copy
    // them, and are removed at the end as the program removes them at exit.
    int openToSaveAs(const std::string& path, const std::string& savePath);

    // Save As to the path given to openToSaveAs.
    bool saveAs();

    // The model with the names of the file that was read, as Open leaves it.
    ModelRecord modelAsOpened() const;

    ModelRecord model;
    ScriptedPrompt prompt;

private:
    // The model names its file as if it lay in stepFolder, where its step
    // files are, so that Save As finds them there.
    int openWithStepsIn(const std::string& path, const std::string& stepFolder);

    std::string privateFolder_;  // with a trailing separator
    std::string openedPath_;
    std::string savePath_;
    bool removeStepFiles_ = false;
};

}  // namespace quarvex::cli

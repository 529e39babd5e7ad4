// save IN.inp OUT.inp: reads IN as Open does and saves the model as OUT as
// Save As does.
#include "cli/BatchSession.h"
#include "cli/JsonSupport.h"
#include "core/io/SaveSteps.h"

#include <filesystem>

namespace quarvex::cli {

// Saves the session's model as path; the step files the save leaves beside
// it are removed when the session ends.
bool SaveSessionAs(BatchSession& session, const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    session.removeStepFilesAtEnd();
    return SaveModelAs(session.model, ec ? path : full.string(), session.prompt);
}

int RunSave(CommandIo& io)
{
    const auto args = ParseIoArguments(io, 2);
    if (!args)
        return 2;
    BatchSession session(args->answer);
    const int result = session.open(args->files[0]);
    const bool saved = result == 0 && SaveSessionAs(session, args->files[1]);
    const nlohmann::json output = {
        {"result", result},
        {"saved", saved},
        {"messages", MessagesJson(session.prompt)},
    };
    return PrintJson(io, output, saved ? 0 : 1);
}

}  // namespace quarvex::cli

// save IN.inp OUT.inp: reads IN as Open does and saves the model as OUT as
// Save As does.
#include "cli/BatchSession.h"
#include "cli/JsonSupport.h"

namespace quarvex::cli {

int RunSave(CommandIo& io)
{
    const auto args = ParseIoArguments(io, 2);
    if (!args)
        return 2;
    BatchSession session(args->answer);
    const int result = session.open(args->files[0]);
    const bool saved = result == 0 && session.saveAs(args->files[1]);
    const nlohmann::json output = {
        {"result", result},
        {"saved", saved},
        {"messages", MessagesJson(session.prompt)},
        {"questionsAnswered", QuestionsAnswered(session.prompt)},
    };
    return PrintJson(io, output, saved ? 0 : 1);
}

}  // namespace quarvex::cli

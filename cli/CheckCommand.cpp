// check FILE.inp: reads the file as Open does and prints the model.
#include "cli/BatchSession.h"
#include "cli/JsonSupport.h"
#include "cli/ModelJson.h"

namespace quarvex::cli {

int RunCheck(CommandIo& io)
{
    const auto args = ParseIoArguments(io, 1);
    if (!args)
        return 2;
    BatchSession session(args->answer);
    const int result = session.open(args->files[0]);
    const nlohmann::json output = {
        {"result", result},
        {"messages", MessagesJson(session.prompt)},
        {"questionsAnswered", QuestionsAnswered(session.prompt)},
        {"model", ModelToJson(session.modelAsOpened())},
    };
    return PrintJson(io, output, result == 0 ? 0 : 1);
}

}  // namespace quarvex::cli

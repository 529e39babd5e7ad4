// save IN.inp OUT.inp: reads IN as Open does and saves the model as OUT as
// Save As does. --in-place-unsafe writes OUT in place (after a backup copy)
// when no file can be renamed over it; only when asked, never by itself.
#include "cli/BatchSession.h"
#include "cli/JsonSupport.h"

namespace quarvex::cli {

int RunSave(CommandIo& io)
{
    const auto args = ParseIoArguments(io, 2, true);
    if (!args)
        return 2;
    BatchSession session(args->answer);
    const int result = session.open(args->files[0]);
    const bool saved = result == 0 && session.saveAs(args->files[1], args->inPlaceUnsafe ? SaveMethod::InPlaceUnsafe
                                                                                         : SaveMethod::Replace);
    if (session.renameImpossible())
        io.err << "quarvex-cli: " << args->files[1]
               << " can be written in place, after a backup copy of it, with --in-place-unsafe\n";
    const nlohmann::json output = {
        {"result", result},
        {"saved", saved},
        {"messages", MessagesJson(session.prompt)},
        {"questionsAnswered", QuestionsAnswered(session.prompt)},
    };
    return PrintJson(io, output, saved ? 0 : 1);
}

}  // namespace quarvex::cli

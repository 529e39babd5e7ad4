#include "cli/Commands.h"

namespace quarvex::cli {

// Each command is declared next to its table entry; its body lives in the
// file named after it.

int RunYieldZones(CommandIo&);

const std::vector<Command>& AllCommands()
{
    static const std::vector<Command> commands = {
        {"calc yield-zones", "< grid.json", "applies the yield zones of a material set to a code grid", RunYieldZones},
    };
    return commands;
}

}  // namespace quarvex::cli

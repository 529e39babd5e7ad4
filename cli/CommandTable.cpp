#include "cli/Commands.h"

namespace quarvex::cli {

// Each command is declared next to its table entry; its body lives in the
// file named after it.

const std::vector<Command>& AllCommands()
{
    static const std::vector<Command> commands = {
    };
    return commands;
}

}  // namespace quarvex::cli

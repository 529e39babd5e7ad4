#include "cli/Commands.h"

namespace quarvex::cli {

// Each command is declared next to its table entry; its body lives in the
// file named after it.

int RunCheck(CommandIo&);
int RunSave(CommandIo&);
int RunConvert(CommandIo&);
int RunGrid(CommandIo&);

const std::vector<Command>& AllCommands()
{
    static const std::vector<Command> commands = {
        {"check", "FILE.inp [--answer no]", "read an input file as Open does; print the result, messages and model",
         RunCheck},
        {"save", "IN.inp OUT.inp [--answer no]", "read an input file and save the model as another file", RunSave},
        {"convert", "IN.inp --units N OUT.inp [--answer no]",
         "read an input file, convert it to unit system N (0 to 3) and save it as OUT", RunConvert},
        {"grid", "FILE.inp --step N --seam I [--answer no]",
         "read an input file and print the code grid of one step and seam, top row first", RunGrid},
    };
    return commands;
}

}  // namespace quarvex::cli

#include "cli/Commands.h"

namespace quarvex::cli {

// Each command is declared next to its table entry; its body lives in the
// file named after it.

int RunCalcPillar(CommandIo& io);
int RunCalcCoalSet(CommandIo& io);

const std::vector<Command>& AllCommands()
{
    static const std::vector<Command> commands = {
        {"calc pillar", "< input.json",
         "ring model of a coal pillar: rings, peak, residual, strength drop, Mark-Bieniawski strength; "
         "with \"calibrate\": true also the calibrated paramA, paramB and strength (targetDrop is a fraction)",
         RunCalcPillar},
        {"calc coal-set", "< input.json",
         "the 2Z + 1 materials of an elastic-plastic or strain-softening coal set written into an empty table",
         RunCalcCoalSet},
    };
    return commands;
}

}  // namespace quarvex::cli

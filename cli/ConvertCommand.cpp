// convert IN.inp --units N OUT.inp: reads IN, converts the model to unit
// system N and saves it as OUT.
#include "cli/BatchSession.h"
#include "cli/JsonSupport.h"
#include "core/io/UnitConversion.h"

#include <ostream>

namespace quarvex::cli {

// Exits with 2 for bad arguments, before the file is opened, and with 1 whenever OUT was not
// written.
int RunConvert(CommandIo& io)
{
    const auto args = ParseIoArguments(io, 2);
    if (!args)
        return 2;
    if (!args->units || *args->units < 0 || *args->units > 3) {
        io.err << "quarvex-cli: convert needs --units 0, 1, 2 or 3\n";
        return 2;
    }
    BatchSession session(args->answer);
    const int result = session.open(args->files[0]);
    // Taken before the conversion, so that the output can show the old system beside the one the
    // model holds at the end.
    const int from = session.model.unitSystem;
    bool saved = false;
    if (result == 0) {
        if (UnitConversionNeeded(from, *args->units)) {
            if (ConvertModelUnits(session.model, *args->units) == UnitConversionResult::Converted)
                saved = session.saveAs(args->files[1]);
            else
                session.prompt.inform(kConversionNotFinite, kDefaultCaption, PromptIcon::None);
        } else if (from == *args->units) {
            // Nothing is written in this case: --units 2 on a file already in system 2 prints this
            // message with "saved" false and exits with 1.
            session.prompt.inform("No conversion needed!", kDefaultCaption, PromptIcon::None);
        } else {
            // Reached when no conversion applies though the systems differ, which leaves a system
            // number in the file that cannot be converted from.
            io.err << "quarvex-cli: the file's unit system " << from << " is not one of 0 to 3\n";
        }
    }
    const nlohmann::json output = {
        {"result", result},
        {"fromUnitSystem", from},
        {"unitSystem", session.model.unitSystem},
        {"saved", saved},
        {"messages", MessagesJson(session.prompt)},
        {"questionsAnswered", QuestionsAnswered(session.prompt)},
    };
    return PrintJson(io, output, saved ? 0 : 1);
}

}  // namespace quarvex::cli

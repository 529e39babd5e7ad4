#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"

namespace quarvex {

// Each form's binding is declared next to its entry; its body lives beside
// the form. A command without an entry does nothing yet.

FormCommand MaterialWizardCommand();

FormCommandTable ProgramFormCommands()
{
    return {
        {command::kMaterialWizard, MaterialWizardCommand()},
    };
}

}  // namespace quarvex

#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"

namespace quarvex {

// Each form's binding is declared next to its entry; its body lives beside
// the form. A command without an entry does nothing yet.

FormCommand MaterialEditorCommand();

FormCommandTable ProgramFormCommands()
{
    return {
        {command::kMaterialEditor, MaterialEditorCommand()},
    };
}

}  // namespace quarvex

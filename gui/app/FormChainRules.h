#pragma once
// The rules that tie the forms into one chain: which results of a form take
// its values back, which open the help, which form follows. A new model can
// so be entered in one run: project parameters, seam geometry, rock mass,
// material wizard, program controls, then the off-seam plane, the fault
// plane and the local mine stiffness as far as the project asks for them.

#include "core/model/ModelRecord.h"

namespace quarvex {

// The form's values go back into the model (OK, Next Form, Finish and the
// wizard results).
bool TakesBack(int formCommand, int result);

// The result asks for the help index instead of a form.
bool OpensHelp(int formCommand, int result);

// The form command to run next, 0 for none. Asked after the values have been
// taken back, so the option flags are those just confirmed.
int NextForm(int formCommand, int result, const ModelRecord& model);

// The guide's page on the form (its Help result and F1 open it).
const char* HelpTopicOf(int formCommand);

// Model flags that record that a form has been confirmed: the first
// confirmation of the project form also applies the unit defaults of the
// unit system just chosen; the abutment-extent wizard marks itself used.
void RecordConfirmation(int formCommand, ModelRecord& model);

}  // namespace quarvex

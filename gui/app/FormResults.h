#pragma once
// How a form or wizard of the chain ends: the number its dialog finishes
// with (QDialog::done). OK, Cancel, Help and Next Form mean the same in every
// form. A few forms end with numbers of their own - their buttons' numbers,
// which the chain rules and the help library key on - and so share values
// with the common results (the rock-mass form's help is 5, its stress
// wizard 4); the form is always known beside the result.

namespace quarvex {

enum FormResult : int {
    kFormOk = 1,
    kFormCancel = 2,
    kFormNextForm = 3,  // Next Form, or Finish where a form ends the chain
    kFormHelp = 4,

    kSeamGeometryNextForm = 1027,
    kProgramControlsNextForm = 1075,
    kRockMassAbutmentWizard = 4,
    kRockMassHelp = 5,
    kRockMassCalibrationWizard = 6,
    kGridEditorClosed = 4,
};

}  // namespace quarvex

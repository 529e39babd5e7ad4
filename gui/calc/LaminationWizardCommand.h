#pragma once
// The document command of a lamination-thickness wizard: the wizard opens
// on the values loaded from the model, and OK stores them back (each
// wizard's store says what it keeps); the chain then shows the rock-mass
// form again, the only form that opens the wizards.

#include "gui/app/FormCommand.h"

namespace quarvex {

template <class Wizard>
FormCommand LaminationWizardCommand(typename Wizard::Values (*load)(const ModelRecord&),
                                    void (*store)(const typename Wizard::Values&, ModelRecord&))
{
    return BindForm<Wizard>({
        .make = {},
        .copyIn = [load](const ModelRecord& m, Wizard& f) { f.setValues(load(m)); },
        .copyBack = [store](const Wizard& f, int, ModelRecord& m) { store(f.values(), m); },
        .changedModel = {},
    });
}

}  // namespace quarvex

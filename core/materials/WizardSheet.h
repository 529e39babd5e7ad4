#pragma once
// The material wizard's shared working state and the coal pages' copies of
// it. The sheet starts from the model; a coal page takes the sheet's state
// when it becomes active, works on its own copy while it defines a set and
// hands the copy back to the sheet when the set is published. The model
// receives the sheet's state only when the wizard ends with OK or Next Form.

#include "core/materials/MaterialTable.h"
#include "core/model/ModelRecord.h"

#include <array>

namespace quarvex {

struct WizardSheet {
    MaterialTable table;
    SetLayout sets;
    int32_t lastSetNumber = 0;  // set number of the last published set
};

// What a coal page holds: its copy of the sheet's state plus the model
// values its materials depend on.
struct CoalPage {
    MaterialTable table;
    SetLayout sets;
    int32_t unitSystem = 0;
    double elementWidth = 10.0;
    double poissonsRatio = 0.33;  // coalWizardPoissonsRatio
    int32_t elasticSecondIsPoisson = 1;
};

WizardSheet OpenWizardSheet(const ModelRecord& model);
CoalPage CoalPageOf(const ModelRecord& model);

// Page activation: the page takes the sheet's table, counts and sets; the
// returned current set number is the one after the last published set.
int ActivateCoalPage(CoalPage& page, const WizardSheet& sheet);

// OK or Next Form of the wizard: the model receives the sheet's table,
// counts and set layout, and for each set below the number of sets its end
// and the record of the page that made it (the type of its first zone
// material tells which). The gob page adds its records itself.
void ApplyWizardSheet(const WizardSheet& sheet, const std::array<EpSet, kMaxSets>& epSets,
                      const std::array<SsSet, kMaxSets>& ssSets, ModelRecord& model);

}  // namespace quarvex

#pragma once
// Which page of the material wizard shows a set: the coal set's own page,
// told by the type of its first zone material (the core is linear elastic
// on both coal pages).

#include "core/materials/WizardSheet.h"

namespace quarvex {

// The order of the wizard's tabs.
enum class WizardPage { ElasticPlasticCoal = 0, StrainSofteningCoal = 1, StrainHardeningGob = 2 };

// A set whose first zone material is strain-softening belongs to the
// strain-softening page; any other set, also one not yet written, to the
// elastic-plastic page.
WizardPage CoalPageOfSet(const WizardSheet& sheet, int setNumber);

}  // namespace quarvex

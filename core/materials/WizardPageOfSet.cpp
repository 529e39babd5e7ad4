/*
 * Chooses a coal set's wizard page from one material type, falling back to the elastic-plastic
 * page when the set cannot be located.
 */
#include "core/materials/WizardPageOfSet.h"

#include <cmath>

namespace quarvex {

WizardPage CoalPageOfSet(const WizardSheet& sheet, int setNumber)
{
    if (setNumber < 1 || setNumber > kMaxSets)
        return WizardPage::ElasticPlasticCoal;
    const double first = sheet.sets.materialSetFirst[static_cast<std::size_t>(setNumber - 1)];
    // The first zone material is number first + 1, at index first.
    if (!(first >= 1 && first < kMaxMaterials))
        return WizardPage::ElasticPlasticCoal;
    // A set starting at material 10 has its core at index 9, so index 10 is its first side
    // material.
    const auto zone = static_cast<std::size_t>(std::floor(first));
    return sheet.table.materialType[zone] == 2 ? WizardPage::StrainSofteningCoal : WizardPage::ElasticPlasticCoal;
}

}  // namespace quarvex

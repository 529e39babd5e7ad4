#include "core/materials/WizardPageOfSet.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(WizardPageOfSet, TheFirstZoneMaterialTellsTheCoalPage)
{
    WizardSheet sheet;
    // Set 1: core A, elastic-plastic zones B..E; set 2: core F,
    // strain-softening zones G..I; set 3 not written.
    sheet.sets.materialSetFirst = {1, 6, 0};
    sheet.table.materialType = {1, 3, 3, 3, 3, 1, 2, 2, 2};
    struct Case {
        int set;
        WizardPage page;
    };
    const Case cases[] = {
        {1, WizardPage::ElasticPlasticCoal},
        {2, WizardPage::StrainSofteningCoal},
        {3, WizardPage::ElasticPlasticCoal},
        {0, WizardPage::ElasticPlasticCoal},
        {kMaxSets + 1, WizardPage::ElasticPlasticCoal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoalPageOfSet(sheet, c.set), c.page) << c.set;
    sheet.sets.materialSetFirst[0] = kMaxMaterials;  // a set past the table
    EXPECT_EQ(CoalPageOfSet(sheet, 1), WizardPage::ElasticPlasticCoal);
}

}  // namespace
}  // namespace quarvex

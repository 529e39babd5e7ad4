#include "core/model/RockMassValues.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(RockMassValues, LoadCopiesTheRockMassAndStoreWritesBackOnlyTheEditedValues)
{
    ModelRecord model;
    model.unitSystem = 3;
    model.laminationWizardKind = 1;
    model.rockPoissonsRatio = 0.3;
    model.rockModulus = 20700;
    model.laminationThickness = 12;
    model.verticalStressGradient = 0.025;

    RockMassValues values = LoadRockMass(model);
    EXPECT_EQ(values.unitSystem, 3);
    EXPECT_EQ(values.laminationWizardKind, 1);
    EXPECT_EQ(values.rockPoissonsRatio, 0.3);
    EXPECT_EQ(values.rockModulus, 20700);
    EXPECT_EQ(values.laminationThickness, 12);
    EXPECT_EQ(values.verticalStressGradient, 0.025);
    ModelRecord unchanged = model;
    StoreRockMass(values, unchanged);
    EXPECT_TRUE(unchanged == model) << "a round trip changes nothing";

    values = {0, 0, 0.2, 2500000, 480, 0.1};  // unit system 0 is read only
    ModelRecord after = model;
    StoreRockMass(values, after);
    ModelRecord expected = model;
    expected.laminationWizardKind = 0;
    expected.rockPoissonsRatio = 0.2;
    expected.rockModulus = 2500000;
    expected.laminationThickness = 480;
    expected.verticalStressGradient = 0.1;
    EXPECT_TRUE(after == expected);
}

}  // namespace
}  // namespace quarvex

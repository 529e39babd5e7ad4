/*
 * Checks the copy from ModelRecord into RockMassValues and back: loading takes over six values,
 * and storing writes five of them and leaves the rest of the record alone.
 */
#include "core/model/RockMassValues.h"

#include "StoreExpectations.h"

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

    const RockMassValues loaded = LoadRockMass(model);
    EXPECT_EQ(loaded.unitSystem, 3);
    EXPECT_EQ(loaded.laminationWizardKind, 1);
    EXPECT_EQ(loaded.rockPoissonsRatio, 0.3);
    EXPECT_EQ(loaded.rockModulus, 20700);
    EXPECT_EQ(loaded.laminationThickness, 12);
    EXPECT_EQ(loaded.verticalStressGradient, 0.025);
    ExpectRoundTripChangesNothing(model, LoadRockMass, StoreRockMass);

    // The unit system is read only: it never goes back.
    ExpectStoreChangesOnly(model, RockMassValues{0, 0, 0.2, 2500000, 480, 0.1}, StoreRockMass, [](ModelRecord& m) {
        // unitSystem is deliberately not set here. The edited values carry 0 and the model has 3,
        // so a store that wrote it back would make the two records differ.
        m.laminationWizardKind = 0;
        m.rockPoissonsRatio = 0.2;
        m.rockModulus = 2500000;
        m.laminationThickness = 480;
        m.verticalStressGradient = 0.1;
    });
}

}  // namespace
}  // namespace quarvex

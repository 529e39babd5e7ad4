#include "core/model/FaultPlaneValues.h"
#include "core/model/LocalMineStiffnessValues.h"
#include "core/model/OffSeamPlaneValues.h"
#include "core/model/ProgramControlsValues.h"

#include <gtest/gtest.h>

#include <climits>

namespace quarvex {
namespace {

// A model whose read-only values (unit system, option flags, grid size)
// differ from every default, so that a load that misses one shows.
ModelRecord Model()
{
    ModelRecord m;
    m.unitSystem = 2;
    m.offSeamEnabled = 1;
    m.faultEnabled = 1;
    m.lmsEnabled = 7;
    m.gridColumns = 340;
    m.gridRows = 120;
    return m;
}

// Every edited value differs from its default, and every read-only one
// from the model's. Stored and loaded again, the edited values come back and the read-only
// ones are still the model's: Load reads every field Store writes, and
// Store writes none of the values the form is only given.
template <class Values, class Load, class Store>
void ExpectRoundTrip(const Values& edited, Load load, Store store, const Values& readOnlyFromModel)
{
    ModelRecord model = Model();
    const ModelRecord before = model;
    store(edited, model);
    EXPECT_EQ(load(model), readOnlyFromModel);
    EXPECT_EQ(model.unitSystem, before.unitSystem);
    EXPECT_EQ(model.offSeamEnabled, before.offSeamEnabled);
    EXPECT_EQ(model.faultEnabled, before.faultEnabled);
    EXPECT_EQ(model.lmsEnabled, before.lmsEnabled);
    EXPECT_EQ(model.gridColumns, before.gridColumns);
    EXPECT_EQ(model.gridRows, before.gridRows);
}

TEST(OptionFormValues, ProgramControlsTravelBothWays)
{
    const ProgramControlsValues edited{1.9, -2e-7, -40, 0, 1, 1, 1, 0, 1, 1, 3, 0, 0, 0};
    ProgramControlsValues expected = edited;
    expected.unitSystem = 2;
    expected.offSeamEnabled = 1;
    expected.faultEnabled = 1;
    expected.lmsEnabled = 7;
    ExpectRoundTrip(edited, LoadProgramControls, StoreProgramControls, expected);
}

TEST(OptionFormValues, OffSeamPlaneTravelsBothWays)
{
    const OffSeamPlaneValues edited{1, 1, 100, -250.5, 800, 12, -20, 40, 50, 3, 6000, 3, 0, 0};
    OffSeamPlaneValues expected = edited;
    expected.unitSystem = 2;
    expected.faultEnabled = 1;
    expected.lmsEnabled = 7;
    ExpectRoundTrip(edited, LoadOffSeamPlane, StoreOffSeamPlane, expected);
    EXPECT_EQ(OffSeamPointProduct({.offSeamPointsX = 2000, .offSeamPointsY = 2000, .offSeamPointsZ = 2000}),
              8'000'000'000);
}

// The form needs only whether the stiffness form follows: any flag other
// than 0 loads as 1.
TEST(OptionFormValues, FaultPlaneTravelsBothWays)
{
    const FaultPlaneValues edited{1, 7, 8, 3, 60, 1, 1, 0};
    FaultPlaneValues expected = edited;
    expected.gridColumns = 340;
    expected.gridRows = 120;
    expected.lmsEnabled = 1;
    ExpectRoundTrip(edited, LoadFaultPlane, StoreFaultPlane, expected);
}

// All five pairs travel, whatever the number of pillars.
TEST(OptionFormValues, LocalMineStiffnessTravelsWithAllFivePairs)
{
    const LocalMineStiffnessValues edited{2, {5, 40, 7, 9, 11}, {6, 41, 8, 9, 12}, 1, 1};
    LocalMineStiffnessValues expected = edited;
    expected.gridColumns = 340;
    expected.gridRows = 120;
    ExpectRoundTrip(edited, LoadLocalMineStiffness, StoreLocalMineStiffness, expected);
}

// The limits of the fault follow the strike.
TEST(OptionFormValues, FaultLimitsFollowTheStrike)
{
    FaultPlaneValues v{.gridColumns = 100, .gridRows = 80};
    EXPECT_EQ(FaultIndexMaximum(v), 79);
    EXPECT_EQ(FaultCoordinateMaximum(v), 101);
    v.faultStrike = 1;
    EXPECT_EQ(FaultIndexMaximum(v), 99);
    EXPECT_EQ(FaultCoordinateMaximum(v), 81);
    EXPECT_EQ(FaultNextIndex(12), 13);
    EXPECT_EQ(FaultNextIndex(INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace quarvex

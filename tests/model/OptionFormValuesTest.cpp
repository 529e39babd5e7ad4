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

// What Store may change: the form's own fields and nothing else. The
// read-only values in the struct are changed too before storing, so a Store
// that wrote one back would show.
TEST(OptionFormValues, ProgramControlsTravelBothWaysAndLeaveTheFlagsAlone)
{
    ModelRecord model = Model();
    model.convergenceLevel = 1e-6;
    model.roofBeamBending = 1;
    ProgramControlsValues v = LoadProgramControls(model);
    EXPECT_EQ(v.convergenceLevel, 1e-6);
    EXPECT_EQ(v.roofBeamBending, 1);
    EXPECT_EQ(v.safetyFactors, 1);
    EXPECT_EQ((std::array{v.unitSystem, v.offSeamEnabled, v.faultEnabled, v.lmsEnabled}), (std::array{2, 1, 1, 7}));

    v = {1.9, -2e-7, -40, 0, 1, 1, 1, 0, 1, 0, 3, 0, 0, 0};
    ModelRecord expected = model;
    expected.overRelaxationFactor = 1.9;
    expected.convergenceLevel = -2e-7;
    expected.maxIterations = -40;
    expected.initialStepNumber = 0;
    expected.freeSurfaceEffects = 1;
    expected.energyCalculations = 1;
    expected.multipleSeamSubsidence = 1;
    expected.safetyFactors = 0;
    expected.topographyFile = 1;
    expected.roofBeamBending = 0;
    StoreProgramControls(v, model);
    EXPECT_EQ(model, expected);
}

TEST(OptionFormValues, OffSeamPlaneTravelsBothWaysAndLeavesTheFlagsAlone)
{
    ModelRecord model = Model();
    model.offSeamOutputDisplacement = 1;
    model.offSeamOriginDepth = 350;
    model.offSeamPointsY = 30;
    OffSeamPlaneValues v = LoadOffSeamPlane(model);
    EXPECT_EQ(v.offSeamOutputDisplacement, 1);
    EXPECT_EQ(v.offSeamOriginDepth, 350);
    EXPECT_EQ(v.offSeamPointsY, 30);
    EXPECT_EQ((std::array{v.unitSystem, v.faultEnabled, v.lmsEnabled}), (std::array{2, 1, 7}));

    v = {1, 0, 100, -250.5, 800, 12, -20, 40, 50, 3, 6000, 0, 0, 0};
    ModelRecord expected = model;
    expected.offSeamOutputStress = 1;
    expected.offSeamOutputDisplacement = 0;
    expected.offSeamOriginX = 100;
    expected.offSeamOriginY = -250.5;
    expected.offSeamOriginDepth = 800;
    expected.offSeamBlockSize = 12;
    expected.offSeamZInterval = -20;
    expected.offSeamPointsX = 40;
    expected.offSeamPointsY = 50;
    expected.offSeamPointsZ = 3;
    expected.offSeamPointsTotal = 6000;
    StoreOffSeamPlane(v, model);
    EXPECT_EQ(model, expected);
    EXPECT_EQ(OffSeamPointProduct({.offSeamPointsX = 2000, .offSeamPointsY = 2000, .offSeamPointsZ = 2000}),
              8'000'000'000);
}

TEST(OptionFormValues, FaultPlaneTravelsBothWaysWithTheStiffnessFlagAsOneOrZero)
{
    ModelRecord model = Model();
    model.faultStrike = 1;
    model.faultGridIndex = 44;
    model.faultGridIndexNext = 45;
    FaultPlaneValues v = LoadFaultPlane(model);
    EXPECT_EQ((std::array{v.faultStrike, v.faultGridIndex, v.faultGridIndexNext}), (std::array{1, 44, 45}));
    EXPECT_EQ((std::array{v.gridColumns, v.gridRows, v.lmsEnabled}), (std::array{340, 120, 1}));

    v = {0, 7, 8, 3, 60, 1, 1, 0};
    ModelRecord expected = model;
    expected.faultStrike = 0;
    expected.faultGridIndex = 7;
    expected.faultGridIndexNext = 8;
    expected.faultStart = 3;
    expected.faultEnd = 60;
    StoreFaultPlane(v, model);
    EXPECT_EQ(model, expected);
}

TEST(OptionFormValues, LocalMineStiffnessTravelsWithAllFivePairs)
{
    ModelRecord model = Model();
    model.lmsPillarCount = 3;
    model.lmsPillarX = {5, 1, 7, 9, 11};
    LocalMineStiffnessValues v = LoadLocalMineStiffness(model);
    EXPECT_EQ(v.lmsPillarCount, 3);
    EXPECT_EQ(v.lmsPillarX, model.lmsPillarX);
    EXPECT_EQ((std::array{v.gridColumns, v.gridRows}), (std::array{340, 120}));

    v = {2, {5, 40, 7, 9, 11}, {6, 41, 8, 9, 12}, 1, 1};
    ModelRecord expected = model;
    expected.lmsPillarCount = 2;
    expected.lmsPillarX = v.lmsPillarX;
    expected.lmsPillarY = v.lmsPillarY;
    StoreLocalMineStiffness(v, model);
    EXPECT_EQ(model, expected);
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

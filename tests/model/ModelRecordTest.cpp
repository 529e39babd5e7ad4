/*
 * Checks what a freshly reset model record holds, which values depend on the unit system, and how
 * the project folder, material codes and material counts are derived. A new model takes two calls
 * in order: ResetModel sets the unit system, and ApplyUnitDefaults reads it to fill in the
 * unit-dependent values that the reset leaves alone. The parameterised suites overwrite a record's
 * inputs, run one operation and compare fields. The tests share no record, but the folder test
 * changes process-wide environment variables.
 */
#include "core/model/ModelOperations.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quarvex {
namespace {

ModelRecord NewModel()
{
    ModelRecord m;
    // Calling these the other way round would apply the defaults of whatever unit system the
    // record held before the reset.
    ResetModel(m);
    ApplyUnitDefaults(m);
    return m;
}

TEST(ModelRecord, NewModelHasTheDocumentedDefaults)
{
    const ModelRecord m = NewModel();
    EXPECT_EQ(m.projectTitle, "UNTITLED");
    EXPECT_EQ(m.seamCount, 1);
    EXPECT_EQ(m.materialCount, 1);
    EXPECT_EQ(m.materialType[0], 0);
    EXPECT_EQ(m.stepCount, 1);
    EXPECT_EQ(m.gridColumns, 100);
    EXPECT_EQ(m.gridRows, 100);
    EXPECT_EQ(m.elementWidth, 10.0);
    EXPECT_EQ(m.unitSystem, 0);
    EXPECT_EQ(m.materialSetCount, 1);
    EXPECT_EQ(m.materialSetFirst[0], 0);
    EXPECT_EQ(m.materialSetLast[0], 0);
    EXPECT_EQ(m.lmsPillarCount, 1);
    EXPECT_EQ(m.lmsPillarX[0], 1);
    EXPECT_EQ(m.lmsPillarY[0], 1);
    EXPECT_EQ(m.faultGridIndex, 1);
    EXPECT_EQ(m.faultGridIndexNext, 2);
    EXPECT_EQ(m.seamDepth[1], 1.0);
    EXPECT_EQ(m.fileFormatVersion, 4);
    EXPECT_EQ(m.gob[0].gobSeamNumber, 1);
    EXPECT_EQ(m.gob[51].gobWidth, 1.0);
    EXPECT_EQ(m.softeningWizardDefaults[3], 1.457);
    EXPECT_EQ(m.rockModulus, 3000000);
    EXPECT_EQ(m.convergenceLevel, 1e-5);
}

// Rows are brace-initialised by position, so a new member must be added at the same place in each
// row. The coal strength and seam modulus are each compared with two record fields, an abut one
// and a coalWizard one.
struct UnitDefaultsCase {
    int unitSystem;
    double rockModulus, laminationThickness, gradient, coalStrength, seamModulus, gobModulus, gobLimit, convergence;
};

class UnitDefaults : public ::testing::TestWithParam<UnitDefaultsCase> {};

TEST_P(UnitDefaults, SetsEveryUnitDependentField)
{
    const auto& c = GetParam();
    ModelRecord m = NewModel();
    // A ratio has no unit, so it is set here to show that ApplyUnitDefaults leaves it alone.
    m.rockPoissonsRatio = 0.3;
    m.unitSystem = c.unitSystem;
    ApplyUnitDefaults(m);
    EXPECT_EQ(m.rockModulus, c.rockModulus);
    EXPECT_EQ(m.laminationThickness, c.laminationThickness);
    EXPECT_EQ(m.verticalStressGradient, c.gradient);
    EXPECT_EQ(m.abutCoalStrength, c.coalStrength);
    EXPECT_EQ(m.coalWizardStrength, c.coalStrength);
    EXPECT_EQ(m.abutSeamModulus, c.seamModulus);
    EXPECT_EQ(m.coalWizardModulus, c.seamModulus);
    EXPECT_EQ(m.calibInitialGobModulus, c.gobModulus);
    EXPECT_EQ(m.calibGobStressLimit, c.gobLimit);
    EXPECT_EQ(m.convergenceLevel, c.convergence);
    EXPECT_EQ(m.rockPoissonsRatio, 0.3);
}

// Systems 0 and 1 describe the same load in different length units: 600 times 0.09375 and 50 times
// 1.125 both give 56.25. Systems 2 and 3 share their lengths, but their stresses differ by a
// factor of a million, 2.07e10 against 20700.
INSTANTIATE_TEST_SUITE_P(
    AllSystems, UnitDefaults,
    ::testing::Values(UnitDefaultsCase{0, 3000000, 600, 0.09375, 900, 300000, 100, 4000, 1e-5},
                      UnitDefaultsCase{1, 3000000, 50, 1.125, 900, 300000, 100, 4000, 1e-5},
                      UnitDefaultsCase{2, 2.07e10, 15.24, 25448, 6200000, 2.07e9, 689475.7, 27579028, 1e-6},
                      UnitDefaultsCase{3, 20700, 15.24, 0.025448, 6.2, 2070, 0.6894757, 27.579028, 1e-6}),
    [](const auto& info) { return "unitSystem" + std::to_string(info.param.unitSystem); });

TEST(ModelRecord, UnitDefaultsIgnoreAnUnknownSystem)
{
    ModelRecord m = NewModel();
    m.unitSystem = 7;
    m.rockModulus = 123;
    ApplyUnitDefaults(m);
    EXPECT_EQ(m.rockModulus, 123);
}

TEST(ModelRecord, ResetKeepsUnitFieldsAndTheFieldsSetRecordsKeep)
{
    ModelRecord m = NewModel();
    m.unitSystem = 2;
    ApplyUnitDefaults(m);
    m.projectTitle = "Panel 7";
    m.seamCount = 3;
    // The reset clears the coal strength in these sets but keeps the set number and ssParamA. All
    // four get nonzero values so that keeping and clearing can be told apart.
    m.epSet[2].epSetNumber = 3;
    m.epSet[2].epCoalStrength = 900;
    m.ssSet[1].ssParamA = 1.5;
    m.ssSet[1].ssCoalStrength = 800;
    m.hasFile = 1;
    ResetModel(m);
    EXPECT_EQ(m.projectTitle, "UNTITLED");
    EXPECT_EQ(m.seamCount, 1);
    EXPECT_EQ(m.unitSystem, 0);
    EXPECT_EQ(m.hasFile, 0);
    EXPECT_EQ(m.rockModulus, 2.07e10) << "left for ApplyUnitDefaults";
    EXPECT_EQ(m.epSet[2].epSetNumber, 3);
    EXPECT_EQ(m.epSet[2].epCoalStrength, 0);
    EXPECT_EQ(m.ssSet[1].ssParamA, 1.5);
    EXPECT_EQ(m.ssSet[1].ssCoalStrength, 0);
}

TEST(ModelRecord, ProjectFolderFollowsTheXdgDocumentsFolder)
{
    // A later setenv may invalidate the pointer getenv returns, so the text is copied before
    // anything changes.
    const std::string old = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string keepConfig = oldConfig ? oldConfig : "";
    setenv("HOME", "/home/engineer", 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent-config", 1);
    EXPECT_EQ(DefaultProjectFolder(), "/home/engineer/Documents/MyVelnar/Quarvex Projects/");
    ModelRecord m;
    ResetModel(m);
    EXPECT_EQ(m.projectFolder, "/home/engineer/Documents/MyVelnar/Quarvex Projects/");
    // A failed EXPECT does not leave the test, so this restoring still runs after a mismatch; an
    // ASSERT above would skip it.
    setenv("HOME", old.c_str(), 1);
    if (oldConfig)
        setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// The two directions count from different bases: MaterialCodeOf takes numbers from 1, while
// MaterialIndexOfCode returns indexes from 0. Number 27 gives 'a', and 'a' gives 26.
TEST(MaterialCodes, MapNumbersToCharactersAndBack)
{
    EXPECT_EQ(MaterialCodeOf(1), 'A');
    EXPECT_EQ(MaterialCodeOf(26), 'Z');
    EXPECT_EQ(MaterialCodeOf(27), 'a');
    EXPECT_EQ(MaterialCodeOf(52), 'z');
    EXPECT_EQ(MaterialIndexOfCode('A'), 0);
    EXPECT_EQ(MaterialIndexOfCode('Z'), 25);
    EXPECT_EQ(MaterialIndexOfCode('a'), 26);
    EXPECT_EQ(MaterialIndexOfCode('z'), 51);
    EXPECT_EQ(MaterialIndexOfCode('1'), 53);
    EXPECT_EQ(MaterialIndexOfCode('#'), '#');
    for (int n = 1; n <= 52; ++n)
        EXPECT_EQ(MaterialIndexOfCode(MaterialCodeOf(n)), n - 1);
}

// Both vectors hold one entry per material and must be equally long, because the loop indexes k0
// by the length of types. The Before counts seed the record, so a count that the recount leaves
// alone shows.
struct RecountCase {
    std::vector<int> types;
    std::vector<double> k0;
    int materialCount;
    int coalBefore, gobBefore;
    int coal, gob, defined;
};

class Recount : public ::testing::TestWithParam<RecountCase> {};

TEST_P(Recount, CountsTheCoalRunThenTheGobRun)
{
    const auto& c = GetParam();
    ModelRecord m;
    for (std::size_t i = 0; i < c.types.size(); ++i) {
        m.materialType[i] = c.types[i];
        m.materialParam[i][0] = c.k0[i];
    }
    m.materialCount = c.materialCount;
    m.coalMaterialCount = c.coalBefore;
    m.gobCount = c.gobBefore;
    RecountMaterials(m);
    EXPECT_EQ(m.coalMaterialCount, c.coal);
    EXPECT_EQ(m.gobCount, c.gob);
    EXPECT_EQ(m.definedMaterialCount, c.defined);
}

// In each row the defined count is the sum of the other two, even when one was kept. The first row
// counts types 1 and 3 as coal, skips the zero k0, then counts 5 and 6 as gob: 2 plus 2 gives 4.
INSTANTIATE_TEST_SUITE_P(Lists, Recount,
                         ::testing::Values(
                             // Zero k0 is skipped but does not end the run.
                             RecountCase{{1, 3, 3, 5, 6}, {2, 3, 0, 4, 5}, 5, 0, 0, 2, 2, 4},
                             // No gob material: the gob count stays as it was.
                             RecountCase{{1, 2}, {1, 1}, 2, 0, 7, 2, 7, 9},
                             // Coal after gob is not counted; materialCount bounds the walk.
                             RecountCase{{1, 4, 1, 4}, {1, 1, 1, 1}, 4, 0, 0, 1, 1, 2},
                             RecountCase{{1, 1, 1}, {1, 1, 1}, 2, 0, 0, 2, 0, 2},
                             // A list starting with an undefined material counts nothing.
                             RecountCase{{0, 1}, {1, 1}, 2, 3, 4, 3, 4, 7}),
                         [](const auto& info) { return "list" + std::to_string(info.index); });

}  // namespace
}  // namespace quarvex

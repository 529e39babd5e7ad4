#include "core/io/InputFileReader.h"
#include "core/io/UnitConversion.h"
#include "core/model/ModelOperations.h"
#include "core/prompt/ScriptedPrompt.h"
#include "IoTestSupport.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using namespace quarvex::testing;

ModelRecord DefaultModel(int unitSystem)
{
    ModelRecord m;
    m.unitSystem = unitSystem;
    ApplyUnitDefaults(m);
    return m;
}

TEST(UnitConversion, DefaultInchModelToFeet)
{
    ModelRecord m = DefaultModel(0);
    ConvertModelUnits(m, 1);
    EXPECT_EQ(m.unitSystem, 1);
    EXPECT_DOUBLE_EQ(m.elementWidth, 10.0 / 12);
    EXPECT_EQ(m.laminationThickness, 50);
    EXPECT_EQ(m.verticalStressGradient, 1.125);
    EXPECT_EQ(m.convergenceLevel, 1e-5);
    EXPECT_EQ(m.rockModulus, 3e6) << "psi stays psi";
}

TEST(UnitConversion, ScalesEachClassByItsFactor)
{
    ModelRecord m = DefaultModel(0);
    ConvertModelUnits(m, 2);
    EXPECT_NEAR(m.verticalStressGradient, 25448.17, 0.01);
    EXPECT_EQ(m.verticalStressGradient, 0.09375 * 6894.757293 * 39.37007874015748);
    EXPECT_EQ(m.elementWidth, 10 / 39.37007874015748);
    EXPECT_EQ(m.calibOverburdenStress, 6894.757293);
    EXPECT_EQ(m.coalWizardModulus, 300000 * 6894.757293);

    ModelRecord gob;
    gob.unitSystem = 3;
    gob.materialCount = 2;
    gob.materialType = {4, 1};
    gob.materialParam[0] = {1, 0.01, 2, 1.2, 0.25};
    gob.materialParam[1] = {2000, 0.25, 0, 0, 0};
    ConvertModelUnits(gob, 0);
    EXPECT_NEAR(gob.materialParam[0][0], 145.04, 0.01);
    EXPECT_EQ(gob.materialParam[0][0], 1 / 0.006894759086775369);
    EXPECT_EQ(gob.materialParam[0][1], 0.01) << "a strain";
    EXPECT_EQ(gob.materialParam[0][2], 2 / 0.006894759086775369);
    EXPECT_EQ(gob.materialParam[1][1], 0.25) << "Poisson's ratio";
}

TEST(UnitConversion, PascalsToMegapascalsLeavesLengths)
{
    TempFolder folder;
    ModelRecord m = ModelAt(folder.file("in.inp"), folder);
    WriteWholeFile(m.inputFilePath, FixtureText("full_v4.inp"));
    ScriptedPrompt prompt;
    ASSERT_EQ(ReadInputFile(m, prompt), 0);
    m.unitSystem = 2;
    const ModelRecord pascals = m;
    ConvertModelUnits(m, 3);
    EXPECT_EQ(m.rockModulus, pascals.rockModulus / 1e6);
    EXPECT_EQ(m.gob[0].gobFinalModulus, pascals.gob[0].gobFinalModulus / 1e6);
    EXPECT_EQ(m.materialParam[5][1], pascals.materialParam[5][1] / 1e6) << "type 5 final modulus";
    EXPECT_EQ(m.verticalStressGradient, pascals.verticalStressGradient / 1e6);
    EXPECT_EQ(m.seamDepth[2], pascals.seamDepth[2]);
    EXPECT_EQ(m.gob[0].gobSeamDepth, pascals.gob[0].gobSeamDepth);
    EXPECT_EQ(m.offSeamOriginDepth, pascals.offSeamOriginDepth);
    EXPECT_EQ(m.convergenceLevel, pascals.convergenceLevel);
}

// Converting there and back gives the model it started from; every pair.
TEST(UnitConversion, ThereAndBackRestoresEveryField)
{
    TempFolder folder;
    ModelRecord base = ModelAt(folder.file("in.inp"), folder);
    WriteWholeFile(base.inputFilePath, FixtureText("full_v4.inp"));
    ScriptedPrompt prompt;
    ASSERT_EQ(ReadInputFile(base, prompt), 0);
    base.fileFormatVersion = 2;  // converted all the same
    for (int from = 0; from <= 3; ++from) {
        for (int to = 0; to <= 3; ++to) {
            if (from == to)
                continue;
            ModelRecord m = base;
            m.unitSystem = from;
            ConvertModelUnits(m, to);
            EXPECT_FALSE(m.elementWidth == base.elementWidth && m.rockModulus == base.rockModulus)
                << from << " to " << to;
            ConvertModelUnits(m, from);
            ModelRecord expected = base;
            expected.unitSystem = from;
            expected.convergenceLevel = m.convergenceLevel;
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to) + " and back");
            ExpectSameModel(expected, m);
        }
    }
}

TEST(UnitConversion, ConvergenceLevelIsSetOrKeptByThePair)
{
    struct Case {
        int from, to;
        double level;
    };
    const double kept = 0.123;
    const Case cases[] = {
        {0, 1, 1e-5}, {1, 0, kept}, {2, 3, kept}, {3, 2, kept}, {2, 0, 1e-5},
        {3, 1, 1e-5}, {0, 2, 1e-6}, {1, 3, 1e-6}, {0, 3, 1e-6}, {2, 1, 1e-5},
    };
    for (const Case& c : cases) {
        ModelRecord m;
        m.unitSystem = c.from;
        m.convergenceLevel = kept;
        ConvertModelUnits(m, c.to);
        EXPECT_EQ(m.convergenceLevel, c.level) << c.from << " to " << c.to;
    }
}

TEST(UnitConversion, NothingToConvertChangesNothing)
{
    for (auto [from, to] : {std::pair{2, 2}, std::pair{0, 4}, std::pair{-1, 0}, std::pair{5, 1}}) {
        ModelRecord m = DefaultModel(0);
        m.unitSystem = from;
        const ModelRecord before = m;
        EXPECT_FALSE(UnitConversionNeeded(from, to));
        ConvertModelUnits(m, to);
        ExpectSameModel(before, m);
    }
    EXPECT_TRUE(UnitConversionNeeded(3, 0));
}

// A conversion that would give a value the input file cannot hold (not
// finite in the new units, or once scaled to the new file units) is refused
// as a whole: the model keeps every value and its unit system.
TEST(UnitConversion, RefusesAResultTheFileCannotHold)
{
    struct Case {
        const char* name;
        int from, to;
        void (*set)(ModelRecord&);
        UnitConversionResult result;
    };
    const Case cases[] = {
        {"metresToFeet", 2, 1, [](ModelRecord& m) { m.seamDepth[1] = 1e308; }, UnitConversionResult::NotFinite},
        {"feetFitButInchesOfTheFileDoNot", 2, 1, [](ModelRecord& m) { m.offSeamOriginX = 1e307; },
         UnitConversionResult::NotFinite},
        {"psiToMegapascalsWrittenAsPascals", 0, 3, [](ModelRecord& m) { m.rockModulus = 1e305; },
         UnitConversionResult::NotFinite},
        {"materialStressSlot", 3, 2,
         [](ModelRecord& m) {
             m.materialCount = 1;
             m.materialType[0] = 4;
             m.materialParam[0] = {1e306, 0.01, 2, 1.2, 0.25};
         },
         UnitConversionResult::NotFinite},
        {"gobRecordStress", 0, 2,
         [](ModelRecord& m) {
             m.gobCount = 1;
             m.gob[0].gobUpperLimitStress = 1e305;
         },
         UnitConversionResult::NotFinite},
        {"stressGradient", 0, 2, [](ModelRecord& m) { m.verticalStressGradient = 1e305; },
         UnitConversionResult::NotFinite},
        {"lengthsUntouchedBetweenMetricSystems", 2, 3, [](ModelRecord& m) { m.seamDepth[1] = 1e308; },
         UnitConversionResult::Converted},
        {"strainSlotIsNotScaled", 3, 2,
         [](ModelRecord& m) {
             m.materialCount = 1;
             m.materialType[0] = 4;
             m.materialParam[0] = {1, 1e306, 2, 1.2, 0.25};
         },
         UnitConversionResult::Converted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRecord m = DefaultModel(c.from);
        c.set(m);
        const ModelRecord before = m;
        EXPECT_EQ(ConvertModelUnits(m, c.to), c.result);
        if (c.result == UnitConversionResult::NotFinite)
            ExpectSameModel(before, m);
        else
            EXPECT_EQ(m.unitSystem, c.to);
    }
}

TEST(UnitConversion, NamesWhetherItConverted)
{
    ModelRecord m = DefaultModel(0);
    EXPECT_EQ(ConvertModelUnits(m, 0), UnitConversionResult::NotNeeded);
    EXPECT_EQ(ConvertModelUnits(m, 1), UnitConversionResult::Converted);
    EXPECT_EQ(ConvertModelUnits(m, 7), UnitConversionResult::NotNeeded);
}

}  // namespace
}  // namespace quarvex

/*
 * Checks the conversion between the units of an input file and those of a model record. The first
 * tests build a small text, read it through ReadInputFile and compare fields that must be scaled
 * with fields that must stay as entered. A further test runs ToFileUnits and FromFileUnits over
 * the same record. The last ones turn the second slot of elastic materials from Poisson's ratio
 * into a shear modulus and back, and cover a shear modulus of zero.
 */
#include "core/io/InputFileReader.h"
#include "core/io/UnitScaling.h"
#include "core/prompt/ScriptedPrompt.h"
#include "IoTestSupport.h"
#include "InputTextBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quarvex {
namespace {

using namespace quarvex::testing;

// GoogleTest builds a fresh fixture for each test, so a record or prompt changed in one test
// cannot reach the next.
class FileUnitsTest : public ::testing::Test {
protected:
    ReadResult read(const std::string& text)
    {
        WriteWholeFile(folder.file("in.inp"), text);
        model = ModelAt(folder.file("in.inp"), folder);
        return ReadInputFile(model, prompt);
    }

    TempFolder folder;
    ModelRecord model;
    ScriptedPrompt prompt;
};

// Unit system 1 models are in feet; the file holds inches.
TEST_F(FileUnitsTest, UnitOneFileHoldsInches)
{
    InputText text;
    // The last two numbers are the unit system and the file version, here 1 and 4.
    text.host = "0.25, 3e+06, 600, 1, 1, 4";
    text.lamination = "72, 3e5, 2400, 900, 0, 0, 0.9, 36, 0, 0, 1, 1, 6000, 0, 0, 1, 1200, 1, 0, 0, 0, 100, 4000, 1, "
                      "850, 0, 0, 0, 0, 0";
    text.counts = "1, 1, 1";
    text.gobs = {"5, 1, 2, 72, 6000, 2400, 1, 0.2, 100, 4000, 1, 850, 3e5, 0, 900"};
    text.geometry = "120, 10, 10, 0.09375";
    text.control = InputText::Control(1, 1, 0, 0);
    text.options = {"1, 1, 12, 24, -1200, 120, 60, 1, 1, 1, 1"};
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    // Lengths are divided by 12, so 120 becomes 10 and 600 becomes 50. The gradient is a stress
    // per length and goes the other way: 0.09375 * 12 = 1.125.
    EXPECT_EQ(model.elementWidth, 10);
    EXPECT_EQ(model.verticalStressGradient, 1.125);
    EXPECT_EQ(model.laminationThickness, 50);
    EXPECT_EQ(model.seamDepth[1], 500 / 12.0);
    EXPECT_EQ(model.seamThickness[1], 0.5);
    EXPECT_EQ(model.abutSeamThickness, 6);
    EXPECT_EQ(model.abutSeamDepth, 500);
    EXPECT_EQ(model.abutCalculatedYieldZone, 3);
    EXPECT_EQ(model.calibPanelWidth, 100);
    EXPECT_EQ(model.gob[0].gobSeamDepth, 500);
    // The file's -1200 arrives as +100: the sign is flipped as well as the inches turned into
    // feet.
    EXPECT_EQ(model.offSeamOriginDepth, 100);
    EXPECT_EQ(model.offSeamZInterval, 5);
    // Not lengths.
    EXPECT_EQ(model.rockModulus, 3e6);
    EXPECT_EQ(model.abutLoadPortion, 0.9);
    EXPECT_EQ(model.gob[0].gobFinalModulus, 850);
}

// Unit system 3 models are in megapascals; the file holds pascals.
TEST_F(FileUnitsTest, UnitThreeFileHoldsPascals)
{
    InputText text;
    text.host = "0.25, 2.07e+10, 15.24, 1, 3, 4";
    text.lamination = "1, 2.07e9, 1, 6.2e6, 0, 0, 0.9, 1, 0, 0, 1, 1, 1, 0, 0, 5e6, 1, 1, 0, 0, 0, 0.7, 27.6, 1, "
                      "8.5e6, 0, 0, 0, 0, 0";
    text.counts = "4, 1, 1";
    // One material each of types 1, 2, 5 and 6, because the slots that hold a stress differ from
    // type to type.
    text.materials = {"1, 2e9, 8e8, 0, 0, 0", "2, 6e6, 0.003, 3e6, 0.01, 0.33", "5, 7e5, 1.4e7, 2.8e7, 1.2, 0.25",
                      "6, 3e8, 1.2e8, 1.1, 0, 0"};
    text.sets = {"1, 2", ""};
    text.gobs = {"5, 1, 4, 2, 150, 60, 1, 0.2, 7e5, 2.8e7, 1.2, 8.5e6, 2e9, 1e9, 6e6"};
    text.geometry = "3, 10, 10, 25448";
    model.coalWizardModulus = 0;
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    // Stresses are divided by 1e6, so 2.07e10 becomes 20700. The gradient is divided too, 25448 to
    // 0.025448, since the length in it does not change.
    EXPECT_EQ(model.rockModulus, 20700);
    EXPECT_EQ(model.verticalStressGradient, 0.025448);
    EXPECT_EQ(model.laminationThickness, 15.24) << "lengths stay metres";
    EXPECT_EQ(model.abutSeamModulus, 2070);
    EXPECT_EQ(model.abutCoalStrength, 6.2);
    EXPECT_EQ(model.calibFinalGobModulus, 8.5);
    EXPECT_EQ(model.calibOverburdenStress, 5e6) << "kept as entered";
    EXPECT_EQ(model.calibInitialGobModulus, 0.7) << "kept as entered";
    // Stress slots by material type; strains and ratios stay.
    EXPECT_EQ(model.materialParam[0][0], 2000);
    // The file's second slot is a shear modulus for this type, and reading turns it into Poisson's
    // ratio: 2e9 / (2 * 8e8) - 1 = 0.25. Both moduli are in the same unit, so scaling does not
    // affect the ratio.
    EXPECT_EQ(model.materialParam[0][1], 0.25);
    EXPECT_EQ(model.materialParam[1][0], 6);
    EXPECT_EQ(model.materialParam[1][1], 0.003);
    EXPECT_EQ(model.materialParam[1][2], 3);
    EXPECT_EQ(model.materialParam[2][1], 14);
    EXPECT_EQ(model.materialParam[2][3], 1.2);
    EXPECT_EQ(model.materialParam[3][0], 300);
    EXPECT_EQ(model.materialParam[3][2], 1.1);
    EXPECT_EQ(model.gob[0].gobInitialModulus, 0.7);
    EXPECT_EQ(model.gob[0].gobCoalStrength, 6);
    EXPECT_EQ(model.gob[0].gobSeamDepth, 150);
}

// A version 2 text has no wizard lines, so the wizard fields must still equal those of a fresh
// record. Dividing them by 12 along with elementWidth would alter any nonzero default.
TEST_F(FileUnitsTest, VersionWithoutWizardLinesScalesNoWizardField)
{
    InputText text;
    text.host = "0.25, 3e+06, 600, 1, 1, 2";
    text.lamination.reset();
    text.sets.clear();
    text.geometry = "120, 10, 10, 0.09375";
    ASSERT_EQ(read(text.text()), ReadResult::Read);
    EXPECT_EQ(model.elementWidth, 10);
    EXPECT_EQ(model.abutSeamThickness, ModelRecord().abutSeamThickness);
    EXPECT_EQ(model.calibPanelWidth, ModelRecord().calibPanelWidth);
}

// To file units and back gives the record it started from, in every unit
// system and with or without the wizard lines.
TEST(FileUnits, ThereAndBackIsTheSameRecord)
{
    TempFolder folder;
    ModelRecord base = ModelAt(folder.file("in.inp"), folder);
    ScriptedPrompt prompt;
    WriteWholeFile(base.inputFilePath, FixtureText("full_v4.inp"));
    ASSERT_EQ(ReadInputFile(base, prompt), ReadResult::Read);
    for (int unit = 0; unit <= 3; ++unit) {
        for (int version : {2, 4}) {
            // Each pass relabels a copy of the same numbers, so all four unit systems are tried
            // whatever units the fixture was written in.
            ModelRecord m = base;
            m.unitSystem = unit;
            m.fileFormatVersion = version;
            m.elasticSecondIsPoisson = 0;
            // Taken after the overrides, so the comparison sees only what the two conversions did.
            const ModelRecord before = m;
            ToFileUnits(m);
            // Keeps the test from passing when neither call does anything: systems 1 and 3 must
            // change the gradient on the way out.
            if (unit == 1 || unit == 3) {
                EXPECT_NE(m.verticalStressGradient, before.verticalStressGradient);
            }
            FromFileUnits(m);
            SCOPED_TRACE("unit " + std::to_string(unit) + " version " + std::to_string(version));
            ExpectSameModel(before, m);  // to 15 significant digits
        }
    }
}

// The shear modulus is E / (2 * (1 + v)), and the way back is E / (2 * G) - 1, rounded to two
// decimals. For example 1000 and 0.333 give 375.09, which returns as 0.33.
TEST(ShearAndPoisson, RoundTripRoundsPoissonsRatioToTwoDecimals)
{
    struct Case {
        int type;
        double modulus, poisson, shear, back;
    };
    const Case cases[] = {
        {1, 1000, 0.333, 1000 / 2.666, 0.33},
        {6, 3e6, 0.25, 1.2e6, 0.25},
        {1, 2070, 0.2049, 2070 / 2.4098, 0.2},
        {1, -500, 0.3, -500 / 2.6, 0.3},
    };
    for (const Case& c : cases) {
        ModelRecord m;
        m.materialCount = 2;
        // The second material is of type 3, whose second slot is not a Poisson's ratio and so must
        // pass through both calls unchanged.
        m.materialType = {c.type, 3};
        m.materialParam[0] = {c.modulus, c.poisson, 7, 8, 9};
        m.materialParam[1] = {900, 0.003, 5, 0.33, 0};
        PoissonToShear(m);
        EXPECT_DOUBLE_EQ(m.materialParam[0][1], c.shear) << c.poisson;
        ScriptedPrompt prompt;
        ShearToPoisson(m, prompt);
        EXPECT_EQ(m.materialParam[0][1], c.back) << c.poisson;
        EXPECT_TRUE(prompt.records().empty());
        EXPECT_EQ(m.materialParam[0][2], 7) << "other slots untouched";
        EXPECT_EQ(m.materialParam[1][1], 0.003) << "other types untouched";
    }
}

// The shear modulus is a divisor, so for zero ShearToPoisson warns and stores 0.25 instead of
// dividing. The first two materials warn; the third is computed, 100 / (2 * 40) - 1 = 0.25, which
// is why three materials give two messages.
TEST(ShearAndPoisson, ZeroShearModulusIsReportedAndGivesAQuarter)
{
    ModelRecord m;
    m.materialCount = 3;
    m.materialType = {1, 6, 6};
    m.materialParam[0] = {100, 0, 0, 0, 0};
    m.materialParam[1] = {0, 0, 0, 0, 0};
    m.materialParam[2] = {100, 40, 0, 0, 0};
    ScriptedPrompt prompt;
    ShearToPoisson(m, prompt);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"Warning: Shear Modulus = 0", "Warning: Shear Modulus = 0"}));
    EXPECT_EQ(m.materialParam[0][1], 0.25);
    EXPECT_EQ(m.materialParam[1][1], 0.25);
    EXPECT_EQ(m.materialParam[2][1], 0.25);
}

}  // namespace
}  // namespace quarvex

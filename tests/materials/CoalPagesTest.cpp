/*
 * Runs the define step of the elastic-plastic and strain-softening coal pages with a scripted
 * prompt and checks the materials it generates. Inputs are checked first, then the user is asked,
 * and only then are the core and zone materials published to the wizard sheet and the inputs
 * stored in the set's record. Each zone adds two materials after the core, with zone 1 at the rib
 * coming last. The strain-softening page can also calibrate a pillar on the way and write the
 * results back into its inputs.
 */
#include "core/materials/ElasticPlasticSet.h"
#include "core/materials/PillarCalibration.h"
#include "core/materials/StrainSofteningSet.h"
#include "core/prompt/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace quarvex {
namespace {

// A wizard over an empty table of a one-seam model.
struct CoalPagesWizard {
    // The page has a table of its own. Tests read the sheet to see what was published, and the
    // page's table to see whether a refused set changed anything.
    WizardSheet sheet;
    CoalPage page;
    std::array<EpSet, kMaxSets> epSets{};
    std::array<SsSet, kMaxSets> ssSets{};
    // The sheet has to be opened before the page is activated, because activation works from it.
    explicit CoalPagesWizard(int unitSystem, double elementWidth)
    {
        ModelRecord model;
        model.unitSystem = unitSystem;
        model.elementWidth = elementWidth;
        sheet = OpenWizardSheet(model);
        page = CoalPageOf(model);
        ActivateCoalPage(page, sheet);
    }
    // Material numbers count from 1 and the arrays from 0, so material 2, the "B" of the tests, is
    // index 1.
    const MaterialSlots& slots(int number) const { return sheet.table.materialParam[number - 1]; }
    int type(int number) const { return sheet.table.materialType[number - 1]; }
};

// A plastic modulus of 0 raises no question of its own, so a test that uses this seam unchanged
// meets only the question about generating properties.
ElasticPlasticInputs SevenFootSeam(int zones)
{
    ElasticPlasticInputs in;
    in.seamNumber = 1;
    in.thickness = 7;
    in.coalModulus = 300000;
    in.plasticModulus = 0;
    in.coalStrength = 900;
    in.setNumber = 1;
    in.zones = zones;
    return in;
}

TEST(ElasticPlasticPage, TwoZoneSetOfASevenFootSeam)
{
    CoalPagesWizard w(1, 5);
    ScriptedPrompt prompt(PromptAnswer::Yes);
    const CoalSetResult result = DefineElasticPlasticSet(prompt, w.page, w.sheet, w.epSets, SevenFootSeam(2));
    ASSERT_EQ(result.outcome, SetOutcome::Published);

    EXPECT_EQ(w.type(1), 1);
    EXPECT_EQ(w.slots(1)[0], 300000);
    EXPECT_EQ(w.slots(1)[1], 0.33);
    // The peak is 900 * (0.64 + 2.16 * x / 7), with x the distance from the rib. In 5 ft elements
    // the first material of a zone takes the middle: x = 7.5 gives 2658.857 and x = 2.5 gives
    // 1270.286. The second takes a third of the element instead of half: x = 6.667 gives 2427.429
    // and x = 1.667 gives 1038.857.
    const double peaks[] = {2658.857, 2427.429, 1270.286, 1038.857};  // B, C, D, E
    for (int n = 2; n <= 5; ++n) {
        EXPECT_EQ(w.type(n), 3);
        EXPECT_NEAR(w.slots(n)[0], peaks[n - 2], 1e-3) << n;
        // The second slot is the strain at the peak, which is the peak stress over the coal
        // modulus: 2658.857 / 300000 = 0.008863.
        EXPECT_DOUBLE_EQ(w.slots(n)[1], w.slots(n)[0] / 300000);
        EXPECT_EQ(w.slots(n)[2], 0);
        EXPECT_EQ(w.slots(n)[3], 0.33);
    }
    EXPECT_NEAR(w.slots(2)[1], 0.008863, 1e-6);
    const EpSet& record = w.epSets[0];
    EXPECT_EQ(record.epSeamNumber, 1);
    EXPECT_EQ(record.epSetNumber, 1);
    EXPECT_EQ(record.epCoalStrength, 900);
    EXPECT_EQ(record.epYieldZones, 2);
    // A search with rfind from position 0 can match only at the start, so this is a prefix test.
    // That the question is the first record also shows no warning came before it.
    EXPECT_EQ(prompt.records()[0].text.rfind("This action will automatically generate coal properties", 0), 0u);
}

// A type 3 material fills four slots here, and the fifth is not cleared. What the page's table
// already held there travels on to the sheet.
TEST(ElasticPlasticPage, ZoneMaterialsKeepTheirFifthSlot)
{
    CoalPagesWizard w(1, 5);
    w.page.table.materialParam[1][4] = 123;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    DefineElasticPlasticSet(prompt, w.page, w.sheet, w.epSets, SevenFootSeam(1));
    EXPECT_EQ(w.slots(2)[4], 123);
}

TEST(ElasticPlasticPage, ChecksStopDefineSetBeforeAnythingChanges)
{
    struct Case {
        const char* name;
        double thickness, elementWidth, coalModulus, plasticModulus;
        std::vector<PromptAnswer> answers;
        std::string lastText;
        CoalPageField focus;
    };
    // The first four rows fail a check before any question. The fifth answers No to keeping a
    // plastic modulus of 500; the sixth keeps it but then declines the generation, which puts the
    // focus in no field.
    const Case cases[] = {
        {"NoThickness", 0, 5, 300000, 0, {}, "Extraction Thickness should be > 0    ", CoalPageField::None},
        {"NoElementWidth", 7, 0, 300000, 0, {}, "Element Width should be > 0    ", CoalPageField::None},
        {"NoModulus", 7, 5, 0, 0, {}, "Coal Modulus should be > 0    ", CoalPageField::CoalModulus},
        {"NegativePlasticModulus",
         7,
         5,
         300000,
         -1,
         {},
         "Plastic Modulus should be Greater or Equal to 0    ",
         CoalPageField::PlasticModulus},
        {"PlasticModulusNotKept",
         7,
         5,
         300000,
         500,
         {PromptAnswer::No},
         " It is highly suggested that the Plastic Modulus should be = 0. Do you want to keep the current value? ",
         CoalPageField::PlasticModulus},
        {"GenerationDeclined",
         7,
         5,
         300000,
         500,
         {PromptAnswer::Yes, PromptAnswer::No},
         "This action will automatically generate coal properties based on a Mark-Bieniawski pillar strength and is "
         "used in conjunction with the automatic yield zone generation in the grid editor,   --Continue?",
         CoalPageField::None},
    };
    for (const Case& c : cases) {
        CoalPagesWizard w(1, c.elementWidth);
        ElasticPlasticInputs in = SevenFootSeam(2);
        in.thickness = c.thickness;
        in.coalModulus = c.coalModulus;
        in.plasticModulus = c.plasticModulus;
        ScriptedPrompt prompt(PromptAnswer::Yes);
        // Scripted answers are used up in order, and the Yes given to the constructor answers
        // whatever comes after them.
        for (PromptAnswer a : c.answers)
            prompt.script({a});
        const CoalSetResult result = DefineElasticPlasticSet(prompt, w.page, w.sheet, w.epSets, in);
        EXPECT_EQ(result.outcome, SetOutcome::Refused) << c.name;
        EXPECT_EQ(result.focus, c.focus) << c.name;
        // Only the last text is compared, because the sixth row sees two questions.
        EXPECT_EQ(prompt.texts().back(), c.lastText) << c.name;
        // Type 0 marks a material that has not been defined.
        EXPECT_EQ(w.page.table.materialType[0], 0) << c.name;
        EXPECT_EQ(w.epSets[0].epYieldZones, 0) << c.name;
    }
}

// The warning about the nonzero modulus comes before the question about generating. With both
// answered Yes, 500 reaches the third slot of the zone material, and the number of sets goes to
// the sheet.
TEST(ElasticPlasticPage, KeptPlasticModulusIsWrittenAfterTheWarning)
{
    CoalPagesWizard w(1, 5);
    ElasticPlasticInputs in = SevenFootSeam(1);
    in.plasticModulus = 500;
    in.numberOfSets = 3;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    ASSERT_EQ(DefineElasticPlasticSet(prompt, w.page, w.sheet, w.epSets, in).outcome, SetOutcome::Published);
    EXPECT_EQ(prompt.records()[0].caption, "Quarvex4.0 Wizard: Value Warning");
    EXPECT_EQ(w.slots(2)[2], 500);
    EXPECT_EQ(w.sheet.sets.materialSetCount, 3);
}

// The pillar size, strength drop and law parameters keep the defaults of the struct. Tests that
// need a pillar must set them.
StrainSofteningInputs SofteningSeam(double thickness, SofteningMode mode)
{
    StrainSofteningInputs in;
    in.thickness = thickness;
    in.coalModulus = 300000;
    in.coalStrength = 900;
    in.mode = mode;
    in.zones = 1;
    return in;
}

TEST(StrainSofteningPage, DefaultValuesInFeet)
{
    CoalPagesWizard w(1, 5);
    StrainSofteningInputs in = SofteningSeam(7, SofteningMode::DefaultValue);
    ScriptedPrompt prompt(PromptAnswer::Yes);
    ASSERT_EQ(DefineStrainSofteningSet(prompt, w.page, w.sheet, w.ssSets, in).outcome, SetOutcome::Published);
    const MaterialSlots& side = w.slots(2);
    EXPECT_EQ(w.type(2), 2);
    EXPECT_NEAR(side[0], 1270.286, 1e-3);
    // The residual stress is 1.457 * 900 * (2.5 / 7)^1.2799 = 351.06. The residual strain is four
    // times the peak strain: 4 * 1270.286 / 300000 = 0.016938.
    EXPECT_NEAR(side[2], 351.06, 1e-2);
    EXPECT_NEAR(side[3], 0.016938, 1e-6);
    EXPECT_DOUBLE_EQ(side[3], 4 * side[1]);
    EXPECT_EQ(side[4], 0.33);
    EXPECT_EQ(w.ssSets[0].ssMode, 1);
    EXPECT_EQ(w.ssSets[0].ssYieldZones, 1);
    EXPECT_EQ(w.ssSets[0].ssParamB, 1.2799);
}

TEST(StrainSofteningPage, InchesTakeTheDistanceInFeetButTheThicknessInInches)
{
    // A 60 inch element puts its middle at 30 inches, or 2.5 feet. The residual law divides those
    // feet by 84 inches, 1.457 * 900 * (2.5 / 84)^1.2799 = 14.59, and this mix must be kept to get
    // the expected numbers. The peak uses 30 / 84, the same ratio as 2.5 / 7, so it equals the one
    // in feet.
    CoalPagesWizard w(0, 60);
    StrainSofteningInputs in = SofteningSeam(84, SofteningMode::DefaultValue);
    ScriptedPrompt prompt(PromptAnswer::Yes);
    ASSERT_EQ(DefineStrainSofteningSet(prompt, w.page, w.sheet, w.ssSets, in).outcome, SetOutcome::Published);
    EXPECT_NEAR(w.slots(2)[2], 14.59, 1e-2);
    EXPECT_NEAR(w.slots(2)[0], 1270.286, 1e-3);  // the gradient itself is unit-free
}

TEST(StrainSofteningPage, SpecifiedValueShowsThePillarsDropAndKeepsTheParameters)
{
    CoalPagesWizard w(1, 5);
    StrainSofteningInputs in = SofteningSeam(7, SofteningMode::SpecifiedValue);
    in.pillarWidth = in.pillarLength = 60;
    in.zones = 4;
    // The 30 entered here must not survive. In this mode the drop is a result, worked out from the
    // 60 by 60 pillar and written back to both the inputs and the stored record, while strength
    // and law stay as entered.
    in.strengthDropPercent = 30;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    ASSERT_EQ(DefineStrainSofteningSet(prompt, w.page, w.sheet, w.ssSets, in).outcome, SetOutcome::Published);
    EXPECT_NEAR(in.strengthDropPercent, 19.840211, 1e-6);
    EXPECT_EQ(in.coalStrength, 900);
    EXPECT_EQ(in.paramA, 1.457);
    EXPECT_NEAR(w.ssSets[0].ssStrengthDropPercent, 19.840211, 1e-6);
    EXPECT_EQ(w.ssSets[0].ssMode, 3);
}

TEST(StrainSofteningPage, CalculatedValueGeneratesWithTheCalibratedStrengthAndLaw)
{
    CoalPagesWizard w(1, 5);
    StrainSofteningInputs in = SofteningSeam(7, SofteningMode::CalculatedValue);
    in.pillarWidth = in.pillarLength = 60;
    // Four zones make nine materials: the core is 1, zone 4 has 2 and 3, zone 3 has 4 and 5, zone
    // 2 has 6 and 7, and zone 1 has 8 and 9. That is why the rib is looked up at 8 below.
    in.zones = 4;
    in.strengthDropPercent = 30;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    ASSERT_EQ(DefineStrainSofteningSet(prompt, w.page, w.sheet, w.ssSets, in).outcome, SetOutcome::Published);

    // Built from fresh inputs, because the call above has already overwritten the strength and
    // parameters in its own. The entered 30 percent becomes the fraction 0.3, and the same
    // calibration run here must give exactly equal results.
    PillarRingModel expected = PillarModelOf(SofteningSeam(7, SofteningMode::CalculatedValue), 5, 1);
    expected.width = expected.length = 60;
    expected.zones = 4;
    expected.targetDrop = 0.3;
    ASSERT_TRUE(CalibratePillar(expected).converged);
    EXPECT_EQ(in.coalStrength, expected.strength);
    EXPECT_EQ(in.paramA, expected.paramA);
    EXPECT_EQ(in.paramB, expected.paramB);
    // Shows that the calibration moved the strength; without this the equalities above could also
    // hold if nothing had been adjusted.
    EXPECT_NE(in.coalStrength, 900);
    // Zone 1 at the rib: side "H" at 2.5.
    EXPECT_DOUBLE_EQ(w.slots(8)[0], (2.16 * 2.5 / 7 + 0.64) * in.coalStrength);
    EXPECT_EQ(w.ssSets[0].ssCoalStrength, in.coalStrength);
}

TEST(StrainSofteningPage, FailedCalibrationIsReportedAndDefinesNothing)
{
    CoalPagesWizard w(1, 20);  // element width 20: the ring model has no rings
    StrainSofteningInputs in = SofteningSeam(7, SofteningMode::CalculatedValue);
    in.pillarWidth = in.pillarLength = 60;
    in.strengthDropPercent = 30;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    EXPECT_EQ(DefineStrainSofteningSet(prompt, w.page, w.sheet, w.ssSets, in).outcome, SetOutcome::Refused);
    // A single record means the error ended the step before the question about generating was
    // asked. The strength entered also has to stay at 900, so a failed fit leaves no partial
    // result behind.
    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records()[0].icon, PromptIcon::Error);
    EXPECT_EQ(in.coalStrength, 900);
    EXPECT_EQ(w.page.table.materialType[0], 0);
}

// The list of texts is compared as a whole, so the test also fails if a question follows the
// refusal.
TEST(StrainSofteningPage, NegativeStrengthIsRefused)
{
    CoalPagesWizard w(1, 5);
    StrainSofteningInputs in = SofteningSeam(7, SofteningMode::SpecifiedValue);
    in.coalStrength = -1;
    ScriptedPrompt prompt(PromptAnswer::Yes);
    const CoalSetResult result = DefineStrainSofteningSet(prompt, w.page, w.sheet, w.ssSets, in);
    EXPECT_EQ(result.outcome, SetOutcome::Refused);
    EXPECT_EQ(result.focus, CoalPageField::CoalStrength);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Coal Strength should be Greater or Equal to 0    "});
}

// A value the input file cannot hold is refused before any other check or
// question, with the field's label and the focus in that field.
TEST(CoalPages, ValuesTheFileCannotHoldAreRefusedFirst)
{
    // Being constexpr lets the lambdas below read it without a capture, and only lambdas without a
    // capture convert to the plain function pointers held in the tables.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        int unitSystem;
        void (*setElasticPlastic)(ElasticPlasticInputs&);
        void (*setStrainSoftening)(StrainSofteningInputs&);
        const char* message;
        const char* softeningMessage;  // the pages differ in the spacing of some labels
        CoalPageField focus;
    };
    // The first two values are finite but overflow in file units: 1e308 * 12 and 1e303 * 1e6 both
    // pass the largest double, about 1.8e308. A value that is not a number gets the same message.
    const Case cases[] = {
        {"ThicknessInFeetOverflowsAsInches", 1, [](ElasticPlasticInputs& in) { in.thickness = 1e308; },
         [](StrainSofteningInputs& in) { in.thickness = 1e308; },
         "Extraction Thickness (ft) is too large for the input file",
         "Extraction Thickness ( ft ) is too large for the input file", CoalPageField::Thickness},
        {"ModulusInMegapascalsOverflowsAsPascals", 3, [](ElasticPlasticInputs& in) { in.coalModulus = 1e303; },
         [](StrainSofteningInputs& in) { in.coalModulus = 1e303; },
         "Coal Modulus ( MPa ) is too large for the input file", "Coal Modulus ( MPa ) is too large for the input file",
         CoalPageField::CoalModulus},
        {"StrengthNotANumber", 0,
         [](ElasticPlasticInputs& in) { in.coalStrength = std::numeric_limits<double>::quiet_NaN(); },
         [](StrainSofteningInputs& in) { in.coalStrength = std::numeric_limits<double>::quiet_NaN(); },
         "Coal Strength ( psi ) is too large for the input file",
         "Coal Strength ( psi ) is too large for the input file", CoalPageField::CoalStrength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoalPagesWizard w(c.unitSystem, 5);
        ScriptedPrompt prompt(PromptAnswer::Yes);
        ElasticPlasticInputs plastic = SevenFootSeam(2);
        c.setElasticPlastic(plastic);
        const CoalSetResult first = DefineElasticPlasticSet(prompt, w.page, w.sheet, w.epSets, plastic);
        EXPECT_EQ(first.outcome, SetOutcome::Refused);
        EXPECT_EQ(first.focus, c.focus);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});

        // The prompt is shared by both pages, so the first page's message has to go before the
        // second is expected to give exactly one.
        prompt.clear();
        StrainSofteningInputs softening = SofteningSeam(7, SofteningMode::SpecifiedValue);
        c.setStrainSoftening(softening);
        const CoalSetResult second = DefineStrainSofteningSet(prompt, w.page, w.sheet, w.ssSets, softening);
        EXPECT_EQ(second.outcome, SetOutcome::Refused);
        EXPECT_EQ(second.focus, c.focus);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.softeningMessage});
        // Checked after both pages have run, so neither of them may have written the core
        // material.
        EXPECT_EQ(w.page.table.materialType[0], 0);
    }

    // The fields of the strain-softening page alone.
    const std::pair<void (*)(StrainSofteningInputs&), CoalPageField> softeningOnly[] = {
        {[](StrainSofteningInputs& in) { in.pillarWidth = kInfinity; }, CoalPageField::PillarWidth},
        {[](StrainSofteningInputs& in) { in.pillarLength = 1e308; }, CoalPageField::PillarLength},
        {[](StrainSofteningInputs& in) { in.residualStrainFactor = kInfinity; }, CoalPageField::ResidualStrainFactor},
        {[](StrainSofteningInputs& in) { in.paramA = kInfinity; }, CoalPageField::ParamA},
        {[](StrainSofteningInputs& in) { in.paramB = -kInfinity; }, CoalPageField::ParamB},
        {[](StrainSofteningInputs& in) { in.strengthDropPercent = kInfinity; }, CoalPageField::StrengthDrop},
    };
    // Each row spoils one field of otherwise valid inputs, so the focus shows which check fired.
    // The pillar length of 1e308 is finite and fails only once it is multiplied by 12; the other
    // rows use infinities.
    for (const auto& [set, focus] : softeningOnly) {
        CoalPagesWizard w(1, 5);
        ScriptedPrompt prompt(PromptAnswer::Yes);
        StrainSofteningInputs in = SofteningSeam(7, SofteningMode::SpecifiedValue);
        set(in);
        const CoalSetResult result = DefineStrainSofteningSet(prompt, w.page, w.sheet, w.ssSets, in);
        EXPECT_EQ(result.outcome, SetOutcome::Refused);
        EXPECT_EQ(result.focus, focus);
        // One text means the refusal came before any question. The assertion also has to stop the
        // test here, since the next line reads the first element.
        ASSERT_EQ(prompt.texts().size(), 1u);
        EXPECT_NE(prompt.texts()[0].find(" is too large for the input file"), std::string::npos);
    }
}

}  // namespace
}  // namespace quarvex

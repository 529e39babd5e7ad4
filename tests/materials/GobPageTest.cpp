/*
 * Tests the gob page of the materials wizard, from its labels and start values through field
 * checks, count changes and defining or reloading a gob to the modulus run. Most cases build a
 * model with CoalModel, open it through OpenWizard, act on the page, and then read the page, the
 * sheet's material table and the texts a ScriptedPrompt has collected. The page and the sheet each
 * carry a material table, and a successful definition must show in the sheet while a refused one
 * leaves both alone. Answers have to be scripted before the call that asks for them. The model is
 * only read when the wizard opens, so results reach a ModelRecord only through the apply calls.
 */
#include "core/calc/GobModulusRun.h"
#include "core/materials/GobPageFields.h"
#include "core/materials/GobPageTexts.h"
#include "core/materials/GobSet.h"
#include "core/prompt/ScriptedPrompt.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quarvex {
namespace {

using Texts = std::vector<std::string>;

// A feet-psi model whose table holds four coal materials and allows six.
ModelRecord CoalModel()
{
    // Coal fills slots 0 to 3, which leaves slots 4 and 5 free for gob materials 1 and 2. The
    // counts are set by hand, so a test that fills or empties a slot has to adjust them as well.
    ModelRecord model;
    model.unitSystem = 1;
    model.materialCount = 6;
    for (int i = 0; i < 4; ++i) {
        model.materialType[i] = 1;
        // The first parameter matters as much as the type: the "no coal" case further down clears
        // the parameters alone, leaves the types at 1, and still expects no coal to be found.
        model.materialParam[i][0] = 300000;
    }
    model.coalMaterialCount = 4;
    model.definedMaterialCount = 4;
    return model;
}

// Opens the wizard as far as the gob page and keeps the sheet and page by value, so each instance
// starts afresh. The model is taken by const reference and stays as the test built it.
struct OpenWizard {
    WizardSheet sheet;
    GobPage page;
    bool showsRecordOne = false;
    explicit OpenWizard(const ModelRecord& model)
    {
        // The sheet and page must both be filled from the same model before OpenGobPage, which
        // works on the two together; activation comes last. Only the opening step reports whether
        // record one is shown.
        sheet = OpenWizardSheet(model);
        page = GobPageOf(model);
        showsRecordOne = OpenGobPage(page, sheet);
        ActivateGobPage(page, sheet);
    }
};

GobRecord RecordFromFields(int gobNumber)
{
    GobRecord record;
    record.gobSeamNumber = 1;
    record.gobMaterialsToDefine = 2;
    record.gobNumber = gobNumber;
    record.gobWidth = 800;
    record.gobLoad = 30;
    // The typed moduli 555 and 777 differ from the page values the tests set, so an assertion can
    // tell whether a number came from the fields or from the last calculation.
    record.gobInitialModulus = 555;  // typed after the last Calculate
    record.gobFinalModulus = 777;
    return record;
}

TEST(GobPageTexts, LabelsAndStartValuesFollowTheUnitSystem)
{
    // Labels are compared character for character, including their uneven blanks. Unit system 0 is
    // inches with psi, 1 is feet with psi, 2 is metres with Pa and 3 is metres with MPa.
    EXPECT_STREQ(GobPageLabelsOf(0).laminationThickness, "Lamination (Layer) Thickness ( in )");
    EXPECT_STREQ(GobPageLabelsOf(1).laminationThickness, "Lamination (Layer ) Thickness ( ft )");
    EXPECT_STREQ(GobPageLabelsOf(1).stressGradient, "Vertical Stress Gradient ( psi/ft )");
    EXPECT_STREQ(GobPageLabelsOf(1).rockModulus, "Elastic Modulus of Rock Mass ( psi )");
    EXPECT_STREQ(GobPageLabelsOf(2).gobWidth, "Width of Gob Area ( m )");
    EXPECT_STREQ(GobPageLabelsOf(3).stressGradient, "Vertical Stress Gradient ( MPa/m )");
    EXPECT_STREQ(GobPageLabelsOf(3).finalGobModulus, "Final Modulus for Gob ( MPa )");

    // 300000, 900, 100 and 4000 psi at 6894.75729 Pa per psi.
    const GobUnitDefaults pascals = GobUnitDefaultsOf(2);
    EXPECT_DOUBLE_EQ(pascals.coalModulus, 2068427187);
    EXPECT_DOUBLE_EQ(pascals.gobUpperLimitStress, 27579029.16);
    const GobUnitDefaults megapascals = GobUnitDefaultsOf(3);
    // 900 psi times 6894.75729 is 6205281.561 Pa, and dividing by 1e6 gives 6.205281561 MPa.
    EXPECT_DOUBLE_EQ(megapascals.coalStrength, 6.205281561);
    EXPECT_DOUBLE_EQ(megapascals.gobInitialModulus, 0.689475729);
    EXPECT_DOUBLE_EQ(megapascals.finalGobModulus, 2068.427187);
}

TEST(GobPageOpening, TakesTheModelsGobDefaultsAndTheUnitSystemsStartValues)
{
    ModelRecord model = CoalModel();
    model.unitSystem = 3;
    model.gobWizardGobWidth = 250;
    model.gobWizardUseSuggestedLoad = 0;
    // The model stores the load as a fraction and the page as a percentage: 0.35 has to arrive as
    // 35.
    model.gobWizardLoadFraction = 0.35;
    // Seam numbers start at 1, so the depth and thickness the page opens with are taken from index
    // 1, not 0.
    model.seamDepth[1] = 300;
    model.seamThickness[1] = 2.5;
    const OpenWizard w(model);
    EXPECT_EQ(w.page.gobWidth, 250);
    EXPECT_EQ(w.page.useSuggestedLoad, 0);
    EXPECT_DOUBLE_EQ(w.page.loadOnGob, 35) << "the page works in percent";
    // The unit system is 3, so the start values are the psi figures in MPa: 300000 psi shows as
    // 2068.427187 and 4000 psi as 27.57902916.
    EXPECT_EQ(w.page.coalModulus, 2068.427187);
    EXPECT_EQ(w.page.gobUpperLimitStress, 27.57902916);
    EXPECT_EQ(w.page.currentDepth, 300);
    EXPECT_EQ(w.page.currentThickness, 2.5);
    EXPECT_EQ(w.page.largestGob, 1) << "the number of gob materials to define";
    EXPECT_FALSE(w.showsRecordOne);
}

TEST(GobPageOpening, ShowsRecordOneWhenTheSheetHoldsGobMaterialsMadeHere)
{
    ModelRecord model = CoalModel();
    // The two gob materials take the slots straight after the coal, with type 5 and a non-zero
    // first parameter, and the counts are raised to match: 4 coal + 2 gob = 6 defined.
    model.materialType[4] = model.materialType[5] = 5;
    model.materialParam[4][0] = model.materialParam[5][0] = 100;
    model.gobCount = 2;
    model.definedMaterialCount = 6;
    // The record says 1 while the table holds 2 gob materials. The page must end up with the
    // larger figure, or gob 2 could not be chosen.
    model.gob[0].gobMaterialsToDefine = 1;
    model.gob[0].gobFinalModulus = 0;
    EXPECT_FALSE(OpenWizard(model).showsRecordOne) << "a record without a final modulus was not made here";

    model.gob[0].gobFinalModulus = 4000;
    const OpenWizard w(model);
    EXPECT_TRUE(w.showsRecordOne);
    EXPECT_EQ(w.page.gobMaterialsToDefine, 2) << "both gob materials stay within reach";
    EXPECT_EQ(w.page.largestGob, 2);
}

TEST(GobPageFields, LeaveChecksReportAndReset)
{
    // The checks return an optional refusal, so an empty result means the value is accepted.
    EXPECT_FALSE(CheckGobWidth(1.0001));
    EXPECT_FALSE(CheckGobWidth(-5)) << "only a zero width is refused here";
    // An ASSERT rather than an EXPECT, because the next lines dereference the result, which is
    // undefined for an empty optional.
    ASSERT_TRUE(CheckGobWidth(0));
    EXPECT_EQ(CheckGobWidth(0)->message, "The input for the Width Of Gob must be more than zero");
    EXPECT_EQ(CheckGobWidth(0)->resetText, "1");

    struct LoadCase {
        double percent;
        const char* message;  // nullptr: accepted
    };
    // Zero gets its own message, apart from the range message for -10 and 100.01. The upper end is
    // inclusive: 100 passes.
    const LoadCase loads[] = {
        {0.5, nullptr},
        {100, nullptr},
        {0, "The input for the Overburden Load on Gob must be a Real"},
        {-10, "The input for the Overburden Load on Gob must be between 0 and 100"},
        {100.01, "The input for the Overburden Load on Gob must be between 0 and 100"},
    };
    for (const LoadCase& c : loads) {
        SCOPED_TRACE(c.percent);
        const auto refusal = CheckLoadOnGob(c.percent);
        // Stops the test on a mismatch. Past this point a refusal implies an expected message, so
        // the comparison below never meets a null pointer.
        ASSERT_EQ(refusal.has_value(), c.message != nullptr);
        if (refusal) {
            EXPECT_EQ(refusal->message, c.message);
            EXPECT_EQ(refusal->resetText, "80");
        }
    }

    // The second argument is the highest number allowed, and it is accepted itself. Zero is
    // reported as not being an integer, anything above the limit as a range error.
    EXPECT_FALSE(CheckGobSeamNumber(2, 2));
    EXPECT_EQ(CheckGobSeamNumber(0, 2)->message, "The input for the Seam Number must be an integer");
    const auto seam = CheckGobSeamNumber(3, 2);
    // The leading blanks belong to the expected text.
    EXPECT_EQ(seam->message, "        Number of Seams Must be from 1 to 2");
    EXPECT_EQ(seam->caption, "Gob Wizard: Range Error");

    EXPECT_FALSE(CheckGobNumber(4, 4));
    EXPECT_EQ(CheckGobNumber(0, 4)->message, "The input for the Gob Number must be an integer");
    const auto gob = CheckGobNumber(5, 4);
    EXPECT_EQ(gob->message, "Gob Number Should be between 1 and 4 ");
    EXPECT_EQ(gob->caption, "VLN Preprocessor Wizard");
    EXPECT_EQ(gob->icon, PromptIcon::Warning);
}

// What Calculate and Define Set read is refused, field by field, when the
// input file cannot hold it in the page's unit system.
TEST(GobPageFields, ValuesTheFileCannotHoldNameTheirField)
{
    // Each case changes the same quantity in the fields, which Calculate reads, and in the record,
    // which Define Set reads, so that both paths have to name the same field. The setters capture
    // nothing and therefore convert to plain function pointers.
    struct Case {
        const char* name;
        int unitSystem;
        void (*set)(GobFieldValues&, GobRecord&);
        std::optional<GobPageField> field;  // empty: every value fits
        const char* message;
    };
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // A value is refused when it is not finite after conversion to the file's unit. A width of
    // 1e308 ft becomes 1.2e309 in and 1e303 MPa becomes 1e309 Pa, both beyond the largest double
    // of about 1.8e308. A depth of 1e308 m needs no conversion and passes.
    const Case cases[] = {
        {"UsualValues", 1, [](GobFieldValues&, GobRecord&) {}, std::nullopt, ""},
        {"GobWidthFeetOverflowAsInches", 1, [](GobFieldValues& f, GobRecord& r) { f.gobWidth = r.gobWidth = 1e308; },
         GobPageField::GobWidth, "Width of Gob Area ( ft ) is too large for the input file"},
        {"UpperLimitMegapascalsOverflowAsPascals", 3,
         [](GobFieldValues& f, GobRecord& r) { f.gobUpperLimitStress = r.gobUpperLimitStress = 1e303; },
         GobPageField::UpperLimitStress, "Upper Limit Stress for Gob ( MPa ) is too large for the input file"},
        {"MetresAreWrittenAsMetres", 3, [](GobFieldValues& f, GobRecord& r) { f.seamDepth = r.gobSeamDepth = 1e308; },
         std::nullopt, ""},
        {"HeightFactorInfinite", 0,
         [](GobFieldValues& f, GobRecord& r) { f.gobHeightFactor = r.gobHeightFactor = infinity; },
         GobPageField::HeightFactor, "Gob Height Factor is too large for the input file"},
        {"LoadNotANumber", 0,
         [](GobFieldValues& f, GobRecord& r) { f.loadOnGob = r.gobLoad = std::numeric_limits<double>::quiet_NaN(); },
         GobPageField::LoadOnGob, "% Overburden Load on Gob is too large for the input file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The values are matched to the members of GobFieldValues by position, so inserting or
        // reordering members there can shift them without a compile error.
        GobFieldValues fields{300000, 0.25, 50, 1.1, 700, 7, 300000, 0, 900, 1000, 20, 100, 4000, 1, 0};
        GobRecord record;
        record.gobCoalModulus = 300000;
        record.gobCoalStrength = 900;
        c.set(fields, record);
        const auto calculate = FirstUnwritableValue<GobPageField>(TypedValuesOf(fields, c.unitSystem), c.unitSystem);
        const auto define = FirstUnwritableValue<GobPageField>(TypedValuesOf(record, c.unitSystem), c.unitSystem);
        // Both results must agree with the case before any is dereferenced; cases where every
        // value fits leave the loop at the continue below.
        ASSERT_EQ(calculate.has_value(), c.field.has_value());
        ASSERT_EQ(define.has_value(), c.field.has_value());
        if (!c.field)
            continue;
        EXPECT_EQ(calculate->field, *c.field);
        EXPECT_EQ(calculate->message, c.message);
        EXPECT_EQ(define->field, *c.field);
        EXPECT_EQ(define->message, c.message);
    }

    // The final modulus is kept by Define Set only.
    GobRecord record;
    record.gobFinalModulus = infinity;
    // The untouched values of a default record all pass, so the first value refused is the one set
    // above.
    const auto refusal = FirstUnwritableValue<GobPageField>(TypedValuesOf(record, 0), 0);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->field, GobPageField::FinalModulus);
    EXPECT_EQ(refusal->message, "Final Modulus for Gob ( psi ) is too large for the input file");
}

TEST(GobMaterialsToDefine, FitsAreAcceptedAndTheLimitOf52Holds)
{
    ModelRecord model = CoalModel();
    OpenWizard w(model);
    // The prompt would answer No to any question, so an accepted count together with an empty list
    // of records shows that nothing was asked.
    ScriptedPrompt prompt(PromptAnswer::No);
    // 4 coal + 2 gob = 6, exactly the number of materials allowed, so no increase is needed.
    EXPECT_EQ(ChangeGobMaterialsToDefine(prompt, w.page, 2), GobCountChange::Accepted);
    EXPECT_EQ(w.page.largestGob, 2);
    EXPECT_TRUE(prompt.records().empty());

    // 30 coal + 23 gob = 53, which exceeds 52. The refusal has to leave largestGob at the 2
    // accepted before.
    w.page.table.coalMaterialCount = 30;
    EXPECT_EQ(ChangeGobMaterialsToDefine(prompt, w.page, 23), GobCountChange::Refused);
    EXPECT_EQ(prompt.texts(),
              Texts{"The total number of defined In-Seam material in Quarvex4.0 should be less than 52"});
    EXPECT_EQ(w.page.largestGob, 2);
}

TEST(GobMaterialsToDefine, RaisesTheMaterialsAllowedOnlyWhenTheUserAgreesTwice)
{
    // Three gob materials are wanted and one exists, hence 2 additional; 5 defined + 2 = 7 is one
    // more than the 6 allowed. The blanks in both texts are compared exactly.
    const char* first =
        "A total of 6 material models are presently allowed,  5 material models have already been defined, and  "
        "2 additional material models are required for this action.   --Continue?";
    const char* second =
        "Quarvex will automatically increase the Total Numbers of In-Seam Materials from 6 to 7.   --Continue?";
    struct Case {
        std::vector<PromptAnswer> answers;
        GobCountChange change;
        int allowed;
        int largest;
    };
    // Consent to both questions raises the limit to 7. A No to the second question is NotChanged,
    // a No to the first is Declined, and either way the limit stays at 6 and the largest gob at 1.
    const Case cases[] = {
        {{PromptAnswer::Yes, PromptAnswer::Yes}, GobCountChange::Raised, 7, 3},
        {{PromptAnswer::Yes, PromptAnswer::No}, GobCountChange::NotChanged, 6, 1},
        {{PromptAnswer::No}, GobCountChange::Declined, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change));
        ModelRecord model = CoalModel();  // four coal and one gob material, six allowed
        model.materialType[4] = 5;
        model.materialParam[4][0] = 100;
        model.gobCount = 1;
        model.definedMaterialCount = 5;
        OpenWizard w(model);
        ScriptedPrompt prompt(PromptAnswer::No);
        // The answers are queued one at a time and consumed in the order of the questions.
        for (PromptAnswer answer : c.answers)
            prompt.script({answer});
        EXPECT_EQ(ChangeGobMaterialsToDefine(prompt, w.page, 3), c.change);
        // Each case lists as many answers as questions it expects, so its length also tells which
        // texts must have appeared. A No to the first question must keep the second from being
        // asked.
        const Texts expected = c.answers.size() == 2 ? Texts{first, second} : Texts{first};
        EXPECT_EQ(prompt.texts(), expected);
        EXPECT_EQ(prompt.records()[0].caption, "VLN Preprocessor Wizard");
        EXPECT_EQ(w.page.table.materialCount, c.allowed);
        EXPECT_EQ(w.page.largestGob, c.largest);
    }
}

TEST(GobDefineSet, WritesTheCalculatedValuesAndFilesTheFieldsAsTheRecord)
{
    OpenWizard w(CoalModel());
    // Gob 2 is defined directly, without gob 1, so the counts checked at the end follow from the
    // gob number: 4 + 2 = 6.
    w.page.currentGob = 2;
    w.page.gobInitialModulus = 120;
    w.page.finalGobModulus = 4567;
    w.page.gobUpperLimitStress = 3000;
    w.page.gobHeightFactor = 2;
    ScriptedPrompt prompt;
    ASSERT_EQ(DefineGobSet(prompt, w.page, w.sheet, RecordFromFields(2)), GobSetOutcome::Defined);

    EXPECT_EQ(prompt.texts(), Texts{"Definition of the GOB material model # 2 has been successful."});
    EXPECT_EQ(prompt.records()[0].caption, "VLN Preprocessor Wizard");
    EXPECT_EQ(prompt.records()[0].icon, PromptIcon::Warning);
    // Slot 4 + 2 - 1: material "F"; the values of the last Calculate, not the fields.
    EXPECT_EQ(w.sheet.table.materialType[5], 5);
    // The first four slots come from the page fields set above. The fifth, Poisson's ratio, is not
    // among them and is expected to be 0.33.
    EXPECT_EQ(w.sheet.table.materialParam[5], (MaterialSlots{120, 4567, 3000, 2, 0.33}));
    // Records are indexed from 0, so gob number 2 is gob[1]. Unlike the table it keeps what was
    // typed, 555 and 777.
    EXPECT_EQ(w.page.gob[1].gobInitialModulus, 555);
    EXPECT_EQ(w.page.gob[1].gobFinalModulus, 777);
    // Four coal materials and gob number 2.
    EXPECT_EQ(w.sheet.table.coalMaterialCount, 4);
    EXPECT_EQ(w.sheet.table.gobCount, 2);
    EXPECT_EQ(w.sheet.table.definedMaterialCount, 6);
    EXPECT_EQ(w.sheet.table.materialCount, 6);
}

TEST(GobDefineSet, AnEarlierGobAsksBeforeItIsOverwritten)
{
    OpenWizard w(CoalModel());
    ScriptedPrompt prompt;
    // Final moduli of 1000 and then 2000 mark which of the definitions the table holds.
    w.page.finalGobModulus = 1000;
    ASSERT_EQ(DefineGobSet(prompt, w.page, w.sheet, RecordFromFields(1)), GobSetOutcome::Defined);
    // Drops the message of the first definition, so the list below holds only what the second
    // attempt shows.
    prompt.clear();

    w.page.finalGobModulus = 2000;
    prompt.script({PromptAnswer::No});
    EXPECT_EQ(DefineGobSet(prompt, w.page, w.sheet, RecordFromFields(1)), GobSetOutcome::Refused);
    EXPECT_EQ(prompt.texts(), (Texts{"The GOB material model # 1 is already defined. Do you want to overwrite?",
                                     "Material Model not Overwrited. Operation Canceled."}));
    // Gob 1 sits in slot 4 and its final modulus is parameter 1. After the No, both the sheet's
    // table and the page's own must still hold 1000.
    EXPECT_EQ(w.sheet.table.materialParam[4][1], 1000);
    EXPECT_EQ(w.page.table.materialParam[4][1], 1000);

    prompt.script({PromptAnswer::Yes});
    EXPECT_EQ(DefineGobSet(prompt, w.page, w.sheet, RecordFromFields(1)), GobSetOutcome::Defined);
    EXPECT_EQ(w.sheet.table.materialParam[4][1], 2000);
}

TEST(GobDefineSet, RedefiningAnEarlierGobKeepsTheLaterOnesInTheModel)
{
    ModelRecord model = CoalModel();
    model.materialCount = 4;  // no room yet: each gob raises the count
    OpenWizard w(model);
    ScriptedPrompt prompt;
    // The last turn goes back to gob 1 when three are defined. The counts must stay at 3 gobs and
    // 4 + 3 = 7 materials; taking them from the gob just defined would give 1 and 5 and lose gobs
    // 2 and 3. Nothing is scripted, so the prompt's default answer has to let the overwrite
    // through.
    for (int gob : {1, 2, 3, 1}) {
        w.page.currentGob = gob;
        ASSERT_EQ(DefineGobSet(prompt, w.page, w.sheet, RecordFromFields(gob)), GobSetOutcome::Defined);
    }
    EXPECT_EQ(w.sheet.table.gobCount, 3);
    EXPECT_EQ(w.sheet.table.definedMaterialCount, 7);
    EXPECT_EQ(w.sheet.table.materialCount, 7);

    // The wizard works on its own copies, so a copy of the model stands in as the target: the
    // sheet's table and counts are applied first, then the gob records.
    ModelRecord after = model;
    ApplyWizardSheet(w.sheet, {}, {}, after);
    ApplyGobRecords(w.page.gob, after);
    EXPECT_EQ(after.gobCount, 3);
    EXPECT_EQ(after.gob[2].gobNumber, 3);
    EXPECT_EQ(after.gob[3].gobNumber, 0) << "only the records of gob materials reach the model";
}

TEST(GobDefineSet, ASlotHoldingCoalIsRefused)
{
    ModelRecord model = CoalModel();
    model.materialParam[3][0] = 0;  // counted short: gob 1 would land on coal "D"
    // With a coal count of 3, gob 1 maps to slot 3 + 1 - 1 = 3. That slot still has type 1, and it
    // is the type that must stop the definition although its parameter is 0.
    model.coalMaterialCount = 3;
    model.definedMaterialCount = 3;
    OpenWizard w(model);
    ScriptedPrompt prompt;
    EXPECT_EQ(DefineGobSet(prompt, w.page, w.sheet, RecordFromFields(1)), GobSetOutcome::Refused);
    EXPECT_EQ(prompt.texts(), Texts{"Material model # 4 is a COAL material model; the GOB material model # 1 cannot "
                                    "be defined there. Operation Canceled."});
    // A refusal changes neither side: the slot stays coal and the page files no record.
    EXPECT_EQ(w.sheet.table.materialType[3], 1);
    EXPECT_EQ(w.page.gob[0].gobNumber, 0);
}

TEST(GobReloading, EmptySlotsStartANewGobAndGobSlotsShowTheirRecord)
{
    ModelRecord model = CoalModel();
    model.unitSystem = 2;
    // Only the type of slot 4 is set and the counts stay as they were, yet gob 1 must be
    // recognised as a saved gob.
    model.materialType[4] = 5;
    OpenWizard w(model);
    w.page.gobWidth = 800;
    w.page.finalGobModulus = 5;
    EXPECT_EQ(ReloadGob(w.page, 1), GobReload::SavedGob);
    EXPECT_EQ(w.page.gobWidth, 800);
    // Gob 2 maps to slot 4 + 2 - 1 = 5, which is empty, so the 800 and 5 left on the page must
    // give way to start values. A width of 1 counts as not entered, as the "no width" case of the
    // modulus run shows.
    EXPECT_EQ(ReloadGob(w.page, 2), GobReload::NewGob);
    EXPECT_EQ(w.page.gobWidth, 1) << "no width entered for the new gob";
    EXPECT_EQ(w.page.finalGobModulus, 2068427187) << "the start value of the unit system";
    EXPECT_EQ(ReloadGob(w.page, 0), GobReload::Nothing) << "slot 3 holds coal";
    // Gob 49 would be slot 4 + 49 - 1 = 52; the index has to be tested before the slot is read.
    EXPECT_EQ(ReloadGob(w.page, 49), GobReload::Nothing) << "beyond the table";
}

// The page's fields for the typical panel (feet, psi) with 30 % on the gob.
GobFieldValues TypicalFields()
{
    GobFieldValues f;
    f.rockModulus = 3e6;
    f.rockPoissonsRatio = 0.25;
    f.laminationThickness = 50;
    f.verticalStressGradient = 1.1;
    f.seamDepth = 1000;
    f.seamThickness = 7;
    // Coal modulus and strength, like the gob moduli and stress below, equal the page's start
    // values in psi. A test that wants to see whether the page took a field must change it first.
    f.coalModulus = 300000;
    f.coalStrength = 900;
    f.gobWidth = 800;
    f.loadOnGob = 30;
    f.gobInitialModulus = 100;
    f.gobUpperLimitStress = 4000;
    f.gobHeightFactor = 1;
    return f;
}

// The run stores the fields on the page in stages, and each case stops it at a later one. Without
// coal or consent nothing is kept, a missing width keeps the coal values only, and a run that
// fails in the calculation keeps the gob values too.
TEST(GobModulusRunOnPage, KeepsWhatEachStepHasRead)
{
    testing::TempFolder folder;
    ModelRecord model = CoalModel();
    model.projectFolder = folder.folder();
    struct Case {
        const char* name;
        int coal;
        PromptAnswer answer;
        double gobWidth;
        double rockModulus;
        bool keepsCoal;
        bool keepsGob;
    };
    const Case cases[] = {
        {"no coal", 0, PromptAnswer::Yes, 800, 3e6, false, false},
        {"declined", 4, PromptAnswer::No, 800, 3e6, false, false},
        {"no width", 4, PromptAnswer::Yes, 1, 3e6, true, false},
        {"failed run", 4, PromptAnswer::Yes, 800, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWizard w(model);
        // Emptying the parameters of the page's own table takes the coal away after opening; the
        // model shared by the cases is left alone.
        if (c.coal == 0)
            w.page.table.materialParam = {};
        GobFieldValues f = TypicalFields();
        f.gobWidth = c.gobWidth;
        f.rockModulus = c.rockModulus;
        // 950 and 150 differ from the start values 900 and 100, so the checks below can tell a
        // stored field from an untouched one.
        f.coalStrength = 950;
        f.gobInitialModulus = 150;
        ScriptedPrompt prompt(c.answer);
        // Read before the run, since none of these cases finds a modulus and the old one must
        // survive each of them.
        const double finalBefore = w.page.finalGobModulus;
        const GobModulusRun r = RunGobModulusOnPage(prompt, w.page, f);
        EXPECT_FALSE(r.modulusFound);
        EXPECT_EQ(w.page.coalStrength, c.keepsCoal ? 950 : 900);
        EXPECT_EQ(w.page.gobInitialModulus, c.keepsGob ? 150 : 100);
        EXPECT_EQ(w.page.finalGobModulus, finalBefore);
    }
}

TEST(GobModulusRunOnPage, AFoundModulusBecomesThePagesFinalModulus)
{
    testing::TempFolder folder;
    ModelRecord model = CoalModel();
    model.projectFolder = folder.folder();
    OpenWizard w(model);
    ScriptedPrompt prompt;
    const GobModulusRun r = RunGobModulusOnPage(prompt, w.page, TypicalFields());
    // On failure the prompt's texts are printed, since they tell at which step the run gave up.
    ASSERT_TRUE(r.modulusFound) << ::testing::PrintToString(prompt.texts());
    EXPECT_EQ(w.page.finalGobModulus, r.finalGobModulus);
    // The initial gob modulus is 100 psi, and the final modulus has to lie above it.
    EXPECT_GT(w.page.finalGobModulus, 100);
    // The model holds the load as a fraction, so a run that wrote its converted value back would
    // leave 0.3 here.
    EXPECT_EQ(w.page.loadOnGob, 30) << "the load stays a percentage";
}

// A fresh user's default project folder does not exist until something is
// written there; the first report of the 2-D model creates it.
TEST(GobModulusRunOnPage, CreatesAMissingProjectFolderForItsReports)
{
    testing::TempFolder folder;
    ModelRecord model = CoalModel();
    // Two nested levels are missing, so creating just one directory would not be enough. The
    // closing slash is needed because report names are appended directly to the folder.
    model.projectFolder = folder.folder() + "MyVelnar/Quarvex Projects/";
    OpenWizard w(model);
    ScriptedPrompt prompt;
    const GobModulusRun r = RunGobModulusOnPage(prompt, w.page, TypicalFields());
    // These are EXPECT checks, so an offending text is printed and the test still goes on to check
    // the result and both reports.
    for (const std::string& text : prompt.texts())
        EXPECT_EQ(text.find("IDD1"), std::string::npos) << text;
    EXPECT_TRUE(r.modulusFound);
    EXPECT_TRUE(std::filesystem::exists(model.projectFolder + "Vel3Vel2D.out"));
    EXPECT_TRUE(std::filesystem::exists(model.projectFolder + "Vel3Vel2D.err"));
}

}  // namespace
}  // namespace quarvex

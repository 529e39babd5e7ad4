/*
 * Drives the calibration form through its three methods and checks what each one enables, clears
 * and recalculates. Tests open the form with FootPsiPanel, choose a method where needed, then edit
 * fields and start a calculation. Results are shown rounded, and both the final modulus scan and
 * OK work from the shown text, so the number formats affect the results. The later tests follow
 * the values into the model and check the unit labels.
 */
#include "WizardLogicFixture.h"

#include "core/calc/CalibrationForm.h"
#include "core/calc/CalibrationFormulas.h"
#include "core/calc/CalibrationLabels.h"
#include "core/calc/FinalGobModulus.h"
#include "core/model/NumberText.h"
#include "core/prompt/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// A panel at 1000 ft in feet and psi.
CalibrationValues FootPsiPanel()
{
    CalibrationValues v;
    v.unitSystem = 1;
    v.depth = 1000;
    v.stressGradient = 1.1;
    v.poissonsRatio = 0.25;
    v.panelWidth = 800;
    v.panelLength = 2000;
    v.hardRockPercent = 60;
    v.initialGobModulus = 500;
    v.gobStressLimit = 3000;
    v.gobHeightFactor = 1.75;
    // Recognisable numbers for the two results: a test can tell a value kept from loading from one
    // that was cleared or calculated.
    v.finalGobModulus = 12345;
    v.laminationThickness = 77;
    return v;
}

using CalibrationFormTest = WizardLogicFixture<CalibrationForm>;

TEST_F(CalibrationFormTest, OpeningComputesTheDepthResultsAndKeepsMeasuredDataOff)
{
    CalibrationValues v = FootPsiPanel();
    // The stored method is kept on opening, but the measured data group stays disabled until
    // chooseMethod is called, as the checks below show.
    v.method = 2;  // even with measured data stored
    openWith(v);
    // 1.1 psi per foot × 1000 ft. Opening calculates this, since the loaded values do not set it.
    EXPECT_EQ(text(CalibrationField::OverburdenStress), "1100");
    EXPECT_EQ(text(CalibrationField::SubsidenceFactor), "0.53");  // "%.2lg" of 0.525
    // Four significant digits turn 180.97 into 181.0, and %g drops the trailing zero.
    EXPECT_EQ(text(CalibrationField::SubsidexOffset), "181");     // "%.4lg" of 180.97
    EXPECT_EQ(text(CalibrationField::OffsetPercent), "0.66");
    EXPECT_EQ(text(CalibrationField::VelnarOffset), "119");
    EXPECT_EQ(form().method(), 2);
    EXPECT_FALSE(form().measuredDataEnabled());
    EXPECT_FALSE(form().field(CalibrationField::MeasuredDrawAngle).enabled);
    for (CalibrationField output :
         {CalibrationField::Depth, CalibrationField::OverburdenStress, CalibrationField::SubsidenceFactor,
          CalibrationField::LaminationThickness, CalibrationField::FinalGobModulus, CalibrationField::SubsidexOffset})
        EXPECT_FALSE(form().field(output).enabled);
    EXPECT_TRUE(form().field(CalibrationField::PanelWidth).enabled);
}

TEST_F(CalibrationFormTest, ChoosingAMethodSetsItsGroupsAndClearsWhatItDoesNotUse)
{
    openWith(FootPsiPanel());
    // Method 1 keeps the gob modulus and drops the offsets and the lamination thickness. Method 2
    // below does the reverse for the modulus and brings the offsets back.
    form().chooseMethod(1);
    for (CalibrationField cleared : {CalibrationField::SubsidexOffset, CalibrationField::OffsetPercent,
                                     CalibrationField::VelnarOffset, CalibrationField::LaminationThickness})
        EXPECT_EQ(text(cleared), "0");
    // The value behind the field has to be cleared too, not just its text.
    EXPECT_EQ(form().values().velnarOffset, 0);
    EXPECT_EQ(text(CalibrationField::FinalGobModulus), "12345");
    EXPECT_FALSE(form().offsetGroupEnabled());
    EXPECT_FALSE(form().measuredDataEnabled());

    form().chooseMethod(2);
    EXPECT_EQ(text(CalibrationField::SubsidexOffset), "181");
    EXPECT_EQ(text(CalibrationField::FinalGobModulus), "0");
    EXPECT_TRUE(form().offsetGroupEnabled());
    EXPECT_TRUE(form().measuredDataEnabled());
    EXPECT_TRUE(form().field(CalibrationField::MeasuredSubsidenceFactor).enabled);

    // The same percentage typed again still counts as an edit: it replaces the factor from depth
    // by the one from the panel data. The method change below relies on that difference to show
    // that the factor is reset.
    form().edit(CalibrationField::HardRockPercent, "60");
    EXPECT_EQ(text(CalibrationField::SubsidenceFactor), "0.36");
    form().chooseMethod(0);
    EXPECT_EQ(text(CalibrationField::SubsidenceFactor), "0.53");  // back to the factor from depth
    EXPECT_FALSE(form().measuredDataEnabled());
    EXPECT_TRUE(form().offsetGroupEnabled());
}

TEST_F(CalibrationFormTest, PanelAndMeasuredInputsRecomputeTheSubsidenceFactor)
{
    openWith(FootPsiPanel());
    // Retyping the loaded width is enough to switch from 0.53, the factor from depth, to the
    // factor from the panel.
    form().edit(CalibrationField::PanelWidth, "800");
    EXPECT_EQ(text(CalibrationField::SubsidenceFactor), "0.36");
    form().edit(CalibrationField::HardRockPercent, "49");
    // This is the same text as on opening, so it is the change from 0.36 that shows the
    // recalculation.
    EXPECT_EQ(text(CalibrationField::SubsidenceFactor), "0.53");
    form().edit(CalibrationField::MeasuredSubsidenceFactor, "0.5");
    // The factor follows the latest edit, here the measured one: 0.5 × √1.5 = 0.61237, shown with
    // three digits.
    EXPECT_EQ(text(CalibrationField::SubsidenceFactor), "0.612");  // "%.3lg" of 0.5 √1.5
}

TEST_F(CalibrationFormTest, LeavingAFieldOutOfItsRangeResetsIt)
{
    openWith(FootPsiPanel());
    // Method 2 enables the measured fields, two of which are in the table.
    form().chooseMethod(2);
    struct Case {
        CalibrationField field;
        const char* typed;
        const char* message;
        const char* reset;
    };
    const Case cases[] = {
        {CalibrationField::PanelWidth, "0", "The Panel Width input must be more than zero!", "1"},
        {CalibrationField::PanelLength, "-5", "The Panel Length input must be more than zero!", "1"},
        {CalibrationField::HardRockPercent, "100.5", "The Percent of Hard Rock input must be between 0 and 100!", "0"},
        {CalibrationField::MeasuredSubsidenceFactor, "1.2",
         "The Measured Subsidence Factor input must be between 0 and 1!", "0"},
        {CalibrationField::MeasuredDrawAngle, "-1", "The Measured Angle of Draw input must be between 0 and 90!", "0"},
    };
    for (const Case& c : cases) {
        prompt_.clear();
        form().edit(c.field, c.typed);
        EXPECT_FALSE(form().leave(c.field)) << c.typed;
        // Editing and leaving together give exactly one message, so a refusal is not reported
        // twice.
        EXPECT_EQ(prompt_.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(text(c.field), c.reset);
        EXPECT_EQ(form().takeFocusRequest(), c.field);
    }
    // The limits themselves are accepted.
    for (auto [field, typed] :
         {std::pair{CalibrationField::HardRockPercent, "100"}, std::pair{CalibrationField::MeasuredDrawAngle, "90"},
          std::pair{CalibrationField::MeasuredSubsidenceFactor, "1"}}) {
        form().edit(field, typed);
        EXPECT_TRUE(form().leave(field)) << typed;
    }
}

TEST_F(CalibrationFormTest, CalculateShowsTheThicknessOfTheChosenMethod)
{
    openWith(FootPsiPanel());
    form().calculateThickness();
    // The form was loaded with 77, so this text must come from the calculation.
    EXPECT_EQ(text(CalibrationField::LaminationThickness), "19.97");  // "%.4lg"
    form().chooseMethod(2);
    // Edited after the method is chosen, because the angle field is disabled before that.
    form().edit(CalibrationField::MeasuredDrawAngle, "30");
    form().calculateThickness();
    EXPECT_EQ(text(CalibrationField::LaminationThickness), "88.97");
}

TEST_F(CalibrationFormTest, FinalModulusUsesTheSubsidenceFactorAsShown)
{
    // The factor from depth, 0.525…, is shown as 0.53; the scan uses 0.53.
    openWith(FootPsiPanel());
    form().calculateFinalModulus();
    // By position: unit system, subsidence factor, first gob modulus, overburden stress, gob
    // stress limit and gob height factor. All but the rounded factor equal the form's inputs.
    const std::optional<double> fromShown = CalibratedFinalGobModulus({1, 0.53, 500, 1100, 3000, 1.75});
    ASSERT_TRUE(fromShown.has_value());
    EXPECT_EQ(form().values().finalGobModulus, *fromShown);
    EXPECT_EQ(text(CalibrationField::FinalGobModulus), FormatNumber("%.7lg", *fromShown));
    // Shows that the rounding matters: if both factors gave the same modulus, the checks above
    // could not tell which one the form used.
    EXPECT_NE(*fromShown, *CalibratedFinalGobModulus({1, SubsidenceFactorFromDepth(1000, 1), 500, 1100, 3000, 1.75}));

    // A gob stiffer than the overburden stress from the first modulus: no fit.
    form().edit(CalibrationField::InitialGobModulus, "50000");
    form().calculateFinalModulus();
    EXPECT_EQ(prompt_.texts(), std::vector<std::string>{kNoFinalGobModulusMessage});
    // A failed search clears the earlier result, so the old modulus cannot be taken for one that
    // matches the new input.
    EXPECT_EQ(text(CalibrationField::FinalGobModulus), "0");
}

TEST_F(CalibrationFormTest, OkReadsEveryFieldAndStoresIntoTheModel)
{
    openWith(FootPsiPanel());
    form().edit(CalibrationField::GobHeightFactor, "x");
    EXPECT_FALSE(form().accept());
    EXPECT_EQ(form().takeFocusRequest(), CalibrationField::GobHeightFactor);
    form().edit(CalibrationField::GobHeightFactor, "2");
    // Choosing method 1 sets the lamination thickness to 0, and OK reads that zero back. This sets
    // up the store check below.
    form().chooseMethod(1);
    ASSERT_TRUE(form().accept());
    // OK keeps the rounded 0.53 rather than the 0.525 calculated from the depth.
    EXPECT_EQ(form().values().subsidenceFactor, 0.53);  // as shown

    ModelRecord model;
    model.laminationThickness = 33;
    StoreCalibration(form().values(), model);
    EXPECT_EQ(model.calibrationMethod, 1);
    EXPECT_EQ(model.calibGobHeightFactor, 2);
    EXPECT_EQ(model.laminationThickness, 33);  // the cleared thickness is not taken

    CalibrationValues v = form().values();
    // A thickness other than zero does replace the one in the model.
    v.laminationThickness = 19.97;
    StoreCalibration(v, model);
    EXPECT_EQ(model.laminationThickness, 19.97);
    model.seamDepth[1] = 640;
    // The depth comes from seam 1 of the model, not from the 1000 ft the form was opened with.
    EXPECT_EQ(LoadCalibration(model).depth, 640);
}

TEST(CalibrationLabels, NameTheUnitsOfEachSystem)
{
    EXPECT_EQ(CalibrationLabelsFor(0).depth, "Overburden Depth (in)");
    EXPECT_EQ(CalibrationLabelsFor(1).velnarOffset, "Offset Distance in Velnar (ft)");
    EXPECT_EQ(CalibrationLabelsFor(2).finalGobModulus, "Final Modulus for Gob (Pa)");
    EXPECT_EQ(CalibrationLabelsFor(3).stressGradient, "Vertical Stress Gradient (MPa/m)");
    // The escape keeps the degree sign independent of the source file's encoding.
    EXPECT_EQ(CalibrationLabelsFor(3).drawAngle, "Measured Angle of Draw (\u00b0)");
}

}  // namespace
}  // namespace quarvex

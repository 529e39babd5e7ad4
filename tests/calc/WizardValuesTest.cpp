// The wizards' copies in and out of the model: OK on an unchanged wizard
// gives the model back as it was, apart from the wizard's own bookkeeping,
// and touches no field the wizard does not own.

#include "core/calc/AbutmentExtentValues.h"
#include "core/calc/CalibrationValues.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace quarvex {
namespace {

// Every wizard field of the model, and the seam 1 geometry and rock mass the
// wizards read, holds its own number, so a value copied from or to the wrong
// field shows.
ModelRecord DistinctWizardFields()
{
    // Starts from a default record, so whatever is not set below, abutWizardUsed included, stays
    // at its default.
    ModelRecord m;
    // Doubles count up by one from 2 in list order: seamThickness[1] gets 2, seamDepth[1] 3,
    // laminationThickness 7, abutSeamThickness 8 and abutLaminationThickness 18. A new wizard
    // field of type double has to join this list, or a mix-up involving it can go unseen.
    double next = 2;
    for (double* field : {&m.seamThickness[1],
                          &m.seamDepth[1],
                          &m.rockModulus,
                          &m.rockPoissonsRatio,
                          &m.verticalStressGradient,
                          &m.laminationThickness,
                          &m.abutSeamThickness,
                          &m.abutSeamDepth,
                          &m.abutSeamModulus,
                          &m.abutGobWidth,
                          &m.abutCoalStrength,
                          &m.abutSuggestedExtent,
                          &m.abutLoadExtent,
                          &m.abutLoadPortion,
                          &m.abutCalculatedYieldZone,
                          &m.abutYieldZoneWidth,
                          &m.abutLaminationThickness,
                          &m.abutSuggestedLoadPercent,
                          &m.abutLoadPercent,
                          &m.calibOverburdenStress,
                          &m.calibPanelWidth,
                          &m.calibPanelLength,
                          &m.calibHardRockPercent,
                          &m.calibSubsidenceFactor,
                          &m.calibLaminationThickness,
                          &m.calibInitialGobModulus,
                          &m.calibGobStressLimit,
                          &m.calibGobHeightFactor,
                          &m.calibFinalGobModulus,
                          &m.calibSubsidexOffset,
                          &m.calibOffsetPercent,
                          &m.calibVelnarOffset,
                          &m.calibMeasuredSubsidenceFactor,
                          &m.calibMeasuredDrawAngle})
        *field = next++;
    // The choices are not doubles, so the loop cannot number them. Values of 0, 2 and 3 show a
    // swap between the three, and also a copy that squeezes them into a plain 0 or 1.
    m.abutUseSuggestedExtent = 0;
    m.abutUseCalculatedYieldZone = 2;
    m.abutUseSuggestedLoad = 3;
    m.calibrationMethod = 2;
    return m;
}

// Loaded from DistinctWizardFields, each value came from a field of its own
// (the model's defaults are all below 2).
void ExpectEachFromItsOwnField(std::initializer_list<double> values)
{
    // A set drops duplicates, so two values read from one field make it smaller than the list.
    const std::set<double> distinct(values);
    EXPECT_EQ(distinct.size(), values.size());
    // The set is sorted, so its first element is the smallest value; anything below 2 was left at
    // a default instead of loaded.
    EXPECT_GE(*distinct.begin(), 2);
}

// Runs once for a wizard never used, which takes seam 1's geometry (thickness 2, depth 3), and
// once for one used before, which takes its own (8 and 9).
TEST(WizardValues, OkOnAnUnchangedAbutmentWizardKeepsTheModel)
{
    for (uint8_t used : {0, 1}) {
        // The cast makes the trace print a number, since a uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(static_cast<int>(used));
        ModelRecord model = DistinctWizardFields();
        model.abutWizardUsed = used;
        const AbutmentExtentValues v = LoadAbutmentExtent(model);
        EXPECT_EQ(v.seamThickness, used ? model.abutSeamThickness : model.seamThickness[1]);
        EXPECT_EQ(v.seamDepth, used ? model.abutSeamDepth : model.seamDepth[1]);
        EXPECT_EQ(v.trialThickness, model.laminationThickness);
        // trialThickness and laminationThickness must come from different fields, 7 from the
        // model's thickness in use and 18 from the wizard's own.
        ExpectEachFromItsOwnField({v.rockModulus, v.poissonsRatio, v.stressGradient, v.seamModulus, v.seamThickness,
                                   v.seamDepth, v.gobWidth, v.coalStrength, v.suggestedExtent, v.loadExtent,
                                   v.loadPortion, v.suggestedLoadShare, v.loadShare, v.trialThickness,
                                   v.calculatedYieldZone, v.yieldZoneWidth, v.laminationThickness});
        EXPECT_EQ(v.useSuggestedExtent, 0);
        EXPECT_EQ(v.useCalculatedYieldZone, 2);
        EXPECT_EQ(v.useSuggestedLoad, 3);

        // Storing into a copy of the loaded model keeps the fields outside the wizard at known
        // values, so a stray write to one of them can be noticed.
        ModelRecord stored = model;
        StoreAbutmentExtent(v, stored);
        ModelRecord expected = model;
        // OK marks the wizard as used even when the flag was 0 before.
        expected.abutWizardUsed = 1;
        // The wizard's thickness becomes the model's, so 7 turns into 18.
        expected.laminationThickness = model.abutLaminationThickness;
        // Matters in the first round only, where 8 and 9 become seam 1's 2 and 3; with the flag at
        // 1 these two lines change nothing.
        expected.abutSeamThickness = v.seamThickness;  // seam 1 becomes the wizard's own
        expected.abutSeamDepth = v.seamDepth;
        // Compares the whole records; a failure does not name the field that differs.
        EXPECT_TRUE(stored == expected);
    }
}

// The calibration wizard has no used flag to branch on here, so one pass is enough: its depth is
// read straight from seam 1.
TEST(WizardValues, OkOnAnUnchangedCalibrationWizardKeepsTheModel)
{
    const ModelRecord model = DistinctWizardFields();
    const CalibrationValues v = LoadCalibration(model);
    EXPECT_EQ(v.depth, model.seamDepth[1]);
    EXPECT_EQ(v.method, 2);
    // The method is left out of this list and checked on its own above, because its 2 equals the
    // first number handed out.
    ExpectEachFromItsOwnField({v.depth, v.stressGradient, v.poissonsRatio, v.overburdenStress, v.panelWidth,
                               v.panelLength, v.hardRockPercent, v.subsidenceFactor, v.laminationThickness,
                               v.initialGobModulus, v.gobStressLimit, v.gobHeightFactor, v.finalGobModulus,
                               v.subsidexOffset, v.offsetPercent, v.velnarOffset, v.measuredSubsidenceFactor,
                               v.measuredDrawAngle});

    ModelRecord stored = model;
    StoreCalibration(v, stored);
    ModelRecord expected = model;
    // The one change expected from OK: the calibrated thickness, 26, replaces the model's 7. Seam
    // 1's depth, though loaded, must stay as it was.
    expected.laminationThickness = model.calibLaminationThickness;
    EXPECT_TRUE(stored == expected);
}

}  // namespace
}  // namespace quarvex

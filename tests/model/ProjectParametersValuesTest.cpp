/*
 * Checks how the project parameters form takes its values from a model and writes them back, and
 * what happens when the unit system changes on the way. Loading copies the fields, the caller
 * edits the copy, and storing either relabels the model or converts its values, as unitChange
 * says. Storing reports the outcome, and a conversion that fails leaves the model as it was.
 */
#include "core/model/ProjectParametersValues.h"

#include "StoreExpectations.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(ProjectParametersValues, LoadCopiesTheProjectAndStoreWritesBackOnlyWhatTheFormEdits)
{
    ModelRecord model;
    model.projectTitle = "Longwall 3";
    model.seamCount = 3;
    model.materialCount = 17;
    model.stepCount = 8;
    model.unitSystem = 2;
    model.faultEnabled = 1;
    model.rockModulus = 123;

    const ProjectParametersValues loaded = LoadProjectParameters(model);
    EXPECT_EQ(loaded.projectTitle, "Longwall 3");
    EXPECT_EQ(loaded.seamCount, 3);
    EXPECT_EQ(loaded.materialCount, 17);
    EXPECT_EQ(loaded.stepCount, 8);
    EXPECT_EQ(loaded.unitSystem, 2);
    // Only the fault flag was set on the model, so the zeros around it show that the three flags
    // are not mixed up.
    EXPECT_EQ(loaded.offSeamEnabled, 0);
    EXPECT_EQ(loaded.faultEnabled, 1);
    EXPECT_EQ(loaded.lmsEnabled, 0);
    ExpectRoundTripChangesNothing(model, LoadProjectParameters, StoreProjectParameters);

    // Values are given by position: title, seams, materials, steps, unit system, then the
    // off-seam, fault and stiffness flags.
    const ProjectParametersValues edited{"North Main", 1, 52, 20, 3, 1, 0, 1};
    ExpectStoreChangesOnly(model, edited, StoreProjectParameters, [](ModelRecord& m) {
        m.projectTitle = "North Main";
        m.seamCount = 1;
        m.materialCount = 52;
        m.stepCount = 20;
        m.unitSystem = 3;
        m.offSeamEnabled = 1;
        m.faultEnabled = 0;
        m.lmsEnabled = 1;
    });
}

TEST(ProjectParametersValues, OnlyAChangedUnitSystemOnAConfirmedModelAsksWhetherToConvert)
{
    struct Case {
        bool confirmedBefore;
        int modelUnitSystem;
        int chosen;
        bool asks;
    };
    // The question needs a confirmed model, two different unit systems and a known system on both
    // sides; 7 is unknown, so it asks nothing whether it is the old or the new one.
    for (const Case c : {Case{true, 1, 3, true}, Case{true, 1, 1, false}, Case{false, 1, 3, false},
                         Case{true, 7, 3, false}, Case{true, 1, 7, false}}) {
        ProjectParametersValues values;
        values.confirmedBefore = c.confirmedBefore;
        values.modelUnitSystem = c.modelUnitSystem;
        values.unitSystem = c.chosen;
        EXPECT_EQ(AsksAboutUnitChange(values), c.asks) << c.confirmedBefore << c.modelUnitSystem << c.chosen;
    }
    EXPECT_EQ(UnitChangeQuestion(3), "Convert the model's values to metres and megapascals? Yes converts them as "
                                     "File Conversions does; No only relabels them.");
}

TEST(ProjectParametersValues, ConvertConvertsAsFileConversionsDoesRelabelKeepsTheNumbers)
{
    ModelRecord model;
    model.unitSystem = 1;
    model.projectParametersSet = 1;
    model.rockModulus = 3e6;
    model.seamDepth[1] = 1000;

    ProjectParametersValues values = LoadProjectParameters(model);
    values.unitSystem = 3;
    values.stepCount = 4;

    ModelRecord relabelled = model;
    // Convert has not been chosen yet, so only the label changes: the modulus stays 3e6 under the
    // new unit system.
    EXPECT_EQ(StoreProjectParameters(values, relabelled), UnitConversionResult::NotNeeded);
    EXPECT_EQ(relabelled.unitSystem, 3);
    EXPECT_EQ(relabelled.rockModulus, 3e6);
    EXPECT_EQ(relabelled.stepCount, 4);

    values.unitChange = UnitChange::Convert;
    ModelRecord converted = model;
    EXPECT_EQ(StoreProjectParameters(values, converted), UnitConversionResult::Converted);
    ModelRecord byFileConversions = model;
    // The comparison below means nothing unless this conversion worked, hence ASSERT.
    ASSERT_EQ(ConvertModelUnits(byFileConversions, 3), UnitConversionResult::Converted);
    byFileConversions.stepCount = 4;
    EXPECT_TRUE(converted == byFileConversions);
    // Without this, the equality above would also hold if neither path had changed any number.
    EXPECT_NE(converted.rockModulus, 3e6);

    // A value the new units cannot hold refuses the conversion, and with it
    // the whole store: the message says the model is left unchanged.
    model.rockModulus = 1e307;
    ModelRecord refused = model;
    // System 2 makes the modulus far larger, about 6900 times by the unit defaults (3e6 against
    // 2.07e10), so 1e307 goes past the largest double. unitChange is still Convert from above.
    values.unitSystem = 2;
    EXPECT_EQ(StoreProjectParameters(values, refused), UnitConversionResult::NotFinite);
    EXPECT_TRUE(refused == model);
}

}  // namespace
}  // namespace quarvex

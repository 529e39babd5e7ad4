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
    EXPECT_EQ(loaded.offSeamEnabled, 0);
    EXPECT_EQ(loaded.faultEnabled, 1);
    EXPECT_EQ(loaded.lmsEnabled, 0);
    ExpectRoundTripChangesNothing(model, LoadProjectParameters, StoreProjectParameters);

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

}  // namespace
}  // namespace quarvex

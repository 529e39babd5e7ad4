#include "core/model/ProjectParametersValues.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(ProjectParametersValues, LoadCopiesTheProjectAndStoreWritesBackOnlyWhatTheFormEdits)
{
    ModelRecord model;
    model.projectTitle = "Panel 7";
    model.seamCount = 2;
    model.materialCount = 30;
    model.stepCount = 5;
    model.unitSystem = 2;
    model.offSeamEnabled = 1;
    model.lmsEnabled = 1;
    model.rockModulus = 123;

    ProjectParametersValues values = LoadProjectParameters(model);
    EXPECT_EQ(values.projectTitle, "Panel 7");
    EXPECT_EQ(values.seamCount, 2);
    EXPECT_EQ(values.materialCount, 30);
    EXPECT_EQ(values.stepCount, 5);
    EXPECT_EQ(values.unitSystem, 2);
    EXPECT_EQ(values.offSeamEnabled, 1);
    EXPECT_EQ(values.faultEnabled, 0);
    EXPECT_EQ(values.lmsEnabled, 1);

    ModelRecord unchanged = model;
    StoreProjectParameters(values, unchanged);
    EXPECT_TRUE(unchanged == model) << "a round trip changes nothing";

    values = {"North Main", 3, 12, 20, 1, 0, 1, 0};
    ModelRecord after = model;
    StoreProjectParameters(values, after);
    ModelRecord expected = model;
    expected.projectTitle = "North Main";
    expected.seamCount = 3;
    expected.materialCount = 12;
    expected.stepCount = 20;
    expected.unitSystem = 1;
    expected.offSeamEnabled = 0;
    expected.faultEnabled = 1;
    expected.lmsEnabled = 0;
    EXPECT_TRUE(after == expected);
}

}  // namespace
}  // namespace quarvex

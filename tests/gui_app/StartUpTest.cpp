#include "AppHarness.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::AppHarness;

TEST(StartUp, TheDisclaimerIsShownOnlyWhenTheSettingReadsOne)
{
    for (const char* setting : {"", "0", "yes", " 1"}) {
        AppHarness harness({}, [setting](AppServices& s) { s.settings.setValue("Setting", "Disclaimer", setting); });
        EXPECT_TRUE(harness.started) << setting;
        EXPECT_TRUE(harness.prompt.records().empty()) << setting;
    }

    AppHarness accepted({}, [](AppServices& s) {
        s.settings.setValue("Setting", "Disclaimer", "1");
        static_cast<ScriptedPrompt&>(s.prompt).script({PromptAnswer::Ok});
    });
    EXPECT_TRUE(accepted.started);
    ASSERT_EQ(accepted.prompt.records().size(), 1u);
    EXPECT_EQ(accepted.prompt.records()[0].text, kDisclaimerText);
    EXPECT_EQ(accepted.prompt.records()[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(accepted.prompt.records()[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(accepted.frame().isVisible());
}

TEST(StartUp, RefusingTheDisclaimerEndsTheProgram)
{
    AppHarness refused({}, [](AppServices& s) {
        s.settings.setValue("Setting", "Disclaimer", "1");
        static_cast<ScriptedPrompt&>(s.prompt).script({PromptAnswer::Cancel});
    });
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused.prompt.texts().back(), "The application will end");
}

TEST(StartUp, AMissingBackgroundPictureIsReportedAndTheProgramGoesOn)
{
    AppHarness harness({}, [](AppServices& s) { s.backgroundPicture = QStringLiteral(":/images/none.png"); });
    EXPECT_TRUE(harness.started);
    ASSERT_EQ(harness.prompt.records().size(), 1u);
    EXPECT_EQ(harness.prompt.records()[0].text, "Error");
    EXPECT_EQ(harness.prompt.records()[0].caption, "Bitmap could not be loaded !!!");
    EXPECT_TRUE(harness.frame().isVisible());
}

TEST(StartUp, ANewModelIsUntitledInUnitSystemZero)
{
    AppHarness harness;
    EXPECT_EQ(harness.frame().windowTitle(), "UNTITLED - Quarvex4.0");
    EXPECT_EQ(harness.model().unitSystem, 0);
    EXPECT_EQ(harness.model().laminationThickness, 600);
    EXPECT_EQ(harness.model().hasFile, 0);
    EXPECT_FALSE(harness.document().isModified());
}

}  // namespace
}  // namespace quarvex

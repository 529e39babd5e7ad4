/*
 * Starts the application under different settings and checks what the user is told and whether the
 * program runs. Each AppDriver performs a whole start in its constructor; the callback passed to
 * it changes the services beforehand, which is the only point where a setting or a scripted answer
 * can still affect the start. The tests then read the started flag, the recorded prompts and the
 * state of the new document.
 */
#include "support/AppDriver.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using testing::AppDriver;

TEST(StartUp, TheDisclaimerIsShownOnlyWhenTheSettingReadsOne)
{
    // The text must be exactly "1": an empty value, another word or even a leading space leaves
    // the disclaimer off.
    for (const char* setting : {"", "0", "yes", " 1"}) {
        AppDriver driver({}, [setting](AppServices& s) { s.settings.setValue("Setting", "Disclaimer", setting); });
        EXPECT_TRUE(driver.started) << setting;
        EXPECT_TRUE(driver.prompt.records().empty()) << setting;
    }

    AppDriver accepted({}, [](AppServices& s) {
        s.settings.setValue("Setting", "Disclaimer", "1");
        // The services expose the prompt by a more general type, hence the cast. The answer is
        // queued here because the question comes up during construction.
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
    AppDriver refused({}, [](AppServices& s) {
        s.settings.setValue("Setting", "Disclaimer", "1");
        static_cast<ScriptedPrompt&>(s.prompt).script({PromptAnswer::Cancel});
    });
    EXPECT_FALSE(refused.started);
    // Only the last text is compared, as the disclaimer itself was prompted before it.
    EXPECT_EQ(refused.prompt.texts().back(), "The application will end");
}

TEST(StartUp, AMissingBackgroundPictureIsReportedAndTheProgramGoesOn)
{
    AppDriver driver({}, [](AppServices& s) { s.backgroundPicture = QStringLiteral(":/images/none.png"); });
    EXPECT_TRUE(driver.started);
    ASSERT_EQ(driver.prompt.records().size(), 1u);
    EXPECT_EQ(driver.prompt.records()[0].text, "Error");
    EXPECT_EQ(driver.prompt.records()[0].caption, "Bitmap could not be loaded !!!");
    EXPECT_TRUE(driver.frame().isVisible());
}

TEST(StartUp, ANewModelIsUntitledInUnitSystemZero)
{
    AppDriver driver;
    EXPECT_EQ(driver.frame().windowTitle(), "UNTITLED - Quarvex4.0");
    EXPECT_EQ(driver.model().unitSystem, 0);
    EXPECT_EQ(driver.model().laminationThickness, 600);
    EXPECT_EQ(driver.model().hasFile, 0);
    EXPECT_FALSE(driver.document().isModified());
}

}  // namespace
}  // namespace quarvex

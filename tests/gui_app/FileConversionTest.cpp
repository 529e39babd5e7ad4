#include "AppHarness.h"
#include "support/TempFolder.h"

#include "gui/app/UnitConversionDialog.h"
#include "gui/app/CommandIds.h"
#include "core/io/UnitConversion.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace quarvex {
namespace {

using testing::AppHarness;
using testing::TempFolder;

QPushButton* ButtonTexted(QWidget& form, const QString& text)
{
    for (auto* button : form.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// A radio button takes clicks on its indicator and text only.
void ClickRadio(QRadioButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

TEST(FileUnitsConvForm, NamesTheCurrentSystemAndStartsOnIt)
{
    const char* names[] = {" Inches and pounds per sq.inch [in, psi]", " Feet and pounds per sq.inch [in, psi]",
                           "Meters and pascal [m, Pa]", "Meters and megapascals [m, MPa]"};
    ScriptedPrompt prompt;
    for (int system = 0; system < 4; ++system) {
        UnitConversionDialog form(prompt);
        form.setCurrentUnitSystem(system);
        EXPECT_EQ(form.windowTitle(), "File Units Conversion");
        EXPECT_EQ(form.currentUnitsText()->text(), names[system]);
        EXPECT_TRUE(form.targetButton(system)->isChecked());
        EXPECT_EQ(form.targetUnitSystem(), system);
        EXPECT_TRUE(form.keepButton()->isChecked());
        EXPECT_EQ(form.keepOldFile(), 1);
    }
}

TEST(FileUnitsConvForm, OkWithTheCurrentSystemSaysNoConversionIsNeeded)
{
    ScriptedPrompt prompt;
    UnitConversionDialog form(prompt);
    form.setCurrentUnitSystem(2);
    form.open();
    QTest::mouseClick(ButtonTexted(form, "OK"), Qt::LeftButton);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"No conversion needed!"});
    EXPECT_EQ(form.result(), kFormOk);

    UnitConversionDialog other(prompt);
    other.setCurrentUnitSystem(2);
    other.open();
    ClickRadio(other.targetButton(3));
    ClickRadio(other.overwriteButton());
    QTest::keyClick(&other, Qt::Key_Return);
    EXPECT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(other.result(), kFormOk);
    EXPECT_EQ(other.targetUnitSystem(), 3);
    EXPECT_EQ(other.keepOldFile(), 0);
}

class FileConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.model().materialType[0] = 1;
        harness.model().materialParam[0] = {300000, 0.25, 0, 0, 0};
        path = folder.file("inches.inp");
        harness.dialogs.script({path});
        ASSERT_TRUE(harness.commands().fileSaveAs());
        harness.prompt.clear();
    }

    // Plays the form: chooses the target system and the saving option.
    void choose(int target, bool keepOriginal, int result = kFormOk)
    {
        harness.formScript = [=](QDialog& dialog) {
            auto& form = dynamic_cast<UnitConversionDialog&>(dialog);
            form.open();
            ClickRadio(form.targetButton(target));
            ClickRadio(keepOriginal ? form.keepButton() : form.overwriteButton());
            form.done(result);
            return result;
        };
    }

    TempFolder folder;
    AppHarness harness;
    std::string path;
};

TEST_F(FileConversionTest, KeepingTheOriginalConvertsAndSavesAsANewFile)
{
    choose(1, true);
    const std::string converted = folder.file("feet.inp");
    harness.dialogs.script({converted});
    ASSERT_TRUE(harness.frame().runCommand(command::kFileConversions));

    const ModelRecord& model = harness.model();
    EXPECT_EQ(model.unitSystem, 1);
    EXPECT_NEAR(model.elementWidth, 10.0 / 12.0, 1e-12);
    EXPECT_NEAR(model.laminationThickness, 50, 1e-9);
    EXPECT_NEAR(model.verticalStressGradient, 1.125, 1e-12);
    EXPECT_EQ(model.convergenceLevel, 1e-5);
    EXPECT_EQ(harness.dialogs.requests.back().proposed, path) << "Save As proposes the current file";
    EXPECT_TRUE(std::filesystem::exists(converted));
    EXPECT_EQ(model.inputFilePath, converted);
    EXPECT_FALSE(harness.document().isModified());
}

TEST_F(FileConversionTest, OverwritingSavesOverTheCurrentFileWithoutADialog)
{
    choose(2, false);
    const std::size_t dialogs = harness.dialogs.requests.size();
    std::filesystem::remove(path);
    harness.commands().fileConversions();
    EXPECT_EQ(harness.dialogs.requests.size(), dialogs);
    EXPECT_EQ(harness.model().unitSystem, 2);
    EXPECT_NEAR(harness.model().verticalStressGradient, 0.09375 * 39.37007874015748 * 6894.757293, 1e-6);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(harness.model().inputFilePath, path);
}

TEST_F(FileConversionTest, NothingIsConvertedForTheSameSystemOrCancel)
{
    const double width = harness.model().elementWidth;
    choose(0, true);
    harness.commands().fileConversions();
    choose(3, true, kFormCancel);
    harness.commands().fileConversions();
    EXPECT_EQ(harness.model().unitSystem, 0);
    EXPECT_EQ(harness.model().elementWidth, width);
    EXPECT_EQ(harness.dialogs.requests.size(), 1u) << "only the Save As of SetUp";
}

TEST_F(FileConversionTest, ACancelledSaveKeepsTheConvertedModelAsAnUnsavedChange)
{
    choose(3, true);
    harness.commands().fileConversions();  // the Save As dialog is cancelled
    EXPECT_EQ(harness.model().unitSystem, 3);
    EXPECT_NEAR(harness.model().rockModulus, 3000000 * 0.006894759086775369, 1e-6);
    EXPECT_EQ(harness.model().inputFilePath, path);
    EXPECT_TRUE(harness.document().isModified());
}

TEST_F(FileConversionTest, AResultTheFileCannotHoldIsRefusedAndNothingChanges)
{
    // 1e305 psi is about 6.9e308 Pa, beyond any double.
    harness.model().rockModulus = 1e305;
    const ModelRecord before = harness.model();
    const bool modified = harness.document().isModified();
    choose(2, true);
    harness.commands().fileConversions();
    EXPECT_EQ(harness.prompt.texts(), std::vector<std::string>{kConversionNotFinite});
    EXPECT_TRUE(harness.model() == before);
    EXPECT_EQ(harness.document().isModified(), modified);
    EXPECT_EQ(harness.dialogs.requests.size(), 1u) << "no save after the refusal";
}

}  // namespace
}  // namespace quarvex

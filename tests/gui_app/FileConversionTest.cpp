/*
 * Checks the conversion of an open model file to another unit system, first in the dialog alone
 * and then through the whole application. The dialog tests read the form's widgets, messages and
 * result. The FileConversionTest cases start from a model in system 0 that has been saved once;
 * choose() stores the answers for the form, and the command then converts the model and saves it.
 * Saving goes either over the current path or through a Save As dialog answered from
 * driver.dialogs, so both kinds of answer must be set before the command runs.
 */
#include "support/AppDriver.h"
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

using namespace testing;

TEST(FileUnitsConvForm, NamesTheCurrentSystemAndStartsOnIt)
{
    // The index is the unit system number. The leading blanks of the first two names are part of
    // the expected text.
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
    Click(form, "OK");
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"No conversion needed!"});
    EXPECT_EQ(form.result(), kFormOk);

    // This form shares the prompt with the first one, so a count still at 1 shows that going from
    // system 2 to 3 adds no message.
    UnitConversionDialog other(prompt);
    other.setCurrentUnitSystem(2);
    other.open();
    Tick(other.targetButton(3));
    Tick(other.overwriteButton());
    QTest::keyClick(&other, Qt::Key_Return);
    EXPECT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(other.result(), kFormOk);
    EXPECT_EQ(other.targetUnitSystem(), 3);
    EXPECT_EQ(other.keepOldFile(), 0);
}

class FileConversionTest : public ::testing::Test {
protected:
    // The save gives the model a path and makes the first entry in dialogs.requests, which later
    // tests count from. Clearing the prompt keeps messages of this step out of their comparisons.
    void SetUp() override
    {
        driver.model().materialType[0] = 1;
        driver.model().materialParam[0] = {300000, 0.25, 0, 0, 0};
        path = folder.file("inches.inp");
        driver.dialogs.script({path});
        ASSERT_TRUE(driver.commands().fileSaveAs());
        driver.prompt.clear();
    }

    // Plays the form: chooses the target system and the saving option.
    void choose(int target, bool keepOriginal, int result = kFormOk)
    {
        // Captures by value because the script runs after choose() has returned. done() ends the
        // form directly instead of pressing OK.
        driver.formScript = [=](QDialog& dialog) {
            auto& form = dynamic_cast<UnitConversionDialog&>(dialog);
            form.open();
            Tick(form.targetButton(target));
            Tick(keepOriginal ? form.keepButton() : form.overwriteButton());
            form.done(result);
            return result;
        };
    }

    TempFolder folder;
    AppDriver driver;
    std::string path;
};

TEST_F(FileConversionTest, KeepingTheOriginalConvertsAndSavesAsANewFile)
{
    choose(1, true);
    const std::string converted = folder.file("feet.inp");
    driver.dialogs.script({converted});
    ASSERT_TRUE(driver.frame().runCommand(command::kFileConversions));

    const ModelRecord& model = driver.model();
    EXPECT_EQ(model.unitSystem, 1);
    // Lengths divide by 12 (10 in becomes 0.8333 ft), while a stress per length multiplies by 12
    // (0.09375 psi/in becomes 1.125 psi/ft). The convergence level must come through unchanged.
    EXPECT_NEAR(model.elementWidth, 10.0 / 12.0, 1e-12);
    EXPECT_NEAR(model.laminationThickness, 50, 1e-9);
    EXPECT_NEAR(model.verticalStressGradient, 1.125, 1e-12);
    EXPECT_EQ(model.convergenceLevel, 1e-5);
    EXPECT_EQ(driver.dialogs.requests.back().proposed, path) << "Save As proposes the current file";
    EXPECT_TRUE(std::filesystem::exists(converted));
    EXPECT_EQ(model.inputFilePath, converted);
    EXPECT_FALSE(driver.document().isModified());
}

TEST_F(FileConversionTest, OverwritingSavesOverTheCurrentFileWithoutADialog)
{
    choose(2, false);
    const std::size_t dialogs = driver.dialogs.requests.size();
    // SetUp already wrote this file. With it removed, finding it again proves that the command
    // saved.
    std::filesystem::remove(path);
    driver.commands().fileConversions();
    EXPECT_EQ(driver.dialogs.requests.size(), dialogs);
    EXPECT_EQ(driver.model().unitSystem, 2);
    // Psi per inch becomes Pa per metre in two factors, inches per metre and Pa per psi: 0.09375
    // gives about 25448.
    EXPECT_NEAR(driver.model().verticalStressGradient, 0.09375 * 39.37007874015748 * 6894.757293, 1e-6);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(driver.model().inputFilePath, path);
}

TEST_F(FileConversionTest, NothingIsConvertedForTheSameSystemOrCancel)
{
    const double width = driver.model().elementWidth;
    // Two ways to get no conversion: the target equals the current system 0 although the form ends
    // with OK, or a different target is chosen but the form is cancelled.
    choose(0, true);
    driver.commands().fileConversions();
    choose(3, true, kFormCancel);
    driver.commands().fileConversions();
    EXPECT_EQ(driver.model().unitSystem, 0);
    EXPECT_EQ(driver.model().elementWidth, width);
    EXPECT_EQ(driver.dialogs.requests.size(), 1u) << "only the Save As of SetUp";
}

TEST_F(FileConversionTest, ACancelledSaveKeepsTheConvertedModelAsAnUnsavedChange)
{
    choose(3, true);
    driver.commands().fileConversions();  // the Save As dialog is cancelled
    EXPECT_EQ(driver.model().unitSystem, 3);
    // 3000000 psi becomes about 20684.28 MPa. The conversion is not rolled back when the save is
    // cancelled, and the path still names the old file, so the modified flag is what tells that
    // model and file now differ.
    EXPECT_NEAR(driver.model().rockModulus, 3000000 * 0.006894759086775369, 1e-6);
    EXPECT_EQ(driver.model().inputFilePath, path);
    EXPECT_TRUE(driver.document().isModified());
}

TEST_F(FileConversionTest, AResultTheFileCannotHoldIsRefusedAndNothingChanges)
{
    // 1e305 psi is about 6.9e308 Pa, beyond any double.
    driver.model().rockModulus = 1e305;
    // Copied after the huge modulus is written, so the comparison covers only what the command
    // does.
    const ModelRecord before = driver.model();
    const bool modified = driver.document().isModified();
    choose(2, true);
    driver.commands().fileConversions();
    EXPECT_EQ(driver.prompt.texts(), std::vector<std::string>{kConversionNotFinite});
    EXPECT_TRUE(driver.model() == before);
    EXPECT_EQ(driver.document().isModified(), modified);
    EXPECT_EQ(driver.dialogs.requests.size(), 1u) << "no save after the refusal";
}

}  // namespace
}  // namespace quarvex

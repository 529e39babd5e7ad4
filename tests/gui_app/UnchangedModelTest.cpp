// The modified flag means "the model differs from its file": confirming a
// form through the program's own forms without editing leaves it clear, so
// Exit does not ask about changes that were never made.

#include "support/AppDriver.h"
#include "support/TempFolder.h"

#include "gui/app/CommandIds.h"
#include "gui/app/FormResults.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using namespace command;
using namespace testing;

// Shows the real form and presses its OK button, as the user does.
int PressOk(QDialog& form)
{
    form.show();
    WaitForEvents();
    Press(ShownButton(form, "OK"));
    WaitForEvents();
    return form.result();
}

class UnchangedModelTest : public ::testing::TestWithParam<bool> {
protected:
    // A saved model with every optional form switched on, read back as Open
    // does; or the full sample file (two seams, a 10 by 10 grid, every
    // material type).
    void SetUp() override
    {
        if (GetParam()) {
            path = folder.file("full_v4.inp");
            testing::WriteWholeFile(path, testing::ReadWholeFile(QUARVEX_FIXTURES_DIR "/io/full_v4.inp"));
            openPath();
            return;
        }
        ModelRecord& model = driver.model();
        model.materialType[0] = 1;
        model.materialParam[0] = {300000, 0.25, 0, 0, 0};
        model.seamThickness[1] = 6;
        model.seamDepth[1] = 500;
        model.laminationThickness = 50;
        model.convergenceLevel = 0.001;
        model.offSeamEnabled = 1;
        model.faultEnabled = 1;
        model.lmsEnabled = 1;
        path = folder.file("unchanged.inp");
        driver.dialogs.script({path});
        ASSERT_TRUE(driver.commands().fileSaveAs());
        driver.model().hasFile = 0;  // read over without the question
        openPath();
    }
    void openPath()
    {
        driver.dialogs.script({path});
        driver.commands().fileOpen();
        ASSERT_EQ(driver.prompt.texts().back(), "The Input File was Successfully Read");
        ASSERT_FALSE(driver.document().isModified());
    }

    TempFolder folder;
    std::string path;
    AppDriver driver;  // the program's own forms
};

TEST_P(UnchangedModelTest, OkWithoutEditingLeavesTheModelUnmodified)
{
    int result = 0;
    driver.formScript = [&result](QDialog& form) { return result = PressOk(form); };
    for (int command : {kProjectParameters, kSeamGeometry, kRockMass, kProgramControls, kOffSeamPlane, kFaultPlane,
                        kLocalMineStiffness, kMaterialEditor}) {
        driver.prompt.clear();
        result = 0;
        driver.commands().runForm(command);
        EXPECT_EQ(result, kFormOk) << command << " refused its own values: "
                                   << (driver.prompt.texts().empty() ? "" : driver.prompt.texts().front());
        EXPECT_FALSE(driver.document().isModified()) << command;
    }

    // An edit still counts.
    driver.formScript = [&result](QDialog& form) {
        Field(form, "projectTitle")->setText("EDITED");
        return result = PressOk(form);
    };
    driver.commands().runForm(kProjectParameters);
    ASSERT_EQ(result, kFormOk);
    EXPECT_EQ(driver.model().projectTitle, "EDITED");
    EXPECT_TRUE(driver.document().isModified());
}

INSTANTIATE_TEST_SUITE_P(SavedOrSample, UnchangedModelTest, ::testing::Bool());

}  // namespace
}  // namespace quarvex

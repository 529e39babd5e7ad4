// The modified flag means "the model differs from its file": confirming a
// form through the program's own forms without editing leaves it clear, so
// Exit does not ask about changes that were never made.

#include "AppHarness.h"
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
using testing::AppHarness;
using testing::TempFolder;

// Shows the real form and presses its OK button, as the user does.
int PressOk(QDialog& form)
{
    form.show();
    QApplication::processEvents();
    for (auto* button : form.findChildren<QAbstractButton*>()) {
        if (button->text() == "OK" && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
    }
    QApplication::processEvents();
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
        ModelRecord& model = harness.model();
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
        harness.dialogs.script({path});
        ASSERT_TRUE(harness.commands().fileSaveAs());
        harness.model().hasFile = 0;  // read over without the question
        openPath();
    }
    void openPath()
    {
        harness.dialogs.script({path});
        harness.commands().fileOpen();
        ASSERT_EQ(harness.prompt.texts().back(), "The Input File was Successfully Read");
        ASSERT_FALSE(harness.document().isModified());
    }

    TempFolder folder;
    std::string path;
    AppHarness harness;  // the program's own forms
};

TEST_P(UnchangedModelTest, OkWithoutEditingLeavesTheModelUnmodified)
{
    int result = 0;
    harness.formScript = [&result](QDialog& form) { return result = PressOk(form); };
    for (int command : {kProjectParameters, kSeamGeometry, kRockMass, kProgramControls, kOffSeamPlane, kFaultPlane,
                        kLocalMineStiffness, kMaterialEditor}) {
        harness.prompt.clear();
        result = 0;
        harness.commands().runForm(command);
        EXPECT_EQ(result, kFormOk) << command << " refused its own values: "
                                   << (harness.prompt.texts().empty() ? "" : harness.prompt.texts().front());
        EXPECT_FALSE(harness.document().isModified()) << command;
    }

    // An edit still counts.
    harness.formScript = [&result](QDialog& form) {
        auto* title = form.findChild<QLineEdit*>("projectTitle");
        if (title)
            title->setText("EDITED");
        return result = PressOk(form);
    };
    harness.commands().runForm(kProjectParameters);
    ASSERT_EQ(result, kFormOk);
    EXPECT_EQ(harness.model().projectTitle, "EDITED");
    EXPECT_TRUE(harness.document().isModified());
}

INSTANTIATE_TEST_SUITE_P(SavedOrSample, UnchangedModelTest, ::testing::Bool());

}  // namespace
}  // namespace quarvex

// Check Model from the main window: the findings of a faulty file in the
// dialog, and Go To opening the seam geometry form on the seam's depth and
// the grid editor on the cell.
#include "support/AppDriver.h"
#include "support/TempFolder.h"

#include "core/grid/GridEditorSession.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormResults.h"
#include "gui/app/ModelCheckDialog.h"
#include "gui/forms/SeamGeometryForm.h"
#include "gui/grid/CodeGridView.h"
#include "gui/grid/GridEditorWindow.h"
#include "gui/materials/MaterialEditorDialog.h"
#include "gui/materials/MaterialWizard.h"
#include "gui/materials/StrainHardeningGobPage.h"
#include "gui/materials/StrainSofteningCoalPage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvex {
namespace {

using namespace testing;

// Shows the window and lets queued events run, because a form moves to the finding's record and
// field only after it is on the screen. The ASSERT leaves just this helper; the calling inspection
// carries on after a failure.
void ShowAndSettle(QDialog& window)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
}

// A test opens a fixture file, spoils the model further if it needs to, and calls goTo, which
// leaves the dialog's rows in lines, its heading in summary and the class names of the windows in
// windows.
class ModelCheckCommandTest : public ::testing::Test {
protected:
    void open(const char* fixture)
    {
        // The program works on a copy in the temporary folder, so the fixture itself cannot be
        // changed. copy_file fails if the target exists, so a test can open a given fixture only
        // once.
        const std::string path = folder.file(fixture);
        std::filesystem::copy_file(std::string(QUARVEX_FIXTURES_DIR) + "/lint/" + fixture, path);
        // The answer for the file dialog must be queued before fileOpen asks for it.
        driver.dialogs.script({path});
        driver.commands().fileOpen();
        ASSERT_EQ(driver.model().hasFile, 1);
        // Drops any messages from opening the file, so that later checks of the prompt see only
        // those of Check Model.
        driver.prompt.clear();
    }

    // Runs Check Model and goes to the finding on the given line; then
    // hands the window that opens to inspect, and closes it with result.
    void goTo(int line, std::function<void(QDialog&)> inspect, int result)
    {
        // Lets a test call goTo repeatedly and find only the windows of the latest run.
        windows.clear();
        // The script is called for each dialog in turn, first the list of findings and then the
        // window it leads to, and the type of the dialog decides which part applies. It stays
        // installed after goTo returns, which is why line, inspect and result are captured by
        // value.
        driver.formScript = [=, this](QDialog& window) {
            windows.push_back(window.metaObject()->className());
            if (auto* check = dynamic_cast<ModelCheckDialog*>(&window)) {
                summary = check->findChild<QLabel*>("summary")->text().toStdString();
                lines.clear();
                for (int i = 0; i < check->list().topLevelItemCount(); ++i) {
                    const QTreeWidgetItem* item = check->list().topLevelItem(i);
                    // Joins the three columns to "severity | message | place", the form in which
                    // the tests compare the rows.
                    lines.push_back((item->text(0) + " | " + item->text(1) + " | " + item->text(2)).toStdString());
                }
                // line is the row in the list, counted from 0. goTo leaves its outcome in the
                // dialog's result, and handing that back is what makes the command open the
                // finding's window.
                check->goTo(line);
                return check->result();
            }
            inspect(window);
            return result;
        };
        ASSERT_TRUE(driver.frame().runCommand(command::kCheckModel));
    }

    // Declared before driver and so destroyed after it: the opened file stays in place until the
    // application is gone.
    TempFolder folder;
    AppDriver driver;
    std::vector<std::string> windows, lines;
    std::string summary;
};

TEST_F(ModelCheckCommandTest, FindingsOpenTheirFormOnTheFieldAndTheGridEditorOnTheCell)
{
    open("faulty.inp");
    goTo(
        0,
        [](QDialog& window) {
            // The form shows seam 1 as it opens; the finding's seam and
            // field follow once it is on the screen.
            auto* form = dynamic_cast<SeamGeometryForm*>(&window);
            // An ASSERT in a lambda returns from the lambda only, so goTo still closes the window
            // with the given result.
            ASSERT_NE(form, nullptr);
            ShowAndSettle(*form);
            EXPECT_EQ(form->findChild<QLineEdit*>("currentSeam")->text(), "2");
            // Both the seam and the focused field come from the finding: row 0 concerns seam 2,
            // and its depth is the field to correct.
            EXPECT_EQ(QApplication::focusWidget(), form->findChild<QLineEdit*>("seamDepth"));
            EXPECT_EQ(form->findChild<QLineEdit*>("seamDepth")->text().trimmed(), "503");
            form->hide();
        },
        kFormCancel);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Error | Seam 2 overlaps seam 1 by its thickness | Seam Geometry, seam 2");
    // Cells with the same fault are gathered in one row that gives their number and the first of
    // them, which is the cell Go To selects.
    EXPECT_EQ(lines[2], "Error | Gob in step 1 is coal again in step 2, in 2 cells of step 2, seam 1, the first at "
                        "column 3, row 10 | Grid: step 2, seam 1, column 3, row 10");
    EXPECT_EQ(lines[5], "Warning | Material set 2 shares materials with set 1 | Create using Material Wizard, set 2");
    // The names are qualified by the namespace and stand in the order of opening, so this also
    // proves that no further window appeared.
    EXPECT_EQ(windows, (std::vector<std::string>{"quarvex::ModelCheckDialog", "quarvex::SeamGeometryForm"}));

    // Runs the check again on the same open model, this time for the gob finding in row 2.
    goTo(
        2,
        [](QDialog& window) {
            auto* editor = dynamic_cast<GridEditorWindow*>(&window);
            ASSERT_NE(editor, nullptr);
            ShowAndSettle(*editor);
            EXPECT_EQ(editor->session().currentStep(), 2);
            EXPECT_EQ(editor->session().currentSeam(), 1);
            // The selection is the single cell at grid row 1, column 3, each given twice as start
            // and end.
            EXPECT_EQ(editor->grid().selection(), (GridRect{1, 1, 3, 3})) << "model row 10 is the top grid row";
            editor->hide();
        },
        kGridEditorClosed);
    EXPECT_EQ(windows.back(), "quarvex::GridEditorWindow");
    EXPECT_TRUE(driver.prompt.texts().empty());
}

TEST_F(ModelCheckCommandTest, AnUndefinedMaterialOpensTheMaterialEditorOnIt)
{
    open("clean.inp");
    driver.model().materialCount = 7;  // a seventh slot without a type
    goTo(
        0,
        [](QDialog& window) {
            auto* editor = dynamic_cast<MaterialEditorDialog*>(&window);
            ASSERT_NE(editor, nullptr);
            ShowAndSettle(*editor);
            EXPECT_EQ(editor->currentMaterial(), 7);
            // The slot lacks a type, so the focus goes to a type button and not to a parameter
            // field.
            EXPECT_EQ(QApplication::focusWidget(), editor->typeRadio(1));
            editor->hide();
        },
        kFormCancel);
    // Comparing the whole list also shows that the fixture has no findings of its own.
    EXPECT_EQ(lines, std::vector<std::string>{
                         "Error | Material 7 is counted in the model but not defined | Edit In-Seam Materials Models, "
                         "material 7"});
}

// A parameter out of its type's range opens the editor on the material
// with the parameter's field focused; the summary counts in whole words.
TEST_F(ModelCheckCommandTest, AMaterialParameterFindingOpensTheEditorOnItsField)
{
    open("clean.inp");
    // The arrays count from 0 and the editor from 1, so index 5 is material 6. The parameter index
    // 1 is the same number that field(1) takes below.
    driver.model().materialParam[5][1] = 50;  // the gob's final modulus, below its initial 100
    goTo(
        0,
        [](QDialog& window) {
            auto* editor = dynamic_cast<MaterialEditorDialog*>(&window);
            ASSERT_NE(editor, nullptr);
            ShowAndSettle(*editor);
            EXPECT_EQ(editor->currentMaterial(), 6);
            EXPECT_EQ(QApplication::focusWidget(), editor->field(1));
            editor->hide();
        },
        kFormCancel);
    EXPECT_EQ(lines,
              std::vector<std::string>{"Error | Material 6: Final Modulus should be greater than Initial Modulus "
                                       "| Edit In-Seam Materials Models, material 6"});
    // A result of 0 means that the summary starts with this text; whatever follows it is left
    // open.
    EXPECT_EQ(summary.find("1 error (the solver cannot run the model), 0 warnings (very likely a mistake)."), 0u)
        << summary;
}

TEST_F(ModelCheckCommandTest, ASetFindingOpensTheMaterialWizardOnTheSetsPage)
{
    open("faulty.inp");
    // Set 2 made on the strain-softening page: its first zone material
    // softens.
    ModelRecord& model = driver.model();
    // Set 2 is at index 1, and the value found there is used directly as an index into
    // materialType.
    const auto firstOfSet2 = static_cast<std::size_t>(model.materialSetFirst[1]);
    ASSERT_GT(firstOfSet2, 0u);
    model.materialType[firstOfSet2] = 2;
    goTo(
        5,
        [](QDialog& window) {
            auto* wizard = dynamic_cast<MaterialWizard*>(&window);
            ASSERT_NE(wizard, nullptr);
            ShowAndSettle(*wizard);
            // The page follows from the type of the set's first material, which was set to 2
            // above.
            EXPECT_EQ(wizard->tabs()->currentWidget(), &wizard->strainSofteningPage());
            QLineEdit* set = wizard->strainSofteningPage().setField();
            EXPECT_EQ(set->text(), "2");
            EXPECT_EQ(QApplication::focusWidget(), set);
            wizard->hide();
        },
        kFormCancel);
    // Still six findings: the changed material type has added none and removed none, so row 5 is
    // the same one as before.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], "Warning | Material set 2 shares materials with set 1 | Create using Material Wizard, set 2");
}

TEST_F(ModelCheckCommandTest, AGobRecordFindingOpensTheMaterialWizardOnTheGob)
{
    open("clean.inp");
    // Gob record 1 names gob 2.
    driver.model().gobCount = 1;
    // Makes the record disagree with its position, as the record at index 0 stands for gob 1.
    driver.model().gob[0].gobNumber = 2;
    goTo(
        0,
        [](QDialog& window) {
            auto* wizard = dynamic_cast<MaterialWizard*>(&window);
            ASSERT_NE(wizard, nullptr);
            ShowAndSettle(*wizard);
            EXPECT_EQ(wizard->tabs()->currentWidget(), &wizard->gobPage());
            QLineEdit* gob = wizard->gobPage().controls().gob;
            // The page shows the position of the record, 1, and not the number 2 stored in it.
            EXPECT_EQ(gob->text(), "1");
            EXPECT_EQ(QApplication::focusWidget(), gob);
            wizard->hide();
        },
        kFormCancel);
    ASSERT_EQ(lines.size(), 1u);
    // Only the place is checked here, not the wording of the message.
    EXPECT_NE(lines[0].find("Create using Material Wizard, gob 1"), std::string::npos) << lines[0];
}

TEST_F(ModelCheckCommandTest, AModelWithoutFindingsIsReportedInAMessage)
{
    open("clean.inp");
    // Replaces the script of goTo, since no window is expected; if one did open, its name would be
    // recorded and the check below would fail.
    driver.formScript = [this](QDialog& window) {
        windows.push_back(window.metaObject()->className());
        return int(kFormCancel);
    };
    ASSERT_TRUE(driver.frame().runCommand(command::kCheckModel));
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(driver.prompt.texts(), std::vector<std::string>{kModelCheckClean});
}

// A message longer than its column is wrapped onto more lines, not cut.
TEST(ModelCheckDialogRows, ALongMessageWrapsInsteadOfBeingCut)
{
    // The dialog is built directly from two findings, without a model or an application. The first
    // has a short message that serves as the measure for the second.
    ModelFinding overlap;
    overlap.rule = FindingRule::SeamsOverlap;
    overlap.place = {FindingForm::SeamGeometry, "seamDepth", 2};
    ModelFinding lamination;
    lamination.severity = FindingSeverity::Warning;
    lamination.rule = FindingRule::LaminationThicknessFarOff;
    lamination.place = {FindingForm::RockMass, "laminationThickness"};
    lamination.value = 600;
    // Both ends of the expected range are equal, so the message compares 600 with the single value
    // 29.02.
    lamination.high = lamination.low = 29.02;
    lamination.unit = "in";
    lamination.other = kDisplacementLaminationMethod;
    ModelCheckDialog dialog({overlap, lamination});
    // At its smallest width the dialog leaves the message column too narrow for the long text.
    dialog.resize(dialog.minimumWidth(), 400);
    ShowAndSettle(dialog);
    const QTreeWidget& list = dialog.list();
    // Row heights are compared instead of pixels, so the test does not depend on the font: the
    // long message needs at least twice the height of the short one.
    EXPECT_GE(list.visualItemRect(list.topLevelItem(1)).height(),
              2 * list.visualItemRect(list.topLevelItem(0)).height());
}

}  // namespace
}  // namespace quarvex

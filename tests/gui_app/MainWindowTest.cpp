#include "support/GuiWait.h"
#include "AppHarness.h"

#include "gui/app/CommandIds.h"
#include "gui/app/FormDialog.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>

namespace quarvex {
namespace {

using namespace command;
using testing::AppHarness;

// A form that takes back the three option flags, as the project form does.
class FlagsForm : public FormDialog {
public:
    explicit FlagsForm(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent) {}
    int offSeam = 0, fault = 0, lms = 0;
};

FormCommandTable FormsWithFlags()
{
    FormCommandTable table;
    for (int id : {kSeamGeometry, kRockMass, kMaterialEditor, kMaterialWizard, kProgramControls, kOffSeamPlane,
                   kFaultPlane, kLocalMineStiffness, kProjectParameters})
        table[id] = BindForm<FlagsForm>({
            .copyIn = [](const ModelRecord& m, FlagsForm& f) {
                f.offSeam = m.offSeamEnabled;
                f.fault = m.faultEnabled;
                f.lms = m.lmsEnabled;
            },
            .copyBack = [](const FlagsForm& f, int, ModelRecord& m) {
                m.offSeamEnabled = f.offSeam;
                m.faultEnabled = f.fault;
                m.lmsEnabled = f.lms;
            },
            });
    return table;
}

// The ids of a menu's entries in order; 0 for a separator, -1 around a pop-up.
std::vector<int> EntriesOf(QMenu* menu)
{
    std::vector<int> ids;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            ids.push_back(0);
        else if (action->menu()) {
            ids.push_back(-1);
            for (int id : EntriesOf(action->menu()))
                ids.push_back(id);
            ids.push_back(-1);
        } else
            ids.push_back(action->data().toInt());
    }
    return ids;
}

QMenu* MenuTitled(MainWindow& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

class MainWindowTest : public ::testing::Test {
protected:
    AppHarness harness{FormsWithFlags()};
};

TEST_F(MainWindowTest, TheMenusHoldEveryCommandInItsPlace)
{
    const std::vector<std::pair<QString, std::vector<int>>> menus = {
        {"&File", {57600, 57601, 57603, 57604, 0, 57607, 57609, 57606, 0, 57616, 57617, 57618, 57619, 0, 57665}},
        {"Edit-&Data", {32771, 32773, 32772, -1, 32775, 32796, -1, 32776, 32777, 32820, 32875}},
        {"Edit-&Grid", {32778}},
        {"&Utilities", {32786, 32849}},
        {"&View", {59392, 59393}},
        {"&Help", {57664, 0, 32794, 32795, 32825}},
    };
    ASSERT_EQ(harness.frame().menuBar()->actions().size(), static_cast<int>(menus.size()));
    for (const auto& [title, ids] : menus) {
        SCOPED_TRACE(title.toStdString());
        QMenu* menu = MenuTitled(harness.frame(), title);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(EntriesOf(menu), ids);
    }
}

TEST_F(MainWindowTest, CommandsCarryTheirTextsAndAccelerators)
{
    const std::map<int, const char*> texts = {
        {57600, "&New\tCtrl+N"}, {57601, "&Open...\tCtrl+O"}, {57603, "&Save\tCtrl+S"}, {57604, "Save &As..."},
        {57607, "&Print...\tCtrl+P"}, {57609, "Print Pre&view"}, {57606, "P&rint Setup..."}, {57665, "E&xit"},
        {32771, "Project Parameters"}, {32773, "Seam Geometry"}, {32772, "Rock Mass Parameters"},
        {32775, "Edit In-Seam Materials Models"}, {32796, "Create using Material Wizard"},
        {32776, "Program Controls"}, {32777, "Off-Seam Plane"}, {32820, "Fault Plane"},
        {32875, "Local Mine Stiffness Calculations"}, {32778, "Edit Grids"}, {32786, "Settings"},
        {32849, "File Conversions"}, {59392, "&Toolbar"}, {59393, "&Status Bar"}, {57664, "&About Quarvex..."},
        {32794, "&Contents"}, {32795, "&Search For Help"}, {32825, "&Help Index"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(harness.frame().action(id)->text(), text) << id;

    const std::map<int, std::vector<QKeySequence>> accelerators = {
        {57600, {QKeySequence("Ctrl+N")}},
        {57601, {QKeySequence("Ctrl+O")}},
        {57603, {QKeySequence("Ctrl+S")}},
        {57607, {QKeySequence("Ctrl+P")}},
        {57643, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {57635, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {57634, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {57637, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {57680, {QKeySequence("F6")}},
        {57681, {QKeySequence("Shift+F6")}},
    };
    for (const auto& [id, keys] : accelerators) {
        ASSERT_NE(harness.frame().action(id), nullptr) << id;
        EXPECT_EQ(harness.frame().action(id)->shortcuts(), QList<QKeySequence>(keys.begin(), keys.end())) << id;
    }
}

TEST_F(MainWindowTest, TheToolbarRunsFromNewToContextHelp)
{
    std::vector<int> ids;
    for (QAction* action : harness.frame().toolbar()->actions())
        ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(ids, (std::vector<int>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57607, 0, 57664, 57669}));
    for (QAction* action : harness.frame().toolbar()->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->data().toInt();
        }
    }
}

TEST_F(MainWindowTest, OptionalFormsAreEnabledOnlyWhileTheirFlagsAreSet)
{
    MainWindow& frame = harness.frame();
    QMenu* editData = MenuTitled(frame, "Edit-&Data");
    for (int flags = 0; flags < 8; ++flags) {
        harness.model().offSeamEnabled = flags & 1;
        harness.model().faultEnabled = (flags >> 1) & 1;
        harness.model().lmsEnabled = (flags >> 2) & 1;
        emit editData->aboutToShow();
        EXPECT_EQ(frame.action(kOffSeamPlane)->isEnabled(), (flags & 1) != 0) << flags;
        EXPECT_EQ(frame.action(kFaultPlane)->isEnabled(), (flags & 2) != 0) << flags;
        EXPECT_EQ(frame.action(kLocalMineStiffness)->isEnabled(), (flags & 4) != 0) << flags;
    }

    // Every other command of the menus is there, except Settings and the
    // edit commands that the main window has no use for.
    harness.model().offSeamEnabled = harness.model().faultEnabled = harness.model().lmsEnabled = 0;
    frame.updateCommandStates();
    const std::vector<int> disabled = {kSettings, kCut, kCopy, kPaste, kUndo, kNextPane, kPrevPane,
                                       kOffSeamPlane, kFaultPlane, kLocalMineStiffness, kRecentFileFirst};
    for (int id : frame.commandIds()) {
        if (!frame.action(id)->isVisible() && id != kUndo && id != kNextPane && id != kPrevPane)
            continue;  // unused recent-file entries
        const bool shouldBeEnabled = std::find(disabled.begin(), disabled.end(), id) == disabled.end();
        EXPECT_EQ(frame.action(id)->isEnabled(), shouldBeEnabled) << id;
    }
}

TEST_F(MainWindowTest, ConfirmingTheFaultFlagInAFormEnablesTheFaultPlaneEntry)
{
    harness.formScript = [](QDialog& dialog) {
        static_cast<FlagsForm&>(dialog).fault = 1;
        return kFormOk;
    };
    EXPECT_FALSE(harness.frame().runCommand(kFaultPlane));
    ASSERT_TRUE(harness.frame().runCommand(kProjectParameters));
    emit MenuTitled(harness.frame(), "Edit-&Data")->aboutToShow();
    EXPECT_TRUE(harness.frame().action(kFaultPlane)->isEnabled());
    EXPECT_FALSE(harness.frame().action(kOffSeamPlane)->isEnabled());
}

TEST_F(MainWindowTest, TheCaptionFollowsTheDocumentTitle)
{
    EXPECT_EQ(harness.frame().windowTitle(), "UNTITLED - Quarvex4.0");
    harness.document().setTitle("/data/mine.inp");
    EXPECT_EQ(harness.frame().windowTitle(), "/data/mine.inp - Quarvex4.0");
}

TEST_F(MainWindowTest, TheStatusBarReadsReadyAndShowsTheFullTipOfACommand)
{
    MainWindow& frame = harness.frame();
    EXPECT_NE(frame.statusBar()->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(frame.statusBar()->findChild<QLabel*>()->text(), "Ready");
    frame.action(kProjectParameters)->showStatusText(&frame);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Open the Project Parameters window");
    frame.action(kOpen)->showStatusText(&frame);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Opens the VELNAR input file");
    EXPECT_EQ(frame.action(kOpen)->toolTip(), "Opens File");
    EXPECT_EQ(frame.action(kProjectParameters)->whatsThis(), "Open the Project Parameters window");
}

TEST_F(MainWindowTest, ViewCommandsShowAndHideTheBars)
{
    MainWindow& frame = harness.frame();
    ASSERT_TRUE(frame.toolbar()->isVisible());
    frame.runCommand(kViewToolbar);
    frame.runCommand(kViewStatusBar);
    EXPECT_FALSE(frame.toolbar()->isVisible());
    EXPECT_FALSE(frame.statusBar()->isVisible());
    emit MenuTitled(frame, "&View")->aboutToShow();
    EXPECT_FALSE(frame.action(kViewToolbar)->isChecked());
    frame.runCommand(kViewToolbar);
    emit MenuTitled(frame, "&View")->aboutToShow();
    EXPECT_TRUE(frame.action(kViewToolbar)->isChecked());
}

TEST_F(MainWindowTest, TheRecentFileEntriesFollowTheSettings)
{
    MainWindow& frame = harness.frame();
    QMenu* file = MenuTitled(frame, "&File");
    emit file->aboutToShow();
    QAction* first = frame.action(kRecentFileFirst);
    EXPECT_EQ(first->text(), "Recent File");
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(frame.action(kRecentFileFirst + 1)->isVisible());

    harness.settings.setValue(kRecentFileSection, "File1", "/m/one.inp");
    harness.settings.setValue(kRecentFileSection, "File2", "/m/two.inp");
    emit file->aboutToShow();
    EXPECT_EQ(first->text(), "&1 /m/one.inp");
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(frame.action(kRecentFileFirst + 1)->text(), "&2 /m/two.inp");
    EXPECT_TRUE(frame.action(kRecentFileFirst + 1)->isVisible());
    EXPECT_FALSE(frame.action(kRecentFileFirst + 2)->isVisible());
}

TEST_F(MainWindowTest, AcceleratorsRunTheirCommands)
{
    harness.frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.frame(), kWindowWaitMs));
    harness.prompt.script({PromptAnswer::Cancel});
    QTest::keyClick(&harness.frame(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(harness.prompt.texts(), std::vector<std::string>{"This action erases all unsaved data"});
}

}  // namespace
}  // namespace quarvex

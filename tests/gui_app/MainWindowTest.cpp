/*
 * Checks the main window from the outside: menus, toolbar, command texts, accelerators, enabled
 * states, caption, status bar and recent files. Each fixture test gets its own AppDriver, whose
 * form commands all open a FlagsForm that carries three option flags from the model and back.
 * Commands are identified by the id stored in an action's data, which is how menu and toolbar
 * contents are compared with lists of ids. Enabled states, check marks and recent-file entries are
 * brought up to date when a menu is about to show, so the tests emit aboutToShow, or call
 * updateCommandStates, between a change and the check that depends on it.
 */
#include "support/GuiWait.h"
#include "support/AppDriver.h"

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
using testing::AppDriver;

// A form that takes back the three option flags, as the project form does.
class FlagsForm : public FormDialog {
public:
    explicit FlagsForm(Prompt& prompt, QWidget* parent) : FormDialog(prompt, parent) {}
    // Zero holds only until copyIn overwrites the three with the model's flags.
    int offSeam = 0, fault = 0, lms = 0;
};

// Binds one form type to nine commands, so that any of them can be run without its real form. A
// command missing from the table has no form behind it here.
FormCommandTable FormsWithFlags()
{
    FormCommandTable table;
    for (int id : {kSeamGeometry, kRockMass, kMaterialEditor, kMaterialWizard, kProgramControls, kOffSeamPlane,
                   kFaultPlane, kLocalMineStiffness, kProjectParameters})
        table[id] = BindForm<FlagsForm>({
            .copyIn =
                [](const ModelRecord& m, FlagsForm& f) {
                    // Loading all three matters because copyBack writes all three: a flag that the
                    // script leaves alone returns to the model with the value it had.
                    f.offSeam = m.offSeamEnabled;
                    f.fault = m.faultEnabled;
                    f.lms = m.lmsEnabled;
                },
            .copyBack =
                [](const FlagsForm& f, int, ModelRecord& m) {
                    // The int parameter is unnamed and not looked at, so whether a form's result
                    // should reach the model at all is left to the caller of copyBack.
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
    // Visibility is not considered, so hidden entries are listed too. An action that carries no id
    // would read as 0, just like a separator, because toInt() of an empty QVariant gives 0.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            ids.push_back(0);
        else if (action->menu()) {
            // The pop-up's entries are spliced in between two markers. The materials pop-up of the
            // Edit-Data menu, for example, becomes -1, kMaterialEditor, kMaterialWizard, -1.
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
    // The comparison includes the ampersand of the mnemonic, so the title has to be given as
    // "&File" and not as "File".
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    // No menu has this title; callers that cannot be sure of it have to test for null.
    return nullptr;
}

class MainWindowTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so changes to the model, settings or
    // prompts do not carry over to the next one.
    AppDriver driver{FormsWithFlags()};
};

// The tests name commands; the numbers behind the names are part of the
// program's interface (menu actions carry them, commands and help are
// dispatched by them) and must not drift.
TEST(CommandIds, KeepTheirNumbers)
{
    // The literals are repeated on purpose instead of being derived from the names. The
    // recent-file range is inclusive: 57616 to 57631 makes 16 ids, of which the File menu uses the
    // first four.
    const std::pair<int, int> numbers[] = {
        {kNew, 57600},
        {kOpen, 57601},
        {kSave, 57603},
        {kSaveAs, 57604},
        {kPrintSetup, 57606},
        {kPrint, 57607},
        {kPrintPreview, 57609},
        {kModelReport, 32890},
        {kRecentFileFirst, 57616},
        {kRecentFileLast, 57631},
        {kExit, 57665},
        {kCopy, 57634},
        {kCut, 57635},
        {kPaste, 57637},
        {kUndo, 57643},
        {kNextPane, 57680},
        {kPrevPane, 57681},
        {kProjectParameters, 32771},
        {kRockMass, 32772},
        {kSeamGeometry, 32773},
        {kMaterialEditor, 32775},
        {kProgramControls, 32776},
        {kOffSeamPlane, 32777},
        {kMaterialWizard, 32796},
        {kFaultPlane, 32820},
        {kLocalMineStiffness, 32875},
        {kEditGrids, 32778},
        {kSettings, 32786},
        {kFileConversions, 32849},
        {kCheckModel, 32880},
        {kViewToolbar, 59392},
        {kViewStatusBar, 59393},
        {kAbout, 57664},
        {kContextHelp, 57669},
        {kHelpContents, 32794},
        {kHelpSearch, 32795},
        {kHelpIndex, 32825},
    };
    for (const auto& [id, number] : numbers)
        EXPECT_EQ(id, number);
}

TEST_F(MainWindowTest, TheMenusHoldEveryCommandInItsPlace)
{
    // Uses the notation of EntriesOf, with 0 for a separator and -1 on either side of a pop-up.
    // The order of the entries within a menu is compared; the order of the menus in the bar is
    // not, since each is found by its title.
    const std::vector<std::pair<QString, std::vector<int>>> menus = {
        {"&File",
         {kNew, kOpen, kSave, kSaveAs, 0, kModelReport, kPrint, kPrintPreview, kPrintSetup, 0, kRecentFileFirst,
          kRecentFileFirst + 1, kRecentFileFirst + 2, kRecentFileFirst + 3, 0, kExit}},
        {"Edit-&Data",
         {kProjectParameters, kSeamGeometry, kRockMass, -1, kMaterialEditor, kMaterialWizard, -1, kProgramControls,
          kOffSeamPlane, kFaultPlane, kLocalMineStiffness}},
        {"Edit-&Grid", {kEditGrids}},
        {"&Utilities", {kSettings, kFileConversions, 0, kCheckModel}},
        {"&View", {kViewToolbar, kViewStatusBar}},
        {"&Help", {kAbout, 0, kHelpContents, kHelpSearch, kHelpIndex}},
    };
    // Together with the search by title below, the count catches an additional menu that the list
    // does not name.
    ASSERT_EQ(driver.frame().menuBar()->actions().size(), static_cast<int>(menus.size()));
    for (const auto& [title, ids] : menus) {
        SCOPED_TRACE(title.toStdString());
        QMenu* menu = MenuTitled(driver.frame(), title);
        ASSERT_NE(menu, nullptr);
        // All four recent-file slots are expected here, whether or not they are showing at the
        // moment.
        EXPECT_EQ(EntriesOf(menu), ids);
    }
}

TEST_F(MainWindowTest, CommandsCarryTheirTextsAndAccelerators)
{
    // What follows the tab is the accelerator as the menu displays it. It is only text, so the
    // shortcuts that really trigger a command are checked separately below. The recent-file
    // entries are left out because their text changes with the settings.
    const std::map<int, const char*> texts = {
        {kNew, "&New\tCtrl+N"},
        {kOpen, "&Open...\tCtrl+O"},
        {kSave, "&Save\tCtrl+S"},
        {kSaveAs, "Save &As..."},
        {kModelReport, "&Model Report..."},
        {kPrint, "&Print...\tCtrl+P"},
        {kPrintPreview, "Print Pre&view"},
        {kPrintSetup, "P&rint Setup..."},
        {kExit, "E&xit"},
        {kProjectParameters, "Project Parameters"},
        {kSeamGeometry, "Seam Geometry"},
        {kRockMass, "Rock Mass Parameters"},
        {kMaterialEditor, "Edit In-Seam Materials Models"},
        {kMaterialWizard, "Create using Material Wizard"},
        {kProgramControls, "Program Controls"},
        {kOffSeamPlane, "Off-Seam Plane"},
        {kFaultPlane, "Fault Plane"},
        {kLocalMineStiffness, "Local Mine Stiffness Calculations"},
        {kEditGrids, "Edit Grids"},
        {kSettings, "Settings"},
        {kFileConversions, "File Conversions"},
        {kCheckModel, "Check Model"},
        {kViewToolbar, "&Toolbar"},
        {kViewStatusBar, "&Status Bar"},
        {kAbout, "&About Quarvex..."},
        {kHelpContents, "&Contents"},
        {kHelpSearch, "&Search For Help"},
        {kHelpIndex, "&Help Index"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(driver.frame().action(id)->text(), text) << id;

    // Undo and the two pane commands appear in no menu and not on the toolbar, so this table is
    // where their keys are checked. The order of the keys counts too, because the lists are
    // compared element by element.
    const std::map<int, std::vector<QKeySequence>> accelerators = {
        {kNew, {QKeySequence("Ctrl+N")}},
        {kOpen, {QKeySequence("Ctrl+O")}},
        {kSave, {QKeySequence("Ctrl+S")}},
        {kPrint, {QKeySequence("Ctrl+P")}},
        {kUndo, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
        {kCut, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
        {kCopy, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
        {kPaste, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
        {kNextPane, {QKeySequence("F6")}},
        {kPrevPane, {QKeySequence("Shift+F6")}},
    };
    for (const auto& [id, keys] : accelerators) {
        // Stops the test before a missing action would be dereferenced on the next line.
        ASSERT_NE(driver.frame().action(id), nullptr) << id;
        EXPECT_EQ(driver.frame().action(id)->shortcuts(), QList<QKeySequence>(keys.begin(), keys.end())) << id;
    }
}

TEST_F(MainWindowTest, TheToolbarRunsFromNewToContextHelp)
{
    std::vector<int> ids;
    // The same notation as for the menus: 0 stands for a separator, any other number is the id in
    // the action's data.
    for (QAction* action : driver.frame().toolbar()->actions())
        ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(ids, (std::vector<int>{kNew, kOpen, kSave, 0, kCut, kCopy, kPaste, 0, kPrint, 0, kCheckModel, 0, kAbout,
                                     kContextHelp}));
    // A second pass, because the list of ids says nothing about the pictures: each button needs an
    // icon, while separators have none.
    for (QAction* action : driver.frame().toolbar()->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->data().toInt();
        }
    }
}

TEST_F(MainWindowTest, OptionalFormsAreEnabledOnlyWhileTheirFlagsAreSet)
{
    MainWindow& frame = driver.frame();
    QMenu* editData = MenuTitled(frame, "Edit-&Data");
    // Goes through all eight combinations of the three flags, one bit for each. With flags = 5,
    // binary 101, the off-seam plane and the local mine stiffness are enabled and the fault plane
    // is not, so no entry can depend on the wrong flag unnoticed.
    for (int flags = 0; flags < 8; ++flags) {
        driver.model().offSeamEnabled = flags & 1;
        driver.model().faultEnabled = (flags >> 1) & 1;
        driver.model().lmsEnabled = (flags >> 2) & 1;
        // Changing the model does not touch the actions by itself; the menu sets their states when
        // it is about to show.
        emit editData->aboutToShow();
        EXPECT_EQ(frame.action(kOffSeamPlane)->isEnabled(), (flags & 1) != 0) << flags;
        EXPECT_EQ(frame.action(kFaultPlane)->isEnabled(), (flags & 2) != 0) << flags;
        EXPECT_EQ(frame.action(kLocalMineStiffness)->isEnabled(), (flags & 4) != 0) << flags;
    }

    // Every other command of the menus is there, except Settings and the
    // edit commands that the main window has no use for.
    driver.model().offSeamEnabled = driver.model().faultEnabled = driver.model().lmsEnabled = 0;
    // Refreshes the commands directly, without going through a particular menu, as the loop below
    // looks at all of them.
    frame.updateCommandStates();
    // The first recent-file entry belongs here because without recent files it stays visible as a
    // disabled placeholder. A new command that is disabled at this point has to be added, since
    // the loop expects all others to be enabled.
    const std::vector<int> disabled = {kSettings,       kCut,      kCopy,         kPaste,      kUndo,
                                       kNextPane,       kPrevPane, kOffSeamPlane, kFaultPlane, kLocalMineStiffness,
                                       kRecentFileFirst};
    for (int id : frame.commandIds()) {
        // Hidden actions are skipped, except for undo and the two pane commands, which have no
        // menu entry but must still be disabled.
        if (!frame.action(id)->isVisible() && id != kUndo && id != kNextPane && id != kPrevPane)
            continue;  // unused recent-file entries
        const bool shouldBeEnabled = std::find(disabled.begin(), disabled.end(), id) == disabled.end();
        EXPECT_EQ(frame.action(id)->isEnabled(), shouldBeEnabled) << id;
    }
}

TEST_F(MainWindowTest, ConfirmingTheFaultFlagInAFormEnablesTheFaultPlaneEntry)
{
    // The cast holds because each form in this fixture's table is a FlagsForm. The script sets
    // only the fault flag and confirms.
    driver.formScript = [](QDialog& dialog) {
        static_cast<FlagsForm&>(dialog).fault = 1;
        return kFormOk;
    };
    // The flag is still clear at this point, so the command is refused, which runCommand reports
    // by returning false.
    EXPECT_FALSE(driver.frame().runCommand(kFaultPlane));
    ASSERT_TRUE(driver.frame().runCommand(kProjectParameters));
    emit MenuTitled(driver.frame(), "Edit-&Data")->aboutToShow();
    EXPECT_TRUE(driver.frame().action(kFaultPlane)->isEnabled());
    // copyBack wrote this flag as well, but with the zero that copyIn had loaded, so the entry
    // stays disabled.
    EXPECT_FALSE(driver.frame().action(kOffSeamPlane)->isEnabled());
}

TEST_F(MainWindowTest, TheCaptionFollowsTheDocumentTitle)
{
    EXPECT_EQ(driver.frame().windowTitle(), "UNTITLED - Quarvex4.0");
    // The caption has to follow at once; nothing here asks the window to refresh.
    driver.document().setTitle("/data/mine.inp");
    EXPECT_EQ(driver.frame().windowTitle(), "/data/mine.inp - Quarvex4.0");
}

TEST_F(MainWindowTest, TheStatusBarReadsReadyAndShowsTheFullTipOfACommand)
{
    MainWindow& frame = driver.frame();
    EXPECT_NE(frame.statusBar()->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(frame.statusBar()->findChild<QLabel*>()->text(), "Ready");
    // Does what hovering over the menu entry would do: Qt sends the action's status tip to the
    // window, which shows it as the current message. That message is separate from the "Ready"
    // label.
    frame.action(kProjectParameters)->showStatusText(&frame);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Open the Project Parameters window");
    frame.action(kOpen)->showStatusText(&frame);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Opens the VELNAR input file");
    // For Open the tool tip is a shorter text than the status tip, so the two have to be kept
    // apart.
    EXPECT_EQ(frame.action(kOpen)->toolTip(), "Opens File");
    EXPECT_EQ(frame.action(kProjectParameters)->whatsThis(), "Open the Project Parameters window");
}

TEST_F(MainWindowTest, ViewCommandsShowAndHideTheBars)
{
    MainWindow& frame = driver.frame();
    // isVisible() is true only when the parents are showing too, so this also establishes that the
    // main window is on the screen; otherwise the checks for hidden bars would prove nothing.
    ASSERT_TRUE(frame.toolbar()->isVisible());
    frame.runCommand(kViewToolbar);
    frame.runCommand(kViewStatusBar);
    EXPECT_FALSE(frame.toolbar()->isVisible());
    EXPECT_FALSE(frame.statusBar()->isVisible());
    // The check marks are compared after the menu is about to show, since that is when they are
    // matched to the bars.
    emit MenuTitled(frame, "&View")->aboutToShow();
    EXPECT_FALSE(frame.action(kViewToolbar)->isChecked());
    frame.runCommand(kViewToolbar);
    emit MenuTitled(frame, "&View")->aboutToShow();
    EXPECT_TRUE(frame.action(kViewToolbar)->isChecked());
}

TEST_F(MainWindowTest, TheRecentFileEntriesFollowTheSettings)
{
    MainWindow& frame = driver.frame();
    QMenu* file = MenuTitled(frame, "&File");
    emit file->aboutToShow();
    QAction* first = frame.action(kRecentFileFirst);
    // With no recent files the first slot serves as a disabled placeholder, and the slots after it
    // are hidden.
    EXPECT_EQ(first->text(), "Recent File");
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(frame.action(kRecentFileFirst + 1)->isVisible());

    // The key numbers start at 1 and the slots at 0: "File2" lands in kRecentFileFirst + 1 and is
    // shown as "&2 /m/two.inp", its number doubling as the mnemonic.
    driver.settings.setValue(kRecentFileSection, "File1", "/m/one.inp");
    driver.settings.setValue(kRecentFileSection, "File2", "/m/two.inp");
    // The settings were changed behind the menu's back; the entries pick them up when the menu is
    // about to show again.
    emit file->aboutToShow();
    EXPECT_EQ(first->text(), "&1 /m/one.inp");
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(frame.action(kRecentFileFirst + 1)->text(), "&2 /m/two.inp");
    EXPECT_TRUE(frame.action(kRecentFileFirst + 1)->isVisible());
    EXPECT_FALSE(frame.action(kRecentFileFirst + 2)->isVisible());
}

TEST_F(MainWindowTest, AcceleratorsRunTheirCommands)
{
    driver.frame().activateWindow();
    // Qt delivers shortcuts only in the active window, so a key sent before activation would not
    // run the command.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.frame(), kWindowWaitMs));
    // The answer has to be in place before the key, because the command asks its question while
    // the key is being handled. Cancel ends the command there, and the question itself is the
    // proof that Ctrl+N reached it.
    driver.prompt.script({PromptAnswer::Cancel});
    QTest::keyClick(&driver.frame(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(driver.prompt.texts(), std::vector<std::string>{"This action erases all unsaved data"});
}

}  // namespace
}  // namespace quarvex

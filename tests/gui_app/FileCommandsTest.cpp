#include "support/AppDriver.h"
#include "support/TempFolder.h"

#include "core/io/SaveSteps.h"
#include "core/io/SeamCodeStore.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormDialog.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/fsuid.h>
#include <sys/stat.h>

namespace quarvex {
namespace {

using namespace command;
using testing::AppDriver;
using testing::ReadWholeFile;
using testing::TempFolder;
using testing::WriteWholeFile;

// Stands in for the project form and the grid editor: it records that it
// ran; the grid editor's stand-in hands back the grid as the editor does.
class FileStandInForm : public FormDialog {
public:
    FileStandInForm(Prompt& prompt, QWidget* parent, int id) : FormDialog(prompt, parent), id(id) {}
    // Tells the callbacks of the command table which command the form was opened for, since one
    // class serves both.
    const int id;
};

// The table keeps a reference to the list, so the list must outlive the table and the application
// that uses it.
FormCommandTable StandIns(std::vector<int>& opened)
{
    FormCommandTable table;
    // The id is captured by value because the form is made long after this loop has ended; a
    // reference to the loop variable would dangle by then.
    for (int id : {kProjectParameters, kEditGrids})
        table[id] = BindForm<FileStandInForm>({
            .make =
                [id, &opened](const FormContext& c) {
                    opened.push_back(id);
                    return std::make_unique<FileStandInForm>(c.prompt, c.parent, id);
                },
            .copyBack =
                [](const FileStandInForm& f, int, ModelRecord& m) {
                    // Confirming the grid editor marks the grid as defined. The project form
                    // copies nothing back, yet it is the one reported as changing the model.
                    if (f.id == kEditGrids)
                        m.gridDefined = 1;
                },
            .changedModel = [](const FileStandInForm& f, int) { return f.id != kEditGrids; },
        });
    return table;
}

class FileCommandsTest : public ::testing::Test {
protected:
    // A new model's one material has no type yet, which the reader reports.
    void SetUp() override { GiveTheMaterialAType(); }
    // Has to be repeated after New wherever the model is to be saved, because a new model starts
    // without a material type again and saving would then ask about it.
    void GiveTheMaterialAType()
    {
        driver.model().materialType[0] = 1;
        driver.model().materialParam[0] = {300000, 0.25, 0, 0, 0};
    }

    // Saves the model as folder/name through Save As.
    std::string saveAs(const std::string& name)
    {
        // The path is returned even if the save fails, so the test runs on and the failure is
        // reported here.
        const std::string path = folder.file(name);
        driver.dialogs.script({path});
        EXPECT_TRUE(driver.commands().fileSaveAs());
        return path;
    }

    // Needs at least one record, as back() on an empty list is undefined; lastText() below checks
    // for that first.
    const PromptRecord& lastRecord() const { return driver.prompt.records().back(); }
    std::string lastText() const { return driver.prompt.records().empty() ? "" : lastRecord().text; }

    // The order of these members matters: the driver is built from a table that refers to the
    // list, and members are destroyed in reverse, so the driver goes first and the list and the
    // folder after it.
    TempFolder folder;
    std::vector<int> opened;
    AppDriver driver{StandIns(opened)};
};

TEST_F(FileCommandsTest, NewAsksBeforeErasingAndStartsFromTheDefaults)
{
    // The reference is also read after New, which resets the record in place rather than putting
    // another one in its stead.
    ModelRecord& model = driver.model();
    model.seamCount = 3;
    model.unitSystem = 2;  // (changes of the record itself; the document holds no unsaved ones)

    driver.prompt.script({PromptAnswer::Cancel});
    driver.commands().fileNew();
    // Cancel has to leave the record as it was, so the 3 set above must still be there.
    EXPECT_EQ(model.seamCount, 3);
    EXPECT_EQ(lastRecord().text, "This action erases all unsaved data");
    EXPECT_EQ(lastRecord().buttons, PromptButtons::OkCancel);
    EXPECT_EQ(lastRecord().icon, PromptIcon::Error);

    driver.prompt.script({PromptAnswer::Ok});
    driver.commands().fileNew();
    EXPECT_EQ(model.seamCount, 1);
    EXPECT_EQ(model.unitSystem, 0);
    EXPECT_EQ(model.rockModulus, 3000000);
    EXPECT_EQ(driver.document().title(), "UNTITLED");
    EXPECT_FALSE(driver.document().isModified());
}

TEST_F(FileCommandsTest, SaveAsWritesTheFileAndNamesTheDocumentAfterIt)
{
    driver.model().projectTitle = "PANEL/7";
    driver.commands().fileSaveAs();  // the dialog is cancelled
    ASSERT_EQ(driver.dialogs.requests.size(), 1u);
    EXPECT_TRUE(driver.dialogs.requests[0].save);
    // The slash of the title would otherwise be taken for a folder, so "PANEL/7" is proposed as
    // "PANEL_7".
    EXPECT_EQ(driver.dialogs.requests[0].proposed, "PANEL_7") << "a title is no path";
    EXPECT_EQ(driver.dialogs.requests[0].filter, "Quarvex4.0 Output file (*.inp)|*.inp|All Files (*.*)|*.*||");
    EXPECT_EQ(driver.dialogs.requests[0].extension, ".inp");
    // A cancelled dialog must not leave the model marked as having a file.
    EXPECT_EQ(driver.model().hasFile, 0);

    // Set so that the check for an unmodified document after the save proves something.
    driver.document().setModified(true);
    const std::string path = saveAs("panel.inp");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(driver.model().hasFile, 1);
    EXPECT_EQ(driver.model().projectFolder, folder.folder());
    EXPECT_EQ(driver.document().title().toStdString(), path);
    EXPECT_EQ(driver.frame().windowTitle().toStdString(), path + " - Quarvex4.0");
    EXPECT_EQ(driver.settings.value("Recent File List", "File1"), path);
    EXPECT_FALSE(driver.document().isModified());

    // With a file, Save As proposes the file itself.
    driver.commands().fileSaveAs();
    // Now the full path is proposed and no longer a name made from the title.
    EXPECT_EQ(driver.dialogs.requests.back().proposed, path);
}

TEST_F(FileCommandsTest, SaveAsksForANameOnlyWhileTheModelHasNoFile)
{
    const std::string path = folder.file("first.inp");
    driver.dialogs.script({path});
    // Without a file, Save has to ask for a name just as Save As does.
    EXPECT_TRUE(driver.commands().fileSave());
    ASSERT_EQ(driver.dialogs.requests.size(), 1u);
    // Save says "Output files" where Save As says "Output file"; the filters are compared exactly,
    // so the two texts must not be merged.
    EXPECT_EQ(driver.dialogs.requests[0].filter, "Quarvex4.0 Output files (*.inp)|*.inp|All Files (*.*)|*.*||");
    EXPECT_EQ(driver.model().inputFilePath, path);

    driver.model().stepCount = 2;
    // Removed so that its existence after the next Save proves a fresh write.
    std::filesystem::remove(path);
    EXPECT_TRUE(driver.commands().fileSave());
    EXPECT_EQ(driver.dialogs.requests.size(), 1u) << "no dialog for a model with a file";
    EXPECT_TRUE(std::filesystem::exists(path));
}

// A file no new file can be renamed over is not saved over unsafely: Save
// says why and offers to save a copy elsewhere, which is Save As. The
// superuser may write anywhere, so this thread checks file permissions as
// another user while it saves.
TEST_F(FileCommandsTest, SaveOffersACopyElsewhereWhenTheFileCannotBeReplaced)
{
    TempFolder locked, open;
    const std::string path = locked.file("model.inp");
    WriteWholeFile(path, "the old file\n");
    // The file itself is writable for all, so writing straight into it would succeed. The folder
    // is what blocks the save, because no new file can be made there to take its place.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read | std::filesystem::perms::group_write |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_write);
    chmod(locked.path().c_str(), 0555);
    chmod(open.path().c_str(), 0777);
    // The save also works with the step files, so their folder must be open to the other user as
    // well; otherwise the save would fail for a different reason.
    chmod(driver.document().stepFolder().c_str(), 0777);
    SetInputFileNames(driver.model(), path);
    driver.model().hasFile = 1;
    const std::string copy = open.file("copy.inp");
    driver.dialogs.script({copy});
    driver.prompt.script({PromptAnswer::Yes});
    // Changes the user for file access of this thread alone and returns the previous one. For an
    // ordinary user the call has no effect, but then mode 0555 binds the owner too, so the test
    // holds either way.
    const uid_t fileUser = setfsuid(65534);
    const bool saved = driver.commands().fileSave();
    // Restored before the first expectation, so that the checks and the clean-up have their usual
    // rights again.
    setfsuid(fileUser);
    EXPECT_TRUE(saved);
    // Collects the questions only, since a save may also give plain information, such as the note
    // about default grids.
    std::string asked;
    for (const PromptRecord& r : driver.prompt.records())
        if (r.kind == PromptRecord::Kind::Ask)
            asked += r.text;
    EXPECT_EQ(asked, "The file " + path +
                         " can not be replaced safely: no new file can be made in its folder (Permission denied) - "
                         "SF1h\nSave a copy elsewhere?");
    // The refused save must not have touched the old content.
    EXPECT_EQ(ReadWholeFile(path), "the old file\n");
    EXPECT_TRUE(std::filesystem::exists(copy));
    // As with Save As, the document goes on under the name of the copy.
    EXPECT_EQ(driver.document().title().toStdString(), copy);
}

TEST_F(FileCommandsTest, OpenReadsAFileIntoAModelWithoutAFileWithoutAsking)
{
    driver.model().seamCount = 2;
    driver.model().elementWidth = 7.5;
    // Saved with two seams and a width of 7.5, values the later New resets, so finding them again
    // proves that they came from the file.
    const std::string path = saveAs("two seams.inp");
    driver.prompt.script({PromptAnswer::Ok});
    driver.commands().fileNew();
    GiveTheMaterialAType();
    // Emptied because the save has already entered this path; the entry found at the end is then
    // the one made by Open.
    driver.settings.setValue("Recent File List", "File1", "");
    driver.prompt.clear();

    driver.dialogs.script({path});
    driver.commands().fileOpen();
    EXPECT_EQ(driver.dialogs.requests.back().filter, "Input Files (*.inp)|*.inp|All Files (*.*)|*.*||");
    // This is the complete list: a model with neither a file nor unsaved changes is read over
    // without the erase question.
    EXPECT_EQ(driver.prompt.texts(), std::vector<std::string>{"The Input File was Successfully Read"});
    const ModelRecord& model = driver.model();
    EXPECT_EQ(model.seamCount, 2);
    EXPECT_EQ(model.elementWidth, 7.5);
    EXPECT_EQ(model.hasFile, 1);
    EXPECT_EQ(model.gridDefined, 1);
    EXPECT_EQ(model.projectParametersSet, 1);
    EXPECT_EQ(model.inputFileName, "two seams.inp");
    EXPECT_EQ(model.projectFolder, folder.folder());
    EXPECT_EQ(driver.document().title().toStdString(), path);
    EXPECT_EQ(driver.settings.value("Recent File List", "File1"), path);
}

TEST_F(FileCommandsTest, OpenOverAModelWithAFileAsksFirst)
{
    const std::string path = saveAs("model.inp");
    // Changed in the record itself, so the document holds no unsaved changes and the erase
    // question comes up rather than the offer to save.
    driver.model().seamCount = 3;
    const std::size_t dialogsBefore = driver.dialogs.requests.size();

    driver.prompt.script({PromptAnswer::Cancel});
    driver.commands().fileOpen();
    EXPECT_EQ(lastText(), "This action erases all unsaved data");
    EXPECT_EQ(driver.dialogs.requests.size(), dialogsBefore) << "Cancel ends the command";
    EXPECT_EQ(driver.model().seamCount, 3);

    driver.prompt.script({PromptAnswer::Ok});
    driver.dialogs.script({path});
    driver.commands().fileOpen();
    EXPECT_EQ(lastText(), "The Input File was Successfully Read");
    // The file was saved with one seam, so the 1 shows that the model was read anew.
    EXPECT_EQ(driver.model().seamCount, 1);
}

TEST_F(FileCommandsTest, AFileInTheWrongFormatIsReportedAndNotMarkedAsTheModelsFile)
{
    const std::string path = folder.file("empty.inp");
    WriteWholeFile(path, "");
    driver.dialogs.script({path});
    driver.commands().fileOpen();
    EXPECT_EQ(lastText(), "The Input File has not the Correct Format - OF1a");
    // A failed read leaves title, recent list and file mark as they were. With the mark set, a
    // later Save would write over the file that could not be read.
    EXPECT_EQ(driver.model().hasFile, 0);
    EXPECT_EQ(driver.document().title(), "UNTITLED");
    EXPECT_EQ(driver.settings.value("Recent File List", "File1"), "");
}

TEST_F(FileCommandsTest, RecentFileTwoReadsThePathStoredUnderFile2AndLeavesTheListAlone)
{
    const std::string path = saveAs("recent.inp");
    // The mark of a file is what brings up the erase question; without it the recent file is read
    // straight away.
    driver.model().hasFile = 0;  // read over without the question
    driver.model().seamCount = 4;
    // The first entry points to a file that does not exist, so taking the wrong entry could not go
    // unnoticed.
    driver.settings.setValue("Recent File List", "File1", "/nowhere/first.inp");
    driver.settings.setValue("Recent File List", "File2", path);
    driver.prompt.clear();

    // The recent file commands are numbered one after the other, so adding 1 to the first selects
    // "File2".
    ASSERT_TRUE(driver.frame().runCommand(kRecentFileFirst + 1));
    EXPECT_EQ(driver.prompt.texts(), std::vector<std::string>{"The Input File was Successfully Read"});
    EXPECT_EQ(driver.model().seamCount, 1);
    EXPECT_EQ(driver.model().inputFilePath, path);
    EXPECT_EQ(driver.document().title().toStdString(), path);
    // Unlike Open, a read from the recent list does not move its path to the front.
    EXPECT_EQ(driver.settings.value("Recent File List", "File1"), "/nowhere/first.inp");
    EXPECT_EQ(driver.settings.value("Recent File List", "File2"), path);
}

TEST_F(FileCommandsTest, ReadsAndSavesRunUnderTheWaitCursorButItsMessagesDoNot)
{
    const std::string path = saveAs("busy.inp");  // no step file yet: SF1c during the write
    ASSERT_FALSE(driver.prompt.underWaitCursor.empty());
    // This message comes in the middle of the write, so it appears with the wait cursor still set.
    EXPECT_TRUE(driver.prompt.underWaitCursor.front());
    EXPECT_EQ(driver.prompt.texts().front(),
              "No grid information has been found. Default Grid information will saved - SF1c");

    driver.model().hasFile = 0;
    // A fresh prompt is assigned into the same object, so the flags compared below belong to the
    // read alone.
    driver.prompt = {};
    driver.dialogs.script({path});
    driver.commands().fileOpen();
    EXPECT_EQ(driver.prompt.underWaitCursor, std::vector<bool>{false}) << "the success message";
    // Null means that Qt has no override cursor left, so each wait cursor set by the save and the
    // read was taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FileCommandsTest, ConfirmedFormsMarkTheModelChangedAndEverySaveOrReadClearsIt)
{
    // Stands for the user's way of leaving a form: the return value is the result of the dialog.
    // Cancel must leave the document unmodified and OK must mark it.
    driver.formScript = [](QDialog&) { return kFormCancel; };
    driver.frame().runCommand(kProjectParameters);
    EXPECT_FALSE(driver.document().isModified());

    driver.formScript = [](QDialog&) { return kFormOk; };
    driver.frame().runCommand(kProjectParameters);
    EXPECT_TRUE(driver.document().isModified());

    const std::string path = saveAs("changes.inp");
    EXPECT_FALSE(driver.document().isModified());

    driver.frame().runCommand(kProjectParameters);
    driver.model().hasFile = 0;
    driver.dialogs.script({path});
    driver.commands().fileOpen();
    EXPECT_FALSE(driver.document().isModified());
}

TEST_F(FileCommandsTest, ExitAsksOnlyAboutUnsavedChanges)
{
    MainWindow& frame = driver.frame();
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(driver.prompt.records().empty());
    // A successful close hides the window, so it is shown again before the next attempt.
    frame.show();

    driver.document().setModified(true);
    driver.prompt.script({PromptAnswer::Cancel});
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(lastText(), "Save changes to the current model before closing?");
    EXPECT_EQ(lastRecord().buttons, PromptButtons::YesNoCancel);

    // Yes saves as Save does; a cancelled file dialog keeps the program open.
    driver.prompt.script({PromptAnswer::Yes});
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(driver.document().isModified());

    const std::string path = folder.file("kept.inp");
    driver.prompt.script({PromptAnswer::Yes});
    // With a path to save to, Yes can finish the save, and only then does the window close.
    driver.dialogs.script({path});
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(std::filesystem::exists(path));
    frame.show();

    driver.document().setModified(true);
    driver.prompt.script({PromptAnswer::No});
    // The Exit command takes the same way as closing the window; No lets it go without a save.
    driver.frame().runCommand(kExit);
    EXPECT_FALSE(frame.isVisible());
}

// New, Open and the recent files over unsaved changes offer to save them
// first, each worded for what is about to happen; Yes goes on only once the
// changes are in a file.
TEST_F(FileCommandsTest, NewOpenAndRecentFilesOverUnsavedChangesOfferToSaveThem)
{
    // Leaves a file with one seam on disk, to be told apart from the unsaved model with three
    // seams below.
    const std::string other = saveAs("other.inp");
    driver.prompt.script({PromptAnswer::Ok});
    driver.commands().fileNew();
    GiveTheMaterialAType();
    driver.settings.setValue("Recent File List", "File1", other);

    const std::string beforeNew = "Save changes to the current model before starting a new one?";
    const std::string beforeOpen = "Save changes to the current model before opening another file?";
    const auto saveQuestion = [this](const std::string& question) {
        EXPECT_EQ(lastText(), question);
        EXPECT_EQ(lastRecord().caption, "Quarvex4.0 Preprocessor");
        EXPECT_EQ(lastRecord().buttons, PromptButtons::YesNoCancel);
    };

    // An unsaved new model: Cancel keeps it, Yes with a cancelled save dialog too.
    driver.model().seamCount = 3;
    driver.document().setModified(true);
    const std::size_t dialogsBefore = driver.dialogs.requests.size();
    driver.prompt.script({PromptAnswer::Cancel});
    driver.commands().fileOpen();
    saveQuestion(beforeOpen);
    EXPECT_EQ(driver.dialogs.requests.size(), dialogsBefore) << "no open dialog after Cancel";
    driver.prompt.script({PromptAnswer::Yes});
    // An empty path stands for a cancelled dialog. Save then fails and Open must stop there, or
    // the changes would be lost despite the Yes.
    driver.dialogs.script({""});
    driver.commands().fileOpen();
    EXPECT_EQ(driver.dialogs.requests.size(), dialogsBefore + 1) << "only the save dialog";
    EXPECT_TRUE(driver.dialogs.requests.back().save);
    driver.prompt.script({PromptAnswer::Cancel});
    driver.commands().fileNew();
    saveQuestion(beforeNew);
    driver.prompt.script({PromptAnswer::Cancel});
    // A recent file gets the same wording as Open, because it too replaces the model by another
    // file.
    driver.frame().runCommand(command::kRecentFileFirst);
    saveQuestion(beforeOpen);
    EXPECT_EQ(driver.model().seamCount, 3);
    EXPECT_TRUE(driver.document().isModified());

    // Yes saves, then the file chosen is read.
    const std::string kept = folder.file("kept.inp");
    driver.prompt.script({PromptAnswer::Yes});
    // Two dialogs take these in turn: the save dialog gets the first path and the open dialog the
    // second. Swapped, the model would be saved over the file that is to be opened.
    driver.dialogs.script({kept, other});
    driver.commands().fileOpen();
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(driver.model().inputFilePath, other);
    // One seam is the content of the file opened; the file just saved holds three.
    EXPECT_EQ(driver.model().seamCount, 1);
    EXPECT_EQ(lastText(), "The Input File was Successfully Read");

    // No discards the changes without the erase question on top.
    driver.model().seamCount = 2;
    driver.document().setModified(true);
    driver.prompt.clear();
    // The model has a file at this point and changes as well. The single answer is enough, since
    // the save question takes the place of the erase question.
    driver.prompt.script({PromptAnswer::No});
    driver.commands().fileNew();
    EXPECT_EQ(driver.prompt.texts(), std::vector<std::string>{beforeNew});
    EXPECT_EQ(driver.model().seamCount, 1);
    EXPECT_EQ(driver.model().hasFile, 0);

    // Without changes the commands ask as before.
    driver.prompt.clear();
    driver.prompt.script({PromptAnswer::Cancel});
    // New asks this even for a model without a file, where Open would read without a question.
    driver.commands().fileNew();
    EXPECT_EQ(driver.prompt.texts(), std::vector<std::string>{"This action erases all unsaved data"});
}

// A counted material without a type would be written as type 0, which the
// solver and the reader refuse: the save commands say so before writing.
TEST_F(FileCommandsTest, SavingUndefinedMaterialsAsksFirst)
{
    ModelRecord& model = driver.model();
    // Ten materials are counted but nine get a type, so number 10, code J, is the one reported.
    model.materialCount = 10;
    for (int n = 0; n < 9; ++n) {
        model.materialType[n] = 1;
        model.materialParam[n] = {300000, 0.25, 0, 0, 0};
    }
    const std::string path = folder.file("undefined.inp");
    driver.prompt.clear();
    driver.prompt.script({PromptAnswer::No});
    driver.dialogs.script({path});
    EXPECT_FALSE(driver.commands().fileSaveAs());
    ASSERT_EQ(driver.prompt.records().size(), 1u);
    EXPECT_EQ(lastText(), "Material 10 (J) is not defined; the solver will refuse this file. Save anyway?");
    EXPECT_EQ(lastRecord().buttons, PromptButtons::YesNo);
    EXPECT_EQ(lastRecord().icon, PromptIcon::Warning);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(model.hasFile, 0);

    // A second gap, to check the plural wording and that the list follows the material numbers.
    model.materialType[2] = 0;
    driver.prompt.clear();
    driver.prompt.script({PromptAnswer::Yes});
    driver.dialogs.script({path});
    // With no file yet, Save goes on to the file dialog as Save As does. The question must not be
    // put a second time on that way.
    EXPECT_TRUE(driver.commands().fileSave());
    const std::vector<std::string> texts = driver.prompt.texts();
    const std::string question =
        "Materials 3 (C), 10 (J) are not defined; the solver will refuse this file. Save anyway?";
    EXPECT_EQ(texts.front(), question);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), question), 1) << "asked once";
    EXPECT_TRUE(std::filesystem::exists(path));

    // The same for Save of a model with a file; a defined table saves without a word.
    driver.prompt.script({PromptAnswer::No});
    // An earlier Yes is not remembered: while a gap remains, the next save asks again.
    EXPECT_FALSE(driver.commands().fileSave());
    model.materialType[2] = 1;
    // The type alone settles material 10; no parameters are given to it here.
    model.materialType[9] = 6;
    driver.prompt.clear();
    EXPECT_TRUE(driver.commands().fileSave());
    for (const PromptRecord& record : driver.prompt.records())
        EXPECT_EQ(record.kind, PromptRecord::Kind::Inform) << record.text;
}

TEST_F(FileCommandsTest, TheGridEditorNeedsASavedModelWithAGridSize)
{
    driver.formScript = [](QDialog&) { return kGridEditorClosed; };

    driver.prompt.script({PromptAnswer::Cancel});
    // Cancel at the first question ends the command before a file dialog appears.
    driver.commands().editGrids();
    EXPECT_EQ(lastText(), "You Must Save Your Data Before to Start Working With the Grid");
    EXPECT_EQ(lastRecord().buttons, PromptButtons::OkCancel);
    EXPECT_TRUE(driver.dialogs.requests.empty());

    driver.prompt.script({PromptAnswer::Ok});  // Save As offered, its dialog cancelled
    driver.commands().editGrids();
    // The save was offered and its dialog opened, but no file came of it, so the editor must stay
    // shut.
    EXPECT_EQ(driver.dialogs.requests.size(), 1u);
    EXPECT_TRUE(opened.empty());

    driver.prompt.script({PromptAnswer::Ok});
    driver.dialogs.script({folder.file("grid.inp")});
    driver.commands().editGrids();
    EXPECT_EQ(driver.model().hasFile, 1);
    EXPECT_EQ(opened, std::vector<int>{kEditGrids});
    EXPECT_EQ(driver.model().gridDefined, 1);
    EXPECT_FALSE(driver.document().isModified()) << "a grid editor without unsaved edits changes nothing";

    // A single column is no usable grid: the command stops with a message and opens no second
    // form, although the model has a file.
    driver.model().gridColumns = 1;
    driver.prompt.clear();
    driver.commands().editGrids();
    EXPECT_EQ(driver.prompt.texts(), std::vector<std::string>{"  Set Grid Size First!    "});
    EXPECT_EQ(opened.size(), 1u);
}

// The title takes no part in naming the step files: painted grids survive a
// change of title, and the project folder holds the input file only.
TEST_F(FileCommandsTest, ChangingTheTitleKeepsThePaintedGrids)
{
    ModelRecord& model = driver.model();
    model.stepCount = 2;
    // A small grid keeps the tail of the file short: one seam and two steps of three rows with
    // three codes.
    model.gridColumns = model.gridRows = 3;
    const std::string path = saveAs("panel.inp");
    // What the grid editor's Save Grid leaves in the file of step 1.
    WriteWholeFile(SeamCodeFileName(model, 1), "BCD\nEFG\nHIJ\n");

    model.projectTitle = "Renamed panel";
    driver.prompt.clear();
    ASSERT_TRUE(driver.commands().fileSave());
    // Silence is the point: had the step files been looked up under another name, the note about
    // default grids would appear here.
    EXPECT_TRUE(driver.prompt.records().empty()) << lastText();
    const std::string text = ReadWholeFile(path);
    // Each step takes three rows of four characters with the line break, 12 in all; two steps and
    // the closing empty line make 25. Step 1 has the painted codes and step 2 the default A.
    EXPECT_EQ(text.substr(text.size() - 25), "BCD\nEFG\nHIJ\nAAA\nAAA\nAAA\n\n");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        names.push_back(e.path().filename().string());
    // The whole list is compared, so a step file or a leftover of the save in the project folder
    // would fail the test.
    EXPECT_EQ(names, std::vector<std::string>{"panel.inp"});
}

TEST_F(FileCommandsTest, TheEndOfTheProgramDeletesTheStepFilesButNotTheInputFile)
{
    driver.model().stepCount = 3;
    const std::string path = saveAs("steps.inp");
    std::vector<std::string> stepFiles;
    for (int step = 1; step <= 3; ++step) {
        // The names are worked out while the model still exists, because the application is gone
        // by the time they are checked.
        stepFiles.push_back(SeamCodeFileName(driver.model(), step));
        // Without this the later check would pass just as well for files that were never made.
        ASSERT_TRUE(std::filesystem::exists(stepFiles.back())) << step;
    }
    // Destroys the application while the driver and the folder live on, so what remains on disk
    // can still be looked at.
    driver.app.reset();
    for (const auto& file : stepFiles)
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace quarvex

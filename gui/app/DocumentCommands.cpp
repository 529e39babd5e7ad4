/*
 * Carries out the file, form, grid, conversion, check and help commands on the one document.
 * Commands that replace the model first pass mayReplaceModel() and then load through
 * readChosenFile(); saves end in finishSave(), which renews the title and clears the modified
 * flag. Forms run through chain_, which is handed this object and works on the document's own
 * record. The bool results of the save methods matter: a false one stops whatever was waiting for
 * the save, such as opening another file or leaving the program.
 */
#include "gui/app/DocumentCommands.h"

#include "core/grid/MessageText.h"
#include "core/io/InputFileReader.h"
#include "core/io/OpenSteps.h"
#include "core/io/SaveSteps.h"
#include "core/io/SeamCodeStore.h"
#include "core/io/UnitConversion.h"
#include "core/model/ModelCheck.h"
#include "core/model/ModelOperations.h"
#include "core/model/UndefinedMaterials.h"
#include "gui/app/UnitConversionDialog.h"
#include "gui/app/Document.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/FindingPlacement.h"
#include "gui/app/FormChainRules.h"
#include "gui/app/FormHelpKey.h"
#include "gui/app/HelpViewer.h"
#include "gui/app/ModelCheckDialog.h"
#include "gui/app/WaitCursor.h"

#include <QStringList>

#include <filesystem>
#include <utility>
#include <vector>

namespace quarvex {

// Labels and patterns alternate between single bars, and a double bar ends the list.
std::string SaveFilter() { return std::string(kProgramName) + " Output files (*.inp)|*.inp|All Files (*.*)|*.*||"; }

std::string SaveAsFilter() { return std::string(kProgramName) + " Output file (*.inp)|*.inp|All Files (*.*)|*.*||"; }

// The document is held by reference and must outlive this object.
DocumentCommands::DocumentCommands(Document& document, DocumentServices services, FormCommandTable forms)
    : document_(document), services_(std::move(services)), chain_(document.model(), std::move(forms), *this)
{
}

bool DocumentCommands::askToErase()
{
    return services_.prompt.ask(kEraseQuestion, kDefaultCaption, PromptButtons::OkCancel, PromptIcon::Error) ==
           PromptAnswer::Ok;
}

// Returns whether the caller may go on. Yes counts only if the save succeeds, so a cancelled file
// dialog or a failed save keeps the changes in memory; No gives them up, and any other answer
// stops the caller.
bool DocumentCommands::offerToSaveChanges(const char* question)
{
    switch (services_.prompt.ask(question, kPreprocessorCaption, PromptButtons::YesNoCancel, PromptIcon::Question)) {
    case PromptAnswer::Yes: return fileSave();
    case PromptAnswer::No: return true;
    default: return false;
    }
}

bool DocumentCommands::mayReplaceModel(bool askToEraseWithoutChanges, const char* saveQuestion)
{
    // Unsaved changes are worth a question that can keep them; the erase
    // question would only ask a second time.
    if (document_.isModified())
        return offerToSaveChanges(saveQuestion);
    // An unchanged model is replaced without a question unless the caller wants one: New asks
    // every time, while Open asks only when the model has a file.
    return !askToEraseWithoutChanges || askToErase();
}

void DocumentCommands::fileNew()
{
    if (mayReplaceModel(true, kNewQuestion))
        document_.newModel();
}

void DocumentCommands::fileOpen()
{
    ModelRecord& model = document_.model();
    if (!mayReplaceModel(model.hasFile == 1, kOpenQuestion))
        return;
    // A model without a file is read over without a reset.
    if (model.hasFile == 1)
        document_.newModel();
    const std::string path = services_.fileDialogs.chooseFileToOpen(kOpenFilter, ".inp");
    if (path.empty())
        return;
    // The path travels in the model record: readChosenFile() is not given it and reads what is set
    // here.
    SetInputFileNames(model, path);
    readChosenFile(true);
}

// Slots count from 1, as the settings keys File1, File2 and so on. An empty slot returns before
// any question is asked.
void DocumentCommands::openRecentFile(int n)
{
    const std::string path = services_.settings.value(kRecentFileSection, "File" + std::to_string(n));
    if (path.empty())
        return;
    ModelRecord& model = document_.model();
    if (!mayReplaceModel(model.hasFile == 1, kOpenQuestion))
        return;
    if (model.hasFile == 1)
        document_.newModel();
    SetInputFileNames(model, path);
    // With false the reader gets no settings store, unlike when a file is chosen in the dialog.
    readChosenFile(false);
}

void DocumentCommands::readChosenFile(bool addToRecentFiles)
{
    ModelRecord& model = document_.model();
    // Without a step folder no grid could be kept: say why, not only that
    // the file could not be read.
    if (const std::string failure = document_.stepFolderFailure(); !failure.empty()) {
        services_.prompt.inform(failure);
        return;
    }
    ReadResult result = ReadResult::Read;
    {
        // The inner block ends the wait cursor before the result is reported to the user.
        WaitCursor wait;
        document_.clearStepFiles();
        // The batch tool's reading of a chosen file too.
        result = ReadChosenInputFile(model, services_.prompt, addToRecentFiles ? &services_.settings : nullptr);
    }
    // After a read that did not succeed, the title and the modified flag stay as they were.
    if (result == ReadResult::Read) {
        document_.setTitle(QString::fromStdString(model.inputFilePath));
        document_.setModified(false);
    }
    InformOpenResult(result, services_.prompt);
}

// Proposes the present file's path, or else a name made from the project title. Folder and name
// are joined as they stand, so the folder has to end with a separator: "/work/" and "North" give
// "/work/North".
std::string DocumentCommands::proposedSaveName() const
{
    const ModelRecord& model = document_.model();
    if (model.hasFile == 1)
        return model.inputFilePath;
    // The title may hold characters a file name cannot.
    const std::string name = SafeFileNamePart(model.projectTitle);
    // With an error code, a folder that cannot be examined counts as no directory instead of
    // throwing, and the bare name is proposed.
    std::error_code error;
    return std::filesystem::is_directory(model.projectFolder, error) ? model.projectFolder + name : name;
}

void DocumentCommands::saved()
{
    document_.setTitle(QString::fromStdString(document_.model().inputFilePath));
    document_.setModified(false);
}

namespace {

// Expects at least one number. For 3 and 7 the text starts with "Materials 3 (", the code of 3,
// "), 7 (", the code of 7 and ") are not defined"; a single number takes the singular wording.
std::string UndefinedMaterialsQuestion(const std::vector<int>& undefined)
{
    std::string list;
    for (int number : undefined) {
        if (!list.empty())
            list += ", ";
        list += std::to_string(number) + " (" + MaterialCodeOf(number) + ")";
    }
    return (undefined.size() == 1 ? "Material " + list + " is not defined" : "Materials " + list + " are not defined") +
           "; the solver will refuse this file. Save anyway?";
}

}  // namespace

// Asks only if something is undefined, and anything but Yes stops the save before a file is
// written.
bool DocumentCommands::mayWriteUndefinedMaterials()
{
    const std::vector<int> undefined = UndefinedMaterials(document_.model());
    return undefined.empty() || services_.prompt.ask(UndefinedMaterialsQuestion(undefined), kPreprocessorCaption,
                                                     PromptButtons::YesNo, PromptIcon::Warning) == PromptAnswer::Yes;
}

// A file that cannot be replaced by a rename is not saved over unsafely:
// the save offers to save a copy elsewhere instead, which is Save As.
bool DocumentCommands::fileSave()
{
    ModelRecord& model = document_.model();
    const SaveOptions options{SaveMethod::Replace, true};
    SaveResult result = SaveResult::Failed;
    if (model.hasFile == 1) {
        if (!mayWriteUndefinedMaterials())
            return false;
        // The cursor lasts to the end of this branch, so it is gone before finishSave() can open
        // the Save As dialog.
        WaitCursor wait;
        result = SaveModel(model, services_.prompt, &services_.settings, options);
    } else {
        const std::string path = services_.fileDialogs.chooseFileToSave(proposedSaveName(), SaveFilter(), ".inp");
        // Cancelling the file dialog ends the save without the question about materials.
        if (path.empty() || !mayWriteUndefinedMaterials())
            return false;
        WaitCursor wait;
        result = SaveModelToNewPath(model, path, services_.prompt, &services_.settings, options);
    }
    return finishSave(result);
}

bool DocumentCommands::fileSaveAs()
{
    const std::string path = services_.fileDialogs.chooseFileToSave(proposedSaveName(), SaveAsFilter(), ".inp");
    if (path.empty() || !mayWriteUndefinedMaterials())
        return false;
    SaveResult result = SaveResult::Failed;
    {
        WaitCursor wait;
        result = SaveModelAs(document_.model(), path, services_.prompt, &services_.settings,
                             SaveOptions{SaveMethod::Replace, true});
    }
    return finishSave(result);
}

// Turns the result into the answer for the caller. Choosing a copy elsewhere leads into
// fileSaveAs(), which comes back here with its own result, so this can repeat until a save
// succeeds, fails or is cancelled.
bool DocumentCommands::finishSave(SaveResult result)
{
    if (result == SaveResult::CopyElsewhereChosen)
        return fileSaveAs();
    if (result != SaveResult::Saved)
        return false;
    saved();
    return true;
}

// The callback lets a form save the document; it captures this object, which must therefore
// outlive the context.
FormContext DocumentCommands::formContext()
{
    return FormContext{services_.formParent, services_.prompt, [this] { return fileSave(); }};
}

int DocumentCommands::execute(QDialog& form)
{
    // The placement is taken out before it is called, so it serves one form only and the forms
    // opened after that one are left alone.
    if (placement_)
        std::exchange(placement_, {})(form);
    return services_.runForm ? services_.runForm(form) : form.exec();
}

void DocumentCommands::modelChanged() { document_.setModified(true); }

void DocumentCommands::runForm(int commandId) { chain_.run(commandId, formContext()); }

// Grids are edited only for a model that has a file and more than one column; each check below
// returns without opening the editor.
void DocumentCommands::editGrids()
{
    ModelRecord& model = document_.model();
    if (model.hasFile == 0) {
        const PromptAnswer answer =
            services_.prompt.ask(kSaveBeforeGridQuestion, kDefaultCaption, PromptButtons::OkCancel, PromptIcon::Error);
        if (answer != PromptAnswer::Ok)
            return;
        fileSaveAs();
        // What counts is whether the model has a file now, not what fileSaveAs() returned.
        if (model.hasFile == 0)
            return;
    }
    if (model.gridColumns == 1) {
        services_.prompt.inform("  Set Grid Size First!    ");
        return;
    }
    runForm(command::kEditGrids);
}

void DocumentCommands::fileConversions()
{
    ModelRecord& model = document_.model();
    UnitConversionDialog form(services_.prompt, services_.formParent);
    InstallHelpKey(form, QString::fromLatin1(HelpTopicOf(command::kFileConversions)));
    form.setCurrentUnitSystem(model.unitSystem);
    // Nothing changes unless the form was confirmed and the two unit systems call for a
    // conversion.
    if (execute(form) != kFormOk || !UnitConversionNeeded(form.currentUnitSystem(), form.targetUnitSystem()))
        return;
    // The copy shows whether the conversion altered anything; an unchanged record does not set the
    // modified flag.
    const ModelRecord before = model;
    if (ConvertModelUnits(model, form.targetUnitSystem()) == UnitConversionResult::NotFinite) {
        services_.prompt.inform(kConversionNotFinite);
        return;
    }
    if (model != before)
        document_.setModified(true);
    // Keeping the old file means saving under a chosen name. If either save is cancelled, the
    // converted model stays in memory and is still marked as modified.
    if (form.keepOldFile() == 1)
        fileSaveAs();
    else
        fileSave();
}

void DocumentCommands::checkModel()
{
    std::vector<ModelFinding> findings;
    {
        // The block ends the wait cursor before a message or the findings dialog appears.
        WaitCursor wait;
        findings = CheckModel(document_.model());
    }
    if (findings.empty()) {
        services_.prompt.inform(kModelCheckClean, ModelCheckDialog::kCaption);
        return;
    }
    ModelCheckDialog dialog(std::move(findings), services_.formParent);
    InstallHelpKey(dialog, QString::fromLatin1(HelpTopicOf(command::kCheckModel)));
    if (execute(dialog) != ModelCheckDialog::kGoToFinding || !dialog.chosen())
        return;
    // The place is copied, and copied again into the function below, so neither depends on the
    // dialog's list.
    const FindingPlace place = dialog.chosen()->place;
    const int target = CommandOfFindingForm(place.form);
    // Command 0 means there is no form to open for this finding.
    if (target == 0)
        return;
    // Set only now because execute() uses up a waiting placement: set earlier, it would have been
    // applied to the findings dialog itself.
    placement_ = [place](QDialog& window) { PlaceFinding(window, place); };
    // The grid editor is reached through editGrids() so that its checks for a file and a grid size
    // still apply.
    if (target == command::kEditGrids)
        editGrids();
    else
        runForm(target);
    // If no form was opened, for instance because editGrids() returned early, the placement is
    // still waiting and would act on the next unrelated form.
    placement_ = {};
}

void DocumentCommands::openHelp(const QString& topic) { services_.help.showTopic(topic); }

void DocumentCommands::helpContents() { services_.help.showContents(); }

void DocumentCommands::helpIndex() { services_.help.showIndex(); }

void DocumentCommands::helpSearch() { services_.help.showSearch(); }

// True lets the program end: at once without changes, otherwise after a successful save or a No.
bool DocumentCommands::queryExit() { return !document_.isModified() || offerToSaveChanges(kExitQuestion); }

QStringList DocumentCommands::recentFiles() const
{
    QStringList files;
    // Empty slots stay in the list, so entry n - 1 belongs to slot n, the number openRecentFile()
    // expects.
    for (int n = 1; n <= kRecentFileCount; ++n)
        files << QString::fromStdString(services_.settings.value(kRecentFileSection, "File" + std::to_string(n)));
    return files;
}

}  // namespace quarvex

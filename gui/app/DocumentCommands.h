#pragma once
// The commands the document handles: New, Open, the recent files, Save and
// Save As, the form commands with their chain, the grid editor's
// preconditions, File Conversions, the help commands and the question
// before the program ends.

#include "core/io/InputFileWriter.h"
#include "core/io/RecentFiles.h"
#include "core/prompt/Prompt.h"
#include "gui/app/FormChain.h"

#include <functional>
#include <string>

namespace quarvex {

class Document;
class FileDialogs;
class HelpViewer;

// What the commands use from the program around them.
struct DocumentServices {
    Prompt& prompt;
    FileDialogs& fileDialogs;
    SettingsStore& settings;
    HelpViewer& help;
    // Owner of the forms.
    QWidget* formParent = nullptr;
    // Runs a form modally and returns its result; exec() when empty.
    std::function<int(QDialog&)> runForm;
};

inline constexpr const char* kEraseQuestion = "This action erases all unsaved data";
inline constexpr const char* kOpenFilter = "Input Files (*.inp)|*.inp|All Files (*.*)|*.*||";
// The Save and Save As filters name the program (kProgramName):
// "<name> Output files (*.inp)|*.inp|All Files (*.*)|*.*||".
std::string SaveFilter();
std::string SaveAsFilter();
inline constexpr const char* kSaveBeforeGridQuestion = "You Must Save Your Data Before to Start Working With the Grid";
inline constexpr const char* kModelCheckClean =
    "The model check found nothing the solver would refuse and nothing that looks like a mistake.";
// Unsaved changes are offered to be saved before the model goes, in words
// for what is about to happen.
inline constexpr const char* kExitQuestion = "Save changes to the current model before closing?";
inline constexpr const char* kNewQuestion = "Save changes to the current model before starting a new one?";
inline constexpr const char* kOpenQuestion = "Save changes to the current model before opening another file?";

class DocumentCommands : private FormChainHost {
public:
    DocumentCommands(Document& document, DocumentServices services, FormCommandTable forms);

    void fileNew();
    void fileOpen();
    // Recent file n (1..4), from the settings entry "File<n>".
    void openRecentFile(int n);
    // True when the model was saved.
    bool fileSave();
    bool fileSaveAs();

    // A form command and the chain it starts; false when there is no form.
    bool handlesForm(int commandId) const { return chain_.handles(commandId); }
    void runForm(int commandId);
    void editGrids();
    void fileConversions();
    // Check Model: the findings of the model check; the one the user goes
    // to opens its form with the field focused, or the grid editor on the
    // cell.
    void checkModel();

    void helpContents();
    void helpIndex();
    void helpSearch();

    // Whether the program may end now; asks to save unsaved changes.
    bool queryExit();

    // The recent-file list, "File1" first.
    QStringList recentFiles() const;

private:
    // FormChainHost.
    int execute(QDialog& form) override;
    void openHelp(const QString& topic) override;
    void modelChanged() override;

    bool askToErase();
    // The question of Exit about unsaved changes; true when the command may
    // go on (the changes were saved, or given up).
    bool offerToSaveChanges(const char* question);
    // Whether New, Open or a recent file may replace the model: unsaved
    // changes are offered for saving, otherwise the erase question is asked
    // when askToEraseWithoutChanges is set.
    bool mayReplaceModel(bool askToEraseWithoutChanges, const char* saveQuestion);
    // A file with counted but undefined materials is refused by the solver;
    // true when there are none or the user wants it written anyway.
    bool mayWriteUndefinedMaterials();
    // Reads the file the model now names as Open and the batch tool do
    // (ReadChosenInputFile), under the wait cursor, and titles the window.
    void readChosenFile(bool addToRecentFiles);
    void saved();
    // After a save: marks the document saved, or runs Save As when the user
    // chose to save a copy elsewhere. True when a file was saved.
    bool finishSave(SaveResult result);
    std::string proposedSaveName() const;
    FormContext formContext();

    Document& document_;
    DocumentServices services_;
    // Shows a finding's place in the next window the commands run.
    std::function<void(QDialog&)> placement_;
    FormChain chain_;
};

}  // namespace quarvex

#pragma once
// The application: start-up (settings, disclaimer, document, main window,
// background picture) and the commands that belong to the program rather
// than to the model (Exit, About, printing).

#include "core/io/RecentFiles.h"
#include "core/prompt/Prompt.h"
#include "gui/app/FormCommand.h"
#include "gui/app/HelpViewer.h"

#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QPrinter;

namespace quarvex {

class MainWindow;
class Document;
class DocumentCommands;
class FileDialogs;
class HelpWindow;

inline constexpr const char* kDisclaimerText =
    "Quarvex is provided \"as is\", without warranty of any kind, express or implied, including but not "
    "limited to the warranties of merchantability, fitness for a particular purpose and non-infringement.\n\n"
    "The results of the Velnar solver depend entirely on the model entered here. The user alone is "
    "responsible for checking the model and for every decision taken on the strength of the results; in no "
    "event shall the makers of Quarvex be liable for any claim, damage or other liability arising from the "
    "use of the program.\n\n"
    "Press OK to accept these terms and go on, or Cancel to end the program.";

// What the application is given by its caller.
struct AppServices {
    AppServices(Prompt& prompt, SettingsStore& settings) : prompt(prompt), settings(settings) {}

    Prompt& prompt;
    SettingsStore& settings;
    // The file dialogs; the toolkit's own when null.
    FileDialogs* fileDialogs = nullptr;
    // Runs a form modally; exec() when empty.
    std::function<int(QDialog&)> runForm;
    // The form commands; the program's own table when empty.
    FormCommandTable forms;
    QString backgroundPicture = QStringLiteral(":/images/background.png");
};

class Application {
public:
    explicit Application(AppServices services);
    ~Application();

    // Start-up; false when the user refused the disclaimer and the program
    // is to end.
    bool start();

    Document& document() { return *document_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    DocumentCommands& commands() { return *commands_; }
    // The help window, made when it is first needed.
    HelpWindow& helpWindow();
    QPrinter& printer() { return *printer_; }

    // Exit: ends the program unless the user keeps it open.
    void exit();

private:
    bool acceptDisclaimer();
    void wireCommands();
    void print();
    void printPreview();
    void printSetup();
    void about();

    // Reading the whole guide takes a moment, so the window is made only
    // when the user first asks for help.
    class HelpOnDemand : public HelpViewer {
    public:
        explicit HelpOnDemand(Application& app) : app_(app) {}
        void showContents() override;
        void showIndex() override;
        void showTopic(const QString& file) override;
        void showSearch() override;

    private:
        Application& app_;
    };

    AppServices services_;
    HelpOnDemand helpOnDemand_{*this};
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    std::unique_ptr<Document> document_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<DocumentCommands> commands_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace quarvex

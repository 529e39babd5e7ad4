/*
 * Builds the program's objects in start() and joins the main window's command numbers to the code
 * that carries them out. Model commands go to DocumentCommands, while printing, About and Exit are
 * handled here. The window, the commands and the reports all work on the one document, so it is
 * made first and destroyed after the others that refer to it. Print, preview and set-up share one
 * printer object, which carries the page settings from one to the next.
 */
#include "gui/app/Application.h"

#include "gui/app/AboutDialog.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Document.h"
#include "gui/app/WelcomeView.h"
#include "gui/app/CommandIds.h"
#include "gui/app/DocumentCommands.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/ModelReportCommand.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace quarvex {

using namespace command;

Application::Application(AppServices services) : services_(std::move(services)) {}

// The document goes last: its destruction deletes the step files.
Application::~Application()
{
    // The commands hold references to the document and a pointer to the window, so they go first.
    // The help window was given the main window's pointer and goes before it.
    commands_.reset();
    help_.reset();
    mainWindow_.reset();
    document_.reset();
}

bool Application::acceptDisclaimer()
{
    // The question appears only while the setting is exactly "1"; with another value the program
    // starts without asking.
    if (services_.settings.value("Setting", "Disclaimer") != "1")
        return true;
    if (services_.prompt.ask(kDisclaimerText, kDefaultCaption, PromptButtons::OkCancel, PromptIcon::Warning) ==
        PromptAnswer::Ok)
        return true;
    services_.prompt.inform("The application will end");
    return false;
}

bool Application::start()
{
    if (!acceptDisclaimer())
        return false;

    // The order matters from here: the window takes the document, and the commands take the
    // document, the window and the file dialogs.
    document_ = std::make_unique<Document>();
    const QImage background(services_.backgroundPicture);
    mainWindow_ = std::make_unique<MainWindow>(*document_, background);
    // A picture that cannot be loaded is reported but does not stop the start.
    if (background.isNull())
        services_.prompt.inform("Error", "Bitmap could not be loaded !!!");
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The caller's dialogs are used when given. Otherwise ownFileDialogs_ owns the set made here
    // and services_ only points at it, so the pointer is not null when it is dereferenced below.
    if (!services_.fileDialogs) {
        ownFileDialogs_ = std::make_unique<QtFileDialogs>(mainWindow_.get());
        services_.fileDialogs = ownFileDialogs_.get();
    }
    // The caller's table is moved out of services_, so its forms must not be read from there
    // afterwards.
    FormCommandTable forms = services_.forms.empty() ? ProgramFormCommands() : std::move(services_.forms);
    // The commands are given helpOnDemand_ in place of a help window, so making them does not
    // build the guide.
    commands_ = std::make_unique<DocumentCommands>(*document_,
                                                   DocumentServices{services_.prompt, *services_.fileDialogs,
                                                                    services_.settings, helpOnDemand_,
                                                                    mainWindow_.get(), services_.runForm},
                                                   std::move(forms));
    wireCommands();
    mainWindow_->show();
    return true;
}

// The handlers keep references to the commands and to the model record, so both must exist before
// this runs, and replacing either object would need the wiring done again.
void Application::wireCommands()
{
    MainWindow& frame = *mainWindow_;
    DocumentCommands& commands = *commands_;
    frame.setHandler(kNew, [&commands] { commands.fileNew(); });
    frame.setHandler(kOpen, [&commands] { commands.fileOpen(); });
    frame.setHandler(kSave, [&commands] { commands.fileSave(); });
    frame.setHandler(kSaveAs, [&commands] { commands.fileSaveAs(); });
    frame.setHandler(kModelReport, [this] {
        WriteModelReport(document_->model(), services_.prompt, *services_.fileDialogs, PaperOfPrinter(*printer_),
                         mainWindow_.get());
    });
    frame.setHandler(kPrint, [this] { print(); });
    frame.setHandler(kPrintPreview, [this] { printPreview(); });
    frame.setHandler(kPrintSetup, [this] { printSetup(); });
    // Slot 1 gets number 57616, slot 2 gets 57617 and so on. The slot is captured by value because
    // the loop variable is gone when the handler runs.
    for (int n = 1; n <= kRecentFileCount; ++n)
        frame.setHandler(kRecentFileFirst + n - 1, [&commands, n] { commands.openRecentFile(n); });
    frame.setRecentFileSource([&commands] { return commands.recentFiles(); });
    frame.setHandler(kExit, [this] { exit(); });
    frame.setCloseQuery([&commands] { return commands.queryExit(); });

    // Form commands whose form is there; the three optional forms only
    // while the project asks for them.
    const ModelRecord& model = document_->model();
    // Each rule reads its switch through the reference when it is called, so it follows the
    // model's present state. A new model is reset in place, which keeps the reference valid.
    const std::map<int, std::function<bool()>> rules = {
        {kOffSeamPlane, [&model] { return model.offSeamEnabled > 0; }},
        {kFaultPlane, [&model] { return model.faultEnabled > 0; }},
        {kLocalMineStiffness, [&model] { return model.lmsEnabled > 0; }},
    };
    for (int id : {kProjectParameters, kSeamGeometry, kRockMass, kMaterialEditor, kMaterialWizard, kProgramControls,
                   kOffSeamPlane, kFaultPlane, kLocalMineStiffness}) {
        // A caller's form table may lack some forms; their commands get no handler here.
        if (!commands.handlesForm(id))
            continue;
        const auto rule = rules.find(id);
        // A command without an entry in the rules, such as kRockMass, is passed an empty function
        // as its condition.
        frame.setHandler(
            id, [&commands, id] { commands.runForm(id); },
            rule == rules.end() ? std::function<bool()>() : rule->second);
    }
    frame.setHandler(kEditGrids, [&commands] { commands.editGrids(); });
    frame.setHandler(kFileConversions, [&commands] { commands.fileConversions(); });
    frame.setHandler(kCheckModel, [&commands] { commands.checkModel(); });

    frame.setHandler(kAbout, [this] { about(); });
    frame.setHandler(kHelpContents, [&commands] { commands.helpContents(); });
    frame.setHandler(kHelpIndex, [&commands] { commands.helpIndex(); });
    frame.setHandler(kHelpSearch, [&commands] { commands.helpSearch(); });
    for (int id : {kHelpFinder, kHelp, kDefaultHelp})
        frame.setHandler(id, [&commands] { commands.helpContents(); });
}

HelpWindow& Application::helpWindow()
{
    // Later calls get the same window back, so the guide is not built again.
    if (!help_)
        help_ = std::make_unique<HelpWindow>(mainWindow_.get());
    return *help_;
}

// Each of these four calls passes through helpWindow(), so whichever comes first makes the window.
void Application::HelpOnDemand::showContents() { app_.helpWindow().showContents(); }

void Application::HelpOnDemand::showIndex() { app_.helpWindow().showIndex(); }

void Application::HelpOnDemand::showTopic(const QString& file) { app_.helpWindow().showTopic(file); }

void Application::HelpOnDemand::showSearch() { app_.helpWindow().showSearch(); }

void Application::exit()
{
    // close() returns false when the window refuses to close, and then the program goes on
    // running.
    if (mainWindow_->close())
        QCoreApplication::quit();
}

void Application::print()
{
    // The dialog writes the user's choices into printer_, where the preview, the set-up and the
    // model report's paper size find them later.
    QPrintDialog dialog(printer_.get(), mainWindow_.get());
    if (dialog.exec() == QDialog::Accepted)
        PrintModelReport(document_->model(), *printer_, mainWindow_.get());
}

void Application::printPreview()
{
    QPrintPreviewDialog preview(printer_.get(), mainWindow_.get());
    // The preview asks for its pages through this signal, again after a change of page settings,
    // so the report is drawn from the model each time on the printer it hands over.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, mainWindow_.get(),
                     [this](QPrinter* printer) { PrintModelReport(document_->model(), *printer, mainWindow_.get()); });
    preview.exec();
}

void Application::printSetup()
{
    // The page set-up dialog works on system printers only; without one
    // (printing into a PDF file) the print dialog holds the page settings.
    if (printer_->outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(printer_.get(), mainWindow_.get());
        dialog.exec();
        return;
    }
    QPrintDialog dialog(printer_.get(), mainWindow_.get());
    dialog.setWindowTitle(QObject::tr("Print Setup"));
    // Here the dialog only keeps the settings: its button must not say Print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QObject::tr("OK"));
    // The result is dropped because nothing is printed here; accepted settings are already in
    // printer_.
    dialog.exec();
}

void Application::about()
{
    AboutDialog dialog(mainWindow_.get());
    dialog.exec();
}

}  // namespace quarvex

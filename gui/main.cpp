#include "core/io/InterruptCleanup.h"
#include "core/prompt/Prompt.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Application.h"
#include "gui/app/QtPrompt.h"
#include "gui/app/QtSettingsStore.h"
#include "gui/app/Resources.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    // An interrupted program leaves no step files and no half-saved file.
    quarvex::InstallInterruptCleanup();
    QApplication app(argc, argv);
    // Qt adopts the user's locale; numbers in files and fields always use a
    // decimal point, so the C library keeps the "C" number format.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QString::fromLatin1(quarvex::kProgramName));
    quarvex::InitResources();
    QApplication::setWindowIcon(quarvex::ApplicationIcon());

    // A file named on the command line is not read: every model comes in
    // through Open or the recent-file list.
    quarvex::QtSettingsStore settings;
    quarvex::QtPrompt prompt;
    quarvex::Application application(quarvex::AppServices(prompt, settings));
    if (!application.start())
        return 0;
    prompt.setParent(&application.mainWindow());
    return app.exec();
}

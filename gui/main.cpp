#include "gui/app/CMainFrame.h"
#include "gui/app/CQuarvexIIIDoc.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt adopts the user's locale; numbers in files and fields always use a
    // decimal point, so the C library keeps the "C" number format.
    std::setlocale(LC_NUMERIC, "C");
    quarvex::CQuarvexIIIDoc document;
    quarvex::CMainFrame window(document);
    window.show();
    return app.exec();
}

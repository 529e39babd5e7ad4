#include "gui/app/CMainFrame.h"
#include "gui/app/CQuarvexIIIDoc.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quarvex::CQuarvexIIIDoc document;
    quarvex::CMainFrame window(document);
    window.show();
    return app.exec();
}

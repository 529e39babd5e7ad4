/*
 * Opens at 800 by 600 and keeps its caption in step with the document's title.
 */
#include "gui/app/CMainFrame.h"

#include "gui/app/CQuarvexIIIDoc.h"

namespace quarvex {

CMainFrame::CMainFrame(CQuarvexIIIDoc& document, QWidget* parent) : QMainWindow(parent), document_(document)
{
    resize(800, 600);
    connect(&document_, &CQuarvexIIIDoc::titleChanged, this, [this] { updateCaption(); });
    // The signal reports later changes only, so the first caption is set here.
    updateCaption();
}

void CMainFrame::updateCaption()
{
    setWindowTitle(document_.title() + " - Quarvex4.0");
}

}  // namespace quarvex

/*
 * Pairs one push on Qt's override cursor stack with one pop, so nested instances each restore the
 * cursor they covered.
 */
#include "gui/app/WaitCursor.h"

#include "gui/app/DisplayFlush.h"

#include <QCursor>
#include <QGuiApplication>

namespace quarvex {

WaitCursor::WaitCursor(bool show) : shown_(show)
{
    if (!shown_)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    FlushDisplayConnection();
}

WaitCursor::~WaitCursor()
{
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace quarvex

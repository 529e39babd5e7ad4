// X11 only: FlushDisplayConnection on the X connection Qt's xcb platform
// opened. Without X11 in Qt, DisplayFlushPlain.cpp serves instead; on the
// offscreen or Wayland platforms of an X11-capable Qt this finds no X
// connection and does nothing.

#include "gui/app/DisplayFlush.h"

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)

#include <QGuiApplication>
#include <QLibrary>
#include <qguiapplication_platform.h>

namespace quarvex {
namespace {

// The X connection's library is loaded by the platform plugin, not linked
// into the program: its functions are looked up once. XSync sends every
// request queued on the shared connection and waits for the server's answer
// to one more, so the server has changed the cursor when it returns.
using SyncFunction = int (*)(Display* display, int discard);
using FlushFunction = int (*)(xcb_connection_t* connection);

SyncFunction SyncOfXlib()
{
    static const auto sync = reinterpret_cast<SyncFunction>(QLibrary::resolve(QStringLiteral("X11"), 6, "XSync"));
    return sync;
}

FlushFunction FlushOfXcb()
{
    static const auto flush = reinterpret_cast<FlushFunction>(QLibrary::resolve(QStringLiteral("xcb"), 1, "xcb_flush"));
    return flush;
}

}  // namespace

void FlushDisplayConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return;
    if (Display* display = x11->display(); display && SyncOfXlib()) {
        SyncOfXlib()(display, 0);
    } else if (xcb_connection_t* connection = x11->connection(); connection && FlushOfXcb()) {
        FlushOfXcb()(connection);
    }
}

}  // namespace quarvex

#endif

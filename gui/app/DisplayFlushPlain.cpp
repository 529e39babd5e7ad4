// The plain fallback of FlushDisplayConnection, for a Qt built without X11
// (DisplayFlushX11.cpp holds the X11 code): Qt flushes its connection to the
// window system when the event loop next waits, and nothing is pushed sooner.

#include "gui/app/DisplayFlush.h"

#include <QtGui/qtguiglobal.h>

#if !QT_CONFIG(xcb)

namespace quarvex {

void FlushDisplayConnection() {}

}  // namespace quarvex

#endif

#pragma once
// The pictures of the toolbar buttons, by command number.

#include <QIcon>

namespace quarvex {

// A null icon for a command without a toolbar picture.
QIcon ToolbarIcon(int commandId);

}  // namespace quarvex

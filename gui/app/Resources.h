#pragma once
// The pictures and help pages built into the program.

#include <QIcon>
#include <QImage>

namespace quarvex {

// Registers the built-in resources. The GUI library is static, so nothing
// would pull the resource data into a program that does not call this.
void InitResources();

// The program icon.
QIcon ApplicationIcon();

// The 500 x 300 background picture of the main window; null when it cannot
// be loaded.
QImage BackgroundPicture();

inline constexpr const char* kBackgroundPicturePath = ":/images/background.png";

}  // namespace quarvex

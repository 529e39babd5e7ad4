#include "gui/app/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function, which lives in the
// global namespace.
static void InitQuarvexResources() { Q_INIT_RESOURCE(quarvex); }

namespace quarvex {

void InitResources() { InitQuarvexResources(); }

QIcon ApplicationIcon() { return QIcon(QStringLiteral(":/images/quarvex.png")); }

QImage BackgroundPicture() { return QImage(QString::fromLatin1(kBackgroundPicturePath)); }

}  // namespace quarvex

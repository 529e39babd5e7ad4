/*
 * Picks the file name for a command number and loads that picture from the built-in resources,
 * which InitResources must have registered.
 */
#include "gui/app/ToolbarIcons.h"

#include "gui/app/CommandIds.h"

namespace quarvex {

QIcon ToolbarIcon(int commandId)
{
    using namespace command;
    const char* name = nullptr;
    switch (commandId) {
    case kNew: name = "new"; break;
    case kOpen: name = "open"; break;
    case kSave: name = "save"; break;
    case kCut: name = "cut"; break;
    case kCopy: name = "copy"; break;
    case kPaste: name = "paste"; break;
    case kPrint: name = "print"; break;
    case kCheckModel: name = "check-model"; break;
    case kAbout: name = "about"; break;
    case kContextHelp: name = "context-help"; break;
    default: return {};
    }
    // name is set here, as the default case has returned; kOpen gives ":/images/toolbar/open.png".
    return QIcon(QStringLiteral(":/images/toolbar/%1.png").arg(QLatin1String(name)));
}

}  // namespace quarvex

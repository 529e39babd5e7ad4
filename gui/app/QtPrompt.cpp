/*
 * Turns prompt calls into modal Qt message boxes: the prompt's icon and button enums are mapped to
 * Qt's, the box runs in exec(), and for a question the button that ended it is mapped back to an
 * answer. Both calls keep one order: stop a repeating action, build the box over the current
 * parent, adjust the cursor, then block until the box closes.
 */
#include "gui/app/QtPrompt.h"

#include "core/prompt/RepeatingAction.h"

#include <QApplication>
#include <QMessageBox>

namespace quarvex {
namespace {

QMessageBox::Icon ToQt(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::None: return QMessageBox::NoIcon;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok: return QMessageBox::Ok;
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Escape counts as Cancel in boxes that have that button. Whatever is not listed, the Ok button
// included, reads as Ok.
PromptAnswer FromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    default: return PromptAnswer::Ok;
    }
}

// A message shown while the program works under the wait cursor (a reader
// reporting a bad line) must still show the ordinary pointer.
class ArrowCursorWhileShown {
public:
    // The state is recorded once, because the destructor may pop only what was pushed here. Qt
    // keeps override cursors on a stack, so the wait cursor underneath comes back after the pop.
    ArrowCursorWhileShown() : active_(QApplication::overrideCursor() != nullptr)
    {
        if (active_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowCursorWhileShown()
    {
        if (active_)
            QApplication::restoreOverrideCursor();
    }
    // A copy would pop the cursor stack a second time and take away the wait cursor of the work
    // still running.
    ArrowCursorWhileShown(const ArrowCursorWhileShown&) = delete;
    ArrowCursorWhileShown& operator=(const ArrowCursorWhileShown&) = delete;

private:
    bool active_;
};

}  // namespace

void QtPrompt::inform(const std::string& text, const std::string& caption, PromptIcon icon)
{
    // A held spinner arrow must stop before the box's own event loop runs.
    StopRepeatingAction();
    QMessageBox box(ToQt(icon), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    ArrowCursorWhileShown arrow;
    box.exec();
}

PromptAnswer QtPrompt::ask(const std::string& text, const std::string& caption, PromptButtons buttons, PromptIcon icon)
{
    StopRepeatingAction();
    QMessageBox box(ToQt(icon), QString::fromStdString(caption), QString::fromStdString(text), ToQt(buttons), parent_);
    ArrowCursorWhileShown arrow;
    // The answer is computed before arrow is destroyed, so the ordinary pointer stays for as long
    // as the box is open.
    return FromQt(box.exec());
}

}  // namespace quarvex

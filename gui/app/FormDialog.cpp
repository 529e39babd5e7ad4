#include "gui/app/FormDialog.h"

#include "core/model/NumberText.h"
#include "gui/widgets/ButtonRow.h"
#include "gui/widgets/ScreenFit.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace quarvex {
namespace {

// Focus lost to another window (a message box, another program) or to a
// popup (the field's own context menu) does not mean the user left the field.
bool IsLeavingTheField(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

}  // namespace

FormDialog::FormDialog(Prompt& prompt, QWidget* parent) : QDialog(parent), prompt_(prompt) { FitToScreen(this); }

FormDialog::~FormDialog()
{
    // The fields die after this part of the form; they must not call back.
    for (QObject* field : watched_)
        disconnect(field, nullptr, this, nullptr);
}

void FormDialog::reject() { done(kFormCancel); }

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    // The focused control has had the key already; here it would close the form.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Cancel) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormDialog::selectAllOnClick(QLineEdit* field)
{
    watch(field);
    selectOnClick_.insert(field);
}

QLineEdit* FormDialog::addField(QGridLayout* grid, QLabel* label, const char* name)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    label->setBuddy(field);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    selectAllOnClick(field);
    return field;
}

void FormDialog::checkOnLeave(QLineEdit* field, std::function<bool()> check)
{
    watch(field);
    leaveChecks_.insert(field, std::move(check));
}

void FormDialog::watch(QLineEdit* field)
{
    if (watched_.contains(field))
        return;
    watched_.insert(field);
    field->installEventFilter(this);
    connect(field, &QObject::destroyed, this, [this](QObject* gone) { forget(gone); });
}

void FormDialog::forget(QObject* field)
{
    watched_.remove(field);
    selectOnClick_.remove(field);
    leaveChecks_.remove(field);
}

bool FormDialog::refuse(QLineEdit* field, const std::string& message, const QString& resetText,
                        const std::string& caption, PromptIcon icon)
{
    if (!message.empty())
        prompt_.inform(message, caption, icon);
    field->setText(resetText);
    return false;
}

void FormDialog::focusField(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void FormDialog::showFinding(const FindingPlace& place)
{
    if (auto* field = findChild<QLineEdit*>(QString::fromStdString(place.field)))
        focusField(field);
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusOut:
        // A refused field has the focus again by now; the line edit must
        // not go on to treat the event as a loss of focus.
        if (leaveChecks_.contains(field) && !onFocusOut(field, static_cast<QFocusEvent*>(event)->reason()))
            return true;
        break;
    case QEvent::MouseButtonPress:
        if (selectOnClick_.contains(field) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Qt gives a real press the focus before filters see it; giving
            // it again would leave a field whose value was just refused.
            if (!event->spontaneous())
                field->setFocus(Qt::MouseFocusReason);
            if (focusWidget() == field)
                field->selectAll();
            return true;
        }
        break;
    case QEvent::MouseMove:
        // The press was consumed, so there is no drag selection to extend.
        if (selectOnClick_.contains(field) && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
            return true;
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

bool FormDialog::onFocusOut(QLineEdit* field, Qt::FocusReason reason)
{
    if (checking_ || !isVisible() || !IsLeavingTheField(reason))
        return true;
    return runCheck(field);
}

bool FormDialog::checkFocusedField()
{
    auto* field = qobject_cast<QLineEdit*>(focusWidget());
    if (checking_ || !field || !leaveChecks_.contains(field))
        return true;
    return runCheck(field);
}

bool FormDialog::runCheck(QLineEdit* field)
{
    // The check may show a message box, which takes the focus and gives it
    // back, and a refusal moves the focus again: none of that may start
    // another check, or one refused value would give several messages.
    checking_ = true;
    const auto check = leaveChecks_.value(field);
    const bool accepted = check();
    if (!accepted)
        focusField(field);
    checking_ = false;
    return accepted;
}

void FormDialog::connectButton(QAbstractButton* button, std::function<void()> handler)
{
    // A button that took the focus on a press would make the field's check
    // run in the middle of the click; with tab focus only, the click
    // handler runs the check itself and stops when the value is refused.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
        if (checkFocusedField())
            handler();
    });
}

void FormDialog::connectEndButton(QAbstractButton* button, int result)
{
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QAbstractButton::clicked, this, [this, result] { endWith(result); });
}

bool FormDialog::transferReal(QLineEdit* field, double& value, int unitSystem, Quantity quantity)
{
    const auto number = StrictReal(field->text().toStdString());
    if (!number) {
        prompt_.inform("Please enter a number.");
        focusField(field);
        return false;
    }
    if (!reportUnlessFits(field, *number, unitSystem, quantity, "This number"))
        return false;
    value = *number;
    return true;
}

bool FormDialog::refuseUnlessFits(QLineEdit* field, double value, int unitSystem, Quantity quantity,
                                  const std::string& what, const QString& resetText)
{
    return FitsFileUnits(value, unitSystem, quantity) || refuse(field, TooLargeForFile(what), resetText);
}

bool FormDialog::reportUnlessFits(QLineEdit* field, double value, int unitSystem, Quantity quantity,
                                  const std::string& what)
{
    if (FitsFileUnits(value, unitSystem, quantity))
        return true;
    prompt_.inform(TooLargeForFile(what));
    focusField(field);
    return false;
}

bool FormDialog::transferInt(QLineEdit* field, int& value)
{
    const auto number = StrictInt(field->text().toStdString());
    if (!number) {
        prompt_.inform("Please enter an integer.");
        focusField(field);
        return false;
    }
    value = *number;
    return true;
}

FormDialog::ChainButtons FormDialog::makeChainButtons(const QString& lastCaption, int lastResult,
                                                      std::function<bool()> transfer, ButtonRowDirection direction,
                                                      int helpResult)
{
    const ButtonRow row = MakeButtonRow(
        this, {QStringLiteral("Help"), QStringLiteral("Cancel"), QStringLiteral("OK"), lastCaption}, direction);
    QPushButton* help = row[0];
    QPushButton* cancel = row[1];
    QPushButton* ok = row[2];
    QPushButton* last = row[3];
    last->setObjectName(QStringLiteral("nextFormButton"));
    for (QPushButton* button : {help, cancel, last})
        button->setAutoDefault(false);

    connectEndButton(help, helpResult);
    connectEndButton(cancel, kFormCancel);
    connectButton(ok, [this, transfer] {
        if (transfer())
            endWith(kFormOk);
    });
    connectButton(last, [this, transfer, lastResult] {
        if (transfer())
            endWith(lastResult);
    });
    return {row.layout, help, cancel, ok, last};
}

QBoxLayout* FormDialog::makeOkCancelHelpButtons(std::function<void()> ok)
{
    const ButtonRow row = MakeButtonRow(this, {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Help")});
    connectButton(row[0], std::move(ok));
    connectEndButton(row[1], kFormCancel);
    connectEndButton(row[2], kFormHelp);
    return row.layout;
}

}  // namespace quarvex

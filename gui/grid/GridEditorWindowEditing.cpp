// The editing commands of the grid editor as the window runs them: keys
// typed into the grid, the Ctrl keys, the clipboard, undo and redo, find
// and replace, yield zones and the two one-character code fields.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridEditorSession.h"
#include "core/grid/CodeEditing.h"
#include "core/materials/MaterialTable.h"
#include "gui/app/WaitCursor.h"
#include "gui/grid/CodeColours.h"
#include "gui/grid/CodeGridView.h"
#include "gui/materials/MaterialSummaryWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>

namespace quarvex {
namespace {

// Codes are single bytes; Latin-1 maps each to one character and back.
std::string CodesOf(const QString& text) { return text.toLatin1().toStdString(); }

// The clipboard's plain text format holds UTF-8, and the copied codes are
// printable ASCII, which is UTF-8 as it is: they go on as bytes, and a whole
// seam (4 million codes and separators) is not widened to UTF-16 on copy and
// narrowed again on paste.
const QString kPlainText = QStringLiteral("text/plain");

// About a sixteenth of the largest seam: the editing work over it takes a few
// milliseconds on a quiet machine and some tens on a busy one.
constexpr long long kLongWorkCells = 250000;

char FirstCode(const QLineEdit* field)
{
    const QString text = field->text();
    return text.isEmpty() ? 'A' : text.front().toLatin1();
}

}  // namespace

// The editor's keys are shortcuts of the window: they work whichever of its
// controls has the focus, the menu bar included (after a menu is closed
// with Escape it keeps the keyboard). They are actions of their own, always
// enabled, as a key may do what its menu item does not offer (Ctrl+V before
// any Copy, Ctrl+X, Ctrl+A) and the menu items keep their states.
void GridEditorWindow::buildKeyActions()
{
    const auto add = [this](QList<QKeySequence> keys, auto run) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
        return action;
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, [this] { copySelection(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_V)}, [this] { pasteClipboard(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_X)}, [this] { cutSelection(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_A)}, [this] { grid_->selectAll(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { undo(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_Y)}, [this] { redo(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { saveGrid(); });
    for (int i = 0; i < 5; ++i)
        add({QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i))},
            [this, i] { actions_.tools[i]->trigger(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_BracketRight)}, [this] { actions_.largerBrush->trigger(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)}, [this] { actions_.smallerBrush->trigger(); });
    // Ctrl with '+' takes Shift on most keyboards, and '=' is the same key.
    add({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
         QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { actions_.zoomIn->trigger(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { actions_.zoomOut->trigger(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { actions_.fitGrid->trigger(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_G)}, [this] { actions_.goToCell->trigger(); });
}

void GridEditorWindow::watchKeys()
{
    buildKeyActions();
    // An edit field keeps its own Ctrl keys (its copy, paste, undo); the
    // grid's copy, paste, cut and select all run as well, so the fields
    // are watched. So is every control for Ctrl with the keypad's plus,
    // which sizes the columns rather than zooming in. Menus are left alone:
    // their keys choose items.
    for (QWidget* child : findChildren<QWidget*>())
        if (!qobject_cast<QMenu*>(child) && !qobject_cast<QMenuBar*>(child))
            child->installEventFilter(this);
}

namespace {
bool IsKeypadPlusWithCtrl(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier) &&
           (key->modifiers() & Qt::ControlModifier);
}
}  // namespace

bool GridEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The paint that puts the changed grid on screen ends the wait; the
    // cursor goes once it is done.
    if (holdingWaitCursor_ && event->type() == QEvent::Paint && grid_ && watched == grid_->viewport())
        QTimer::singleShot(0, this, &GridEditorWindow::releaseWaitCursor);
    if (event->type() == QEvent::ShortcutOverride && IsKeypadPlusWithCtrl(static_cast<QKeyEvent*>(event))) {
        event->accept();  // the key press, not the zoom shortcut
        return true;
    }
    if (event->type() == QEvent::KeyPress && session_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && cancelToolDrag())
            return true;
        if (IsKeypadPlusWithCtrl(key)) {
            grid_->sizeColumnsToContents();
            return true;
        }
        if (qobject_cast<QLineEdit*>(watched))
            runFieldControlKey(key);  // the field then handles the key as usual
    }
    return FormDialog::eventFilter(watched, event);
}

void GridEditorWindow::runFieldControlKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::ShiftModifier)))
        return;
    switch (event->key()) {
    case Qt::Key_C:
    case Qt::Key_Insert: copySelection(); return;
    case Qt::Key_V: pasteClipboard(); return;
    case Qt::Key_X: cutSelection(); return;
    case Qt::Key_A: grid_->selectAll(); return;
    default: return;
    }
}

void GridEditorWindow::gridKeyTyped(QKeyEvent* event)
{
    // Only '1' of the main keyboard and the letters type a code; every other
    // key the grid does not use itself does nothing.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier))
        return;
    char key = 0;
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        key = static_cast<char>('a' + (event->key() - Qt::Key_A));
    else if (event->key() == Qt::Key_1)
        key = '1';
    else
        return;
    const bool shift = modifiers & Qt::ShiftModifier;
    // The keyboard has applied Caps Lock to the text already: an upper-case
    // letter typed without Shift means Caps Lock is on.
    const QString text = event->text();
    const bool capsLock = !shift && text.size() == 1 && text.front().isUpper();
    if (const auto code = CodeOfKey(key, capsLock, shift))
        typeCode(*code);
}

bool GridEditorWindow::isLongWork(const GridRect& cells)
{
    return static_cast<long long>(cells.rows()) * cells.columns() >= kLongWorkCells;
}

void GridEditorWindow::typeCode(char code)
{
    const bool longWork = isLongWork(grid_->selection());
    GridRect changed;
    {
        const WaitCursor wait(longWork);
        changed = session_->typeCode(code, grid_->selection());
    }
    repaintChanged(changed, longWork);
}

void GridEditorWindow::copySelection()
{
    const GridRect selection = grid_->selection();
    const WaitCursor wait(isLongWork(selection));
    const std::string text = session_->copy(selection);
    if (!selection.empty()) {
        auto* codes = new QMimeData;
        codes->setData(kPlainText, QByteArray(text.data(), qsizetype(text.size())));
        QApplication::clipboard()->setMimeData(codes);
        copiedCodes_ = codes;
    }
    updateMenus();
}

void GridEditorWindow::cutSelection() { repaintChanged(session_->cut()); }

void GridEditorWindow::pasteClipboard()
{
    // As UTF-8 every character outside ASCII stays visible to the paste's
    // check; Latin-1 would turn some of them into a plain '?'. The editor's
    // own copy is UTF-8 already.
    const QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* held = clipboard->mimeData();
    const QByteArray text = held && held == copiedCodes_ ? held->data(kPlainText) : clipboard->text().toUtf8();
    // The pasted block's size is known only once the text is read: a long
    // text is long work whatever the selection.
    const bool longWork = isLongWork(grid_->selection()) || text.size() >= qsizetype(kLongWorkCells);
    GridRect pasted;
    {
        const WaitCursor wait(longWork);
        pasted = session_->paste(grid_->selection(), std::string_view(text.constData(), std::size_t(text.size())),
                                 options_.editing);
    }
    repaintChanged(pasted, longWork);
    if (!pasted.empty())
        grid_->setSelection(pasted);
}

void GridEditorWindow::undo() { repaintChanged(session_->undo()); }

void GridEditorWindow::redo() { repaintChanged(session_->redo()); }

void GridEditorWindow::findAndReplace()
{
    const bool longWork = isLongWork(grid_->selection());
    GridRect changed;
    {
        const WaitCursor wait(longWork);
        changed = session_->findAndReplace(grid_->selection(), FirstCode(findField_), FirstCode(replaceField_));
    }
    repaintChanged(changed, longWork);
}

void GridEditorWindow::applyYieldZone()
{
    progressBar_->setEnabled(true);
    GridRect changed;
    {
        WaitCursor wait;
        changed = session_->applyYieldZone([this](int percent) {
            progressBar_->setValue(percent);
            progressBar_->repaint();
        });
    }
    if (!changed.empty()) {
        progressBar_->setValue(0);
        progressBar_->setEnabled(false);
    }
    repaintChanged(changed, true);
}

void GridEditorWindow::showMaterialSummary()
{
    if (!session_)
        return;
    if (services_.showMaterialSummary) {
        services_.showMaterialSummary(session_->model());
        return;
    }
    // The editor's own copy of the table, as it was when the editor opened.
    auto* summary = new MaterialSummaryWindow(MaterialTableOf(session_->model()), this);
    summary->setAttribute(Qt::WA_DeleteOnClose);
    summary->open();
}

void GridEditorWindow::codeFieldEdited(QLineEdit* field, const QString& text)
{
    const std::string kept = CheckCodeField(CodesOf(text), editorPrompt_);
    if (kept != CodesOf(text)) {
        field->setText(QString::fromStdString(kept));  // comes back here with a valid code
        return;
    }
    QPalette colours = field->palette();
    const QRgb background = CodeRgb(kept.front());
    colours.setColor(QPalette::Base, QColor::fromRgb(background));
    colours.setColor(QPalette::Text, TextColourOn(background));
    field->setPalette(colours);
}

}  // namespace quarvex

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

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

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

void GridEditorWindow::watchKeys()
{
    // The Ctrl keys work whichever control has the focus, so every control
    // of the window is watched, as the window's own key handling would.
    // Menus are left alone: their keys choose items.
    for (QWidget* child : findChildren<QWidget*>())
        if (!qobject_cast<QMenu*>(child) && !qobject_cast<QMenuBar*>(child))
            child->installEventFilter(this);
}

bool GridEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && session_) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool inField = qobject_cast<QLineEdit*>(watched) != nullptr;
        // Undo and redo of a field stay the field's own.
        const bool fieldUndo = inField && (key->key() == Qt::Key_Z || key->key() == Qt::Key_Y);
        if (!fieldUndo && runControlKey(key))
            return !inField;  // an edit field then handles the key as usual
    }
    return FormDialog::eventFilter(watched, event);
}

bool GridEditorWindow::runControlKey(const QKeyEvent* event)
{
    if (runViewKey(event))
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::ShiftModifier)))
        return false;
    switch (event->key()) {
    case Qt::Key_C:
    case Qt::Key_Insert: copySelection(); return true;
    case Qt::Key_V: pasteClipboard(); return true;
    case Qt::Key_X: cutSelection(); return true;
    case Qt::Key_A: grid_->selectAll(); return true;
    case Qt::Key_Z: undo(); return true;
    case Qt::Key_Y: redo(); return true;
    case Qt::Key_Plus:
        if (!(modifiers & Qt::KeypadModifier))
            return false;
        grid_->sizeColumnsToContents();
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        if (modifiers & Qt::KeypadModifier)
            return false;
        actions_.tools[event->key() - Qt::Key_1]->trigger();
        return true;
    case Qt::Key_BracketRight: actions_.largerBrush->trigger(); return true;
    case Qt::Key_BracketLeft: actions_.smallerBrush->trigger(); return true;
    default: return false;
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
    GridRect changed;
    {
        const WaitCursor wait(isLongWork(grid_->selection()));
        changed = session_->typeCode(code, grid_->selection());
    }
    repaintChanged(changed);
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
    GridRect pasted;
    {
        // The pasted block's size is known only once the text is read: a
        // long text is long work whatever the selection.
        const WaitCursor wait(isLongWork(grid_->selection()) || text.size() >= qsizetype(kLongWorkCells));
        pasted = session_->paste(grid_->selection(), std::string_view(text.constData(), std::size_t(text.size())),
                                 options_.editing);
    }
    repaintChanged(pasted);
    if (!pasted.empty())
        grid_->setSelection(pasted);
}

void GridEditorWindow::undo() { repaintChanged(session_->undo()); }

void GridEditorWindow::redo() { repaintChanged(session_->redo()); }

void GridEditorWindow::findAndReplace()
{
    GridRect changed;
    {
        const WaitCursor wait(isLongWork(grid_->selection()));
        changed = session_->findAndReplace(grid_->selection(), FirstCode(findField_), FirstCode(replaceField_));
    }
    repaintChanged(changed);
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
    repaintChanged(changed);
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

// The grid editor's menu bar (Grid, Edit, Options, Help), the grid's
// context menu, the enabled states of their edit items and the Options
// switches.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridEditorSession.h"
#include "gui/grid/CodeGridView.h"

#include <QAction>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>

namespace quarvex {
namespace {

// Menu texts carry their key after a tab; the keys themselves are the
// window's shortcuts (buildKeyActions), whatever the state of the item.
QAction* AddItem(QMenu* menu, const char* text, const char* name)
{
    // The menu owns the action it creates, so pointers kept in actions_ stay valid as long as the
    // menu lives.
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setObjectName(name);
    return action;
}

QAction* AddSwitch(QMenu* menu, const char* text, const char* name)
{
    // A click on a checkable item flips its mark before triggered is emitted. The option handlers
    // therefore finish with syncOptionChecks, which sets each mark from options_ and not from the
    // click.
    QAction* action = AddItem(menu, text, name);
    action->setCheckable(true);
    return action;
}

QString NamedItem(const char* verb, std::optional<EditAction> action, const char* key)
{
    // Builds verb, step name and key in that order. With a step named X, "&Undo" and "\tCtrl+Z"
    // give "&Undo X\tCtrl+Z"; without a step the text is plain "&Undo\tCtrl+Z". The key has to
    // stay last, as the menu shows what follows the tab in its own column.
    QString text = QString::fromLatin1(verb);
    if (action) {
        const std::string_view name = EditActionName(*action);
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        text += QLatin1Char(' ') + QString::fromLatin1(name.data(), qsizetype(name.size()));
    }
    return text + QString::fromLatin1(key);
}

}  // namespace

void GridEditorWindow::buildMenus(QMenuBar* menuBar)
{
    // The order of the calls is the order on screen: Grid, Edit, whatever buildToolMenu and
    // buildViewMenu add, then Options and Help. This has to run before updateMenus and
    // syncOptionChecks, which use the pointers in actions_ without a null check.
    QMenu* grid = menuBar->addMenu(QStringLiteral("&Grid"));
    actions_.loadFrom = AddItem(grid, "&Load From", "loadFromAction");
    actions_.loadTextFile = AddItem(grid, "Load &Text File", "loadTextFileAction");
    connect(AddItem(grid, "Import &Mine Plan...", "importMinePlanAction"), &QAction::triggered, this,
            &GridEditorWindow::importMinePlan);
    actions_.reload = AddItem(grid, "&Re-Load", "reloadAction");
    grid->addSeparator();
    actions_.saveGrid = AddItem(grid, "&Save Grid\tCtrl+S", "saveGridAction");
    actions_.saveAs = AddItem(grid, "Save &As", "saveAsAction");
    grid->addSeparator();
    actions_.exit = AddItem(grid, "E&xit", "exitAction");
    connect(actions_.loadFrom, &QAction::triggered, this, &GridEditorWindow::loadFrom);
    connect(actions_.loadTextFile, &QAction::triggered, this, &GridEditorWindow::loadTextFile);
    connect(actions_.saveGrid, &QAction::triggered, this, &GridEditorWindow::saveGrid);
    connect(actions_.saveAs, &QAction::triggered, this, &GridEditorWindow::saveAs);
    connect(actions_.exit, &QAction::triggered, this, &GridEditorWindow::closeEditor);

    QMenu* edit = menuBar->addMenu(QStringLiteral("&Edit"));
    actions_.undo = AddItem(edit, "&Undo\tCtrl+Z", "undoAction");
    actions_.redo = AddItem(edit, "&Redo\tCtrl+Y", "redoAction");
    edit->addSeparator();
    actions_.cut = AddItem(edit, "&Cut\tCtrl+X", "cutAction");
    actions_.copy = AddItem(edit, "&Copy \tCtrl+C", "copyAction");
    actions_.paste = AddItem(edit, "&Paste\tCtrl+V", "pasteAction");
    edit->addSeparator();
    actions_.selectAll = AddItem(edit, "&Select All\tCtrl+A", "selectAllAction");
    edit->addSeparator();
    // How far Undo reaches: the history keeps a fixed number of steps, and
    // fewer when very large ones fill its memory.
    actions_.undoSteps = AddItem(edit, "", "undoStepsAction");
    // This item is a line of information, not a command: it stays disabled and starts with an
    // empty text. updateMenus fills it in once there is a session.
    actions_.undoSteps->setEnabled(false);
    buildToolMenu(menuBar);
    buildViewMenu(menuBar);
    // Cut of the menu bar is never offered, and Select All of the menus does
    // nothing (Ctrl+A selects all cells).
    actions_.cut->setEnabled(false);
    connect(actions_.undo, &QAction::triggered, this, &GridEditorWindow::undo);
    connect(actions_.redo, &QAction::triggered, this, &GridEditorWindow::redo);
    connect(actions_.copy, &QAction::triggered, this, &GridEditorWindow::copySelection);
    connect(actions_.paste, &QAction::triggered, this, &GridEditorWindow::pasteClipboard);

    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    // The switches start without marks. The marks first match options_ when load runs
    // applyStartOptions, which reaches syncOptionChecks through toggleFixedCellsItalic.
    actions_.cellSelection = AddSwitch(options, "Allow Cell selection", "cellSelectionAction");
    actions_.editing = AddSwitch(options, "Allow Editing", "editingAction");
    actions_.titleTips = AddSwitch(options, "Enable Title Tips", "titleTipsAction");
    actions_.fullView = AddItem(options, "Full View", "fullViewAction");
    options->addSeparator();
    actions_.changeFont = AddItem(options, "Change Font", "changeFontAction");
    actions_.italic = AddSwitch(options, "Fixed Cells Italic", "italicAction");
    actions_.vertical = AddSwitch(options, "Fixed Cells Have Vertical Text", "verticalTextAction");
    options->addSeparator();
    actions_.rowResizing = AddSwitch(options, "Allow Row Resizing", "rowResizingAction");
    actions_.columnResizing = AddSwitch(options, "Allow Column Resizing", "columnResizingAction");
    options->addSeparator();
    actions_.horizontalLines = AddSwitch(options, "Show Horizontal Lines", "horizontalLinesAction");
    actions_.verticalLines = AddSwitch(options, "Show Vertical Lines", "verticalLinesAction");
    connect(actions_.cellSelection, &QAction::triggered, this, &GridEditorWindow::toggleCellSelection);
    connect(actions_.editing, &QAction::triggered, this, &GridEditorWindow::toggleEditing);
    connect(actions_.titleTips, &QAction::triggered, this, &GridEditorWindow::toggleTitleTips);
    connect(actions_.changeFont, &QAction::triggered, this, &GridEditorWindow::changeFont);
    connect(actions_.italic, &QAction::triggered, this, &GridEditorWindow::toggleFixedCellsItalic);
    connect(actions_.vertical, &QAction::triggered, this, &GridEditorWindow::toggleVerticalText);
    // Resizing stays off: the commands only put the marks right again.
    connect(actions_.rowResizing, &QAction::triggered, this, &GridEditorWindow::syncOptionChecks);
    connect(actions_.columnResizing, &QAction::triggered, this, &GridEditorWindow::syncOptionChecks);
    // The lambdas are needed because triggered carries the action's checked state as a bool.
    // Connected directly, toggleGridLines would take that state for its horizontal argument and
    // could flip the wrong kind of line.
    connect(actions_.horizontalLines, &QAction::triggered, this, [this] { toggleGridLines(true); });
    connect(actions_.verticalLines, &QAction::triggered, this, [this] { toggleGridLines(false); });

    QMenu* help = menuBar->addMenu(QStringLiteral("&Help"));
    AddItem(help, "Contents", "helpContentsAction");
    AddItem(help, "Search for Help", "helpSearchAction");
    AddItem(help, "Help Index", "helpIndexAction");
    help->addSeparator();
    AddItem(help, "About the Grid Editor", "aboutAction");
}

void GridEditorWindow::buildContextMenu()
{
    // Built once and reused at every opening. Only Undo and Redo are kept in actions_, since
    // updateMenus changes their texts and enabled states; the other items stay as they are made
    // here.
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName("contextMenu");
    actions_.contextUndo = AddItem(contextMenu_, "Undo", "contextUndoAction");
    actions_.contextRedo = AddItem(contextMenu_, "Redo", "contextRedoAction");
    QAction* cut = AddItem(contextMenu_, "Cut", "contextCutAction");
    QAction* copy = AddItem(contextMenu_, "Copy", "contextCopyAction");
    QAction* paste = AddItem(contextMenu_, "Paste", "contextPasteAction");
    AddItem(contextMenu_, "Select All", "contextSelectAllAction");
    connect(actions_.contextUndo, &QAction::triggered, this, &GridEditorWindow::undo);
    connect(actions_.contextRedo, &QAction::triggered, this, &GridEditorWindow::redo);
    // Unlike the Cut of the menu bar, which is disabled, this one is connected and cuts the
    // selection.
    connect(cut, &QAction::triggered, this, &GridEditorWindow::cutSelection);
    connect(copy, &QAction::triggered, this, &GridEditorWindow::copySelection);
    connect(paste, &QAction::triggered, this, &GridEditorWindow::pasteClipboard);
}

// popup returns at once and does not wait for a choice; the chosen item arrives later through its
// triggered signal. The position must be in screen coordinates, not those of the grid.
void GridEditorWindow::showContextMenu(const QPoint& globalPosition) { contextMenu_->popup(globalPosition); }

void GridEditorWindow::updateMenus()
{
    // The constructor calls this before load has made a session, so every use of session_ here
    // needs its check. Without one the items get the states of a default EditMenuState and the
    // plain texts "Undo" and "Redo".
    const EditMenuState state = session_ ? session_->menuState() : EditMenuState{};
    // The items name the step they take back or repeat.
    const std::optional<EditAction> undoing = session_ ? session_->nextUndo() : std::nullopt;
    const std::optional<EditAction> redoing = session_ ? session_->nextRedo() : std::nullopt;
    actions_.undo->setText(NamedItem("&Undo", undoing, "\tCtrl+Z"));
    actions_.redo->setText(NamedItem("&Redo", redoing, "\tCtrl+Y"));
    actions_.contextUndo->setText(NamedItem("Undo", undoing, ""));
    actions_.contextRedo->setText(NamedItem("Redo", redoing, ""));
    if (session_) {
        // Undo steps are counted for each seam and step on their own, so the number changes when
        // another seam or step is shown, even if nothing was edited. With three steps kept the
        // line reads "Steps to undo: 3".
        const int seam = session_->currentSeam();
        const int step = session_->currentStep();
        QString steps = QStringLiteral("Steps to undo: %1").arg(session_->history().undoCount(seam, step));
        if (session_->history().droppedForMemory(seam, step))
            steps += QStringLiteral(" (older steps dropped: memory limit)");
        actions_.undoSteps->setText(steps);
    }
    actions_.undo->setEnabled(state.mainUndo);
    actions_.redo->setEnabled(state.mainRedo);
    actions_.copy->setEnabled(state.mainCopy);
    actions_.paste->setEnabled(state.mainPaste);
    // The context menu has flags of its own in the state, so its Undo and Redo can be enabled
    // differently from those in the menu bar.
    actions_.contextUndo->setEnabled(state.contextUndo);
    actions_.contextRedo->setEnabled(state.contextRedo);
}

void GridEditorWindow::applyStartOptions()
{
    // Every load starts from the defaults in GridEditorOptions, whatever was switched before. The
    // grid keeps its own copy of these settings, so they have to be passed on to it as well.
    options_ = {};
    grid_->setCellSelectionEnabled(options_.cellSelection);
    grid_->setTitleTipsEnabled(options_.titleTips);
    grid_->setGridLines(options_.horizontalLines, options_.verticalLines);
    // The flag is inverted first because the toggle inverts it again. The default true becomes
    // false here and true again in the toggle, which on the way sets the italic fonts and all the
    // marks. Calling the toggle alone would start the editor with upright fixed cells.
    options_.fixedCellsItalic = !options_.fixedCellsItalic;
    toggleFixedCellsItalic();
}

void GridEditorWindow::syncOptionChecks()
{
    // setChecked emits toggled but not triggered, and the handlers listen to triggered, so setting
    // the marks here cannot start another switch. The resizing flags keep their default false, so
    // a click on either of those items loses its mark again.
    actions_.cellSelection->setChecked(options_.cellSelection);
    actions_.editing->setChecked(options_.editing);
    actions_.titleTips->setChecked(options_.titleTips);
    actions_.italic->setChecked(options_.fixedCellsItalic);
    actions_.vertical->setChecked(options_.verticalText);
    actions_.rowResizing->setChecked(options_.rowResizing);
    actions_.columnResizing->setChecked(options_.columnResizing);
    actions_.horizontalLines->setChecked(options_.horizontalLines);
    actions_.verticalLines->setChecked(options_.verticalLines);
}

void GridEditorWindow::toggleCellSelection()
{
    // The new state comes from options_, not from the item's mark, so the result is the same
    // however the function is called. The other toggles work in this way too.
    options_.cellSelection = !options_.cellSelection;
    grid_->setCellSelectionEnabled(options_.cellSelection);
    syncOptionChecks();
}

void GridEditorWindow::toggleEditing()
{
    // Only the flag changes; unlike the other switches, this one makes no call to the grid.
    options_.editing = !options_.editing;
    syncOptionChecks();
}

void GridEditorWindow::toggleTitleTips()
{
    options_.titleTips = !options_.titleTips;
    grid_->setTitleTipsEnabled(options_.titleTips);
    syncOptionChecks();
}

void GridEditorWindow::changeFont()
{
    // A chooseFont service, when set, takes the place of the dialog. Otherwise the lambda is
    // called on the spot. Either way an empty result means that no font was chosen.
    const auto chosen = services_.chooseFont ? services_.chooseFont(grid_->gridFont()) : [this] {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, grid_->gridFont(), this, QString(),
                                                QFontDialog::ScalableFonts | QFontDialog::NonScalableFonts);
        // On cancel getFont still returns a font, the one it was started with, so only ok tells an
        // accepted font from a cancelled dialog.
        return ok ? std::optional<QFont>(font) : std::nullopt;
    }();
    if (!chosen) {
        syncOptionChecks();
        return;
    }
    // The grid's font must be set before the toggle, which derives the fixed cells' fonts from
    // gridFont(). If the fixed cells were italic, accepting a font leaves them upright, and
    // accepting another makes them italic again.
    grid_->setGridFont(*chosen);
    // Every accepted font also runs the italic switch, which rebuilds the
    // fixed cells' fonts from the new one (and so inverts that switch).
    toggleFixedCellsItalic();
}

void GridEditorWindow::toggleFixedCellsItalic()
{
    options_.fixedCellsItalic = !options_.fixedCellsItalic;
    // The fixed cells' font is a copy of the grid's font that differs only in the italic setting.
    // The header row therefore loses the Arial that toggleVerticalText gives it, but its text
    // direction is read back from the grid and kept.
    QFont fixed = grid_->gridFont();
    fixed.setItalic(options_.fixedCellsItalic);
    grid_->setHeaderRowFont(fixed, grid_->headerRowVertical());
    grid_->setHeaderColumnFont(fixed);
    syncOptionChecks();
}

void GridEditorWindow::toggleVerticalText()
{
    options_.verticalText = !options_.verticalText;
    // Only the header row is changed; the header column keeps its font. Arial is set in both
    // directions of the switch, with the size and other traits of the grid's font.
    QFont header = grid_->gridFont();
    header.setFamily(QStringLiteral("Arial"));
    grid_->setHeaderRowFont(header, options_.verticalText);
    // Turned column numbers would make poor tips; the tips come back when
    // the numbers are upright again, if the switch for them is on.
    if (options_.titleTips)
        grid_->setTitleTipsEnabled(!options_.verticalText);
    syncOptionChecks();
}

void GridEditorWindow::toggleGridLines(bool horizontal)
{
    // The reference picks the one flag to flip, but setGridLines takes both, so the other is
    // passed on unchanged. With both kinds on, toggleGridLines(false) ends in setGridLines(true,
    // false).
    bool& flag = horizontal ? options_.horizontalLines : options_.verticalLines;
    flag = !flag;
    grid_->setGridLines(options_.horizontalLines, options_.verticalLines);
    syncOptionChecks();
}

}  // namespace quarvex

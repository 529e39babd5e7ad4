/*
 * Builds the main window from the command tables and keeps one action per command number, shared
 * by menu, toolbar and keyboard. A triggered action goes to runCommand, which refreshes all states
 * and then calls the handler registered under that number. Handlers and enabling rules sit in maps
 * beside the actions, and updateCommandStates derives the enabled and checked states from them.
 * The menus, toolbar and status bar have to be built before the first setHandler call, because
 * that call already refreshes the states and reads the toolbar and the recent-file actions.
 */
#include "gui/app/MainWindow.h"

#include "core/prompt/Prompt.h"
#include "gui/app/Document.h"
#include "gui/app/WelcomeView.h"
#include "gui/app/CommandIds.h"
#include "gui/app/MainMenu.h"
#include "gui/app/Resources.h"
#include "gui/app/ToolbarIcons.h"
#include "gui/widgets/ScreenFit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

namespace quarvex {

using namespace command;

namespace {

// Menu building and updateRecentFiles share this count, so each slot that is updated has an
// action. The numbers from kRecentFileFirst up to this many must not run past kRecentFileLast, or
// FindCommand finds no text for them.
constexpr int kRecentFileEntries = 4;

}  // namespace

MainWindow::MainWindow(Document& document, QImage background, QWidget* parent)
    : QMainWindow(parent), document_(document)
{
    setWindowIcon(ApplicationIcon());
    view_ = new WelcomeView(document_, std::move(background));
    setCentralWidget(view_);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    addAcceleratorOnlyCommands();

    // The frame's own commands.
    setHandler(kViewToolbar, [this] { toolbar_->setVisible(!toolbar_->isVisible()); });
    // Toggles by what is really visible, not by the action's tick, which Qt has already flipped
    // when the click arrives.
    setHandler(kViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    setHandler(kContextHelp, [] { QWhatsThis::enterWhatsThisMode(); });

    resize(800, 600);
    // Never narrower than the menu bar, nor so low that the status bar's
    // text is cut; on a small screen it opens no larger than the screen.
    setMinimumSize(menuBar()->sizeHint().width(), 12 * fontMetrics().height());
    FitToScreen(this);
    connect(&document_, &Document::titleChanged, this, [this] { updateCaption(); });
    // The signal reports later changes only, so the first caption is set here.
    updateCaption();
    updateCommandStates();
}

QAction* MainWindow::makeAction(int commandId)
{
    // Returning the existing action is what lets a menu entry and a toolbar button share one
    // enabled state.
    if (QAction* existing = actions_.value(commandId))
        return existing;
    const CommandText* command = FindCommand(commandId);
    auto* action = new QAction(QString::fromLatin1(command->menuText), this);
    action->setData(commandId);
    action->setShortcuts(command->shortcuts);
    // The status bar has room for the whole description; the tool tip
    // keeps the short name.
    action->setStatusTip(CommandDescription(command->prompt));
    action->setToolTip(ShortCommandName(command->prompt));
    action->setWhatsThis(CommandDescription(command->prompt));
    // Stays disabled until setHandler registers something for the command.
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, commandId] { runCommand(commandId); });
    actions_.insert(commandId, action);
    return action;
}

void MainWindow::buildMenus()
{
    for (const MenuLayout& layout : MainMenuLayout()) {
        QMenu* menu = menuBar()->addMenu(tr(layout.title));
        // The place where entries are currently added: the menu itself, or its pop-up between the
        // two markers.
        QMenu* target = menu;
        for (int entry : layout.entries) {
            if (entry == kSeparator)
                target->addSeparator();
            else if (entry == kMaterialsPopupBegin)
                target = menu->addMenu(tr("Materials Models"));
            else if (entry == kMaterialsPopupEnd)
                target = menu;
            else if (entry == kRecentFileFirst)
                for (int n = 0; n < kRecentFileEntries; ++n)
                    target->addAction(makeAction(kRecentFileFirst + n));
            else
                target->addAction(makeAction(entry));
        }
        // Rules are asked afresh on each opening, since what they depend on may have changed
        // without notice to the window.
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCommandStates);
    }
    // Must follow the loop, which creates these two actions; the index operator would otherwise
    // insert a null pointer.
    actions_[kViewToolbar]->setCheckable(true);
    actions_[kViewStatusBar]->setCheckable(true);
}

void MainWindow::buildToolbar()
{
    toolbar_ = addToolBar(tr("Toolbar"));
    // QMainWindow identifies toolbars by object name when it saves and restores its layout.
    toolbar_->setObjectName(QStringLiteral("mainToolbar"));
    for (int entry : MainToolbarLayout()) {
        if (entry == kSeparator) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* action = makeAction(entry);
        action->setIcon(ToolbarIcon(entry));
        toolbar_->addAction(action);
    }
}

void MainWindow::buildStatusBar()
{
    // Status tips cover this label while they show, so the bar reads
    // "Ready" whenever no command is pointed at.
    statusBar()->addWidget(new QLabel(tr("Ready")), 1);
}

void MainWindow::addAcceleratorOnlyCommands()
{
    // A shortcut works only if its action belongs to a widget, so these are added to the window
    // itself.
    for (int commandId : AcceleratorOnlyCommands())
        addAction(makeAction(commandId));
}

void MainWindow::setHandler(int commandId, std::function<void()> handler, std::function<bool()> enabled)
{
    // Gives a command that stands in no layout an action too. Each call replaces both parts:
    // leaving out the rule drops an earlier one, and an empty handler disables the command.
    makeAction(commandId);
    if (handler)
        handlers_[commandId] = std::move(handler);
    else
        handlers_.remove(commandId);
    if (enabled)
        enabledRules_[commandId] = std::move(enabled);
    else
        enabledRules_.remove(commandId);
    updateCommandStates();
}

bool MainWindow::runCommand(int commandId)
{
    // A shortcut arrives without a menu having opened, so the states may be out of date.
    updateCommandStates();
    QAction* action = actions_.value(commandId);
    // A copy, so a handler may replace its own registration while it runs.
    const auto handler = handlers_.value(commandId);
    if (!action || !action->isEnabled() || !handler)
        return false;
    handler();
    return true;
}

void MainWindow::updateCommandStates()
{
    // Rules run inside this loop and must not call setHandler or runCommand, which would both lead
    // back here.
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        const int id = it.key();
        const auto rule = enabledRules_.value(id);
        it.value()->setEnabled(handlers_.contains(id) && (!rule || rule()));
    }
    // A child of a hidden window counts as not visible, so the ticks are off during construction
    // and come right when a menu opens.
    actions_[kViewToolbar]->setChecked(toolbar_->isVisible());
    actions_[kViewStatusBar]->setChecked(statusBar()->isVisible());
    // Has to come last: it disables the placeholder entry that the loop may just have enabled.
    updateRecentFiles();
}

void MainWindow::updateRecentFiles()
{
    // Entry n opens "File<n>"; with an empty list the first entry stands
    // grayed as "Recent File".
    const QStringList files = recentFiles_ ? recentFiles_() : QStringList();
    bool any = false;
    for (int n = 0; n < kRecentFileEntries; ++n) {
        QAction* action = actions_[kRecentFileFirst + n];
        const QString file = n < files.size() ? files[n] : QString();
        action->setVisible(!file.isEmpty());
        // The file name is filled in last, so a percent sign in it is not taken for a placeholder.
        // Gaps keep their number: with the second of three files empty, the entries read 1 and 3.
        action->setText(QStringLiteral("&%1 %2").arg(n + 1).arg(file));
        any = any || !file.isEmpty();
    }
    if (!any) {
        QAction* placeholder = actions_[kRecentFileFirst];
        placeholder->setText(QString::fromLatin1(FindCommand(kRecentFileFirst)->menuText));
        placeholder->setVisible(true);
        placeholder->setEnabled(false);
    }
}

void MainWindow::updateCaption()
{
    setWindowTitle(document_.title() + QStringLiteral(" - ") + QString::fromLatin1(kProgramName));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Without a query the window closes at once.
    if (closeQuery_ && !closeQuery_()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace quarvex

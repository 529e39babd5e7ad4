#pragma once
// The main window: menu bar, toolbar and status bar over the view. Every
// menu entry, toolbar button and accelerator is an action that carries its
// command number; what a command does is registered by number, and a
// command with nothing registered stays disabled. The enabling rules are
// asked whenever a menu opens.

#include <QMainWindow>
#include <QMap>

#include <functional>

class QMenu;
class QToolBar;

namespace quarvex {

class Document;
class WelcomeView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Document& document, QImage background, QWidget* parent = nullptr);

    // The action of a command, nullptr for an unknown number.
    QAction* action(int commandId) const { return actions_.value(commandId); }
    QList<int> commandIds() const { return actions_.keys(); }

    // What the command does, and when it is enabled (always, without a rule).
    void setHandler(int commandId, std::function<void()> handler, std::function<bool()> enabled = {});
    // Runs a command as its menu entry would; false when it is disabled.
    bool runCommand(int commandId);

    // The recent-file list, "File1" first; an empty entry is a gap.
    void setRecentFileSource(std::function<QStringList()> source) { recentFiles_ = std::move(source); }

    // Brings every action's enabled and checked state up to date, as
    // opening a menu does.
    void updateCommandStates();

    // Asked before the window closes (Exit or the close box).
    void setCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }

    WelcomeView* view() const { return view_; }
    QToolBar* toolbar() const { return toolbar_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* makeAction(int commandId);
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void addAcceleratorOnlyCommands();
    void updateRecentFiles();
    void updateCaption();

    Document& document_;
    WelcomeView* view_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMap<int, QAction*> actions_;
    QMap<int, std::function<void()>> handlers_;
    QMap<int, std::function<bool()>> enabledRules_;
    std::function<QStringList()> recentFiles_;
    std::function<bool()> closeQuery_;
};

}  // namespace quarvex

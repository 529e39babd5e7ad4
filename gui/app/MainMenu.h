#pragma once
// The commands of the main window as data: their menu texts, accelerators
// and prompt strings. A prompt string holds two texts separated by "\n":
// the first says what the command does (What's This help), the second is
// the short text of the status bar and the tool tip.

#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

namespace quarvex {

struct CommandText {
    int id;
    const char* menuText;  // with its '&' mnemonic and "\t" accelerator text
    const char* prompt;    // "what it does\nshort text"
    QList<QKeySequence> shortcuts;
};

// Every command of the main window, menu entries and toolbar buttons and
// accelerator-only commands alike.
const std::vector<CommandText>& MainWindowCommands();
const CommandText* FindCommand(int id);

// The halves of a prompt string.
QString ShortCommandName(const char* prompt);
QString CommandDescription(const char* prompt);

// The layout of the menu bar: each menu's title and its entries, 0 for a
// separator, a negative number for the start (-1) and the end (-2) of the
// "Materials Models" pop-up.
struct MenuLayout {
    const char* title;
    std::vector<int> entries;
};
inline constexpr int kSeparator = 0;
inline constexpr int kMaterialsPopupBegin = -1;
inline constexpr int kMaterialsPopupEnd = -2;
const std::vector<MenuLayout>& MainMenuLayout();

// The toolbar, left to right; 0 for a separator.
const std::vector<int>& MainToolbarLayout();

// Commands that have accelerators but no menu entry.
const std::vector<int>& AcceleratorOnlyCommands();

}  // namespace quarvex

/*
 * Holds the main window's commands as constant tables: texts and keys for each command, and
 * separate layouts for the menu bar, the toolbar and the commands found in neither. The layouts
 * name commands by number only; MainWindow::makeAction turns a number into an action by asking
 * FindCommand for its texts, so a command can stand in both menu and toolbar while its wording is
 * kept once. Prompt strings are split on demand into a description and a short name. The tables
 * are built on first use and not changed afterwards, so the references and pointers handed out
 * stay valid while the program runs.
 */
#include "gui/app/MainMenu.h"

#include "gui/app/CommandIds.h"

namespace quarvex {

using namespace command;

const std::vector<CommandText>& MainWindowCommands()
{
    // The part of a menu text after the tab is only shown; the key itself works through the
    // shortcuts list. To move a command to another key, change both, or the menu will name a key
    // that does nothing. Where a command has two keys, as Cut has Ctrl+X and Shift+Delete, Qt
    // treats the first as the primary one.
    static const std::vector<CommandText> commands = {
        {kNew, "&New\tCtrl+N", "Start a new model\nNew", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {kOpen, "&Open...\tCtrl+O", "Opens the VELNAR input file\nOpens File", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {kSave, "&Save\tCtrl+S", "Save the model in its input file\nSave", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {kSaveAs, "Save &As...", "Save the model in a new input file\nSave As", {}},
        {kModelReport,
         "&Model Report...",
         "Write the model, its materials, findings and the grids of every step as a PDF\nModel Report",
         {}},
        {kPrint, "&Print...\tCtrl+P", "Print the model report\nPrint", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {kPrintPreview, "Print Pre&view", "Show the printed model report on the screen\nPrint Preview", {}},
        {kPrintSetup, "P&rint Setup...", "Choose the printer and the page layout\nPrint Setup", {}},
        {kRecentFileFirst, "Recent File", "Open this input file\nRecent File", {}},
        {kExit, "E&xit", "Quit Quarvex\nExit", {}},
        {kProjectParameters, "Project Parameters", "Open the Project Parameters window\nProject Parameters", {}},
        {kSeamGeometry, "Seam Geometry", "Open the Seam Geometry window\nSeam Geometry", {}},
        {kRockMass, "Rock Mass Parameters", "Open the Rock Mass Parameters window\nRock Mass Parameters", {}},
        {kMaterialEditor,
         "Edit In-Seam Materials Models",
         "Open the Edit In-Seam Materials Models window\nEdit In-Seam Materials Models",
         {}},
        {kMaterialWizard,
         "Create using Material Wizard",
         "Open the Create using Material Wizard window\nCreate using Material Wizard",
         {}},
        {kProgramControls, "Program Controls", "Open the Program Controls window\nProgram Controls", {}},
        {kOffSeamPlane, "Off-Seam Plane", "Open the Off-Seam Plane window\nOff-Seam Plane", {}},
        {kFaultPlane, "Fault Plane", "Open the Fault Plane window\nFault Plane", {}},
        {kLocalMineStiffness,
         "Local Mine Stiffness Calculations",
         "Open the Local Mine Stiffness Calculations window\nLocal Mine Stiffness Calculations",
         {}},
        {kEditGrids, "Edit Grids", "Open the grid editor on the code grids of the model\nEdit Grids", {}},
        {kSettings, "Settings", "Program settings\nSettings", {}},
        {kFileConversions,
         "File Conversions",
         "Convert the model to another unit system and save it\nFile Conversions",
         {}},
        {kCheckModel,
         "Check Model",
         "Find what the solver will refuse or what is likely a mistake in the model and its grids\nCheck Model",
         {}},
        {kViewToolbar, "&Toolbar", "Show or hide the toolbar\nToolbar", {}},
        {kViewStatusBar, "&Status Bar", "Show or hide the status bar\nStatus Bar", {}},
        {kAbout, "&About Quarvex...", "Show the program name and version\nAbout", {}},
        {kHelpContents, "&Contents", "Open the user guide at its contents\nContents", {}},
        {kHelpSearch, "&Search For Help", "Search the whole user guide for words\nSearch For Help", {}},
        {kHelpIndex, "&Help Index", "Open the keyword index of the user guide\nHelp Index", {}},
        {kCut,
         "Cu&t",
         "Cut the selection to the clipboard\nCut",
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {kCopy,
         "&Copy",
         "Copy the selection to the clipboard\nCopy",
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {kPaste,
         "&Paste",
         "Insert the clipboard\nPaste",
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {kUndo,
         "&Undo",
         "Undo the last action\nUndo",
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {kNextPane, "Next Pane", "Switch to the next window pane\nNext Pane", {QKeySequence(Qt::Key_F6)}},
        {kPrevPane,
         "Previous Pane",
         "Switch back to the previous window pane\nPrevious Pane",
         {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
        {kContextHelp, "Help", "Click a button or menu entry to read what it does\nHelp", {}},
        {kHelpFinder, "Help Topics", "Open the user guide\nHelp Topics", {}},
        {kHelp, "Help", "Open the user guide\nHelp", {}},
        {kDefaultHelp, "Help", "Open the user guide\nHelp", {}},
    };
    return commands;
}

const CommandText* FindCommand(int id)
{
    // The entries of the recent-file list share one text.
    if (id > kRecentFileFirst && id <= kRecentFileLast)
        id = kRecentFileFirst;
    // A plain search in table order, so the first entry with the number wins. By now a recent-file
    // number such as kRecentFileFirst + 2 has become kRecentFileFirst, which means the id in the
    // returned entry can differ from the one asked for.
    for (const auto& c : MainWindowCommands())
        if (c.id == id)
            return &c;
    // An unknown number gives nullptr. MainWindow::makeAction uses the result directly, so a
    // number put into a layout or passed to setHandler needs an entry in the table first.
    return nullptr;
}

QString ShortCommandName(const char* prompt)
{
    const QString text = QString::fromLatin1(prompt);
    const int split = text.indexOf(QLatin1Char('\n'));
    // For "Quit Quarvex\nExit" the break is at position 12, so the text from 13 on, "Exit", is
    // returned. A prompt without a break is returned whole.
    return split < 0 ? text : text.mid(split + 1);
}

QString CommandDescription(const char* prompt)
{
    const QString text = QString::fromLatin1(prompt);
    const int split = text.indexOf(QLatin1Char('\n'));
    // Without a break this half is the whole prompt too, so a one-part prompt serves as both
    // description and short name.
    return split < 0 ? text : text.left(split);
}

const std::vector<MenuLayout>& MainMenuLayout()
{
    // MainWindow::buildMenus reads the entries in order. The two pop-up markers belong together:
    // entries between them go into the pop-up, and without the end marker Program Controls and all
    // that follows it in that menu would land there as well. kRecentFileFirst stands for the whole
    // recent-file list and is expanded into several entries when the menu is built.
    static const std::vector<MenuLayout> menus = {
        {"&File",
         {kNew, kOpen, kSave, kSaveAs, kSeparator, kModelReport, kPrint, kPrintPreview, kPrintSetup, kSeparator,
          kRecentFileFirst, kSeparator, kExit}},
        {"Edit-&Data",
         {kProjectParameters, kSeamGeometry, kRockMass, kMaterialsPopupBegin, kMaterialEditor, kMaterialWizard,
          kMaterialsPopupEnd, kProgramControls, kOffSeamPlane, kFaultPlane, kLocalMineStiffness}},
        {"Edit-&Grid", {kEditGrids}},
        {"&Utilities", {kSettings, kFileConversions, kSeparator, kCheckModel}},
        {"&View", {kViewToolbar, kViewStatusBar}},
        {"&Help", {kAbout, kSeparator, kHelpContents, kHelpSearch, kHelpIndex}},
    };
    return menus;
}

const std::vector<int>& MainToolbarLayout()
{
    // Cut, Copy, Paste and the context help stand in no menu, so their actions are first made when
    // the toolbar is built. The other commands here reuse the action their menu entry already has.
    static const std::vector<int> toolbar = {kNew,        kOpen,      kSave,      kSeparator,  kCut,
                                             kCopy,       kPaste,     kSeparator, kPrint,      kSeparator,
                                             kCheckModel, kSeparator, kAbout,     kContextHelp};
    return toolbar;
}

const std::vector<int>& AcceleratorOnlyCommands()
{
    // Undo and the two pane commands bring their keys from the table. The three help commands have
    // an empty shortcut list there, so being listed here gives them an action but binds no key.
    static const std::vector<int> commands = {kUndo, kNextPane, kPrevPane, kHelpFinder, kHelp, kDefaultHelp};
    return commands;
}

}  // namespace quarvex

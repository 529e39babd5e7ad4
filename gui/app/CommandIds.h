#pragma once
// Command numbers of the main menu, the toolbar and the accelerators. The
// numbers are part of the program's interface (menu actions carry them and
// commands are dispatched by them), so they never change.

namespace quarvex::command {

// File.
inline constexpr int kNew = 57600;
inline constexpr int kOpen = 57601;
inline constexpr int kSave = 57603;
inline constexpr int kSaveAs = 57604;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kModelReport = 32890;
inline constexpr int kRecentFileFirst = 57616;  // recent file n is kRecentFileFirst + n - 1
inline constexpr int kRecentFileLast = 57631;
inline constexpr int kExit = 57665;

// Edit (toolbar and accelerators only; the main window has no handler).
inline constexpr int kCopy = 57634;
inline constexpr int kCut = 57635;
inline constexpr int kPaste = 57637;
inline constexpr int kUndo = 57643;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;

// Edit-Data.
inline constexpr int kProjectParameters = 32771;
inline constexpr int kRockMass = 32772;
inline constexpr int kSeamGeometry = 32773;
inline constexpr int kMaterialEditor = 32775;
inline constexpr int kProgramControls = 32776;
inline constexpr int kOffSeamPlane = 32777;
inline constexpr int kMaterialWizard = 32796;
inline constexpr int kFaultPlane = 32820;
inline constexpr int kLocalMineStiffness = 32875;

// Edit-Grid, Utilities.
inline constexpr int kEditGrids = 32778;
inline constexpr int kSettings = 32786;
inline constexpr int kFileConversions = 32849;
inline constexpr int kCheckModel = 32880;

// View.
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

// Help.
inline constexpr int kAbout = 57664;
inline constexpr int kHelpFinder = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;
inline constexpr int kDefaultHelp = 57671;
inline constexpr int kHelpContents = 32794;
inline constexpr int kHelpSearch = 32795;
inline constexpr int kHelpIndex = 32825;

// The two lamination-thickness wizards have no menu entry: only the
// rock-mass form leads to them. Their numbers name them in the form chain.
inline constexpr int kAbutmentExtentWizard = 40001;
inline constexpr int kCalibrationWizard = 40002;

}  // namespace quarvex::command

#pragma once
// The grid editor window: a band of status fields, actions and the seam,
// step and set numbers above the grid of codes, with the menus Grid, Edit,
// Options and Help and the grid's context menu. The editing itself is the
// GridEditorSession's; the window routes its commands there, shows the
// working codes of the current seam in a CodeGridView and repaints only
// the rectangle each command reports as changed.
//
// Use: set the services, load() the model (which reads the step files and
// may already ask questions), then run the window; it always ends with
// GridEditorSession::kClosedResult.

#include "core/grid/CodeCounts.h"
#include "core/grid/GridCoordinates.h"
#include "core/grid/GridViewPlace.h"
#include "core/grid/PaintTools.h"
#include "core/model/ModelRecord.h"
#include "core/plan/BackgroundMap.h"
#include "gui/app/FormDialog.h"
#include "gui/app/WindowPrompt.h"
#include "gui/grid/GridEditorOptions.h"

#include <QFont>
#include <QImage>
#include <QMimeData>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTimer;

namespace quarvex {

class CodeGridView;
class CodeLegend;
class GridOverview;
// Only declared: what includes the window need not see the editing core.
class GridEditorSession;
class StepSpinner;

class GridEditorWindow : public FormDialog {
    Q_OBJECT
public:
    // What the editor uses from the program around it. Empty entries take
    // the desktop's own: exec(), the standard file and font dialogs, and the
    // material summary over the editor's copy of the table.
    struct Services {
        // Writes the whole input file after Save Grid has written the step.
        std::function<bool(ModelRecord&, Prompt&)> writeInputFile;
        // Runs the seam-and-step dialogs of Load From and Save As.
        std::function<int(QDialog&)> runDialog;
        // The text file for Load Text File; empty when cancelled.
        std::function<std::string()> chooseTextFile;
        // The drawing for Import Mine Plan; empty when cancelled.
        std::function<std::string()> choosePlanFile;
        // The image for Background Map; empty when cancelled.
        std::function<std::string()> chooseMapImage;
        // The font for "Change Font"; empty when cancelled.
        std::function<std::optional<QFont>(const QFont&)> chooseFont;
        // Shows the material summary of the editor's material table.
        std::function<void(const ModelRecord&)> showMaterialSummary;
    };

    static constexpr const char* kCaption = "New Grid Editor";
    static constexpr const char* kFindReplaceCaption = "       Find         --->>  --->>      Replace     --->>  --->>";
    static constexpr const char* kTextFileFilter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
    static constexpr const char* kPlanFileFilter =
        "Drawings (*.dxf *.dwg *.shp *.gpkg *.geojson *.json *.kml)|*.dxf;*.dwg;*.shp;*.gpkg;*.geojson;*.json;*.kml|"
        "All Files (*.*)|*.*||";

    // What the left button does in the grid: select cells (and type a code
    // into them), or paint the paint code with a brush, a rectangle, a
    // line or a fill.
    enum class Tool { Select, Brush, Rectangle, Line, Fill };

    explicit GridEditorWindow(Prompt& prompt, QWidget* parent = nullptr);
    ~GridEditorWindow() override;

    void setServices(Services services) { services_ = std::move(services); }

    // Opens the editor on the model's grids: with gridDefined 0 every step
    // file is written with 'A' first; step 1 is read and seam 1 shown. The
    // model must be editable (GridEditorSession::IsEditable).
    void load(const ModelRecord& model);

    // Switches to the step and the seam as the fields do and selects the
    // cell at the column and the model row (1 = the bottom row), for a
    // finding of the model check.
    void showCell(int step, int seam, int column, int row);

    // Where the view is: the zoom or the fitted grid and the cell at its
    // top left; showPlace returns there (after load).
    GridViewPlace viewPlace() const;
    void showPlace(const GridViewPlace& place);
    // The map image shown over the cells (the document keeps one per input
    // file); settings naming no image, or one that cannot be read or
    // placed, show none.
    void setBackgroundMap(const BackgroundMapSettings& settings);
    const BackgroundMapSettings& backgroundMap() const { return backgroundMapSettings_; }

    // The session's copy of the model; gridDefined is 1 once closed.
    const ModelRecord& model() const;
    const GridEditorSession& session() const { return *session_; }
    CodeGridView& grid() const { return *grid_; }
    const GridEditorOptions& options() const { return options_; }
    Tool tool() const { return tool_; }

    // The close box and Exit: ask to save, then end.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window (GridEditorBand.cpp, GridEditorMenus.cpp).
    void buildWindow();
    QWidget* buildStatusGroup();
    QWidget* buildSelectionGroup();
    QWidget* buildActionGroup();
    QWidget* buildSeamStepGroup();
    QWidget* buildStatusLine();
    void buildMenus(QMenuBar* menuBar);
    void buildContextMenu();
    void updateMenus();
    void showContextMenu(const QPoint& globalPosition);
    void watchKeys();

    // Options (GridEditorMenus.cpp).
    void applyStartOptions();
    void toggleCellSelection();
    void toggleEditing();
    void toggleTitleTips();
    void changeFont();
    void toggleFixedCellsItalic();
    void toggleVerticalText();
    void toggleGridLines(bool horizontal);
    void syncOptionChecks();

    // Showing the codes and the state (GridEditorWindow.cpp).
    void showSeam();
    void applyZoom();
    void refreshState();
    void showSelection(const GridRect& selection);
    void showCellField(int row, int column);
    void saveGrid();
    void closeEditor();

    // Seam, step, set and zoom (GridEditorNavigation.cpp).
    void connectNavigation();
    void seamEdited(const QString& text);
    void stepEdited(const QString& text);
    void setEdited(const QString& text);
    bool seamLeft();
    bool stepLeft();
    bool setLeft();
    void showSeamStepFields();
    // One question per change of the seam or step field.
    bool switchUnderWay();
    void finishSwitch();

    // Editing (GridEditorEditing.cpp).
    void buildKeyActions();
    void runFieldControlKey(const QKeyEvent* event);
    void gridKeyTyped(QKeyEvent* event);
    void typeCode(char code);
    void copySelection();
    void cutSelection();
    void pasteClipboard();
    void undo();
    void redo();
    void findAndReplace();
    void applyYieldZone();
    void showMaterialSummary();
    void codeFieldEdited(QLineEdit* field, const QString& text);
    // longWork: the change ran under the wait cursor, which then stays
    // until the changed cells are on screen.
    void repaintChanged(const GridRect& rect, bool longWork = false);
    // The wait cursor from now until the grid's next paint (or a while, if
    // nothing is painted: the window hidden).
    void waitUntilPainted();
    void releaseWaitCursor();
    // Whether work over these cells may take long enough on a busy machine
    // to show the wait cursor; below it the cursor would only flicker.
    static bool isLongWork(const GridRect& cells);

    // Painting tools (GridEditorWindowTools.cpp).
    QWidget* buildToolStrip();
    void buildToolMenu(QMenuBar* menuBar);
    void chooseTool(Tool tool);
    void setBrushSize(int size);
    char paintCode() const;
    void toolPressed(int row, int column);
    void toolMoved(int row, int column);
    void toolReleased(int row, int column);
    void outlineBrush(int row, int column);
    CellSpans lineCells(const QPoint& from, const QPoint& to, char code) const;
    // Escape during a rectangle or line drag drops it; false when none is
    // under way.
    bool cancelToolDrag();
    // The seam in the previous step, hatched where it differs.
    void refreshComparison();
    void copyToNextStep(bool allSeams);

    // Zoom and the whole grid (GridEditorWindowViews.cpp).
    void buildViewMenu(QMenuBar* menuBar);
    void buildDocks(QMainWindow* viewArea);
    // The legend's counts of the seam in view, counted anew or after the
    // cells of the rectangle changed.
    void countCodes();
    void countCodes(const GridRect& changed);
    // Steps up or down the zoom positions keeping the cell under the
    // viewport point; below the smallest position the whole grid fits.
    void zoomBy(int steps, const QPoint& viewportPoint);
    void fitWholeGrid();
    void goToCell();
    void showZoomText();

    // Transfers (GridEditorTransfers.cpp).
    void loadFrom();
    void saveAs();
    void loadTextFile();
    void importMinePlan();
    int runDialog(QDialog& dialog);

    Services services_;
    void chooseBackgroundMap();
    // Lays the map over the seam on show (each seam has its own origin).
    void applyBackgroundMap();
    BackgroundMapSettings backgroundMapSettings_;
    QImage backgroundMapImage_;
    std::optional<MapPlacement> backgroundMapPlacement_;
    // Every message and question of the editor and its session shows over
    // the editor, not over the main window behind it.
    WindowPrompt editorPrompt_{prompt(), this};
    std::unique_ptr<GridEditorSession> session_;
    GridEditorOptions options_;
    bool showingState_ = false;  // fields being filled by the editor itself
    bool switching_ = false;     // a seam or step switch (and its question) under way
    bool changedWhileSwitching_ = false;
    bool holdingWaitCursor_ = false;
    QTimer* waitCursorTimeout_ = nullptr;

    CodeGridView* grid_ = nullptr;
    QLineEdit* modifiedField_ = nullptr;
    QLineEdit* rowsField_ = nullptr;
    QLineEdit* columnsField_ = nullptr;
    QLineEdit* zoomField_ = nullptr;
    QLineEdit* fromColumnField_ = nullptr;
    QLineEdit* fromRowField_ = nullptr;
    QLineEdit* toColumnField_ = nullptr;
    QLineEdit* toRowField_ = nullptr;
    QLineEdit* cellColumnField_ = nullptr;
    QLineEdit* cellRowField_ = nullptr;
    StepSpinner* zoomSpinner_ = nullptr;
    QPushButton* yieldZoneButton_ = nullptr;
    QPushButton* summaryButton_ = nullptr;
    QPushButton* findReplaceButton_ = nullptr;
    QLineEdit* findField_ = nullptr;
    QLineEdit* replaceField_ = nullptr;
    QLineEdit* stepField_ = nullptr;
    QLineEdit* seamField_ = nullptr;
    QLineEdit* setField_ = nullptr;
    StepSpinner* stepSpinner_ = nullptr;
    StepSpinner* seamSpinner_ = nullptr;
    StepSpinner* setSpinner_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLineEdit* paintField_ = nullptr;
    QLabel* brushSizeLabel_ = nullptr;
    StepSpinner* brushSpinner_ = nullptr;

    QMenu* viewMenu_ = nullptr;
    CodeLegend* legend_ = nullptr;
    GridOverview* overview_ = nullptr;
    CodeCounts counts_;

    Tool tool_ = Tool::Select;
    int brushSize_ = 1;
    // (row, column) where the button went down and where it was last, while
    // a tool accepted the press.
    QPoint toolAnchor_{-1, -1};
    QPoint toolLast_{-1, -1};
    QPoint hoveredCell_{-1, -1};
    std::optional<CharMatrix> previousStep_;

    struct Actions {
        QAction* loadFrom = nullptr;
        QAction* saveAs = nullptr;
        QAction* loadTextFile = nullptr;
        QAction* reload = nullptr;
        QAction* saveGrid = nullptr;
        QAction* exit = nullptr;
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* cut = nullptr;
        QAction* copy = nullptr;
        QAction* paste = nullptr;
        QAction* selectAll = nullptr;
        QAction* undoSteps = nullptr;
        QAction* cellSelection = nullptr;
        QAction* editing = nullptr;
        QAction* titleTips = nullptr;
        QAction* fullView = nullptr;
        QAction* changeFont = nullptr;
        QAction* italic = nullptr;
        QAction* vertical = nullptr;
        QAction* rowResizing = nullptr;
        QAction* columnResizing = nullptr;
        QAction* horizontalLines = nullptr;
        QAction* verticalLines = nullptr;
        QAction* contextUndo = nullptr;
        QAction* contextRedo = nullptr;
        QAction* tools[5] = {};
        QAction* largerBrush = nullptr;
        QAction* smallerBrush = nullptr;
        QAction* compare = nullptr;
        QAction* copySeamToNext = nullptr;
        QAction* copyStepToNext = nullptr;
        QAction* zoomIn = nullptr;
        QAction* zoomOut = nullptr;
        QAction* fitGrid = nullptr;
        QAction* goToCell = nullptr;
        QAction* bandDetails = nullptr;
    } actions_;
    QMenu* contextMenu_ = nullptr;
    // What the editor last put on the clipboard, while the clipboard holds
    // it: its codes are read back as they were put, without a conversion.
    QPointer<const QMimeData> copiedCodes_;
};

}  // namespace quarvex

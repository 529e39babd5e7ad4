// The painting tools as the window runs them: the Tools menu and the strip
// of tool buttons under the band (sharing one action per tool), the paint
// code and the brush size, and the mouse in the grid while a tool paints.
// A brush stroke is one history step from press to release; a rectangle,
// a line and a fill are one step each. Each mouse move paints and repaints
// only the cells of its own stretch of the stroke.
#include "gui/grid/GridEditorWindow.h"

#include "core/grid/GridEditorSession.h"
#include "core/grid/PaintTools.h"
#include "gui/app/WaitCursor.h"
#include "gui/grid/CodeGridView.h"
#include "gui/grid/GridOverview.h"
#include "gui/widgets/StepSpinner.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace quarvex {
namespace {

// One painting tool as the menu and the strip need it. The text holds the caption and, after a
// tab, the key shown beside it; ButtonText relies on that form. The name becomes the action's
// object name.
struct ToolItem {
    GridEditorWindow::Tool tool;
    const char* text;
    const char* name;
};

// The position in this table is also the index into actions_.tools, so both must keep the same
// order and length. Select stays first because buildToolMenu checks entry 0 as the starting tool.
constexpr ToolItem kToolItems[] = {
    {GridEditorWindow::Tool::Select, "&Select Cells\tCtrl+1", "selectToolAction"},
    {GridEditorWindow::Tool::Brush, "&Brush\tCtrl+2", "brushToolAction"},
    {GridEditorWindow::Tool::Rectangle, "&Rectangle Fill\tCtrl+3", "rectangleToolAction"},
    {GridEditorWindow::Tool::Line, "&Line\tCtrl+4", "lineToolAction"},
    {GridEditorWindow::Tool::Fill, "&Fill\tCtrl+5", "fillToolAction"},
};

// The strip's buttons show the menu text without its accelerator and key.
QString ButtonText(const char* menuText)
{
    // "&Brush\tCtrl+2" is cut at the tab to "&Brush" and then loses the ampersand, giving "Brush".
    // A text without a tab is kept whole, as left() with -1 returns the entire string.
    QString text = QString::fromLatin1(menuText);
    text = text.left(text.indexOf(QLatin1Char('\t')));
    return text.remove(QLatin1Char('&'));
}

// Cells travel through the window as QPoint with the row in x and the column in y, the reverse of
// screen coordinates; this is where they become a GridCell.
GridCell CellOf(const QPoint& point) { return {point.x(), point.y()}; }

// No cell holds code 0, so the painting tools give every cell they cover:
// what an outline shows before anything is painted.
constexpr char kEveryCell = '\0';

}  // namespace

// Must run before buildToolStrip, whose buttons take their actions from actions_.tools.
void GridEditorWindow::buildToolMenu(QMenuBar* menuBar)
{
    QMenu* tools = menuBar->addMenu(QStringLiteral("&Tools"));
    // An action group is exclusive by default, so checking one tool unchecks the others in the
    // menu and on the strip alike.
    auto* group = new QActionGroup(this);
    for (std::size_t i = 0; i < std::size(kToolItems); ++i) {
        QAction* action = tools->addAction(QString::fromLatin1(kToolItems[i].text));
        action->setObjectName(kToolItems[i].name);
        action->setCheckable(true);
        action->setIconText(ButtonText(kToolItems[i].text));  // what the strip's button shows
        group->addAction(action);
        const Tool tool = kToolItems[i].tool;
        // Listens to triggered, which setChecked does not emit, so chooseTool can check the action
        // itself without being called again.
        connect(action, &QAction::triggered, this, [this, tool] { chooseTool(tool); });
        actions_.tools[i] = action;
    }
    actions_.tools[0]->setChecked(true);
    tools->addSeparator();
    actions_.largerBrush = tools->addAction(QStringLiteral("Larger Brush\tCtrl+]"));
    actions_.largerBrush->setObjectName("largerBrushAction");
    actions_.smallerBrush = tools->addAction(QStringLiteral("Smaller Brush\tCtrl+["));
    actions_.smallerBrush->setObjectName("smallerBrushAction");
    // Steps past either end are harmless, as setBrushSize clamps the size.
    connect(actions_.largerBrush, &QAction::triggered, this, [this] { setBrushSize(brushSize_ + 1); });
    connect(actions_.smallerBrush, &QAction::triggered, this, [this] { setBrushSize(brushSize_ - 1); });
    tools->addSeparator();
    actions_.compare = tools->addAction(QStringLiteral("&Compare with Previous Step"));
    actions_.compare->setObjectName("compareAction");
    actions_.compare->setCheckable(true);
    connect(actions_.compare, &QAction::toggled, this, &GridEditorWindow::refreshComparison);
    actions_.copySeamToNext = tools->addAction(QStringLiteral("Copy Seam to &Next Step"));
    actions_.copySeamToNext->setObjectName("copySeamToNextAction");
    actions_.copyStepToNext = tools->addAction(QStringLiteral("Copy Step to Next S&tep"));
    actions_.copyStepToNext->setObjectName("copyStepToNextAction");
    connect(actions_.copySeamToNext, &QAction::triggered, this, [this] { copyToNextStep(false); });
    connect(actions_.copyStepToNext, &QAction::triggered, this, [this] { copyToNextStep(true); });
}

// Rebuilds the comparison from nothing: the views let go of the old plane, the copy actions are
// enabled or disabled for the current step, and the previous step is read only if comparing is
// switched on. Step 1 has no step before it and so shows no comparison.
void GridEditorWindow::refreshComparison()
{
    // The views hold a pointer into previousStep_, so they must drop it before the reset destroys
    // the plane.
    grid_->setComparePlane(nullptr);
    overview_->setComparePlane(nullptr);
    previousStep_.reset();
    if (session_) {
        // With 12 steps, the copy actions are enabled on steps 1 to 11 and disabled on 12, which
        // has no next step.
        const bool lastStep = session_->currentStep() >= session_->model().stepCount;
        actions_.copySeamToNext->setEnabled(!lastStep);
        actions_.copyStepToNext->setEnabled(!lastStep);
    }
    if (!session_ || !actions_.compare->isChecked() || session_->currentStep() <= 1)
        return;
    WaitCursor wait;
    // The wait cursor and this read come after the early return, so changing steps costs nothing
    // extra while comparing is off.
    previousStep_ = session_->seamOfStep(session_->currentSeam(), session_->currentStep() - 1);
    if (previousStep_) {
        grid_->setComparePlane(&*previousStep_);
        overview_->setComparePlane(&*previousStep_);
    }
}

// Copies the current seam, or every seam if allSeams is set, to the step after the current one.
// The check on the last step repeats the one that disables the actions, so a call from elsewhere
// is held to the same limit.
void GridEditorWindow::copyToNextStep(bool allSeams)
{
    if (!session_ || session_->currentStep() >= session_->model().stepCount)
        return;
    {
        WaitCursor wait;
        session_->copyToStep(session_->currentStep() + 1, allSeams);
    }
    // The editor now shows the step copied to; after a failure the step on
    // show may have been saved or its edits declined.
    showSeamStepFields();
    // Runs whatever copyToStep did, because the step on show can differ from the one before the
    // call even when the copy failed.
    showSeam();
}

// Builds the strip and fills paintField_, brushSizeLabel_ and brushSpinner_, which paintCode and
// setBrushSize use without a null check.
QWidget* GridEditorWindow::buildToolStrip()
{
    auto* strip = new QWidget(this);
    strip->setObjectName("toolStrip");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < std::size(kToolItems); ++i) {
        auto* button = new QToolButton(strip);
        button->setDefaultAction(actions_.tools[i]);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        row->addWidget(button);
    }
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("Paint:"), strip));
    paintField_ = new QLineEdit(QStringLiteral("A"), strip);
    paintField_->setObjectName("paintCodeField");
    paintField_->setMaxLength(1);
    paintField_->setFixedWidth(paintField_->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    row->addWidget(paintField_);
    connect(paintField_, &QLineEdit::textChanged, this,
            [this](const QString& text) { codeFieldEdited(paintField_, text); });
    selectAllOnClick(paintField_);
    row->addSpacing(12);
    brushSizeLabel_ = new QLabel(strip);
    brushSizeLabel_->setObjectName("brushSizeLabel");
    row->addWidget(brushSizeLabel_);
    brushSpinner_ = new StepSpinner(kMinBrushSize, kMaxBrushSize, strip);
    brushSpinner_->setObjectName("brushSizeSpinner");
    brushSpinner_->setOrientation(Qt::Horizontal);
    brushSpinner_->setFixedWidth(120);
    row->addWidget(brushSpinner_);
    connect(brushSpinner_, &StepSpinner::stepped, this,
            [this](SpinStep step, int thumb) { setBrushSize(brushSpinner_->steppedValue(step, thumb, 1, 5)); });
    row->addStretch(1);
    // Comes last because it writes to both the label and the spinner made above.
    setBrushSize(1);
    return strip;
}

// Makes the tool current from the menu, the strip or code. Any drag in progress loses its anchor,
// so the moves and the release that follow it do nothing.
void GridEditorWindow::chooseTool(Tool tool)
{
    tool_ = tool;
    for (std::size_t i = 0; i < std::size(kToolItems); ++i)
        if (kToolItems[i].tool == tool)
            actions_.tools[i]->setChecked(true);
    toolAnchor_ = toolLast_ = {-1, -1};
    grid_->setPainting(tool != Tool::Select);
    // Redraws for the cell last hovered, so the brush outline appears or goes at once without
    // waiting for the mouse to move.
    outlineBrush(hoveredCell_.x(), hoveredCell_.y());
}

// The brush's square under the pointer, so its size shows before a dab.
void GridEditorWindow::outlineBrush(int row, int column)
{
    // Kept even when nothing can be drawn yet, since chooseTool and setBrushSize draw the outline
    // again from it.
    hoveredCell_ = {row, column};
    if (!grid_)
        return;  // the tool strip is built before the grid
    if (tool_ != Tool::Brush || !session_ || row < 1 || column < 1) {
        // While a line is being dragged the outline on show is that line's preview, and hovering
        // must not wipe it.
        if (toolAnchor_.x() < 1 || tool_ != Tool::Line)
            grid_->setOutlinedCells({});
        return;
    }
    const GridCell at{row, column};
    grid_->setOutlinedCells(BrushCells(session_->workingPlane(), at, at, brushSize_, kEveryCell));
}

// A line as wide as the brush.
CellSpans GridEditorWindow::lineCells(const QPoint& from, const QPoint& to, char code) const
{
    const CharMatrix& plane = session_->workingPlane();
    // The preview passes kEveryCell and the release passes the real code, so both take their shape
    // from this one choice.
    return brushSize_ > 1 ? BrushCells(plane, CellOf(from), CellOf(to), brushSize_, code)
                          : LineCells(plane, CellOf(from), CellOf(to), code);
}

// Gives up a rectangle or line drag and returns true if there was one. Nothing has been painted
// for these before the release, so clearing the preview is enough. A brush stroke has already
// painted cells and is left alone.
bool GridEditorWindow::cancelToolDrag()
{
    if (toolAnchor_.x() < 1 || (tool_ != Tool::Rectangle && tool_ != Tool::Line))
        return false;
    grid_->setOutlinedCells({});
    // Shrinks the selection back to the cell where the drag began.
    grid_->setSelection(SpanningRect(toolAnchor_, toolAnchor_));
    toolAnchor_ = toolLast_ = {-1, -1};
    return true;
}

void GridEditorWindow::setBrushSize(int size)
{
    brushSize_ = std::clamp(size, kMinBrushSize, kMaxBrushSize);
    brushSpinner_->showPosition(brushSize_);
    brushSizeLabel_->setText(QStringLiteral("Brush: %1").arg(brushSize_));
    outlineBrush(hoveredCell_.x(), hoveredCell_.y());
}

char GridEditorWindow::paintCode() const
{
    const QString text = paintField_->text();
    // An empty field paints 'A', the code the field starts with. A character outside Latin-1
    // becomes 0 here, and toolPressed puts the code to paintCodeAccepted before painting.
    return text.isEmpty() ? 'A' : text.front().toLatin1();
}

// Starts a drag for the brush, rectangle and line by setting the anchor; a fill is finished within
// the press.
void GridEditorWindow::toolPressed(int row, int column)
{
    // Cleared before any return: rows start at 1, so an anchor at -1 tells toolMoved and
    // toolReleased that there is no drag to follow.
    toolAnchor_ = toolLast_ = {-1, -1};
    if (!session_ || tool_ == Tool::Select)
        return;
    const char code = paintCode();
    // The one message of a refused code comes at the press, never from the
    // moves that follow it.
    if (!session_->paintCodeAccepted(code))
        return;
    const QPoint cell(row, column);
    const GridCell at = CellOf(cell);
    switch (tool_) {
    case Tool::Brush:
        toolAnchor_ = toolLast_ = cell;
        // The stroke must be open before the first strokeTo; toolReleased closes it.
        session_->beginStroke(code);
        repaintChanged(session_->strokeTo(BrushCells(session_->workingPlane(), at, at, brushSize_, code)));
        return;
    case Tool::Fill: {
        GridRect changed;
        {
            WaitCursor wait;
            // The anchor stays unset for a fill, so the release that follows does nothing.
            changed = session_->paint(EditAction::FloodFill, FloodFillCells(session_->workingPlane(), at, code), code);
        }
        repaintChanged(changed, true);
        return;
    }
    case Tool::Rectangle:
        toolAnchor_ = toolLast_ = cell;
        grid_->setSelection(SpanningRect(cell, cell));
        return;
    case Tool::Line:
        toolAnchor_ = toolLast_ = cell;
        grid_->setOutlinedCells(lineCells(cell, cell, kEveryCell));
        return;
    case Tool::Select: return;
    }
}

void GridEditorWindow::toolMoved(int row, int column)
{
    if (toolAnchor_.x() < 1)
        return;
    const QPoint cell(row, column);
    if (tool_ == Tool::Brush && session_->strokeUnderWay()) {
        const char code = paintCode();
        // Paints from the last cell to this one, not just this one: a fast mouse may jump from
        // column 3 to column 9, and the cells between would stay unpainted.
        repaintChanged(session_->strokeTo(
            BrushCells(session_->workingPlane(), CellOf(toolLast_), CellOf(cell), brushSize_, code)));
    } else if (tool_ == Tool::Line) {
        // Measured from the anchor on each move, so the preview replaces the former line instead
        // of adding to it.
        grid_->setOutlinedCells(lineCells(toolAnchor_, cell, kEveryCell));
    } else {
        grid_->setSelection(SpanningRect(toolAnchor_, cell));  // the rectangle's extent
    }
    // Updated last, as the brush stretch above still needs the previous cell.
    toolLast_ = cell;
}

void GridEditorWindow::toolReleased(int row, int column)
{
    if (toolAnchor_.x() < 1)
        return;
    const QPoint anchor = toolAnchor_;
    // The drag is over before any painting starts; the copy in anchor carries its first corner on.
    toolAnchor_ = toolLast_ = {-1, -1};
    const QPoint cell(row, column);
    const char code = paintCode();
    GridRect changed;
    // A brush stroke and a line were drawn as the mouse moved.
    const bool longWork = tool_ == Tool::Rectangle && isLongWork(SpanningRect(anchor, cell));
    {
        // The wait cursor appears only for a rectangle that isLongWork judges large, and is gone
        // again before the repaint.
        const WaitCursor wait(longWork);
        switch (tool_) {
        case Tool::Brush: changed = session_->endStroke(); break;
        case Tool::Rectangle:
            changed = session_->paint(EditAction::Rectangle,
                                      RectangleCells(session_->workingPlane(), SpanningRect(anchor, cell), code), code);
            break;
        case Tool::Line:
            grid_->setOutlinedCells({});
            changed = session_->paint(EditAction::Line, lineCells(anchor, cell, code), code);
            break;
        case Tool::Select:
        case Tool::Fill: break;
        }
    }
    repaintChanged(changed, longWork);
}

}  // namespace quarvex

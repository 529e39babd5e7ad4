// Seeing the whole plan: the grid fitted into the window (with cells below
// a pixel), zoom by wheel and keys anchored at a point, and the place of
// the view kept by the document between openings.
#include "support/GridEditorDriver.h"

#include "core/grid/GridDisplay.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FormCommand.h"
#include "gui/grid/CodeColours.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace quarvex::testing {
namespace {

class WholePlanView : public GridEditorTest {
protected:
    // One seam and step of the given size, in a window small enough that a
    // large grid has cells below a pixel when fitted.
    GridEditorWindow& OpenLarge(int columns, int rows)
    {
        ModelRecord model = SmallModel();
        model.seamCount = 1;
        model.stepCount = 1;
        model.gridColumns = columns;
        model.gridRows = rows;
        GridEditorWindow& window = Open(model);
        window.resize(900, 640);
        QTest::qWait(1);
        return window;
    }

    // Ctrl with one notch of the wheel per step, up for positive steps.
    void CtrlWheel(const QPoint& point, int steps) const
    {
        QWidget* area = Grid().viewport();
        QWheelEvent event(point, area->mapToGlobal(point), {}, QPoint(0, 120 * steps), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &event);
    }

    QRgb ShownColour(int row, int column) const
    {
        return Grid().viewport()->grab().toImage().pixel(Grid().cellRect(row, column).center());
    }
};

TEST_F(WholePlanView, FittedTheWholeGridIsInViewWithCellsBelowAPixel)
{
    OpenLarge(1200, 900);
    Trigger("fitGridAction");
    ASSERT_TRUE(Grid().fitted());
    const double scale = Grid().fitScale();
    EXPECT_LT(scale, 1.0);
    const QRect area = Grid().viewport()->rect();
    EXPECT_TRUE(area.contains(Grid().cellRect(1, 1)));
    EXPECT_TRUE(area.contains(Grid().cellRect(900, 1200)));
    EXPECT_EQ(Grid().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(Grid().horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(FieldText("zoomField").toStdString(), ZoomTextOfCellSize(scale));
    // The mouse over the last pixel is over a cell of the last block.
    // (The grid's far edge is the view's edge up to rounding, which must not
    // count as one more pixel.)
    const QPoint last = Grid().cellAt(
        {static_cast<int>(std::ceil(1200 * scale - 1e-9)) - 1, static_cast<int>(std::ceil(900 * scale - 1e-9)) - 1});
    const int block = static_cast<int>(std::ceil(1 / scale));
    EXPECT_GT(last.x(), 900 - block);
    EXPECT_GT(last.y(), 1200 - block);
    EXPECT_LE(last.x(), 900);
    EXPECT_LE(last.y(), 1200);
}

TEST_F(WholePlanView, FittedAnEditShowsAtOnceInTheReducedCells)
{
    OpenLarge(1200, 900);
    Trigger("fitGridAction");
    const QRgb a = CodeColourTable()['A'];
    const QRgb c = CodeColourTable()['C'];
    EXPECT_EQ(ShownColour(500, 600), a);
    // A patch larger than any block, typed while fitted.
    Grid().setSelection({480, 520, 580, 620});
    Key(Qt::Key_C, Qt::ShiftModifier);
    ASSERT_EQ(Shown()[499][599], 'C');
    Grid().setSelection({1, 1, 1, 1});  // no veil of the selection over the patch
    EXPECT_EQ(ShownColour(500, 600), c);
    EXPECT_EQ(ShownColour(300, 300), a);
    // Undo takes the patch away again, also on screen.
    Trigger("undoAction");
    Grid().setSelection({1, 1, 1, 1});
    EXPECT_EQ(ShownColour(500, 600), a);
}

TEST_F(WholePlanView, FittedARectangleDraggedPastTheCellsEndsAtTheLastRowAndColumn)
{
    OpenLarge(1200, 900);
    Trigger("fitGridAction");
    Trigger("rectangleToolAction");
    Type(Field("paintCodeField"), "B");
    // The cells fill the view's height, so the view is wider than they are.
    const double scale = Grid().fitScale();
    const QPoint start = Grid().cellRect(850, 1100).center();
    const QPoint beyond(Grid().viewport()->width() - 1, Grid().viewport()->height() - 1);
    ASSERT_GT(beyond.x(), 1200 * scale);
    QWidget* area = Grid().viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, start);
    QTest::mouseMove(area, beyond);
    QTest::mouseRelease(area, Qt::LeftButton, {}, beyond);
    // Right of the cells the rectangle reaches the last column; the last
    // pixel row holds a block of rows, and the rectangle ends in it.
    const QPoint first = Grid().cellAt(start);
    const QPoint last = Grid().cellAt({0, beyond.y()});
    ASSERT_GT(last.x(), 900 - static_cast<int>(std::ceil(1 / scale)));
    const auto at = [&](int row, int column) {
        return Shown()[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    };
    EXPECT_EQ(at(last.x(), 1200), 'B');
    EXPECT_EQ(at(first.x(), first.y()), 'B');
    EXPECT_EQ(at(first.x() - 1, first.y() - 1), 'A');
}

TEST_F(WholePlanView, ARectangleDraggedRightOfANarrowGridKeepsTheRowItIsLevelWith)
{
    Open();  // 4 by 3 cells, narrower than the view
    Trigger("rectangleToolAction");
    Type(Field("paintCodeField"), "B");
    QWidget* area = Grid().viewport();
    const QPoint start = Grid().cellRect(1, 2).center();
    const QPoint right(area->width() - 1, Grid().cellRect(2, 4).center().y());
    QTest::mousePress(area, Qt::LeftButton, {}, start);
    QTest::mouseMove(area, right);
    QTest::mouseRelease(area, Qt::LeftButton, {}, right);
    EXPECT_EQ(Shown(), (Rows{"ABBB", "ABBB", "AAAA"}));
}

TEST_F(WholePlanView, CtrlWheelZoomKeepsTheCellUnderTheMouse)
{
    OpenLarge(300, 300);
    Grid().scrollToTopLeft(100, 120);
    struct Case {
        const char* what;
        QPoint point;
        int steps;
        int position;
    };
    const Case cases[] = {
        {"in one notch", {300, 200}, 1, 11},
        {"in three notches near the corner", {60, 50}, 3, 14},
        {"out two notches", {500, 350}, -2, 12},
        {"out far, down to the smallest cells", {250, 250}, -20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint before = Grid().cellAt(c.point);
        ASSERT_GE(before.x(), 1);
        CtrlWheel(c.point, c.steps);
        EXPECT_EQ(Spinner("zoomSpinner")->value(), c.position);
        EXPECT_EQ(Grid().cellSize(), CellSizeOfZoom(c.position));
        EXPECT_EQ(Grid().cellAt(c.point), before);
    }
    // Beyond the smallest cells the whole grid fits; in again from there
    // the cell under the mouse stays.
    CtrlWheel({100, 100}, -1);
    EXPECT_TRUE(Grid().fitted());
    const QPoint fittedCell = Grid().cellAt({100, 100});
    CtrlWheel({100, 100}, 1);
    EXPECT_FALSE(Grid().fitted());
    EXPECT_EQ(Spinner("zoomSpinner")->value(), kMinZoom);
    EXPECT_EQ(Grid().cellAt({100, 100}), fittedCell);
}

TEST_F(WholePlanView, KeysZoomInOutAndFitWhileKeypadPlusStillSizesColumns)
{
    OpenLarge(300, 300);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Spinner("zoomSpinner")->value(), kStartZoom + 1);
    Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Spinner("zoomSpinner")->value(), kStartZoom + 2);
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Spinner("zoomSpinner")->value(), kStartZoom + 1);
    EXPECT_EQ(FieldText("zoomField").toStdString(), ZoomText(kStartZoom + 1));
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(Grid().fitted());
    EXPECT_EQ(Shown()[0], std::string(300, 'A'));  // no key typed a code

    // The zoom spinner leaves the fitted view, from the fitted cells (not
    // from the position before fitting); keypad plus sizes columns.
    ASSERT_LT(Grid().fitScale(), CellSizeOfZoom(kMinZoom));
    Spin(Spinner("zoomSpinner"), QAbstractSlider::SliderSingleStepAdd);
    EXPECT_FALSE(Grid().fitted());
    EXPECT_EQ(Spinner("zoomSpinner")->value(), kMinZoom);
    for (int trough = 0; trough < 6; ++trough)  // two positions each
        Spin(Spinner("zoomSpinner"), QAbstractSlider::SliderPageStepAdd);
    const int before = Grid().columnWidth(1);
    Key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_NE(Grid().columnWidth(1), before);
    EXPECT_EQ(Spinner("zoomSpinner")->value(), kStartZoom + 2);
}

TEST_F(WholePlanView, MiddleButtonAndSpaceDragPanWithoutSelectingOrTyping)
{
    OpenLarge(300, 300);
    Select(2, 2, 2, 2);
    QScrollBar* horizontal = Grid().horizontalScrollBar();
    QScrollBar* vertical = Grid().verticalScrollBar();
    QWidget* area = Grid().viewport();

    QTest::mousePress(area, Qt::MiddleButton, {}, {300, 200});
    QTest::mouseMove(area, {200, 150});
    QTest::mouseRelease(area, Qt::MiddleButton, {}, {200, 150});
    EXPECT_EQ(horizontal->value(), 100);
    EXPECT_EQ(vertical->value(), 50);

    Grid().setFocus(Qt::OtherFocusReason);
    QTest::keyPress(&Grid(), Qt::Key_Space);
    QTest::mousePress(area, Qt::LeftButton, {}, {200, 150});
    QTest::mouseMove(area, {260, 140});
    QTest::mouseRelease(area, Qt::LeftButton, {}, {260, 140});
    QTest::keyRelease(&Grid(), Qt::Key_Space);
    EXPECT_EQ(horizontal->value(), 40);
    EXPECT_EQ(vertical->value(), 60);
    EXPECT_EQ(Grid().selection(), (GridRect{2, 2, 2, 2}));
    EXPECT_EQ(Shown()[1], std::string(300, 'A'));

    // With Space released the left button selects again.
    const QPoint cell = Grid().cellAt({100, 100});
    QTest::mouseClick(area, Qt::LeftButton, {}, {100, 100});
    EXPECT_EQ(Grid().selection(), (GridRect{cell.x(), cell.x(), cell.y(), cell.y()}));
}

TEST_F(WholePlanView, TheDocumentKeepsThePlaceOfTheViewForTheNextOpening)
{
    const FormCommand command = ProgramFormCommands().at(command::kEditGrids);
    const FormContext context{nullptr, prompt, {}};
    ModelRecord model = SmallModel();
    model.inputFilePath = folder.folder() + "plan.inp";
    model.gridColumns = 300;
    model.gridRows = 200;
    for (const GridViewPlace& place : {GridViewPlace{false, 14, 50, 70}, GridViewPlace{true, 3, 1, 1}}) {
        SCOPED_TRACE(place.fitted ? "fitted" : "zoomed and scrolled");
        {
            std::unique_ptr<FormSession> session = command(model, context);
            auto& window = dynamic_cast<GridEditorWindow&>(session->dialog());
            window.open();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
            window.showPlace(place);
            window.reject();
            session->copyBack(window.result(), model);
        }
        std::unique_ptr<FormSession> session = command(model, context);
        auto& window = dynamic_cast<GridEditorWindow&>(session->dialog());
        window.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
        EXPECT_EQ(window.viewPlace(), place);
        EXPECT_EQ(window.grid().fitted(), place.fitted);
        window.reject();
    }
}

}  // namespace
}  // namespace quarvex::testing

// The overview dock: the whole seam with the cells in view as a rectangle;
// a click or drag centres the grid there, and edits show in it at once.
#include "support/GridEditorDriver.h"

#include "gui/grid/CodeColours.h"
#include "gui/grid/GridOverview.h"

#include <QDockWidget>

namespace quarvex::testing {
namespace {

using GridOverviewInEditor = GridEditorTest;

TEST_F(GridOverviewInEditor, ClickAndDragCentreTheGridAndEditsShowInTheOverview)
{
    ModelRecord model = SmallModel();
    model.seamCount = 1;
    model.stepCount = 1;
    model.gridColumns = 300;
    model.gridRows = 300;
    Open(model);
    auto& overview = *Child<GridOverview>(*editor, "overview");
    // On a narrow screen the docks start closed, the grid keeping the room.
    if (!overview.isVisible())
        Trigger("overviewAction");
    ASSERT_TRUE(overview.isVisible());
    ASSERT_TRUE(Grid().isVisible());
    EXPECT_EQ(overview.visibleCells(), Grid().visibleCellRect());
    EXPECT_EQ(overview.visibleCells().firstRow, 1);

    // Centred on the cell clicked, and the rectangle follows.
    const auto expectCentredOn = [&](const QPoint& cell) {
        const GridRect shown = Grid().visibleCellRect();
        EXPECT_NEAR((shown.firstRow + shown.lastRow) / 2.0, cell.x(), 1.5);
        EXPECT_NEAR((shown.firstColumn + shown.lastColumn) / 2.0, cell.y(), 1.5);
        EXPECT_EQ(overview.visibleCells(), shown);
    };
    const QPoint clicked = overview.rectOf({150, 150, 200, 200}).center();
    QTest::mouseClick(&overview, Qt::LeftButton, {}, clicked);
    expectCentredOn(overview.cellAt(clicked));

    const QPoint dragged = overview.rectOf({100, 100, 120, 120}).center();
    QTest::mousePress(&overview, Qt::LeftButton, {}, clicked);
    QTest::mouseMove(&overview, dragged);
    QTest::mouseRelease(&overview, Qt::LeftButton, {}, dragged);
    expectCentredOn(overview.cellAt(dragged));

    // A patch typed far from the rectangle shows in the overview's cells.
    Grid().setSelection({220, 260, 30, 70});
    Key(Qt::Key_C, Qt::ShiftModifier);
    const QImage shown = overview.grab().toImage();
    EXPECT_EQ(shown.pixel(overview.rectOf({240, 240, 50, 50}).topLeft()), CodeColourTable()['C']);
    EXPECT_EQ(shown.pixel(overview.rectOf({280, 280, 150, 150}).topLeft()), CodeColourTable()['A']);

    // The dock closes and comes back from the View menu.
    auto* dock = Child<QDockWidget>(*editor, "overviewDock");
    dock->close();
    EXPECT_FALSE(Action("overviewAction")->isChecked());
    Trigger("overviewAction");
    EXPECT_TRUE(overview.isVisible());
}

}  // namespace
}  // namespace quarvex::testing

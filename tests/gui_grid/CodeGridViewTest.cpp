// The grid widget on its own: colours on screen at both ways of painting,
// where cells lie when scrolled, selection by mouse and keys, and column
// sizing.
#include "support/GuiWait.h"
#include "core/grid/GridCoordinates.h"
#include "gui/grid/CodeGridView.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex {
namespace {

CharMatrix PlaneOf(const std::vector<std::string>& rows)
{
    CharMatrix plane = MakeCharMatrix(1, static_cast<int>(rows[0].size()), 1, static_cast<int>(rows.size()));
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
        rows[static_cast<std::size_t>(r - 1)].copy(GridRowCodes(plane, r), rows[0].size());
    return plane;
}

class GridView : public ::testing::Test {
protected:
    void Show(const std::vector<std::string>& rows, int cellSize = 20, QSize size = {400, 300})
    {
        plane = PlaneOf(rows);
        view.setPlane(&plane);
        view.setCellSize(cellSize);
        view.resize(size);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kWindowWaitMs));
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view, kWindowWaitMs));
    }
    QPoint Centre(int row, int column) const { return view.cellRect(row, column).center(); }
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, Centre(row, column));
    }
    // The colour inside a cell, clear of its code and its grid lines.
    QColor ColourOf(const QImage& image, int row, int column) const
    {
        return image.pixelColor(view.cellRect(row, column).topLeft() + QPoint(1, 1));
    }

    CharMatrix plane;
    CodeGridView view;
};

TEST_F(GridView, CellsShowTheirCodesColourAtEveryCellSize)
{
    for (int cellSize : {20, 5}) {
        SCOPED_TRACE(cellSize);
        Show({"LM1", "A1h", "%BW"}, cellSize);
        const QImage image = view.viewport()->grab().toImage();
        EXPECT_EQ(ColourOf(image, 1, 1), QColor(255, 0, 0));      // 'L', material 12
        EXPECT_EQ(ColourOf(image, 1, 2), QColor(255, 102, 0));    // 'M'
        EXPECT_EQ(ColourOf(image, 1, 3), QColor(250, 250, 250));  // '1'
        EXPECT_EQ(ColourOf(image, 2, 3), QColor(255, 0, 0));      // 'h', material 34
        EXPECT_EQ(ColourOf(image, 3, 1), QColor(128, 128, 128));  // no code of a material
        EXPECT_EQ(ColourOf(image, 3, 3), QColor(255, 0, 0));      // 'W', material 23
    }
}

// Each cell's grid lines run along its right and bottom pixel; switched off,
// the cell's colour reaches its edges. Small cells are painted as one image
// with the lines rendered in, large ones line by line: both must agree.
TEST_F(GridView, GridLinesRunAlongTheRightAndBottomEdgesAtEveryCellSize)
{
    const QColor line(192, 192, 192);
    const QColor red(255, 0, 0);
    struct Case {
        bool horizontal, vertical;
        QColor right, bottom, corner;
    };
    const Case cases[] = {{true, true, line, line, line},
                          {false, true, line, red, line},
                          {true, false, red, line, line},
                          {false, false, red, red, red}};
    for (int cellSize : {20, 5})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << cellSize << " " << c.horizontal << c.vertical);
            Show({"AAA", "AAA"}, cellSize);
            view.setGridLines(c.horizontal, c.vertical);
            const QImage image = view.viewport()->grab().toImage();
            const QRect cell = view.cellRect(1, 2);
            EXPECT_EQ(image.pixelColor(cell.right(), cell.center().y()), c.right);
            EXPECT_EQ(image.pixelColor(cell.center().x(), cell.bottom()), c.bottom);
            EXPECT_EQ(image.pixelColor(cell.bottomRight()), c.corner);
            EXPECT_EQ(image.pixelColor(cell.topLeft()), red);
        }
}

TEST_F(GridView, CellsAreFoundWhereTheyAreDrawnAfterScrolling)
{
    Show(std::vector<std::string>(150, std::string(120, 'A')), 20, {300, 200});
    for (QPoint cell : {QPoint(150, 1), QPoint(1, 120), QPoint(75, 60), QPoint(1, 1)}) {
        view.ensureVisible(cell.x(), cell.y());
        const QRect rect = view.cellRect(cell.x(), cell.y());
        EXPECT_TRUE(view.viewport()->rect().contains(rect)) << cell.x() << "," << cell.y();
        EXPECT_EQ(view.cellAt(rect.center()), cell);
    }
    EXPECT_EQ(view.cellText(1, 0), "150");
    EXPECT_EQ(view.cellAt({5, 5}), QPoint(0, 0));
}

TEST_F(GridView, MouseSelectsCellsRowsAndColumns)
{
    Show({"AAAA", "AAAA", "AAAA"});
    QSignalSpy changes(&view, &CodeGridView::selectionChanged);
    Click(1, 2);
    EXPECT_EQ(view.selection(), (GridRect{1, 1, 2, 2}));
    Click(3, 1, Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), (GridRect{1, 3, 1, 2}));
    Click(0, 3);
    EXPECT_EQ(view.selection(), (GridRect{1, 3, 3, 3}));
    Click(0, 4, Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), (GridRect{1, 3, 3, 4}));
    Click(2, 0);
    EXPECT_EQ(view.selection(), (GridRect{2, 2, 1, 4}));
    Click(0, 0);
    EXPECT_EQ(view.selection(), (GridRect{1, 3, 1, 4}));
    EXPECT_EQ(changes.count(), 6);

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, Centre(3, 4));
    QTest::mouseMove(view.viewport(), Centre(2, 3));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, Centre(2, 3));
    EXPECT_EQ(view.selection(), (GridRect{2, 3, 3, 4}));
}

TEST_F(GridView, KeysMoveAndExtendTheSelection)
{
    Show({"AAAA", "AAAA", "AAAA"});
    Click(2, 2);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), (GridRect{1, 2, 2, 3}));
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(view.selection(), (GridRect{1, 1, 2, 2}));
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), (GridRect{1, 3, 2, 4}));
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.selection(), (GridRect{1, 1, 1, 1}));
    QTest::keyClick(&view, Qt::Key_Up);  // stays in the grid
    EXPECT_EQ(view.selection(), (GridRect{1, 1, 1, 1}));

    QSignalSpy typed(&view, &CodeGridView::keyTyped);
    QTest::keyClick(&view, Qt::Key_B);
    EXPECT_EQ(typed.count(), 1);
}

// Cells too small for a readable number: the header row and column grow to
// the headers' own font and number every 10th (100th, ...) column and
// row, as a map's edge does; cells are still found where they are drawn.
// Larger cells number every cell in a header one cell in size.
TEST_F(GridView, SmallCellsNumberEveryTenthOrHundredthColumnAndRowReadably)
{
    Show(std::vector<std::string>(300, std::string(300, 'A')), 5, {600, 500});
    EXPECT_GT(view.columnNumberStep(), 1);
    EXPECT_GT(view.rowNumberStep(), 1);
    EXPECT_GE(view.cellRect(0, 1).height(), QFontMetrics(view.headerRowFont()).height());
    for (const QPoint cell : {QPoint(1, 1), QPoint(40, 70)})
        EXPECT_EQ(view.cellAt(view.cellRect(cell.x(), cell.y()).center()), cell);
    const int step = view.columnNumberStep();
    const QImage image = view.viewport()->grab().toImage();
    // Ink of a number over its column, none half a step away.
    const auto inkAround = [&image](const QRect& cell) {
        int ink = 0;
        for (int x = cell.left() - 2; x <= cell.right() + 2; ++x)
            for (int y = cell.top(); y < cell.bottom(); ++y)
                ink += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return ink;
    };
    EXPECT_GT(inkAround(view.cellRect(0, 2 * step)), 0);
    EXPECT_EQ(inkAround(view.cellRect(0, 2 * step + step / 2)), 0);

    view.setCellSize(30);
    EXPECT_EQ(view.columnNumberStep(), 1);
    EXPECT_EQ(view.rowNumberStep(), 1);
    EXPECT_EQ(view.cellRect(0, 1).height(), 30);
}

TEST_F(GridView, ColumnsSizedToTheirContentsFitTheirNumbersUntilTheNextZoom)
{
    Show(std::vector<std::string>(1200, std::string(12, 'W')), 5);
    view.sizeColumnsToContents();
    const int digit = QFontMetrics(view.headerColumnFont()).horizontalAdvance(QStringLiteral("1200"));
    EXPECT_GE(view.columnWidth(0), digit);
    EXPECT_GT(view.columnWidth(12), view.columnWidth(1));  // "12" is wider than "1"
    EXPECT_EQ(view.cellAt(view.cellRect(1, 12).center()), QPoint(1, 12));
    view.setCellSize(20);
    EXPECT_EQ(view.columnWidth(0), 20);
    EXPECT_EQ(view.columnWidth(12), 20);
}

}  // namespace
}  // namespace quarvex

// Go to Cell (Ctrl+G) and the "Cell:" field, which follows the mouse and
// the keyboard's current cell, also when the cells scroll under the mouse.
#include "support/GridEditorDriver.h"

#include <QScrollBar>

namespace quarvex::testing {
namespace {

class GoToCellInEditor : public GridEditorTest {
protected:
    // A grid larger than the window, 300 columns by 200 rows.
    GridEditorWindow& OpenLarge()
    {
        ModelRecord model = SmallModel();
        model.seamCount = 1;
        model.stepCount = 1;
        model.gridColumns = 300;
        model.gridRows = 200;
        return Open(model);
    }
    std::pair<QString, QString> CellField() const { return {FieldText("cellColumnField"), FieldText("cellRowField")}; }
};

TEST_F(GoToCellInEditor, CtrlGMovesTheCurrentCellIntoViewAndRefusesCellsOutsideTheGrid)
{
    OpenLarge();
    answerDialog = [this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Go to Cell");
        Type(Child<QLineEdit>(dialog, "columnField"), "250");
        Type(Child<QLineEdit>(dialog, "rowField"), "201");
        Click(dialog, "OK");
        EXPECT_EQ(prompt.texts(), (Texts{"The row must be a whole number from 1 to 200"}));
        EXPECT_TRUE(dialog.isVisible());  // still open for a better row
        Type(Child<QLineEdit>(dialog, "rowField"), "20");
        Click(dialog, "OK");
    };
    Key(Qt::Key_G, Qt::ControlModifier);
    const int gridRow = ModelRowOf(200, 20);
    EXPECT_EQ(Grid().currentCell(), QPoint(gridRow, 250));
    EXPECT_EQ(Grid().selection(), (GridRect{gridRow, gridRow, 250, 250}));
    EXPECT_TRUE(Grid().viewport()->rect().contains(Grid().cellRect(gridRow, 250)));
    // In the middle of the view.
    const GridRect shown = Grid().visibleCellRect();
    EXPECT_NEAR((shown.firstRow + shown.lastRow) / 2.0, gridRow, 1.5);
    EXPECT_NEAR((shown.firstColumn + shown.lastColumn) / 2.0, 250, 1.5);
    EXPECT_EQ(CellField(), std::make_pair(QString("Col: 250"), QString("Row: 20")));
    EXPECT_EQ(editor->focusWidget(), &Grid());

    // The dialog starts at the current cell; Cancel moves nothing.
    answerDialog = [](QDialog& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "columnField")->text(), "250");
        EXPECT_EQ(Child<QLineEdit>(dialog, "rowField")->text(), "20");
        Click(dialog, "Cancel");
    };
    Trigger("goToCellAction");
    EXPECT_EQ(Grid().currentCell(), QPoint(gridRow, 250));

    // Escape closes it, as Cancel does.
    answerDialog = [](QDialog& dialog) {
        Type(Child<QLineEdit>(dialog, "columnField"), "3");
        QTest::keyClick(Child<QLineEdit>(dialog, "columnField"), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), kFormCancel);
    };
    Trigger("goToCellAction");
    EXPECT_EQ(Grid().currentCell(), QPoint(gridRow, 250));
}

TEST_F(GoToCellInEditor, CellFieldFollowsTheKeysAndTheMouseAlsoAfterScrolling)
{
    OpenLarge();
    Select(3, 3, 4, 4);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(CellField(), std::make_pair(QString("Col: 5"), QString("Row: 197")));

    const QPoint point = Grid().cellRect(5, 6).center();
    QTest::mouseMove(Grid().viewport(), point);
    EXPECT_EQ(CellField(), std::make_pair(QString("Col: 6"), QString("Row: 196")));
    // Ten rows and three columns scroll under the mouse that stays put.
    Grid().verticalScrollBar()->setValue(Grid().verticalScrollBar()->value() + 10 * Grid().cellSize());
    Grid().horizontalScrollBar()->setValue(Grid().horizontalScrollBar()->value() + 3 * Grid().cellSize());
    EXPECT_EQ(Grid().cellAt(point), QPoint(15, 9));
    EXPECT_EQ(CellField(), std::make_pair(QString("Col: 9"), QString("Row: 186")));
}

}  // namespace
}  // namespace quarvex::testing

/*
 * Checks the window that lists the material models of a MaterialTable, one row per counted
 * material. The tests build the window straight from the table made by SampleTable and read the
 * result back through its table widget, so no wizard takes part. Slot i of the sample shows in row
 * i, with the material number i + 1 in the first column.
 */
#include "gui/app/FormResults.h"
#include "gui/materials/MaterialSummaryWindow.h"

#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// QTableWidget::item gives null for a cell without an item, so the cell read here must have been
// filled. A blank text, as in the name column of an undefined material, still needs an item behind
// it.
QString Cell(const MaterialSummaryWindow& summary, int row, int column)
{
    return summary.table()->item(row, column)->text();
}

// Column 3 is Model Type, the column that carries the colour of the material's kind.
QColor TypeBackground(const MaterialSummaryWindow& summary, int row)
{
    return summary.table()->item(row, 3)->background().color();
}

// Materials 1..4 of every kind and an undefined one; values beyond the
// count that must not show.
MaterialTable SampleTable()
{
    MaterialTable table;
    table.materialCount = 26;
    table.materialType[0] = 1;
    table.materialParam[0] = {2070000000, 0.33, 0, 0, 0};
    table.materialType[1] = 2;
    table.materialParam[1] = {900, 0.003, 300, 0.01, 0.25};
    table.materialType[2] = 3;
    table.materialType[3] = 5;
    table.materialParam[4] = {7, 0, 0, 0, 0};  // values of a material without type
    table.materialType[26] = 1;
    table.materialParam[26] = {1e6, 0.25, 0, 0, 0};
    return table;
}

TEST(MaterialSummaryTest, ShowsOneRowPerCountedMaterialUnderTheNineHeaders)
{
    MaterialSummaryWindow summary(SampleTable());
    QTableWidget* table = summary.table();
    EXPECT_EQ(summary.windowTitle(), "Summary of Defined Material Models");
    ASSERT_EQ(table->columnCount(), 9);
    EXPECT_EQ(table->rowCount(), 26);  // materials 27 to 52 are not shown
    const QStringList headers = {
        "#",           "CHAR", "Material", "Model Type", "Parameter #1", "Parameter #2", "Parameter #3", "Parameter #4",
        "Parameter #5"};
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(table->horizontalHeaderItem(column)->text(), headers[column]);
    EXPECT_EQ(Cell(summary, 0, 0), "1");
    EXPECT_EQ(Cell(summary, 25, 0), "26");
    // The code letter follows the material number, so number 26 gets the last capital.
    EXPECT_EQ(Cell(summary, 25, 1), "Z");
}

TEST(MaterialSummaryTest, RowTextsAndTypeColours)
{
    MaterialSummaryWindow summary(SampleTable());
    EXPECT_EQ(Cell(summary, 0, 2), "COAL");
    EXPECT_EQ(Cell(summary, 0, 3), "LINEAR ELASTIC");
    // Parameters are padded on the left to 12 characters: 2.07e+09 has eight, so four blanks lead
    // it, and a lone 7 gets eleven.
    EXPECT_EQ(Cell(summary, 0, 4), "    2.07e+09");
    EXPECT_EQ(Cell(summary, 0, 5), "        0.33");
    EXPECT_EQ(TypeBackground(summary, 0), QColor(255, 0, 0));

    // Strain softening and elastic plastic share their colour.
    EXPECT_EQ(Cell(summary, 1, 3), "STRAIN SOFTENING");
    EXPECT_EQ(TypeBackground(summary, 1), QColor(255, 0, 255));
    EXPECT_EQ(Cell(summary, 2, 3), "ELASTIC PLASTIC");
    EXPECT_EQ(TypeBackground(summary, 2), QColor(255, 0, 255));
    EXPECT_EQ(Cell(summary, 3, 2), "GOB");
    EXPECT_EQ(TypeBackground(summary, 3), QColor(0, 255, 0));

    // A material without type still shows its stored parameters.
    EXPECT_EQ(Cell(summary, 4, 2), "");
    EXPECT_EQ(Cell(summary, 4, 3), "NOT DEFINED");
    EXPECT_EQ(Cell(summary, 4, 4), "           7");
    EXPECT_EQ(Cell(summary, 4, 8), "           0");
    // The style is compared and not the colour, because a default QBrush reports black although it
    // paints nothing.
    EXPECT_EQ(summary.table()->item(4, 3)->background().style(), Qt::NoBrush);
}

TEST(MaterialSummaryTest, ReadOnlyCentredCellsWithWidthsFromTwips)
{
    MaterialSummaryWindow summary(SampleTable());
    QTableWidget* table = summary.table();
    const int dpi = summary.logicalDpiX();
    const int twips[] = {520, 520, 800, 3000, 1700, 1700, 1700, 1700, 1700};
    for (int column = 0; column < 9; ++column) {
        // 1440 twips make an inch. At 96 dpi the 3000 twips of Model Type are 200 pixels and the
        // 520 of the first column 34.67, hence the tolerance of one pixel for rounding.
        EXPECT_NEAR(table->columnWidth(column), twips[column] * dpi / 1440.0, 1) << column;
        EXPECT_EQ(table->item(0, column)->textAlignment(), Qt::AlignCenter) << column;
        EXPECT_FALSE(table->item(0, column)->flags() & Qt::ItemIsEditable) << column;
    }
    EXPECT_NEAR(table->rowHeight(0), 350 * dpi / 1440.0, 1);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(MaterialSummaryTest, ClosingEndsWithOk)
{
    MaterialSummaryWindow summary(SampleTable());
    summary.open();
    // Rejecting the dialog must not leave the usual rejected result: the summary has nothing to
    // cancel, so its caller gets kFormOk.
    summary.reject();
    EXPECT_EQ(summary.result(), kFormOk);
}

}  // namespace
}  // namespace quarvex

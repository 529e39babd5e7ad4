// The legend dock: the codes with their materials, the cell count of each
// on the seam in view after every edit, and a click choosing the paint code.
#include "support/GridEditorDriver.h"

#include "core/grid/CodeCounts.h"
#include "core/materials/MaterialSummary.h"
#include "core/materials/MaterialTable.h"
#include "gui/grid/CodeLegend.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QScrollBar>

namespace quarvex::testing {
namespace {

using CodeLegendInEditor = GridEditorTest;

// The "Cells" column of each code's row.
QString CountOf(const CodeLegend& legend, char code) { return legend.item(legend.rowOfCode(code), 3)->text(); }

TEST_F(CodeLegendInEditor, CountsFollowEditsUndoAndSeamsAndAClickChoosesThePaintCode)
{
    Open();  // 4 by 3 cells of 'A', five coal materials
    auto& legend = *Child<CodeLegend>(*editor, "legend");
    ASSERT_EQ(legend.rowCount(), 6);  // 'A' to 'E' and the open code
    EXPECT_EQ(legend.codeOfRow(4), 'E');
    EXPECT_EQ(legend.codeOfRow(5), '1');
    EXPECT_EQ(legend.item(0, 2)->text().toStdString(), SummaryTypeName(1));
    EXPECT_EQ(CountOf(legend, 'A'), "12");

    Select(1, 2, 1, 2);
    Key(Qt::Key_B, Qt::ShiftModifier);
    EXPECT_EQ(CountOf(legend, 'A'), "8");
    EXPECT_EQ(CountOf(legend, 'B'), "4");
    Trigger("undoAction");
    EXPECT_EQ(CountOf(legend, 'B'), "0");
    Trigger("redoAction");
    EXPECT_EQ(CountOf(legend, 'B'), "4");
    // Seam 2 was not edited.
    prompt.script({PromptAnswer::No});
    Type(Field("seamField"), "2");
    EXPECT_EQ(CountOf(legend, 'A'), "12");

    // A click on a row makes its code the paint code.
    const QRect row = legend.visualItemRect(legend.item(legend.rowOfCode('C'), 1));
    QTest::mouseClick(legend.viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(FieldText("paintCodeField"), "C");

    // The dock closes and comes back from the View menu.
    auto* dock = Child<QDockWidget>(*editor, "legendDock");
    dock->close();
    EXPECT_FALSE(Action("legendAction")->isChecked());
    Trigger("legendAction");
    EXPECT_FALSE(dock->isHidden());
}

// A seam of a million cells has counts of seven digits. The legend asks for
// the width of all its columns with room for the largest count, so that its
// dock opens with no text cut and nothing to scroll sideways to.
TEST_F(CodeLegendInEditor, AsksForTheWidthOfItsColumnsWithRoomForTheLargestCount)
{
    CodeLegend legend;
    legend.setMaterials(MaterialTableOf(SmallModel()));
    const CharMatrix seam = MakeCharMatrix(1, 1000, 1, 1000);  // all 'A'
    CodeCounts counts;
    counts.reset(seam);
    legend.showCounts(counts);
    legend.resize(legend.sizeHint());
    legend.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&legend, kWindowWaitMs));
    EXPECT_EQ(CountOf(legend, 'A'), "1000000");
    EXPECT_EQ(legend.horizontalScrollBar()->maximum(), 0);
    int columns = 0;
    for (int column = 0; column < legend.columnCount(); ++column)
        columns += legend.columnWidth(column);
    EXPECT_LE(columns, legend.viewport()->width());
}

}  // namespace
}  // namespace quarvex::testing

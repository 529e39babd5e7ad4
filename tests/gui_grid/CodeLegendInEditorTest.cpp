// The legend dock: the codes with their materials, the cell count of each
// on the seam in view after every edit, and a click choosing the paint code.
#include "support/GridEditorDriver.h"

#include "core/materials/MaterialSummary.h"
#include "gui/grid/CodeLegend.h"

#include <QDockWidget>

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

}  // namespace
}  // namespace quarvex::testing

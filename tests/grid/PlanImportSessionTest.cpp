// A mine-plan import in the grid editor: worked out against the codes on
// show, applied as one history step per seam and step, and undone step by
// step, step files included.
#include "SessionFixture.h"
#include "support/PlanDrawingFiles.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

using Rows = std::vector<std::string>;
using testing::PlanShapeKind;

class PlanImportSession : public testing::SessionTest {
protected:
    PlanImportSession()
    {
        // The centres of columns 2 and 3 of model rows 1 and 2 (the two
        // southern rows, the lower two on screen) lie inside.
        testing::WritePlanDxf(plan, {{"PANEL", PlanShapeKind::Hatch, {{11, 1}, {29, 1}, {29, 19}, {11, 19}}, {}}});
        PlanRule open;
        open.layer = "PANEL";
        open.code = '1';
        open.steps = *ParseRuleSteps("1-");
        PlanRule gob = open;
        gob.code = 'B';
        gob.steps = *ParseRuleSteps("2");
        gob.seams = {2};
        rules.unit = DrawingUnit::Inches;
        rules.rules = {open, gob};
    }
    PlanImportOutcome compute(const PlanImportProgress& progress = {})
    {
        auto [opened, drawing] = PlanDrawing::open(plan);
        EXPECT_EQ(opened, PlanDrawingOpen::Opened);
        return session->computePlanImport(drawing, rules, {}, progress);
    }
    Rows seamOfStep(int seam, int step) { return testing::RowsOf(*session->seamOfStep(seam, step)); }

    std::string plan = folder.file("plan.dxf");
    PlanRules rules;
};

const Rows kPlanUntouched{"AAAA", "AAAA", "AAAA"};

TEST_F(PlanImportSession, EachSeamAndStepIsOneUndoableStep)
{
    ModelRecord model = SmallModel();
    model.unitSystem = 0;
    GridEditorSession& s = Open(model);
    s.typeCode('C', testing::Cell(1, 1));  // an unsaved edit the plan works on
    const PlanImportOutcome outcome = compute();
    ASSERT_EQ(outcome.status, PlanImportStatus::Done);
    ASSERT_TRUE(s.applyPlanImport(outcome));

    const Rows painted{"AAAA", "A11A", "A11A"};
    EXPECT_EQ(Shown(), (Rows{"CAAA", "A11A", "A11A"}));
    EXPECT_TRUE(s.modified());
    EXPECT_EQ(s.nextUndo(), EditAction::PlanImport);
    EXPECT_EQ(seamOfStep(1, 1), kPlanUntouched) << "the step on show is marked modified, not saved";
    EXPECT_EQ(seamOfStep(1, 2), painted);
    EXPECT_EQ(seamOfStep(2, 2), (Rows{"AAAA", "ABBA", "ABBA"}));
    EXPECT_EQ(seamOfStep(1, 3), painted);

    s.undo();
    EXPECT_EQ(Shown(), (Rows{"CAAA", "AAAA", "AAAA"}));
    s.undo();
    EXPECT_EQ(Shown(), kPlanUntouched);

    // Another step: its Undo takes the import back and writes the file.
    prompt.script({PromptAnswer::No});
    ASSERT_TRUE(s.switchStep(2));
    EXPECT_EQ(Shown(), painted);
    s.undo();
    EXPECT_EQ(seamOfStep(1, 2), kPlanUntouched);
    ASSERT_TRUE(s.switchSeam(2));
    s.undo();
    EXPECT_EQ(seamOfStep(2, 2), kPlanUntouched);
    s.redo();
    EXPECT_EQ(seamOfStep(2, 2), (Rows{"AAAA", "ABBA", "ABBA"}));
}

TEST_F(PlanImportSession, AnImportOfOtherStepsOnlyMarksTheEditorModified)
{
    // Closing the editor must ask, so that Save Grid carries the steps the
    // import wrote into the input file.
    ModelRecord model = SmallModel();
    model.unitSystem = 0;
    GridEditorSession& s = Open(model);
    rules.rules.resize(1);
    rules.rules[0].steps = *ParseRuleSteps("2-");
    const PlanImportOutcome outcome = compute();
    ASSERT_EQ(outcome.status, PlanImportStatus::Done);
    ASSERT_TRUE(s.applyPlanImport(outcome));
    EXPECT_EQ(Shown(), kPlanUntouched);
    EXPECT_EQ(seamOfStep(1, 2), (Rows{"AAAA", "A11A", "A11A"}));
    EXPECT_TRUE(s.modified());
}

TEST_F(PlanImportSession, ACancelledImportChangesNothing)
{
    ModelRecord model = SmallModel();
    model.unitSystem = 0;
    GridEditorSession& s = Open(model);
    const std::string before = StepText(2);
    const PlanImportOutcome outcome = compute([](int percent) { return percent < 50; });
    EXPECT_EQ(outcome.status, PlanImportStatus::Cancelled);
    EXPECT_TRUE(s.applyPlanImport(outcome));
    EXPECT_EQ(Shown(), kPlanUntouched);
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(StepText(2), before);
    EXPECT_FALSE(s.nextUndo());
}

}  // namespace
}  // namespace quarvex

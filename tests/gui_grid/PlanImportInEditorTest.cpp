// Grid > Import Mine Plan... in the editor: the dialog's preview, the
// grids it paints (the same as the batch tool's from the same drawing and
// rules) and Undo of the import.
#include "cli/BatchSession.h"
#include "cli/Commands.h"
#include "core/plan/PlanRules.h"
#include "gui/grid/PlanImportDialog.h"
#include "support/GridEditorDriver.h"
#include "support/PlanDrawingFiles.h"

#include <QLabel>
#include <QPushButton>

#include <nlohmann/json.hpp>

#include <sstream>

namespace quarvex {
namespace {

using testing::PlanShapeKind;
using testing::Rows;

// Two seams (origins (0, 0) and (100, 200) in), two steps, 10 x 10 cells
// of 10 in, six materials.
const std::string kPlanModel = std::string(QUARVEX_FIXTURES_DIR) + "/io/full_v4.inp";

// Rows are numbered from 1, and each string is given its length explicitly, so the plane's rows
// need no terminator.
Rows ImportedPlaneRows(const CharMatrix& plane)
{
    Rows rows;
    for (int r = 1; r <= PlaneRows(plane); ++r)
        rows.emplace_back(GridRowCodes(plane, r), static_cast<std::size_t>(PlaneColumns(plane)));
    return rows;
}

// Runs the batch tool's grid command inside the test process and reads the rows from its JSON
// output. The exit code is checked with EXPECT because ASSERT cannot be used in a function that
// returns a value; if the command fails and prints no valid JSON, the parse throws.
Rows BatchGrid(const std::string& file, int step, int seam)
{
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunCli({"grid", file, "--step", std::to_string(step), "--seam", std::to_string(seam)}, in, out, err),
              0)
        << err.str();
    return nlohmann::json::parse(out.str())["grid"].get<Rows>();
}

class PlanImportInEditor : public testing::GridEditorTest {
protected:
    // Each shape lies a little inside the cell borders, which are 10 in apart. PANEL spans the
    // three columns and three rows between 20 and 50 and between 10 and 40. BARRIER crosses all
    // ten columns within the one row of cells between 50 and 60. GOB is drawn around seam 2, whose
    // origin is (100, 200), so in that seam's own coordinates it runs from (21, 11) to (59, 43).
    PlanImportInEditor()
    {
        planFile = folder.file("plan.dxf");
        testing::WritePlanDxf(planFile,
                              {{"PANEL", PlanShapeKind::ClosedLine, {{21, 11}, {49, 11}, {49, 39}, {21, 39}}, {}},
                               {"BARRIER", PlanShapeKind::Hatch, {{3, 52}, {97, 52}, {97, 58}, {3, 58}}, {}},
                               {"GOB", PlanShapeKind::Hatch, {{121, 211}, {159, 211}, {159, 243}, {121, 243}}, {}}});
        // "1-" and "2-" are open ranges of steps, while "1" is that step alone. PANEL therefore
        // leaves step 1 untouched, and GOB is limited to seam 2.
        testing::WriteWholeFile(rulesFile, R"({"unit": "in", "offset": [0, 0], "rules": [
            {"layer": "PANEL", "code": "1", "geometry": "area", "steps": "2-"},
            {"layer": "BARRIER", "code": "B", "geometry": "area", "steps": "1-"},
            {"layer": "GOB", "code": "C", "geometry": "area", "steps": "1", "seams": [2]}]})");
    }
    // Initialised before the constructor's body runs, so the body can already write to this path.
    std::string rulesFile = folder.file("rules.json");
};

TEST_F(PlanImportInEditor, TheDialogPaintsWhatTheBatchToolPaintsAndTheImportUndoes)
{
    // The batch tool writes its result to a file of its own, leaving the model file as it was for
    // the editor to start from.
    const std::string saved = folder.file("batch.inp");
    {
        std::istringstream in;
        std::ostringstream out, err;
        ASSERT_EQ(cli::RunCli({"import-plan", kPlanModel, planFile, "--rules", rulesFile, saved}, in, out, err), 0)
            << out.str() << err.str();
    }
    cli::BatchSession opened(PromptAnswer::Yes);
    ASSERT_EQ(opened.open(kPlanModel), 0);
    GridEditorWindow& window = Open(opened.model);
    const Rows before = Shown();

    std::size_t previewChanged = 0;
    // Runs while the import dialog is open. The preview count must be read before Apply is
    // pressed, and the cast throws if some other dialog appears.
    answerDialog = [&](QDialog& shown) {
        auto& dialog = dynamic_cast<PlanImportDialog&>(shown);
        dialog.setRules(*ReadPlanRulesFile(rulesFile).rules);
        previewChanged = dialog.previewChangedCells();
        testing::Press(testing::Child<QPushButton>(dialog, "applyButton"));
    };
    Trigger("importMinePlanAction");
    // Only BARRIER applies to this seam and step, and its one row across ten columns makes 10
    // cells.
    EXPECT_EQ(previewChanged, 10u) << "the barrier's row on seam 1 of step 1";
    ASSERT_FALSE(prompt.texts().empty());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // the rest of the message is left open.
    EXPECT_EQ(prompt.texts().back().rfind("The mine plan was imported: ", 0), 0u) << prompt.texts().back();
    EXPECT_EQ(FieldText("modifiedField"), "Yes");

    const GridEditorSession& session = window.session();
    for (int seam = 1; seam <= 2; ++seam) {
        SCOPED_TRACE("seam " + std::to_string(seam));
        // Step 1 is the step being edited, so its seams are read from the working codes; step 2 is
        // not on screen and is asked for by number.
        EXPECT_EQ(ImportedPlaneRows(session.workingCodes()[seam]), BatchGrid(saved, 1, seam));
        EXPECT_EQ(ImportedPlaneRows(*session.seamOfStep(seam, 2)), BatchGrid(saved, 2, seam));
    }
    EXPECT_NE(Shown(), before);
    Trigger("undoAction");
    EXPECT_EQ(Shown(), before);
}

TEST_F(PlanImportInEditor, ARuleWithAnUndefinedCodeIsRefusedOnceAndPaintsNothing)
{
    cli::BatchSession opened(PromptAnswer::Yes);
    ASSERT_EQ(opened.open(kPlanModel), 0);
    Open(opened.model);
    const Rows before = Shown();
    PlanRules rules = *ReadPlanRulesFile(rulesFile).rules;
    // Index 1 is the second rule, BARRIER's, which is why the message calls it Rule 2.
    rules.rules[1].code = 'Z';  // six materials: A to F
    std::string previewStatus;
    answerDialog = [&](QDialog& shown) {
        auto& dialog = dynamic_cast<PlanImportDialog&>(shown);
        dialog.setRules(rules);
        previewStatus = testing::Child<QLabel>(dialog, "statusLabel")->text().toStdString();
        // Apply is pressed in spite of the refusal already in the status line, to show that
        // nothing is painted and the same text is reported.
        testing::Press(testing::Child<QPushButton>(dialog, "applyButton"));
    };
    // Drops anything reported while opening, so that the single message counted below comes from
    // the import.
    prompt.clear();
    Trigger("importMinePlanAction");
    EXPECT_EQ(previewStatus.rfind("Rule 2 paints the code 'Z'", 0), 0u) << previewStatus;
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0], previewStatus);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(FieldText("modifiedField"), "No");
}

}  // namespace
}  // namespace quarvex

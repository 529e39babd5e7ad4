// A mine-plan import as the grid editor runs it: worked out against the
// codes the user sees (unsaved edits of the step on show included), then
// applied seam by seam and step by step as steps of the edit history.
#include "core/grid/GridEditorSession.h"

#include "core/grid/EditorStepFiles.h"
#include "core/io/SeamCodeStore.h"

#include <cstring>

namespace quarvex {

PlanImportOutcome GridEditorSession::computePlanImport(const PlanDrawing& drawing, const PlanRules& rules,
                                                       const PlanImportScope& scope,
                                                       const PlanImportProgress& progress) const
{
    const auto source = [this](int step, CharCube& cube) {
        if (step == step_) {
            for (int seam = 1; seam <= model_.seamCount; ++seam)
                CopyPlane(working_[seam], cube[seam]);
            return true;
        }
        const auto read = ReadStepFile(SeamCodeFileName(model_, step), model_, cube);
        return read && read->complete;
    };
    return ComputePlanImport(drawing, rules, model_, scope, source, progress);
}

bool GridEditorSession::applyPlanImport(const PlanImportOutcome& outcome)
{
    endStroke();
    const GridRect whole = WholeGrid(gridRows(), gridColumns());
    const auto recordChange = [&](const PlanGridChange& change, bool savedAtOnce) {
        EditStep edit;
        edit.action = EditAction::PlanImport;
        edit.rect = whole;
        edit.runs = change.runs;
        edit.savedAtOnce = savedAtOnce;
        history_.record(change.seam, change.step, std::move(edit));
    };
    std::optional<CharCube> cube;
    std::size_t i = 0;
    while (i < outcome.changes.size()) {
        const int step = outcome.changes[i].step;
        std::size_t end = i;
        while (end < outcome.changes.size() && outcome.changes[end].step == step)
            ++end;
        if (step == step_) {
            for (; i < end; ++i) {
                const PlanGridChange& change = outcome.changes[i];
                if (change.cellsChanged == 0)
                    continue;
                ApplyChangeRuns(working_[change.seam], change.runs, true);
                recordChange(change, false);
                modified_ = true;
            }
            continue;
        }
        if (!cube)
            cube = TryCreateStepCube(model_);
        const std::string path = SeamCodeFileName(model_, step);
        const auto read = cube ? ReadStepFile(path, model_, *cube) : std::nullopt;
        if (!read || !read->complete) {
            prompt_.inform("Failed to load the corresponding file. - GE3a\n");
            return false;
        }
        for (std::size_t c = i; c < end; ++c)
            ApplyChangeRuns((*cube)[outcome.changes[c].seam], outcome.changes[c].runs, true);
        const StepWriteMessages messages{"Could Not Open Temporary File for Seam Codes- GE2a",
                                         "Error writing the fine mesh codes - GE2b\n"};
        if (!WriteStepFileReporting(path, model_, *cube, prompt_, messages))
            return false;
        // The step files now differ from the input file: closing the editor
        // asks, and its Save Grid writes them into the input file.
        for (; i < end; ++i)
            if (outcome.changes[i].cellsChanged > 0) {
                recordChange(outcome.changes[i], true);
                modified_ = true;
            }
    }
    return true;
}

}  // namespace quarvex

// Moving whole grids between seams, steps and files: Load From, Save As and
// Load Text File. Load From and the text import are steps of the seam's
// history; Save As rewrites another step's file, whose history then no
// longer fits it.
#include "core/grid/GridEditorSession.h"

#include "core/grid/EditorStepFiles.h"
#include "core/grid/GridTextImport.h"
#include "core/grid/MessageText.h"
#include "core/io/SeamCodeStore.h"

#include <cstring>

namespace quarvex {

bool GridEditorSession::loadFrom(int seam, int step)
{
    endStroke();
    if (seam < 1 || seam > model_.seamCount || step < 1 || step > model_.stepCount)
        return false;
    auto scratch = TryCreateStepCube(model_);
    if (!scratch)
        return false;
    // Codes the file lacks stay 'A', without a question.
    if (!ReadStepFile(SeamCodeFileName(model_, step), model_, *scratch)) {
        prompt_.inform("Failed to load the corresponding file. - GE3a\n");
        return false;
    }
    const GridRect whole = WholeGrid(gridRows(), gridColumns());
    const GridSnapshot before = TakeSnapshot(plane(), whole);
    CopyPlane((*scratch)[seam], stored_[seam_]);
    loadSeam();
    modified_ = true;
    record(EditAction::LoadFrom, before);
    return true;
}

void GridEditorSession::offerToSaveShownSeam()
{
    if (!modified_)
        return;
    const std::string question =
        MessageText(" Do you want to save the changes done to the Seam # %i and Step # %i? ", seam_, step_);
    if (prompt_.ask(question, kPreprocessorCaption, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes)
        saveGrid();
    else
        modified_ = false;
}

bool GridEditorSession::saveAs(int seam, int step)
{
    endStroke();
    if (seam < 1 || seam > model_.seamCount || step < 1 || step > model_.stepCount)
        return false;
    offerToSaveShownSeam();
    // The grid as shown goes to the target seam, also when its changes were
    // not saved; the other seams go as last saved.
    CharMatrix shown = MakeCharMatrix(1, gridColumns(), 1, gridRows());
    CopyPlane(plane(), shown);
    forgetUnsavedSeams();
    readStep();
    CopyPlane(shown, stored_[seam]);
    CopyPlane(shown, working_[seam]);
    const StepWriteMessages messages{"Could Not Open Temporary File for Seam Codes- GE2a",
                                     "Error writing the fine mesh codes - GE2b\n"};
    if (!WriteStepFileReporting(SeamCodeFileName(model_, step), model_, working_, prompt_, messages))
        return false;
    // The target step's file now holds the shown grid, so switching to it
    // loses nothing and asks nothing.
    modified_ = false;
    if (step != step_)
        history_.clearStep(step);
    else if (seam != seam_)
        history_.clear(seam, step);
    switchStep(step);
    switchSeam(seam);
    return true;
}

namespace {

bool SeamsDiffer(const CharCube& a, const CharCube& b, int firstSeam, int lastSeam)
{
    for (int seam = firstSeam; seam <= lastSeam; ++seam)
        if (std::memcmp(a[seam].data(), b[seam].data(), a[seam].size()) != 0)
            return true;
    return false;
}

}  // namespace

bool GridEditorSession::copyToStep(int step, bool allSeams)
{
    endStroke();
    if (step < 1 || step > model_.stepCount || step == step_)
        return false;
    const int first = allSeams ? 1 : seam_;
    const int last = allSeams ? model_.seamCount : seam_;
    // Codes the target would lose are asked about before anything changes.
    // A target file that cannot be read holds nothing to lose: the step
    // switch below reports it and starts it anew.
    {
        auto target = TryCreateStepCube(model_);
        if (!target)
            return false;
        if (ReadStepFile(SeamCodeFileName(model_, step), model_, *target) &&
            SeamsDiffer(*target, working_, first, last)) {
            const std::string question =
                allSeams
                    ? MessageText(" Step # %i holds other codes. Replace every seam of it with those of Step # %i? ",
                                  step, step_)
                    : MessageText(" Step # %i holds other codes for Seam # %i. Replace them with those of Step # %i? ",
                                  step, seam_, step_);
            if (prompt_.ask(question, kPreprocessorCaption, PromptButtons::YesNo, PromptIcon::Question) !=
                PromptAnswer::Yes)
                return false;
        }
    }
    // The codes on show are copied, also when their changes are not saved.
    std::vector<CharMatrix> copied;
    for (int seam = first; seam <= last; ++seam) {
        copied.push_back(MakeCharMatrix(1, gridColumns(), 1, gridRows()));
        CopyPlane(working_[seam], copied.back());
    }
    offerToSaveShownSeam();
    forgetUnsavedSeams();
    step_ = step;
    readStep();
    loadSeam();
    modified_ = false;

    // The copy is an edit of the target step, kept in the history of the
    // seam on show; it reaches the step file with the next Save Grid. The
    // other seams' histories were recorded on the codes the copy replaced.
    EditStep edit;
    edit.action = allSeams ? EditAction::CopyStep : EditAction::CopySeam;
    edit.rect = WholeGrid(gridRows(), gridColumns());
    for (int seam = first; seam <= last; ++seam) {
        CharMatrix& codes = working_[seam];
        const CharMatrix& from = copied[static_cast<std::size_t>(seam - first)];
        ChangeRunWriter writer;
        writer.addCompared(0, codes.data(), from.data(), codes.size());
        ChangeRuns runs = writer.finish();
        if (runs.empty())
            continue;
        CopyPlane(from, codes);
        if (seam == seam_) {
            edit.runs = std::move(runs);
        } else {
            history_.clear(seam, step_);
            edit.otherSeams.push_back({seam, std::move(runs)});
        }
    }
    if (edit.runs.empty() && edit.otherSeams.empty())
        return true;
    history_.record(seam_, step_, std::move(edit));
    modified_ = true;
    return true;
}

std::optional<CharMatrix> GridEditorSession::seamOfStep(int seam, int step) const
{
    if (seam < 1 || seam > model_.seamCount || step < 1 || step > model_.stepCount)
        return std::nullopt;
    auto cube = TryCreateStepCube(model_);
    if (!cube || !ReadStepFile(SeamCodeFileName(model_, step), model_, *cube))
        return std::nullopt;
    CharMatrix plane = MakeCharMatrix(1, gridColumns(), 1, gridRows());
    CopyPlane((*cube)[seam], plane);
    return plane;
}

bool GridEditorSession::loadTextFile(const std::string& path)
{
    endStroke();
    auto imported = ImportGridTextFile(path, seam_, gridRows(), gridColumns(), prompt_);
    if (!imported)
        return false;
    // The import is one step that Undo takes back (and saves again).
    const GridRect whole = WholeGrid(gridRows(), gridColumns());
    const GridSnapshot before = TakeSnapshot(plane(), whole);
    CopyPlane(*imported, stored_[seam_]);
    loadSeam();
    EditStep edit;
    edit.action = EditAction::TextImport;
    edit.rect = whole;
    edit.runs = ChangesSince(before, plane());
    edit.savedAtOnce = true;
    history_.record(seam_, step_, std::move(edit));
    // Save Grid clears this; should it fail, the import is still unsaved
    // and closing the editor must ask about it.
    modified_ = true;
    saveGrid();
    prompt_.inform("The Input File was Successfully Read");
    return true;
}

}  // namespace quarvex

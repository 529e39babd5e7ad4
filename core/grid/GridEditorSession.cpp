// Opening, reading a step, showing a seam, switching seam, step and set,
// Save Grid and closing.
#include "core/grid/GridEditorSession.h"

#include "core/grid/EditorStepFiles.h"
#include "core/grid/MessageText.h"
#include "core/io/SeamCodeStore.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quarvex {

namespace {

bool AskToSave(Prompt& prompt, const std::string& question)
{
    return prompt.ask(question, kPreprocessorCaption, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
}

}  // namespace

bool GridEditorSession::isEditable(const ModelRecord& model)
{
    return model.seamCount >= 1 && model.seamCount <= kMaxSeams && model.stepCount >= 1 &&
           model.stepCount <= kMaxSteps && model.gridColumns >= 1 && model.gridColumns <= kMaxGridSize &&
           model.gridRows >= 1 && model.gridRows <= kMaxGridSize;
}

GridEditorSession::GridEditorSession(const ModelRecord& model, Prompt& prompt, InputFileWriter writeInputFile)
    : model_(model), prompt_(prompt), writeInputFile_(std::move(writeInputFile)), history_(kMaxSeams, kMaxSteps)
{
    if (!isEditable(model_))
        throw std::invalid_argument("the model's seam, step or grid counts are outside the editor's range");
    stored_ = MakeCharCube(1, model_.seamCount, 1, model_.gridColumns, 1, model_.gridRows);
    working_ = MakeCharCube(1, model_.seamCount, 1, model_.gridColumns, 1, model_.gridRows);
}

void GridEditorSession::open()
{
    if (model_.gridDefined == 0)
        for (int step = 1; step <= model_.stepCount; ++step)
            WriteUniformStepFile(SeamCodeFileName(model_, step), model_, prompt_);
    seam_ = step_ = set_ = 1;
    modified_ = false;
    menus_ = {};
    readStep();
    loadSeam();
}

void GridEditorSession::readStep()
{
    ReadStepForEditor(SeamCodeFileName(model_, step_), model_, stored_, prompt_);
    copyStoredToWorking();
}

// The seam on show takes its stored codes; a '?' left by an unreadable
// code shows as 'A'.
void GridEditorSession::loadSeam()
{
    CharMatrix& shown = plane();
    CopyPlane(stored_[seam_], shown);
    // Unreadable codes are rare: memchr skips the clean stretches of a
    // 2000 x 2000 seam far faster than a test of every cell.
    char* const end = shown.data() + shown.size();
    for (char* cell = static_cast<char*>(std::memchr(shown.data(), '?', shown.size())); cell;
         cell = static_cast<char*>(std::memchr(cell + 1, '?', static_cast<std::size_t>(end - cell - 1))))
        *cell = 'A';
}

// Codes that differ from the stored ones are about to be dropped (edits
// declined): the seam's history was recorded on them and no longer fits.
void GridEditorSession::forgetUnsaved(int seam)
{
    const CharMatrix& working = working_[seam];
    if (std::memcmp(working.data(), stored_[seam].data(), working.size()) != 0)
        history_.clear(seam, step_);
}

void GridEditorSession::forgetUnsavedSeams()
{
    for (int seam = 1; seam <= model_.seamCount; ++seam)
        forgetUnsaved(seam);
}

void GridEditorSession::copyStoredToWorking()
{
    for (int seam = 1; seam <= model_.seamCount; ++seam)
        CopyPlane(stored_[seam], working_[seam]);
}

void GridEditorSession::copyWorkingToStored()
{
    for (int seam = 1; seam <= model_.seamCount; ++seam)
        CopyPlane(working_[seam], stored_[seam]);
}

bool GridEditorSession::switchSeam(int seam)
{
    endStroke();
    if (seam < 1 || seam > model_.seamCount)
        return false;
    seam_ = seam;
    if (modified_) {
        if (AskToSave(prompt_, " Do you want to save the current Seam changes ? ")) {
            saveGrid();
        } else {
            // A copied step changed every seam: all of them go back.
            modified_ = false;
            forgetUnsavedSeams();
            copyStoredToWorking();
        }
    }
    forgetUnsaved(seam_);
    loadSeam();
    modified_ = false;
    return true;
}

bool GridEditorSession::switchStep(int step)
{
    endStroke();
    if (modified_) {
        if (AskToSave(prompt_, " Do you want to save the current Step changes ? ")) {
            saveGrid();
        } else {
            // Declined edits are dropped from the screen too, also when the
            // number names no step and the step shown stays.
            modified_ = false;
            forgetUnsavedSeams();
            copyStoredToWorking();
            loadSeam();
        }
    }
    if (step < 1 || step > model_.stepCount)
        return false;
    forgetUnsavedSeams();
    step_ = step;
    readStep();
    loadSeam();
    modified_ = false;
    return true;
}

bool GridEditorSession::chooseSet(int set)
{
    if (set < 1 || set > model_.materialSetCount)
        return false;
    set_ = set;
    return true;
}

bool GridEditorSession::saveGrid()
{
    const StepWriteMessages messages{"Could Not Open Temporary File for Seam Codes- GE1a",
                                     "Error writing the fine mesh codes - GE1b\n"};
    if (!WriteStepFileReporting(SeamCodeFileName(model_, step_), model_, working_, prompt_, messages))
        return false;
    copyWorkingToStored();
    modified_ = false;
    if (writeInputFile_)
        writeInputFile_(model_, prompt_);
    return true;
}

int GridEditorSession::close()
{
    if (modified_ && AskToSave(prompt_, " Do you want to save changes? "))
        saveGrid();
    model_.gridDefined = 1;
    return kClosedResult;
}

}  // namespace quarvex

// The editing commands of the grid editor: typing a code, copy, cut, paste,
// undo and redo, find and replace, and yield zones, with the menu states
// they leave. Each change becomes one step of the seam's history.
#include "core/grid/GridEditorSession.h"

#include "core/grid/CodeCharacters.h"
#include "core/grid/CodeEditing.h"

#include <cstring>

namespace quarvex {

void GridEditorSession::record(EditAction action, const GridSnapshot& before, bool inContextMenu)
{
    EditStep edit;
    edit.action = action;
    edit.rect = before.rect;
    edit.runs = ChangesSince(before, plane());
    edit.inContextMenu = inContextMenu;
    history_.record(seam_, step_, std::move(edit));
}

EditMenuState GridEditorSession::menuState() const
{
    EditMenuState state = menus_;
    if (const EditStep* next = history_.nextUndo(seam_, step_)) {
        state.mainUndo = true;
        state.contextUndo = next->inContextMenu;
    }
    state.mainRedo = state.contextRedo = history_.nextRedo(seam_, step_) != nullptr;
    return state;
}

std::optional<EditAction> GridEditorSession::nextUndo() const
{
    if (const EditStep* next = history_.nextUndo(seam_, step_))
        return next->action;
    return std::nullopt;
}

std::optional<EditAction> GridEditorSession::nextRedo() const
{
    if (const EditStep* next = history_.nextRedo(seam_, step_))
        return next->action;
    return std::nullopt;
}

void GridEditorSession::selectionChanged() { menus_.mainCopy = true; }

GridRect GridEditorSession::typeCode(char code, const GridRect& selection)
{
    endStroke();
    const GridRect rect = clip(selection);
    if (rect.empty())
        return {};
    if (!IsAcceptedCode(code, model_.materialCount)) {
        prompt_.inform("Invalid input - please check your material summary\n");
        // The cells keep their codes and Redo is not offered: a redo would
        // put the refused code into the grid after all. The steps before
        // can still be undone.
        modified_ = true;
        history_.dropRedo(seam_, step_);
        return {};
    }
    const GridSnapshot before = TakeSnapshot(plane(), rect);
    FillRect(plane(), rect, code);
    modified_ = true;
    record(EditAction::Typing, before);
    return rect;
}

std::string GridEditorSession::copy(const GridRect& selection)
{
    const GridRect rect = clip(selection);
    if (rect.empty())
        return {};
    pasteSize_ = PasteSizeOf(rect);
    lastCopiedOrPasted_ = rect;
    menus_.mainPaste = true;
    return CopyText(plane(), rect);
}

// Cut changes no code and puts nothing on the clipboard: it only takes the
// size of the range last copied or pasted as the paste size again.
GridRect GridEditorSession::cut()
{
    menus_.mainPaste = true;
    if (lastCopiedOrPasted_.empty())
        return {};
    pasteSize_ = PasteSizeOf(lastCopiedOrPasted_);
    return lastCopiedOrPasted_;
}

GridRect GridEditorSession::paste(const GridRect& selection, std::string_view clipboardText, bool editingAllowed)
{
    endStroke();
    const GridRect target = clip(selection);
    if (target.empty())
        return {};
    if (const auto foreign = FindForeignPasteCharacter(clipboardText)) {
        prompt_.inform(ForeignCharacterMessage(*foreign));
        return {};
    }
    const PasteTextSize textSize = MeasurePasteText(clipboardText);
    // Before any Copy the paste size is that of the text itself.
    PasteSize size = PasteSizeOf(target);
    if (pasteSize_)
        size = *pasteSize_;
    else if (textSize.rows > 0)
        size = {textSize.columns - 1, textSize.rows - 1};
    const GridRect pasted = editingAllowed
                                ? PastedRange(target.firstRow, target.firstColumn, textSize, gridRows(), gridColumns())
                                : GridRect{};
    // The rectangle the paste-size rule saves need not cover what the text
    // really writes (a text from elsewhere, a first row or column); saving
    // both keeps Undo able to restore every pasted cell.
    const GridRect saved = BoundingUnion(clip(PasteSaveRect(target, size, gridRows(), gridColumns())), pasted);
    const GridSnapshot before = TakeSnapshot(plane(), saved);
    if (!pasted.empty()) {
        PasteTextInto(plane(), target.firstRow, target.firstColumn, clipboardText);
        lastCopiedOrPasted_ = pasted;
    }
    record(EditAction::Paste, before);
    modified_ = true;
    return pasted;
}

// Undo and redo put back the codes of one step, in every seam it changed;
// then the grid is modified exactly when it no longer holds what the step
// file holds, also after a Save Grid.
GridRect GridEditorSession::undo() { return takeBackOrRepeat(false); }

GridRect GridEditorSession::redo() { return takeBackOrRepeat(true); }

GridRect GridEditorSession::takeBackOrRepeat(bool repeat)
{
    endStroke();
    const EditStep* step = repeat ? history_.redo(seam_, step_, plane()) : history_.undo(seam_, step_, plane());
    if (!step)
        return {};
    // The other seams' own histories were recorded on codes this step now
    // replaces.
    for (const EditStep::SeamChange& change : step->otherSeams) {
        ApplyChangeRuns(working_[change.seam], change.runs, repeat);
        history_.clear(change.seam, step_);
    }
    // A text import wrote the step file at once; taking it back or
    // repeating it must too.
    if (step->savedAtOnce)
        saveGrid();
    else
        modified_ = workingDiffersFromStored();
    return step->rect;
}

bool GridEditorSession::workingDiffersFromStored() const
{
    for (int seam = 1; seam <= model_.seamCount; ++seam)
        if (std::memcmp(working_[seam].data(), stored_[seam].data(), working_[seam].size()) != 0)
            return true;
    return false;
}

GridRect GridEditorSession::findAndReplace(const GridRect& selection, char find, char replace)
{
    endStroke();
    const GridRect rect = clip(selection);
    if (rect.empty())
        return {};
    const GridSnapshot before = TakeSnapshot(plane(), rect);
    ReplaceInRect(plane(), rect, find, replace);
    modified_ = true;
    // Offered in the main Edit menu only, as the button leaves the grid's
    // context menu alone.
    record(EditAction::FindAndReplace, before, false);
    return rect;
}

GridRect GridEditorSession::applyYieldZone(const PassProgress& progress)
{
    endStroke();
    const GridRect whole = WholeGrid(gridRows(), gridColumns());
    const GridSnapshot before = TakeSnapshot(plane(), whole);
    if (!ApplyYieldZone(plane(), model_, set_, prompt_, progress)) {
        // A stop still offers Undo (of nothing), as the operation took its
        // snapshot before its checks.
        history_.recordUnchanged(seam_, step_, EditAction::YieldZone, false);
        return {};
    }
    modified_ = true;
    record(EditAction::YieldZone, before, false);
    return whole;
}

}  // namespace quarvex

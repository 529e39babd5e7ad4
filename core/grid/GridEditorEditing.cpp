// The editing commands of the grid editor: typing a code, copy, cut, paste,
// one-level undo and redo, find and replace, and yield zones, with the menu
// states they leave.
#include "core/grid/GridEditorSession.h"

#include "core/grid/CodeCharacters.h"
#include "core/grid/CodeEditing.h"

namespace quarvex {

bool GridEditorSession::applicable(const std::optional<GridSnapshot>& snapshot) const
{
    // A snapshot belongs to the codes it was taken from: put back onto
    // another seam or step it would overwrite codes it never saw.
    return snapshot && snapshot->seam == seam_ && snapshot->step == step_;
}

EditMenuState GridEditorSession::menuState() const
{
    EditMenuState state = menus_;
    if (!applicable(undo_))
        state.mainUndo = state.contextUndo = false;
    if (!applicable(redo_))
        state.mainRedo = state.contextRedo = false;
    return state;
}

void GridEditorSession::selectionChanged() { menus_.mainCopy = true; }

GridRect GridEditorSession::typeCode(char code, const GridRect& selection)
{
    const GridRect rect = clip(selection);
    if (rect.empty())
        return {};
    if (!IsAcceptedCode(code, model_.materialCount)) {
        prompt_.inform("Invalid input - please check your material summary\n");
        // The cells keep their codes, and neither Undo nor Redo is offered:
        // a redo would put the refused code into the grid after all.
        modified_ = true;
        undo_.reset();
        redo_.reset();
        menus_.mainUndo = menus_.contextUndo = menus_.mainRedo = menus_.contextRedo = false;
        return {};
    }
    undo_ = TakeSnapshot(plane(), rect, seam_, step_);
    menus_.mainUndo = menus_.contextUndo = true;
    FillRect(plane(), rect, code);
    modified_ = true;
    redo_ = TakeSnapshot(plane(), rect, seam_, step_);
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
    undo_ = TakeSnapshot(plane(), saved, seam_, step_);
    if (!pasted.empty()) {
        PasteTextInto(plane(), target.firstRow, target.firstColumn, clipboardText);
        lastCopiedOrPasted_ = pasted;
    }
    redo_ = TakeSnapshot(plane(), pasted, seam_, step_);
    menus_.mainRedo = menus_.contextRedo = false;
    menus_.mainUndo = menus_.contextUndo = true;
    modified_ = true;
    return pasted;
}

GridRect GridEditorSession::undo()
{
    if (!(menus_.mainUndo || menus_.contextUndo) || !applicable(undo_))
        return {};
    const GridRect rect = RestoreSnapshot(plane(), *undo_);
    menus_.mainRedo = menus_.contextRedo = true;
    menus_.mainUndo = menus_.contextUndo = false;
    // A text import wrote the step file at once; taking it back must too.
    if (undo_->savedAtOnce)
        saveGrid();
    return rect;
}

GridRect GridEditorSession::redo()
{
    if (!(menus_.mainRedo || menus_.contextRedo) || !applicable(redo_))
        return {};
    const GridRect rect = RestoreSnapshot(plane(), *redo_);
    modified_ = true;
    menus_.mainUndo = menus_.contextUndo = true;
    menus_.mainRedo = menus_.contextRedo = false;
    if (redo_->savedAtOnce)
        saveGrid();
    return rect;
}

GridRect GridEditorSession::findAndReplace(const GridRect& selection, char find, char replace)
{
    const GridRect rect = clip(selection);
    if (rect.empty())
        return {};
    undo_ = TakeSnapshot(plane(), rect, seam_, step_);
    menus_.mainUndo = true;
    ReplaceInRect(plane(), rect, find, replace);
    modified_ = true;
    redo_ = TakeSnapshot(plane(), rect, seam_, step_);
    return rect;
}

GridRect GridEditorSession::applyYieldZone(const PassProgress& progress)
{
    const GridRect whole = WholeGrid(gridRows(), gridColumns());
    undo_ = TakeSnapshot(plane(), whole, seam_, step_);
    menus_.mainUndo = true;
    if (!ApplyYieldZone(plane(), model_, set_, prompt_, progress))
        return {};
    modified_ = true;
    redo_ = TakeSnapshot(plane(), whole, seam_, step_);
    return whole;
}

}  // namespace quarvex

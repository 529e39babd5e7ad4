/*
 * Stores undo and redo steps in one line per seam and step, where the count done splits each line
 * into steps to undo and steps to redo. Recording adds at that split and then trims; undo and redo
 * only move the split and apply the step's runs to the plane. All lines share bytes_, the sum of
 * the stored steps' sizes, so whatever adds or removes a step must adjust it too.
 */
#include "core/grid/EditHistory.h"

#include <cassert>

namespace quarvex {

EditHistory::EditHistory(int seams, int steps, std::size_t byteBudget)
    : seams_(seams), budget_(byteBudget), lines_(static_cast<std::size_t>(seams) * static_cast<std::size_t>(steps))
{
}

EditHistory::Line& EditHistory::line(int seam, int step)
{
    assert(seam >= 1 && seam <= seams_ && step >= 1);
    // The seams of one step lie side by side: with 3 seams, seam 1 of step 2 is at index 3.
    return lines_.at(static_cast<std::size_t>(step - 1) * static_cast<std::size_t>(seams_) +
                     static_cast<std::size_t>(seam - 1));
}

const EditHistory::Line& EditHistory::line(int seam, int step) const
{
    assert(seam >= 1 && seam <= seams_ && step >= 1);
    return lines_.at(static_cast<std::size_t>(step - 1) * static_cast<std::size_t>(seams_) +
                     static_cast<std::size_t>(seam - 1));
}

// A line whose every step is a redo step loses its last one instead: the
// later redo steps build on the earlier ones.
void EditHistory::dropOldest(Line& line)
{
    if (line.done == 0) {
        bytes_ -= line.steps.back().bytes();
        line.steps.pop_back();
        return;
    }
    bytes_ -= line.steps.front().bytes();
    line.steps.pop_front();
    // done counts from the front, so it shrinks with the removed step and the split stays between
    // the same two steps.
    --line.done;
}

void EditHistory::dropOldestForMemory(Line& line)
{
    dropOldest(line);
    line.droppedForMemory = true;
}

void EditHistory::dropRedoOf(Line& line)
{
    while (line.steps.size() > line.done) {
        bytes_ -= line.steps.back().bytes();
        line.steps.pop_back();
    }
}

void EditHistory::trim(Line& recent)
{
    // Depth is enforced first and leaves droppedForMemory alone; only the byte budget sets it.
    while (recent.steps.size() > kDepth)
        dropOldest(recent);
    while (bytes_ > budget_ && recent.steps.size() > 1)
        dropOldestForMemory(recent);
    // The other lines give up steps in storage order and, unlike the recent one, may be emptied.
    for (Line& other : lines_) {
        if (bytes_ <= budget_)
            return;
        if (&other == &recent)
            continue;
        while (bytes_ > budget_ && !other.steps.empty())
            dropOldestForMemory(other);
    }
}

void EditHistory::record(int seam, int step, EditStep edit)
{
    Line& into = line(seam, step);
    dropRedoOf(into);
    // The size is taken before the move, after which edit need not hold its runs any more.
    bytes_ += edit.bytes();
    into.steps.push_back(std::move(edit));
    into.done = into.steps.size();
    trim(into);
}

void EditHistory::recordUnchanged(int seam, int step, EditAction action, bool inContextMenu)
{
    Line& into = line(seam, step);
    EditStep edit;
    edit.action = action;
    edit.inContextMenu = inContextMenu;
    bytes_ += edit.bytes();
    // Goes in at the split, ahead of the redo steps. It has no runs, so the codes those steps
    // expect are still in the plane.
    into.steps.insert(into.steps.begin() + static_cast<std::ptrdiff_t>(into.done), std::move(edit));
    ++into.done;
    trim(into);
}

const EditStep* EditHistory::nextUndo(int seam, int step) const
{
    const Line& from = line(seam, step);
    // The pointer leads into the line itself, so it must not be kept across a later change to that
    // line.
    return from.done > 0 ? &from.steps[from.done - 1] : nullptr;
}

const EditStep* EditHistory::nextRedo(int seam, int step) const
{
    const Line& from = line(seam, step);
    return from.done < from.steps.size() ? &from.steps[from.done] : nullptr;
}

const EditStep* EditHistory::undo(int seam, int step, CharMatrix& plane)
{
    Line& from = line(seam, step);
    if (from.done == 0)
        return nullptr;
    // With done at 2, steps[1] is taken back and done becomes 1, which makes that same step the
    // next redo.
    EditStep& edit = from.steps[--from.done];
    // Only the line's own seam is restored here; the changes in otherSeams are left to the caller,
    // who receives the step.
    ApplyChangeRuns(plane, edit.runs, false);
    return &edit;
}

const EditStep* EditHistory::redo(int seam, int step, CharMatrix& plane)
{
    Line& from = line(seam, step);
    if (from.done == from.steps.size())
        return nullptr;
    EditStep& edit = from.steps[from.done++];
    ApplyChangeRuns(plane, edit.runs, true);
    edit.inContextMenu = true;
    return &edit;
}

void EditHistory::dropRedo(int seam, int step) { dropRedoOf(line(seam, step)); }

void EditHistory::clear(int seam, int step)
{
    Line& cleared = line(seam, step);
    // The sizes must be subtracted while the steps still exist; the assignment below discards them
    // and also resets done and droppedForMemory.
    for (const EditStep& edit : cleared.steps)
        bytes_ -= edit.bytes();
    cleared = {};
}

void EditHistory::clearStep(int step)
{
    for (int seam = 1; seam <= seams_; ++seam)
        clear(seam, step);
}

std::size_t EditHistory::undoCount(int seam, int step) const { return line(seam, step).done; }

std::size_t EditHistory::redoCount(int seam, int step) const
{
    const Line& of = line(seam, step);
    return of.steps.size() - of.done;
}

}  // namespace quarvex

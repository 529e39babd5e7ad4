#pragma once
// The grid editor's multi-level undo and redo. Each seam of each step has
// its own line of steps, kept while the editor is open: every step names
// its action and holds only the cells it changed, as run-length diffs
// (ChangeRuns), so a step that fills a whole 2000 x 2000 seam costs bytes,
// not megabytes. A line keeps at most kDepth steps, and all lines together
// keep at most their byte budget: the oldest steps go first (those of the
// line being added to, then those of the others). The newest step is kept
// even when it alone is larger than the budget, so every edit can be taken
// back at least once.

#include "core/grid/ChangeRuns.h"
#include "core/grid/EditAction.h"
#include "core/grid/GridCoordinates.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace quarvex {

struct EditStep {
    EditAction action = EditAction::Typing;
    GridRect rect;  // holds every changed cell; what to repaint
    ChangeRuns runs;
    // Taken around a change that saved the step file at once (a text
    // import): undoing or redoing it saves again, so file and screen agree.
    bool savedAtOnce = false;
    // Undo of find and replace and of yield zones is offered in the main
    // Edit menu only until the step is first redone.
    bool inContextMenu = true;
    // A step that changed several seams at once (a whole step copied from
    // another) holds the changes of the seams besides the one whose line
    // it is on; undo and redo take them all back or repeat them together.
    struct SeamChange {
        int seam = 0;
        ChangeRuns runs;
    };
    std::vector<SeamChange> otherSeams;

    std::size_t bytes() const
    {
        std::size_t total = sizeof(EditStep) + runs.capacity();
        for (const SeamChange& change : otherSeams)
            total += sizeof(SeamChange) + change.runs.capacity();
        return total;
    }
};

class EditHistory {
public:
    static constexpr std::size_t kDepth = 100;
    static constexpr std::size_t kByteBudget = std::size_t{64} << 20;

    EditHistory(int seams, int steps, std::size_t byteBudget = kByteBudget);

    // A new step on the seam's line; the steps that could be redone there
    // are dropped.
    void record(int seam, int step, EditStep edit);
    // A step that changed nothing (a yield zone that stopped) still takes
    // the place of the next Undo, but leaves Redo as it was: nothing after
    // it depends on it.
    void recordUnchanged(int seam, int step, EditAction action, bool inContextMenu);

    const EditStep* nextUndo(int seam, int step) const;
    const EditStep* nextRedo(int seam, int step) const;
    // Put the step's codes back into (or again into) the plane, which must
    // be the seam's plane; return the step, or null when there is none.
    const EditStep* undo(int seam, int step, CharMatrix& plane);
    const EditStep* redo(int seam, int step, CharMatrix& plane);

    // When codes change outside the history (edits declined at a save
    // question, a step file rewritten), its steps no longer fit them.
    void dropRedo(int seam, int step);
    void clear(int seam, int step);
    void clearStep(int step);

    std::size_t bytes() const { return bytes_; }
    std::size_t undoCount(int seam, int step) const;
    std::size_t redoCount(int seam, int step) const;
    // Whether the line lost steps to the byte budget (not to its depth)
    // since it was last cleared: the Edit menu then says how many are left.
    bool droppedForMemory(int seam, int step) const { return line(seam, step).droppedForMemory; }

private:
    struct Line {
        std::deque<EditStep> steps;
        std::size_t done = 0;  // steps[0..done) can be undone, the rest redone
        bool droppedForMemory = false;
    };
    Line& line(int seam, int step);
    const Line& line(int seam, int step) const;
    void dropOldest(Line& line);
    void dropOldestForMemory(Line& line);
    void dropRedoOf(Line& line);
    void trim(Line& recent);

    int seams_;
    std::size_t budget_;
    std::vector<Line> lines_;
    std::size_t bytes_ = 0;
};

}  // namespace quarvex

// The painting tools as the session runs them: a brush stroke collects the
// cells it changes while the mouse moves (no scan of the grid per move) and
// becomes one history step when the button is released; a rectangle, a
// line or a fill is one step at once. Every other command of the session
// closes a stroke still open first, so a key pressed while the mouse
// button is down cannot end up inside the stroke's step.
#include "core/grid/GridEditorSession.h"

#include "core/grid/CodeEditing.h"

#include <algorithm>
#include <cstring>

namespace quarvex {

bool GridEditorSession::paintCodeAccepted(char code)
{
    if (IsAcceptedCode(code, model_.materialCount))
        return true;
    prompt_.inform("Invalid input - please check your material summary\n");
    return false;
}

void GridEditorSession::beginStroke(char code)
{
    endStroke();
    stroke_ = Stroke{code, {}, {}};
}

GridRect GridEditorSession::strokeTo(const CellSpans& cells)
{
    if (!stroke_ || cells.empty())
        return {};
    CharMatrix& codes = plane();
    for (const CellSpan& span : cells) {
        char* row = GridRowCodes(codes, span.row);
        const std::size_t first = CellOffset(codes, span.row, span.firstColumn);
        for (int column = span.firstColumn; column <= span.lastColumn; ++column)
            stroke_->cells.push_back(
                {first + static_cast<std::size_t>(column - span.firstColumn), row[column - 1], stroke_->code});
        std::memset(row + (span.firstColumn - 1), stroke_->code,
                    static_cast<std::size_t>(span.lastColumn - span.firstColumn + 1));
    }
    const GridRect changed = BoundsOf(cells);
    stroke_->rect = BoundingUnion(stroke_->rect, changed);
    modified_ = true;
    return changed;
}

GridRect GridEditorSession::endStroke()
{
    if (!stroke_)
        return {};
    Stroke done = std::move(*stroke_);
    stroke_.reset();
    if (done.cells.empty())
        return {};
    // A cell painted twice keeps the code it had before the first time.
    std::stable_sort(done.cells.begin(), done.cells.end(),
                     [](const StrokeCell& a, const StrokeCell& b) { return a.offset < b.offset; });
    ChangeRunWriter writer;
    for (std::size_t i = 0; i < done.cells.size();) {
        const StrokeCell& first = done.cells[i];
        std::size_t next = i + 1;
        while (next < done.cells.size() && done.cells[next].offset == first.offset)
            ++next;
        writer.add(first.offset, first.before, done.cells[next - 1].after);
        i = next;
    }
    EditStep edit;
    edit.action = EditAction::Brush;
    edit.rect = done.rect;
    edit.runs = writer.finish();
    history_.record(seam_, step_, std::move(edit));
    return done.rect;
}

GridRect GridEditorSession::paint(EditAction action, const CellSpans& cells, char code)
{
    endStroke();
    if (cells.empty())
        return {};
    CharMatrix& codes = plane();
    const GridRect rect = BoundsOf(cells);
    // The spans come in rising grid rows, which is falling storage order:
    // the rows are taken from the last, each row's spans left to right.
    ChangeRunWriter writer;
    std::size_t end = cells.size();
    while (end > 0) {
        std::size_t begin = end - 1;
        while (begin > 0 && cells[begin - 1].row == cells[end - 1].row)
            --begin;
        for (std::size_t i = begin; i < end; ++i) {
            const CellSpan& span = cells[i];
            char* row = GridRowCodes(codes, span.row);
            const std::size_t first = CellOffset(codes, span.row, span.firstColumn);
            const auto width = static_cast<std::size_t>(span.lastColumn - span.firstColumn + 1);
            const char* before = row + (span.firstColumn - 1);
            // One run per stretch of one former code.
            for (std::size_t k = 0; k < width;) {
                std::size_t end = k + 1;
                while (end < width && before[end] == before[k])
                    ++end;
                writer.addRun(first + k, end - k, before[k], code);
                k = end;
            }
            std::memset(row + (span.firstColumn - 1), code, width);
        }
        end = begin;
    }
    EditStep edit;
    edit.action = action;
    edit.rect = rect;
    edit.runs = writer.finish();
    history_.record(seam_, step_, std::move(edit));
    modified_ = true;
    return rect;
}

}  // namespace quarvex

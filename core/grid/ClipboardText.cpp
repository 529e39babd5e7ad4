/*
 * Turns a rectangle of cell codes into tab-separated text and reads such text back into a plane.
 * Measuring and pasting share one cell walker, so both split the text into the same lines and
 * cells. The two rectangle functions only compute ranges, from sizes and grid limits, and touch no
 * cells. Rows and columns count from 1, while the walker counts lines and cells from 0.
 */
#include "core/grid/ClipboardText.h"

#include <algorithm>
#include <climits>

namespace quarvex {

namespace {

// The carriage return counts as blank because lines are split at the line feed alone; the last
// cell of a CR LF line would otherwise end in it, and an empty one would paste it as a code.
bool IsCellBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsCellBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsCellBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Saturates instead of wrapping to a negative count when a text has more lines or cells than an
// int holds.
int ClampToInt(std::size_t n) { return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

// Calls visit(line, cell, cellText) for every cell of the text, counting
// lines and cells from 0. Stops when visit returns false.
template <class Visit>
void ForEachPasteCell(std::string_view text, Visit visit)
{
    std::size_t line = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view lineText = text.substr(pos, end - pos);
        std::size_t cell = 0, cellStart = 0;
        // i runs one past the last character so that the line's end closes its last cell. An empty
        // line thus gives one empty cell, and "A," gives "A" and an empty one.
        for (std::size_t i = 0; i <= lineText.size(); ++i) {
            if (i < lineText.size() && lineText[i] != '\t' && lineText[i] != ',')
                continue;
            if (!visit(line, cell, TrimBlanks(lineText.substr(cellStart, i - cellStart))))
                return;
            ++cell;
            cellStart = i + 1;
        }
        ++line;
        pos = end + 1;
    }
}

}  // namespace

std::string CopyText(const CharMatrix& plane, const GridRect& rect)
{
    std::string text;
    if (rect.empty())
        return text;
    // A row of n cells takes n codes, n - 1 tabs and two line-end characters, 2n + 1 in all; the
    // last row needs two fewer.
    text.reserve(static_cast<std::size_t>(rect.rows()) * (2 * static_cast<std::size_t>(rect.columns()) + 1));
    for (int row = rect.firstRow; row <= rect.lastRow; ++row) {
        if (row > rect.firstRow)
            text += "\r\n";
        const char* codes = GridRowCodes(plane, row);
        for (int column = rect.firstColumn; column <= rect.lastColumn; ++column) {
            if (column > rect.firstColumn)
                text += '\t';
            text += codes[column - 1];
        }
    }
    return text;
}

PasteTextSize MeasurePasteText(std::string_view text)
{
    std::size_t lines = 0, widest = 0;
    ForEachPasteCell(text, [&](std::size_t line, std::size_t cell, std::string_view) {
        lines = line + 1;
        widest = std::max(widest, cell + 1);
        return true;
    });
    return {ClampToInt(lines), ClampToInt(widest)};
}

GridRect PasteSaveRect(const GridRect& selection, PasteSize size, int gridRows, int gridColumns)
{
    const GridRect& s = selection;
    // Both sides are spans, one less than the counts, so they compare without adjustment.
    if (s.lastColumn - s.firstColumn == size.columnSpan && s.lastRow - s.firstRow == size.rowSpan)
        return s;
    GridRect rect = s;
    // From column 5 a columnSpan of 2 reaches column 7, or the grid's last column if that comes
    // first. The sum is taken in long long so that a large span cannot overflow int.
    if (s.firstColumn != 1)
        rect.lastColumn =
            static_cast<int>(std::min<long long>(static_cast<long long>(s.firstColumn) + size.columnSpan, gridColumns));
    if (s.firstRow != 1)
        rect.lastRow =
            static_cast<int>(std::min<long long>(static_cast<long long>(s.firstRow) + size.rowSpan, gridRows));
    return rect;
}

GridRect PastedRange(int row, int column, PasteTextSize size, int gridRows, int gridColumns)
{
    if (size.rows == 0 || size.columns == 0)
        return {};
    // The last index is inclusive, hence the - 1: 5 cells from 98 with a limit of 100 end at 100,
    // not 102. A count may be as large as INT_MAX, so the sum needs the wider type.
    const auto last = [](int first, int count, int limit) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(first) + count - 1, limit));
    };
    return {row, last(row, size.rows, gridRows), column, last(column, size.columns, gridColumns)};
}

void PasteTextInto(CharMatrix& plane, int row, int column, std::string_view text)
{
    const long long gridRows = PlaneRows(plane), gridColumns = PlaneColumns(plane);
    ForEachPasteCell(text, [&](std::size_t line, std::size_t cell, std::string_view cellText) {
        const long long r = row + static_cast<long long>(line);
        const long long c = column + static_cast<long long>(cell);
        if (r > gridRows)
            return false;  // every later line falls below the grid too
        // A cell beyond the last column is skipped without stopping the walk, since the following
        // lines may still have cells inside the grid.
        if (c <= gridColumns && !cellText.empty())
            GridRowCodes(plane, static_cast<int>(r))[c - 1] = cellText.front();
        return true;
    });
}

}  // namespace quarvex

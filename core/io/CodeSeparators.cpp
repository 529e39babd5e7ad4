#include "core/io/CodeSeparators.h"

#include <algorithm>
#include <cstdint>

namespace quarvex {
namespace {

// Counters of one byte per lane: 255 rounds cannot overflow them.
constexpr std::size_t kLanes = 32;
constexpr std::size_t kRounds = 255;

// Rows are checked in groups of about this many bytes: a group is taken
// whole after one count, and a group that holds an irregular row costs no
// more than one group's worth of counting again.
constexpr std::size_t kGroupBytes = std::size_t{32} << 10;

bool RowIsPlain(const unsigned char* row, std::size_t columns)
{
    return row[columns] == '\n' && PlainRunLength(row, columns) == columns;
}

// Every row closed by a line feed, and no other byte at or below the blank.
bool GroupIsPlain(const unsigned char* p, std::size_t columns, std::size_t rows)
{
    const std::size_t rowBytes = columns + 1;
    for (std::size_t r = 0; r < rows; ++r)
        if (p[r * rowBytes + columns] != '\n')
            return false;
    return CountBlanksAndBelow(p, rows * rowBytes) == rows;
}

}  // namespace

std::size_t CountBlanksAndBelow(const unsigned char* p, std::size_t n)
{
    std::size_t total = 0;
    std::size_t i = 0;
    for (; n - i >= kLanes * kRounds; i += kLanes * kRounds) {
        std::uint8_t lanes[kLanes] = {};
        for (std::size_t r = 0; r < kRounds; ++r)
            for (std::size_t l = 0; l < kLanes; ++l)
                lanes[l] += p[i + r * kLanes + l] <= ' ';
        for (std::uint8_t lane : lanes)
            total += lane;
    }
    for (; i < n; ++i)
        total += p[i] <= ' ';
    return total;
}

std::size_t PlainRunLength(const unsigned char* p, std::size_t n)
{
    constexpr std::size_t kChunk = 32;
    std::size_t i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        unsigned char low = 0;
        for (std::size_t j = 0; j < kChunk; ++j)
            low |= static_cast<unsigned char>(p[i + j] <= ' ');
        if (low)
            break;
    }
    while (i < n && p[i] > ' ')
        ++i;
    return i;
}

std::size_t CountPlainRows(const unsigned char* p, std::size_t columns, std::size_t maxRows)
{
    const std::size_t rowBytes = columns + 1;
    const std::size_t rowsPerGroup = std::max<std::size_t>(1, kGroupBytes / rowBytes);
    std::size_t rows = 0;
    while (rows < maxRows) {
        const std::size_t group = std::min(rowsPerGroup, maxRows - rows);
        const unsigned char* first = p + rows * rowBytes;
        if (GroupIsPlain(first, columns, group)) {
            rows += group;
            continue;
        }
        for (std::size_t r = 0; r < group && RowIsPlain(first + r * rowBytes, columns); ++r)
            ++rows;
        break;
    }
    return rows;
}

}  // namespace quarvex

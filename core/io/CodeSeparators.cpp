#include "core/io/CodeSeparators.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

bool FindBlanksAndBelow(const unsigned char* p, std::size_t n, std::vector<std::uint32_t>& offsets, std::size_t limit)
{
    auto note = [&](std::size_t i) {
        if (offsets.size() >= limit)
            return false;
        offsets.push_back(static_cast<std::uint32_t>(i));
        return true;
    };
    std::size_t i = 0;
#ifdef __SSE2__
    // Sixty-four bytes at a time; most such pieces of a grid hold no
    // separator at all and cost one test.
    const __m128i blank = _mm_set1_epi8(' ');
    auto lowMask = [&](std::size_t at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
        // Unsigned bytes at or below the blank are their own minimum with it.
        return static_cast<std::uint64_t>(
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(bytes, blank), bytes))));
    };
    for (; n - i >= 64; i += 64) {
        std::uint64_t mask = lowMask(i) | lowMask(i + 16) << 16 | lowMask(i + 32) << 32 | lowMask(i + 48) << 48;
        for (; mask != 0; mask &= mask - 1)
            if (!note(i + static_cast<std::size_t>(__builtin_ctzll(mask))))
                return false;
    }
#endif
    for (; i < n; ++i)
        if (p[i] <= ' ' && !note(i))
            return false;
    return true;
}

std::size_t CountPlainRowsAt(const unsigned char* base, std::size_t at, std::size_t columns, std::size_t maxRows,
                             const std::uint32_t* separators, std::size_t count)
{
    // Row r is plain when the r-th separator from at is its line feed: then
    // none lies inside it, as none lay inside the rows before it.
    const std::size_t rowBytes = columns + 1;
    std::size_t rows = 0;
    for (; rows < maxRows && rows < count; ++rows) {
        const std::size_t lineFeed = at + rows * rowBytes + columns;
        if (separators[rows] != lineFeed || base[lineFeed] != '\n')
            break;
    }
    return rows;
}

}  // namespace quarvex

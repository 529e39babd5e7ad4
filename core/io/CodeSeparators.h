#pragma once
// Which bytes of a grid are codes. White space separates codes and is never
// one; a plain grid row is a run of bytes above the blank closed by a line
// feed, which can be passed on as it is.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarvex {

// The white space of the C locale: blank, tab, line feed, vertical tab,
// form feed, carriage return. Never a code.
constexpr bool IsCodeSeparator(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// How many of the n bytes at p are the blank or below (white space and
// control characters). Written so that the compiler counts many bytes per
// instruction: grids run to hundreds of megabytes.
std::size_t CountBlanksAndBelow(const unsigned char* p, std::size_t n);

// Length of the leading run of bytes above the blank.
std::size_t PlainRunLength(const unsigned char* p, std::size_t n);

// How many plain rows of columns codes (each closed by a line feed) lie
// together at p, at most maxRows. The caller makes sure that maxRows whole
// rows are there to look at.
std::size_t CountPlainRows(const unsigned char* p, std::size_t columns, std::size_t maxRows);

// Appends to offsets the offset (from p) of every byte of p[0, n) at or
// below the blank, in order. False once more than limit are found: the
// list is then incomplete. Grid rows have one such byte each, their line
// feed, so the list of a block of plain rows is short and a row's check
// needs only the list and its line feed.
bool FindBlanksAndBelow(const unsigned char* p, std::size_t n, std::vector<std::uint32_t>& offsets, std::size_t limit);

// CountPlainRows for the rows from offset at of base, told by separators:
// the offsets of every byte at or below the blank from at on, in order (the
// first of them at or after at), count of them. The caller makes sure that
// maxRows whole rows are there.
std::size_t CountPlainRowsAt(const unsigned char* base, std::size_t at, std::size_t columns, std::size_t maxRows,
                             const std::uint32_t* separators, std::size_t count);

}  // namespace quarvex

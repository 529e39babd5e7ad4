#pragma once
// Which bytes of a grid are codes. White space separates codes and is never
// one; a plain grid row is a run of bytes above the blank closed by a line
// feed, which can be passed on as it is.

#include <cstddef>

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

}  // namespace quarvex

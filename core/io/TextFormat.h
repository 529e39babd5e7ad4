#pragma once
// printf-style formatting into a string, for the fixed line layouts of the
// input file and the texts of messages that carry numbers.

#include <string>

namespace quarvex {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A real as "%<width>.<digits>g" writes it with the fewest significant
// digits, at least minDigits and at most 17, that read back to the very same
// value. A value that minDigits hold exactly comes out as with minDigits.
std::string ExactReal(int width, int minDigits, double value);

}  // namespace quarvex

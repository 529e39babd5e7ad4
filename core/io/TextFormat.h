#pragma once
// printf-style formatting into a string, for the fixed line layouts of the
// input file and the texts of messages that carry numbers.

#include <string>

namespace quarvex {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace quarvex

#pragma once
// How numbers travel between text and values: fields and input-file lines
// are read with a leading-number parse (leading blanks, sign, digits, decimal
// point, exponent; reading stops at the first character that does not fit;
// text without a leading number reads as 0). Numbers are shown with up to 15
// significant digits and always with a decimal point, whatever the locale.

#include <optional>
#include <string>
#include <string_view>

namespace quarvex {

double LeadingReal(std::string_view text);
int LeadingInt(std::string_view text);  // sign and digits only
// The text starts (after blanks) with a number, which LeadingReal reads.
bool HasLeadingNumber(std::string_view text);

// The text starts (after blanks) with a number: what a strict number check
// of a form field accepts. Trailing blanks are allowed, other text is not.
std::optional<double> StrictReal(std::string_view text);
std::optional<int> StrictInt(std::string_view text);

// "%.15g" in the C locale: 0.1 -> "0.1", 3e6 -> "3000000".
std::string FullText(double value);

// A count with its noun, singular for one: "1 warning", "0 errors".
std::string CountText(long long count, const std::string& noun);

// printf-style formatting of one number in the C locale, e.g. Format("%12lg", x).
std::string FormatNumber(const char* format, double value);
std::string FormatInt(const char* format, int value);

}  // namespace quarvex

/*
 * Reads numbers out of text and writes them through printf formats. The Leading readers skip
 * blanks, take the longest numeric prefix and ignore what follows, giving 0 if there is none; the
 * Strict readers return no value unless only blanks follow the number. Both kinds measure the
 * prefix first and convert just that part, so spellings strtod would also accept, such as "inf" or
 * hexadecimal, are not read as such. For "12abc" LeadingInt gives 12 and StrictInt nothing.
 */
#include "core/model/NumberText.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quarvex {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view SkipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

// Length of the longest prefix that is a real number as printf writes it:
// sign, digits, optional point and digits, optional exponent with digits.
std::size_t RealPrefixLength(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++digits;
        }
    }
    // A lone sign or point is not a number, while "5." and ".5" are, since digits on either side
    // of the point count.
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            ++j;
            ++expDigits;
        }
        // The exponent is taken only once a digit is found in it: "2e+5" has length 4, but "2e"
        // only 1, leaving the "e" as trailing text.
        if (expDigits > 0)
            i = j;
    }
    return i;
}

std::size_t IntPrefixLength(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    return i == start ? 0 : i;
}

// The prefix is already known to be a number, so strtod reads all of it
// (overflow gives infinity, underflow 0). The program keeps LC_NUMERIC at
// "C", so the decimal point is always '.'.
double ParseReal(std::string_view number) { return std::strtod(std::string(number).c_str(), nullptr); }

// Values beyond int are clamped to its limits instead of wrapping: "3000000000" gives INT_MAX.
int ParseInt(std::string_view number)
{
    // std::from_chars accepts a minus sign but no plus, so the plus has to go first.
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    long long value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // When even long long overflows, value stays 0, so the sign character decides which limit
    // applies.
    if (result.ec == std::errc::result_out_of_range || value > INT_MAX)
        return number.front() == '-' ? INT_MIN : INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool OnlyBlanks(std::string_view s)
{
    for (char c : s)
        if (!IsBlank(c))
            return false;
    return true;
}

}  // namespace

double LeadingReal(std::string_view text)
{
    const std::string_view s = SkipBlanks(text);
    const std::size_t n = RealPrefixLength(s);
    return n == 0 ? 0.0 : ParseReal(s.substr(0, n));
}

bool HasLeadingNumber(std::string_view text) { return RealPrefixLength(SkipBlanks(text)) > 0; }

int LeadingInt(std::string_view text)
{
    const std::string_view s = SkipBlanks(text);
    const std::size_t n = IntPrefixLength(s);
    return n == 0 ? 0 : ParseInt(s.substr(0, n));
}

std::optional<double> StrictReal(std::string_view text)
{
    const std::string_view s = SkipBlanks(text);
    const std::size_t n = RealPrefixLength(s);
    // " 3 " passes, while "3 4" and "3x" are refused.
    if (n == 0 || !OnlyBlanks(s.substr(n)))
        return std::nullopt;
    return ParseReal(s.substr(0, n));
}

std::optional<int> StrictInt(std::string_view text)
{
    const std::string_view s = SkipBlanks(text);
    const std::size_t n = IntPrefixLength(s);
    if (n == 0 || !OnlyBlanks(s.substr(n)))
        return std::nullopt;
    return ParseInt(s.substr(0, n));
}

std::string CountText(long long count, const std::string& noun)
{
    // Only an "s" is added, so the noun must form its plural that way: "1 cell", "0 cells".
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Fifteen significant digits show 0.1 as "0.1"; seventeen would show 0.10000000000000001.
std::string FullText(double value) { return FormatNumber("%.15g", value); }

// The format must contain exactly one conversion, for a double. Text beyond 511 characters is cut
// off, not overrun.
std::string FormatNumber(const char* format, double value)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string FormatInt(const char* format, int value)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace quarvex

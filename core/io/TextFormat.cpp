/*
 * Prints numbers into strings through vsnprintf; ExactReal calls Format with rising precision
 * until the text reads back as the same double.
 */
#include "core/io/TextFormat.h"

#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quarvex {

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    char small[512];
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string text;
    // A length of 511 still fits beside the terminator; 512 takes the second pass, and a negative
    // length gives an empty string.
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof small) {
        text.assign(small, static_cast<std::size_t>(length));
    } else if (length > 0) {
        // A "%12lf" of a huge value prints hundreds of digits.
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string ExactReal(int width, int minDigits, double value)
{
    constexpr int kRoundTripDigits = 17;
    std::string text;
    for (int digits = minDigits; digits <= kRoundTripDigits; ++digits) {
        text = Format("%*.*g", width, digits, value);
        // NaN never equals itself, so non-finite values stop at the first try.
        if (!std::isfinite(value) || std::strtod(text.c_str(), nullptr) == value)
            break;
    }
    return text;
}

}  // namespace quarvex

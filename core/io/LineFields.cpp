/*
 * Splits one line at its commas and parses a field only when it is asked for. The fields are views
 * into the caller's text, which must outlive the object. The number readers fetch through text(),
 * so an index outside the line reads as an empty field.
 */
#include "core/io/LineFields.h"

#include "core/model/NumberText.h"

#include <climits>
#include <cmath>

namespace quarvex {

LineFields::LineFields(std::string_view line)
{
    line = line.substr(0, line.find_first_of("\r\n"));
    std::size_t start = 0;
    // Runs at least once, so an empty line still gives one empty field.
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields_.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
}

std::string_view LineFields::text(int n) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= fields_.size())
        return {};
    return fields_[static_cast<std::size_t>(n)];
}

int LineFields::filledCount() const
{
    int count = static_cast<int>(fields_.size());
    // At most one blank field is dropped: "1,," splits into three and counts 2.
    if (count > 0 && fields_.back().find_first_not_of(" \t") == std::string_view::npos)
        --count;
    return count;
}

double LineFields::real(int n) const
{
    const double value = LeadingReal(text(n));
    return std::isfinite(value) ? value : 0.0;
}

int LineFields::integer(int n) const { return LeadingInt(text(n)); }

int LineFields::firstUnreadable(int count) const
{
    for (int n = 0; n < count; ++n) {
        const std::string_view field = text(n);
        if (field.find_first_not_of(" \t\f\v") == std::string_view::npos)
            continue;
        if (!HasLeadingNumber(field) || !std::isfinite(LeadingReal(field)))
            return n;
    }
    return -1;
}

int LineFields::intViaReal(int n) const { return TruncateToInt(real(n)); }

int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Casting a double beyond the int range is undefined, so both bounds, and infinities with
    // them, return before the cast.
    if (value <= INT_MIN)
        return INT_MIN;
    if (value >= INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace quarvex

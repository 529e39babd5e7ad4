#pragma once
// The wizard pages hand what their fields show to the wizard's checks as a
// list of typed values, each naming its field, its label and what it
// measures. A value the input file cannot hold (not finite, or not finite
// once scaled to the file's units) would be written as "inf" or "nan" and
// lost, so it is refused with its field before any other check looks at it.

#include "core/model/FileUnitRange.h"

#include <optional>
#include <span>
#include <string>

namespace quarvex {

template <class Field>
struct TypedValue {
    Field field;
    const char* label;
    double value;
    Quantity quantity;
};

template <class Field>
struct UnwritableValue {
    Field field;          // the field the form returns the focus to
    std::string message;  // "<label> is too large for the input file"
};

// The first value of the list the input file cannot hold in the unit system.
template <class Field>
std::optional<UnwritableValue<Field>> FirstUnwritableValue(std::span<const TypedValue<Field>> values, int unitSystem)
{
    for (const TypedValue<Field>& v : values)
        if (!FitsFileUnits(v.value, unitSystem, v.quantity))
            return UnwritableValue<Field>{v.field, TooLargeForFile(v.label)};
    return std::nullopt;
}

}  // namespace quarvex

/*
 * Adds range, finiteness and type checks to the reading of single input fields, printing the
 * reason to err and returning empty when a value is refused.
 */
#include "cli/InputFields.h"

#include "cli/JsonSupport.h"

#include <cmath>
#include <ostream>

namespace quarvex::cli {

std::optional<double> FiniteField(CommandIo& io, const nlohmann::json& input, const char* name)
{
    const auto value = NumberField(io, input, name);
    // An empty value was already reported by NumberField and passes through without a second
    // message.
    if (value && !std::isfinite(*value)) {
        io.err << "quarvex-cli: \"" << name << "\" must be a finite number\n";
        return std::nullopt;
    }
    return value;
}

std::optional<int> IntegerField(CommandIo& io, const nlohmann::json& input, const char* name, int low, int high,
                                std::optional<int> fallback)
{
    if (fallback && !input.contains(name))
        return fallback;
    const auto value = NumberField(io, input, name);
    if (!value)
        return std::nullopt;
    // The range test comes before the cast, which would be undefined for a double outside int.
    // With a range of 1 to 5, 3.0 gives 3, while 2.5 and 6 are refused.
    if (*value != std::trunc(*value) || *value < low || *value > high) {
        io.err << "quarvex-cli: \"" << name << "\" must be a whole number from " << low << " to " << high << '\n';
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<bool> FlagField(CommandIo& io, const nlohmann::json& input, const char* name)
{
    const auto it = input.find(name);
    if (it == input.end())
        return false;
    if (!it->is_boolean()) {
        io.err << "quarvex-cli: \"" << name << "\" must be true or false\n";
        return std::nullopt;
    }
    return it->get<bool>();
}

}  // namespace quarvex::cli

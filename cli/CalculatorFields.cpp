/*
 * Pulls typed values out of a command's JSON input. A field that does not fit is reported on
 * io.err and comes back as false or an empty optional, so a command can try its fields first and
 * stop once.
 */
#include "cli/CalculatorFields.h"

#include "cli/JsonSupport.h"

#include <cmath>
#include <ostream>

namespace quarvex::cli {

bool ReadNumberFields(CommandIo& io, const nlohmann::json& input,
                      std::initializer_list<std::pair<const char*, double*>> fields)
{
    bool all = true;
    for (const auto& [name, value] : fields) {
        const std::optional<double> number = NumberField(io, input, name);
        if (number)
            *value = *number;
        // The loop goes on after a failure, so one run names each bad field; the target of such a
        // field keeps its old value.
        all = all && number.has_value();
    }
    return all;
}

std::optional<int> ChoiceField(CommandIo& io, const nlohmann::json& input, const char* name, int first, int last)
{
    const nlohmann::json* it = FindField(io, input, name);
    if (it && it->is_number()) {
        const double value = it->get<double>();
        // Tested as a double, so 2.0 passes as 2 and 2.5 does not. The range test comes before the
        // cast, which a huge value would overflow.
        if (value == std::floor(value) && value >= first && value <= last)
            return static_cast<int>(value);
    }
    io.err << "quarvex-cli: the input needs a whole number \"" << name << "\" from " << first << " to " << last << "\n";
    return std::nullopt;
}

std::optional<bool> FlagField(CommandIo& io, const nlohmann::json& input, const char* name)
{
    const nlohmann::json* it = FindField(io, input, name);
    if (it && it->is_boolean())
        return it->get<bool>();
    if (it && it->is_number())
        return it->get<double>() != 0;
    io.err << "quarvex-cli: the input needs a flag \"" << name << "\" (true or false)\n";
    return std::nullopt;
}

}  // namespace quarvex::cli

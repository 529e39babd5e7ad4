/*
 * Turns a model record into JSON by visiting its fields and storing each one under the name the
 * visitor supplies. The overload of ToJson is picked by the field's type, and lists and records
 * call it again for their own elements. Numbers have no namespace to be looked up in, so their
 * overload must stay declared above the templates that use it.
 */
#include "cli/ModelJson.h"

#include "core/io/ModelFields.h"

#include <span>
#include <string>
#include <type_traits>

namespace quarvex::cli {
namespace {

using nlohmann::json;

json ToJson(const std::string& v) { return v; }

template <class T>
std::enable_if_t<std::is_arithmetic_v<T>, json> ToJson(T v)
{
    // One-byte flags are numbers, not characters.
    if constexpr (sizeof(T) == 1)
        return static_cast<int>(v);
    else
        return v;
}

// The walker is a lambda because a function template such as ForEachGobField cannot itself be
// passed as an argument.
template <class Record, class Walker>
json RecordJson(const Record& r, Walker walk)
{
    // Made an object explicitly, as a default json value would be null.
    json object = json::object();
    walk(r, [&](const char* name, const auto& v) { object[name] = ToJson(v); });
    return object;
}

json ToJson(const EpSet& r)
{
    return RecordJson(r, [](const auto& x, auto f) { ForEachEpSetField(x, f); });
}
json ToJson(const SsSet& r)
{
    return RecordJson(r, [](const auto& x, auto f) { ForEachSsSetField(x, f); });
}
json ToJson(const GobRecord& r)
{
    return RecordJson(r, [](const auto& x, auto f) { ForEachGobField(x, f); });
}

template <class T, std::size_t N>
json ToJson(const std::array<T, N>& values)
{
    json list = json::array();
    for (const T& v : values)
        list.push_back(ToJson(v));
    return list;
}

template <class T, std::size_t N>
json ToJson(std::span<T, N> values)
{
    json list = json::array();
    for (const auto& v : values)
        list.push_back(ToJson(v));
    return list;
}

}  // namespace

json ModelToJson(const ModelRecord& model)
{
    json object = json::object();
    ForEachModelField(model, [&](const char* name, const auto& v) { object[name] = ToJson(v); });
    return object;
}

}  // namespace quarvex::cli

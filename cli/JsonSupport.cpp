/*
 * Carries JSON in and out of the commands. ReadJsonObject turns the input stream into one object,
 * FindField and NumberField take single fields from it, and PrintJson writes the result and hands
 * back the exit status. Input errors go to err as text and come back as an empty optional, so the
 * caller chooses the status. FindField also records the names looked up when the caller asked for
 * that.
 */
#include "cli/JsonSupport.h"

#include <cmath>
#include <iostream>
#include <iterator>

namespace quarvex::cli {

namespace {

// At most limit + 1 bytes, so that a longer input shows without being held.
std::string ReadAtMost(std::istream& in, std::size_t limit)
{
    std::string text;
    char chunk[65536];
    // The last, short chunk sets the stream's fail state but still has a gcount above 0, so its
    // bytes are kept; the next read gets 0 and ends the loop.
    while (text.size() <= limit && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit + 1)
        text.resize(limit + 1);
    return text;
}

// The path of the first number in value that is not finite, as "a.b[2]".
std::optional<std::string> FirstNonFinite(const nlohmann::json& value, const std::string& path)
{
    // Integers need no test, as they cannot be infinite or NaN. For a NaN in {"series": [{"y":
    // NaN}]} the path grows from "series" to "series[0]" to "series[0].y".
    if (value.is_number_float())
        return std::isfinite(value.get<double>()) ? std::nullopt : std::optional<std::string>(path);
    if (value.is_object()) {
        for (const auto& [key, item] : value.items())
            if (auto found = FirstNonFinite(item, path.empty() ? key : path + "." + key))
                return found;
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            if (auto found = FirstNonFinite(value[i], path + "[" + std::to_string(i) + "]"))
                return found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> ReadJsonObject(CommandIo& io)
{
    const std::string text = ReadAtMost(io.in, kMaxJsonInputBytes);
    if (text.size() > kMaxJsonInputBytes) {
        io.err << "quarvex-cli: the input is larger than " << (kMaxJsonInputBytes >> 20) << " MiB\n";
        return std::nullopt;
    }
    nlohmann::json input;
    try {
        input = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double (1e400) fails here too.
        io.err << "quarvex-cli: the input is not valid JSON: " << e.what() << "\n";
        return std::nullopt;
    }
    // Valid JSON may also be a bare number or an array, in which fields cannot be looked up by
    // name.
    if (!input.is_object()) {
        io.err << "quarvex-cli: the input is not a JSON object\n";
        return std::nullopt;
    }
    return input;
}

nlohmann::json MessagesJson(const ScriptedPrompt& prompt)
{
    nlohmann::json list = nlohmann::json::array();
    for (const PromptRecord& r : prompt.records()) {
        const bool ask = r.kind == PromptRecord::Kind::Ask;
        list.push_back({{"text", r.text},
                        {"caption", r.caption},
                        {"kind", ask ? "ask" : "inform"},
                        {"answer", AnswerName(r.answer)}});
    }
    return list;
}

int QuestionsAnswered(const ScriptedPrompt& prompt)
{
    int count = 0;
    for (const PromptRecord& r : prompt.records())
        count += r.kind == PromptRecord::Kind::Ask ? 1 : 0;
    return count;
}

int PrintJson(CommandIo& io, const nlohmann::json& object, int exitCode)
{
    // The library would write a non-finite number as null, so an error object is printed in place
    // of the result and the caller's exit code gives way to 1.
    if (const auto path = FirstNonFinite(object, "")) {
        io.out << nlohmann::json{{"error", "the result \"" + *path + "\" is not a finite number"}}.dump() << '\n';
        return 1;
    }
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw on them.
    io.out << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return exitCode;
}

const nlohmann::json* FindField(CommandIo& io, const nlohmann::json& input, const char* name)
{
    // Recorded before the search, so that absent optional fields count as read too. The pointer
    // returned leads into input and must not outlive it.
    if (io.fieldsRead)
        io.fieldsRead->insert(name);
    const auto it = input.find(name);
    return it == input.end() ? nullptr : &*it;
}

std::optional<double> NumberField(CommandIo& io, const nlohmann::json& input, const char* name)
{
    const nlohmann::json* it = FindField(io, input, name);
    if (!it || !it->is_number()) {
        io.err << "quarvex-cli: the input needs a number \"" << name << "\"\n";
        return std::nullopt;
    }
    return it->get<double>();
}

}  // namespace quarvex::cli

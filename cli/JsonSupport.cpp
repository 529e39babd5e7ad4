#include "cli/JsonSupport.h"

#include <iostream>
#include <iterator>

namespace quarvex::cli {

std::optional<nlohmann::json> ReadJsonObject(CommandIo& io)
{
    const std::string text((std::istreambuf_iterator<char>(io.in)), std::istreambuf_iterator<char>());
    nlohmann::json input = nlohmann::json::parse(text, nullptr, false);
    if (input.is_discarded() || !input.is_object()) {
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

int PrintJson(CommandIo& io, const nlohmann::json& object, int exitCode)
{
    io.out << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return exitCode;
}

std::optional<double> NumberField(CommandIo& io, const nlohmann::json& input, const char* name)
{
    const auto it = input.find(name);
    if (it == input.end() || !it->is_number()) {
        io.err << "quarvex-cli: the input needs a number \"" << name << "\"\n";
        return std::nullopt;
    }
    return it->get<double>();
}

}  // namespace quarvex::cli

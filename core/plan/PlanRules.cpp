/*
 * Turns mine-plan rules between JSON text, table rows and checked PlanRules, and tests layer names
 * and steps against them. RuleOfJson holds the checks of a single rule: ParsePlanRules runs it on
 * the entries of the file's list, while RuleOfRow first builds the same JSON from a table row, so
 * both paths refuse with the same messages. A refusal is an empty optional plus an error text, and
 * malformed JSON comes back as a discarded value instead of an exception. MatchLayerPattern draws
 * a step number from a name, in the form StepsHold takes as layerStep. No state is kept between
 * calls.
 */
#include "core/plan/PlanRules.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace quarvex {
namespace {

using Json = nlohmann::json;

// The whole text must be one number from 1 up: from_chars skips no blanks and takes no plus sign,
// and stop must reach the end, so "12" gives 12 while "12a", " 3", "0" and a number too large for
// int give nothing.
std::optional<int> PositiveNumberText(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 1)
        return std::nullopt;
    return value;
}

// The cast keeps bytes above 127 from reaching tolower as negative values, for which it is
// undefined.
char FoldCase(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Backtracking match from pattern[p] and text[t]; the "{n}" number found
// on the way goes to number.
bool MatchFrom(std::string_view pattern, std::size_t p, std::string_view text, std::size_t t, int& number)
{
    while (p < pattern.size()) {
        if (pattern.substr(p).starts_with("{n}")) {
            std::size_t digits = t;
            while (digits < text.size() && IsDigit(text[digits]))
                ++digits;
            // Longest run of digits first, then shorter ones.
            for (std::size_t end = digits; end > t; --end) {
                // A copy, so a failed try leaves number alone. With several "{n}" the first one
                // wins, because it is stored after the rest has matched: "{n}-{n}" on "3-5" gives
                // 3.
                int inner = number;
                if (MatchFrom(pattern, p + 3, text, end, inner)) {
                    const auto value = PositiveNumberText(text.substr(t, end - t));
                    // Digits that are no positive int, such as "0" or a run too long for int,
                    // still match but give 0, which StepsHold refuses as a first step.
                    number = value ? *value : 0;
                    return true;
                }
            }
            return false;
        }
        const char c = pattern[p];
        if (c == '*') {
            // Tries the longest run first, down to the empty one at t. A star before "{n}"
            // therefore leaves it as few digits as will do: "P*{n}" on "P12" gives 2.
            for (std::size_t from = text.size() + 1; from-- > t;)
                if (MatchFrom(pattern, p + 1, text, from, number))
                    return true;
            return false;
        }
        if (t >= text.size())
            return false;
        if (c != '?' && FoldCase(c) != FoldCase(text[t]))
            return false;
        ++p;
        ++t;
    }
    // The pattern must use up the text: "ENTRY" does not match "ENTRY1", but "ENTRY*" does.
    return t == text.size();
}

// Strings are taken bare, since dump would add quotes; other JSON values become their JSON text,
// so a value of 12 in the file is matched as "12".
std::string ValueText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.dump();
}

// The rule at index (from 0) of the file, or the reason it cannot be one.
std::optional<PlanRule> RuleOfJson(const Json& item, std::size_t index, std::string& error)
{
    const std::string where = "rule " + std::to_string(index + 1) + ": ";
    if (!item.is_object()) {
        error = where + "not an object";
        return std::nullopt;
    }
    PlanRule rule;
    // A missing key counts as success and leaves the target as it was, so the caller presets the
    // default ("area", "1-"). Only a key of the wrong type sets error and returns false.
    const auto text = [&](const char* key, std::string& into) {
        const auto found = item.find(key);
        if (found == item.end())
            return true;
        if (!found->is_string()) {
            error = where + "\"" + key + "\" must be a text";
            return false;
        }
        into = found->get<std::string>();
        return true;
    };
    if (!text("layer", rule.layer) || !text("attribute", rule.attribute) || !text("stepAttribute", rule.stepAttribute))
        return std::nullopt;
    if (const auto value = item.find("value"); value != item.end())
        rule.value = ValueText(*value);
    if (rule.layer.empty() && rule.attribute.empty()) {
        error = where + "needs a \"layer\" or an \"attribute\"";
        return std::nullopt;
    }
    // The size counts bytes, so a letter that takes two bytes in UTF-8 is refused. The type is
    // tested before get, which would throw on anything but a string.
    const auto code = item.find("code");
    if (code == item.end() || !code->is_string() || code->get<std::string>().size() != 1) {
        error = where + "\"code\" must be one character";
        return std::nullopt;
    }
    rule.code = code->get<std::string>()[0];
    std::string geometry = "area";
    if (!text("geometry", geometry))
        return std::nullopt;
    if (geometry == "area") {
        rule.geometry = RuleGeometry::Area;
    } else if (geometry == "line") {
        rule.geometry = RuleGeometry::Line;
        // Only a line rule reads "width"; on an area rule the key is passed over unchecked.
        const auto width = item.find("width");
        if (width == item.end() || !width->is_number() || !(width->get<double>() > 0)) {
            error = where + "a line needs a \"width\" above 0";
            return std::nullopt;
        }
        rule.width = width->get<double>();
    } else {
        error = where + "\"geometry\" must be \"area\" or \"line\"";
        return std::nullopt;
    }
    std::string steps = "1-";
    if (!text("steps", steps))
        return std::nullopt;
    const auto parsedSteps = ParseRuleSteps(steps);
    if (!parsedSteps) {
        error = where + "\"steps\" must be \"N\", \"N-M\", \"N-\", \"{n}\" or \"{n}-\", not \"" + steps + "\"";
        return std::nullopt;
    }
    rule.steps = *parsedSteps;
    // Without a source for the number, layerStep would be 0 and StepsHold would turn down every
    // step.
    if (rule.steps.fromLayerStep && rule.stepAttribute.empty() && rule.layer.find("{n}") == std::string::npos) {
        error = where + "\"{n}\" steps need a layer pattern holding {n} or a \"stepAttribute\"";
        return std::nullopt;
    }
    // Leaving the key out keeps rule.seams empty, which means the caller's default seams; an empty
    // list is refused rather than read that way.
    if (const auto seams = item.find("seams"); seams != item.end()) {
        if (!seams->is_array() || seams->empty()) {
            error = where + "\"seams\" must be a list of seam numbers";
            return std::nullopt;
        }
        for (const Json& seam : *seams) {
            if (!seam.is_number_integer() || seam.get<int>() < 1) {
                error = where + "\"seams\" must be a list of seam numbers";
                return std::nullopt;
            }
            rule.seams.push_back(seam.get<int>());
        }
    }
    if (const auto touched = item.find("allTouched"); touched != item.end()) {
        if (!touched->is_boolean()) {
            error = where + "\"allTouched\" must be true or false";
            return std::nullopt;
        }
        rule.allTouched = touched->get<bool>();
    }
    return rule;
}

}  // namespace

std::string_view DrawingUnitName(DrawingUnit unit)
{
    switch (unit) {
    case DrawingUnit::Feet: return "ft";
    case DrawingUnit::Metres: return "m";
    case DrawingUnit::Inches: return "in";
    case DrawingUnit::Millimetres: return "mm";
    }
    return "ft";
}

// Searches by DrawingUnitName so the two stay inverse; the match is exact, so "FT" is unknown. A
// new unit must be added to this list as well as to the switches.
std::optional<DrawingUnit> DrawingUnitOfName(std::string_view name)
{
    for (DrawingUnit unit : {DrawingUnit::Feet, DrawingUnit::Metres, DrawingUnit::Inches, DrawingUnit::Millimetres})
        if (DrawingUnitName(unit) == name)
            return unit;
    return std::nullopt;
}

double MetresPerDrawingUnit(DrawingUnit unit)
{
    switch (unit) {
    case DrawingUnit::Feet: return 0.3048;
    case DrawingUnit::Metres: return 1.0;
    case DrawingUnit::Inches: return 0.0254;
    case DrawingUnit::Millimetres: return 0.001;
    }
    return 1.0;
}

std::optional<RuleSteps> ParseRuleSteps(std::string_view text)
{
    RuleSteps steps;
    // The trailing dash comes off first, so "5-" goes on as "5" with untilLast set, and "{n}-" as
    // "{n}".
    if (text.ends_with("-")) {
        steps.untilLast = true;
        text.remove_suffix(1);
    }
    if (text == "{n}") {
        steps.fromLayerStep = true;
        return steps;
    }
    // Without a dash, find gives npos and substr takes the whole text. "3-7" splits into 3 and 7;
    // "-5" has nothing before the dash and is refused.
    const std::size_t dash = text.find('-');
    const auto first = PositiveNumberText(text.substr(0, dash));
    if (!first)
        return std::nullopt;
    steps.first = *first;
    steps.last = *first;
    if (dash != std::string_view::npos) {
        // A dash still present after the trailing one was removed means a text like "3-7-", which
        // has two ends.
        if (steps.untilLast)
            return std::nullopt;
        const auto last = PositiveNumberText(text.substr(dash + 1));
        if (!last || *last < *first)
            return std::nullopt;
        steps.last = *last;
    }
    return steps;
}

// Writes the shortest form ParseRuleSteps reads back: first and last both 3 give "3", 3 and 7 give
// "3-7". With untilLast set, last is not written.
std::string RuleStepsText(const RuleSteps& steps)
{
    std::string text = steps.fromLayerStep ? "{n}" : std::to_string(steps.first);
    if (steps.untilLast)
        return text + "-";
    if (!steps.fromLayerStep && steps.last != steps.first)
        text += "-" + std::to_string(steps.last);
    return text;
}

bool StepsHold(const RuleSteps& steps, int step, int layerStep, int stepCount)
{
    const int first = steps.fromLayerStep ? layerStep : steps.first;
    // Layer step 0 stands for no usable number. Without this test a "{n}-" rule would then hold on
    // every step.
    if (first < 1)
        return false;
    // With 10 steps and layer step 4, "{n}-" covers 4 to 10 and "{n}" covers 4 alone.
    const int last = steps.untilLast ? stepCount : steps.fromLayerStep ? first : steps.last;
    return step >= first && step <= last;
}

PlanRuleRow RowOfRule(const PlanRule& rule)
{
    PlanRuleRow row;
    row.layer = rule.layer;
    row.attribute = rule.attribute;
    row.value = rule.value;
    row.code = std::string(1, rule.code);
    row.geometry = rule.geometry == RuleGeometry::Line ? "line" : "area";
    if (rule.geometry == RuleGeometry::Line) {
        // Going through JSON writes enough digits to read the same double back, where
        // std::to_string would stop at six decimals.
        const Json width = rule.width;
        row.width = width.dump();
    }
    row.steps = RuleStepsText(rule.steps);
    for (std::size_t i = 0; i < rule.seams.size(); ++i)
        row.seams += (i > 0 ? ", " : "") + std::to_string(rule.seams[i]);
    row.allTouched = rule.allTouched ? "yes" : "no";
    return row;
}

std::optional<PlanRule> RuleOfRow(const PlanRuleRow& row, std::size_t index, std::string& error)
{
    Json item = Json::object();
    if (!row.layer.empty())
        item["layer"] = row.layer;
    if (!row.attribute.empty()) {
        item["attribute"] = row.attribute;
        item["value"] = row.value;
    }
    item["code"] = row.code;
    item["geometry"] = row.geometry.empty() ? "area" : row.geometry;
    if (!row.width.empty()) {
        // Text that is not JSON is passed on as a string, so that for a line rule RuleOfJson
        // refuses it with its own message.
        const Json width = Json::parse(row.width, nullptr, false);
        item["width"] = width.is_discarded() ? Json(row.width) : width;
    }
    item["steps"] = row.steps.empty() ? "1-" : row.steps;
    if (!row.seams.empty()) {
        // Brackets make the column a JSON list: "1, 2" becomes [1, 2]. A text such as "1," fails
        // to parse and is handed over as a string, which RuleOfJson refuses.
        const Json seams = Json::parse("[" + row.seams + "]", nullptr, false);
        item["seams"] = seams.is_discarded() ? Json(row.seams) : seams;
    }
    if (row.allTouched == "yes" || row.allTouched == "true")
        item["allTouched"] = true;
    else if (!row.allTouched.empty() && row.allTouched != "no" && row.allTouched != "false")
        item["allTouched"] = row.allTouched;
    return RuleOfJson(item, index, error);
}

// An empty result means no match, whereas 0 is a match without a usable number, so callers must
// test the optional and not the number.
std::optional<int> MatchLayerPattern(std::string_view pattern, std::string_view text)
{
    int number = 0;
    if (!MatchFrom(pattern, 0, text, 0, number))
        return std::nullopt;
    return number;
}

PlanRulesParse ParsePlanRules(std::string_view text)
{
    PlanRulesParse parse;
    const Json file = Json::parse(text.begin(), text.end(), nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        parse.error = "the rules file is not a JSON object";
        return parse;
    }
    PlanRules rules;
    if (const auto unit = file.find("unit"); unit != file.end()) {
        const auto named = unit->is_string() ? DrawingUnitOfName(unit->get<std::string>()) : std::nullopt;
        if (!named) {
            parse.error = "\"unit\" must be \"ft\", \"m\", \"in\" or \"mm\"";
            return parse;
        }
        rules.unit = *named;
    }
    if (const auto offset = file.find("offset"); offset != file.end()) {
        if (!offset->is_array() || offset->size() != 2 || !(*offset)[0].is_number() || !(*offset)[1].is_number()) {
            parse.error = "\"offset\" must be [x, y]";
            return parse;
        }
        rules.offsetX = (*offset)[0].get<double>();
        rules.offsetY = (*offset)[1].get<double>();
    }
    // Unlike "unit" and "offset", which fall back to feet and no shift, the list must be there,
    // though it may be empty.
    const auto list = file.find("rules");
    if (list == file.end() || !list->is_array()) {
        parse.error = "\"rules\" must be a list";
        return parse;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto rule = RuleOfJson((*list)[i], i, parse.error);
        if (!rule)
            return parse;
        rules.rules.push_back(std::move(*rule));
    }
    // Set only once every rule has passed; one bad rule refuses the whole file.
    parse.rules = std::move(rules);
    return parse;
}

std::string PlanRulesText(const PlanRules& rules)
{
    Json list = Json::array();
    for (const PlanRule& rule : rules.rules) {
        Json item = Json::object();
        if (!rule.layer.empty())
            item["layer"] = rule.layer;
        if (!rule.attribute.empty()) {
            item["attribute"] = rule.attribute;
            item["value"] = rule.value;
        }
        if (!rule.stepAttribute.empty())
            item["stepAttribute"] = rule.stepAttribute;
        item["code"] = std::string(1, rule.code);
        item["geometry"] = rule.geometry == RuleGeometry::Line ? "line" : "area";
        if (rule.geometry == RuleGeometry::Line)
            item["width"] = rule.width;
        item["steps"] = RuleStepsText(rule.steps);
        if (!rule.seams.empty())
            item["seams"] = rule.seams;
        if (rule.allTouched)
            item["allTouched"] = true;
        list.push_back(std::move(item));
    }
    // The library takes a list of pairs that start with a string as an object, and the two offsets
    // as an array.
    const Json file = {{"unit", std::string(DrawingUnitName(rules.unit))},
                       {"offset", {rules.offsetX, rules.offsetY}},
                       {"rules", std::move(list)}};
    return file.dump(2) + "\n";
}

PlanRulesParse ReadPlanRulesFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        PlanRulesParse parse;
        parse.error = "the rules file " + path + " cannot be read";
        return parse;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParsePlanRules(text.str());
}

bool WritePlanRulesFile(const std::string& path, const PlanRules& rules)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << PlanRulesText(rules);
    // Flushing before the test brings out write errors still waiting in the buffer; a failed open
    // also ends here as false.
    return static_cast<bool>(file.flush());
}

}  // namespace quarvex

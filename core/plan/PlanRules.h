#pragma once
// The rules of a mine-plan import: which features of a drawing become which
// code, how their geometry counts, and on which steps and seams. A mine's
// drawing standards are mapped once and kept in a small JSON file:
//
//   {"unit": "ft", "offset": [0, 0],
//    "rules": [{"layer": "ENTRY*", "code": "1", "geometry": "line",
//               "width": 20, "steps": "1-"}, ...]}
//
// A rule picks features by layer name (a pattern with '*' and '?', matched
// without regard to case; "{n}" stands for a step number in the name) or by
// an attribute's value, or both. Its steps are "N", "N-M", "N-" (to the
// last step), or with a step number from the layer name (or from the
// attribute named by "stepAttribute") "{n}" or "{n}-". Its seams default to
// the caller's (the batch tool's seam 1, the editor's seam on show).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex {

// The length units a drawing may be in.
enum class DrawingUnit { Feet, Metres, Inches, Millimetres };

// "ft", "m", "in", "mm".
std::string_view DrawingUnitName(DrawingUnit unit);
std::optional<DrawingUnit> DrawingUnitOfName(std::string_view name);
double MetresPerDrawingUnit(DrawingUnit unit);

enum class RuleGeometry { Area, Line };

// The steps a rule applies to. With fromLayerStep the first step is the
// number the feature's layer name (or step attribute) carries, and
// untilLast says whether the rule goes on to the last step ("{n}-") or
// applies to that step alone ("{n}").
struct RuleSteps {
    bool fromLayerStep = false;
    int first = 1;
    int last = 1;  // used only when neither fromLayerStep nor untilLast
    bool untilLast = false;
    friend bool operator==(const RuleSteps&, const RuleSteps&) = default;
};

// "N", "N-M", "N-", "{n}", "{n}-"; empty for anything else (a step below
// 1, a range that runs backwards).
std::optional<RuleSteps> ParseRuleSteps(std::string_view text);
std::string RuleStepsText(const RuleSteps& steps);

// Whether the rule's steps hold the step; layerStep is the feature's own
// step number when the rule takes it from the layer.
bool StepsHold(const RuleSteps& steps, int step, int layerStep, int stepCount);

struct PlanRule {
    std::string layer;          // pattern; empty: any layer
    std::string attribute;      // empty: no attribute test
    std::string value;          // pattern the attribute's value must match
    std::string stepAttribute;  // empty: "{n}" comes from the layer name
    char code = '1';
    RuleGeometry geometry = RuleGeometry::Area;
    double width = 0;  // line rules, in model units
    RuleSteps steps;
    std::vector<int> seams;  // empty: the caller's default seams
    bool allTouched = false;
    friend bool operator==(const PlanRule&, const PlanRule&) = default;
};

struct PlanRules {
    DrawingUnit unit = DrawingUnit::Feet;
    double offsetX = 0;  // added to the drawing, in the drawing's unit
    double offsetY = 0;
    std::vector<PlanRule> rules;
    friend bool operator==(const PlanRules&, const PlanRules&) = default;
};

struct PlanRulesParse {
    std::optional<PlanRules> rules;
    std::string error;  // what is wrong and where, when rules is empty
};

// Reads a rules file's text. Keys not named above are passed over, so that
// files written by later versions still load.
PlanRulesParse ParsePlanRules(std::string_view text);
// The file's text for the rules; ParsePlanRules gives them back.
std::string PlanRulesText(const PlanRules& rules);

// Reads and parses a rules file; error names the file when it cannot be read.
PlanRulesParse ReadPlanRulesFile(const std::string& path);
bool WritePlanRulesFile(const std::string& path, const PlanRules& rules);

// A rule as the import dialog's table shows it, one text per column:
// the keys of the rules file, seams as "1, 2" (empty: the default), width
// empty for an area, allTouched "yes" or "no".
struct PlanRuleRow {
    std::string layer, attribute, value, code, geometry, width, steps, seams, allTouched;
};
PlanRuleRow RowOfRule(const PlanRule& rule);
// The rule of a row, read as the rules file is read; index counts from 0
// and names the rule in the error.
std::optional<PlanRule> RuleOfRow(const PlanRuleRow& row, std::size_t index, std::string& error);

// Matches text against a pattern of '*' (any run), '?' (any one character)
// and "{n}" (one or more digits, whose number is given back), without regard
// to case. Empty when the text does not match; 0 as the number when the
// pattern has no "{n}".
std::optional<int> MatchLayerPattern(std::string_view pattern, std::string_view text);

}  // namespace quarvex

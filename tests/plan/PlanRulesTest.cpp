// The rules file of a mine-plan import: the layout engineers write by hand
// must load as written, and what the dialog saves must load back.
#include "core/plan/PlanRules.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// The four rules between them use a plain name, a wildcard, "{n}" and an attribute, with fixed and
// open-ended steps. The fields are checked one by one first, so that a failure names the field,
// and the saved text is then compared as a whole.
TEST(PlanRules, TheDocumentedExampleLoadsAsWritten)
{
    const auto parse = ParsePlanRules(R"({
      "unit": "ft",
      "offset": [0, 0],
      "rules": [
        {"layer": "BARRIER", "code": "A", "geometry": "area", "steps": "1-"},
        {"layer": "ENTRY*", "code": "1", "geometry": "line", "width": 20, "steps": "1-"},
        {"layer": "MINED_STEP{n}", "code": "1", "geometry": "area", "steps": "{n}-"},
        {"attribute": "kind", "value": "gob", "code": "Q", "geometry": "area", "steps": "4", "seams": [1, 2], "allTouched": true}
      ]
    })");
    ASSERT_TRUE(parse.rules) << parse.error;
    const PlanRules& rules = *parse.rules;
    EXPECT_EQ(rules.unit, DrawingUnit::Feet);
    ASSERT_EQ(rules.rules.size(), 4u);
    EXPECT_EQ(rules.rules[0].layer, "BARRIER");
    EXPECT_EQ(rules.rules[0].code, 'A');
    // "1-" has no end of its own: the last step repeats the first, 1, and the final true leaves
    // the range open.
    EXPECT_EQ(rules.rules[0].steps, (RuleSteps{false, 1, 1, true}));
    EXPECT_EQ(rules.rules[1].geometry, RuleGeometry::Line);
    EXPECT_EQ(rules.rules[1].width, 20);
    // With "{n}" the leading true says that the step comes from the matched name, and both numbers
    // stay at 1.
    EXPECT_EQ(rules.rules[2].steps, (RuleSteps{true, 1, 1, true}));
    EXPECT_EQ(rules.rules[3].attribute, "kind");
    EXPECT_EQ(rules.rules[3].value, "gob");
    EXPECT_EQ(rules.rules[3].steps, (RuleSteps{false, 4, 4, false}));
    EXPECT_EQ(rules.rules[3].seams, (std::vector<int>{1, 2}));
    EXPECT_TRUE(rules.rules[3].allTouched);
    EXPECT_FALSE(rules.rules[0].allTouched);

    // What is saved loads back the same.
    const auto again = ParsePlanRules(PlanRulesText(rules));
    ASSERT_TRUE(again.rules) << again.error;
    // Whole rules are compared here, so this also covers fields that have no check of their own
    // above, such as the offset.
    EXPECT_EQ(*again.rules, rules);
}

// Each text is held against a fragment of its message, not the full wording. Rules are numbered
// from 1 in messages: where the first of two rules is good and the second lacks its width, the
// message must say "rule 2".
TEST(PlanRules, MistakesAreRefusedNamingTheRule)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[]", "not a JSON object"},
        {R"({"unit": "yd", "rules": []})", "\"unit\""},
        {R"({"offset": [1], "rules": []})", "\"offset\""},
        {R"({"rules": [{"code": "1"}]})", "rule 1: needs a \"layer\" or an \"attribute\""},
        {R"({"rules": [{"layer": "A", "code": "AB"}]})", "rule 1: \"code\""},
        {R"({"rules": [{"layer": "A", "code": "1"}, {"layer": "E", "code": "1", "geometry": "line"}]})",
         "rule 2: a line needs a \"width\""},
        {R"({"rules": [{"layer": "A", "code": "1", "steps": "5-2"}]})", "rule 1: \"steps\""},
        {R"({"rules": [{"layer": "A", "code": "1", "steps": "{n}"}]})", "rule 1: \"{n}\" steps need"},
        {R"({"rules": [{"layer": "A", "code": "1", "seams": [0]}]})", "rule 1: \"seams\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parse = ParsePlanRules(c.text);
        EXPECT_FALSE(parse.rules);
        EXPECT_NE(parse.error.find(c.error), std::string::npos) << parse.error;
    }
}

TEST(PlanRules, StepRangesAndLayerPatterns)
{
    const struct {
        const char* text;
        std::optional<RuleSteps> steps;
    } stepCases[] = {
        {"3", RuleSteps{false, 3, 3, false}},
        {"2-5", RuleSteps{false, 2, 5, false}},
        {"4-", RuleSteps{false, 4, 4, true}},
        {"{n}", RuleSteps{true, 1, 1, false}},
        {"{n}-", RuleSteps{true, 1, 1, true}},
        {"0", std::nullopt},
        {"5-3", std::nullopt},
        {"2-5-", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : stepCases) {
        SCOPED_TRACE(c.text);
        // Refused texts must give nullopt: step 0, a reversed range, a second dash, letters and an
        // empty text.
        EXPECT_EQ(ParseRuleSteps(c.text), c.steps);
        // Only a parsed range can be turned back into text, and it must give exactly what was
        // typed.
        if (c.steps) {
            EXPECT_EQ(RuleStepsText(*c.steps), c.text);
        }
    }
    const RuleSteps fromLayer{true, 1, 1, true};
    // The arguments after the range are the step asked about, the number taken from the layer, and
    // the step count. With number 3, "{n}-" leaves out step 2 but holds 3 and 20; without the
    // dash, step 4 is out too.
    EXPECT_FALSE(StepsHold(fromLayer, 2, 3, 20));
    EXPECT_TRUE(StepsHold(fromLayer, 3, 3, 20));
    EXPECT_TRUE(StepsHold(fromLayer, 20, 3, 20));
    EXPECT_FALSE(StepsHold(RuleSteps{true, 1, 1, false}, 4, 3, 20));

    const struct {
        const char* pattern;
        const char* text;
        std::optional<int> number;
    } patternCases[] = {
        {"PANEL_*", "panel_north", 0},
        {"PANEL_*", "PANELS", std::nullopt},
        {"ENTRY?", "ENTRY7", 0},
        {"ENTRY?", "ENTRY", std::nullopt},
        {"MINED_STEP{n}", "MINED_STEP12", 12},
        {"MINED_STEP{n}", "MINED_STEP", std::nullopt},
        {"MINED_STEP{n}", "MINED_STEP3A", std::nullopt},
        {"S{n}_*", "S4_RETREAT", 4},
        {"BARRIER", "BARRIER_2", std::nullopt},
    };
    for (const auto& c : patternCases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.text);
        // A match without "{n}" gives 0 and a failed match gives nullopt, so callers must test for
        // a value, not for zero. Case is ignored, "?" needs one character, and the pattern must
        // cover the whole name: "MINED_STEP3A" fails on its trailing A.
        EXPECT_EQ(MatchLayerPattern(c.pattern, c.text), c.number);
    }
}

}  // namespace
}  // namespace quarvex

/*
 * Checks how numbers are read leniently from the start of a text or strictly from the whole of it,
 * and how numbers and counts are turned into text.
 */
#include "core/model/NumberText.h"

#include <gtest/gtest.h>

#include <climits>

namespace quarvex {
namespace {

TEST(NumberText, LeadingNumberParse)
{
    struct Case {
        const char* text;
        double real;
        int integer;
    };
    // The two parsers stop at different places: "-3e2," reads as -300 for the real but as -3 for
    // the integer, which ends at the e. Text without a leading number gives 0, and an integer that
    // is too large is held at INT_MAX.
    const Case cases[] = {
        {"  12.5abc", 12.5, 12},
        {"-3e2,", -300, -3},
        {"+.5", 0.5, 0},
        {"abc", 0, 0},
        {"", 0, 0},
        {"1e", 1, 1},
        {"1.5e+3x", 1500, 1},
        {"\t7", 7, 7},
        {"-", 0, 0},
        {".", 0, 0},
        {"2.", 2, 2},
        {"99999999999", 99999999999.0, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingReal(c.text), c.real) << c.text;
        EXPECT_EQ(LeadingInt(c.text), c.integer) << c.text;
    }
}

TEST(NumberText, StrictCheckRefusesTrailingText)
{
    EXPECT_EQ(StrictReal(" 1.25 "), 1.25);
    EXPECT_FALSE(StrictReal("1.25x").has_value());
    EXPECT_FALSE(StrictReal("").has_value());
    EXPECT_EQ(StrictInt("42"), 42);
    EXPECT_FALSE(StrictInt("4.2").has_value());
}

TEST(NumberText, FullTextUsesFifteenDigits)
{
    EXPECT_EQ(FullText(0.1), "0.1");
    EXPECT_EQ(FullText(3e6), "3000000");
    EXPECT_EQ(FullText(2.07e10), "20700000000");
    EXPECT_EQ(FullText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(FormatNumber("%12lg", 900), "         900");
}

TEST(NumberText, CountTextIsSingularForOneOnly)
{
    EXPECT_EQ(CountText(1, "warning"), "1 warning");
    EXPECT_EQ(CountText(0, "error"), "0 errors");
    EXPECT_EQ(CountText(2, "warning"), "2 warnings");
}

}  // namespace
}  // namespace quarvex

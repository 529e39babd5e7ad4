// The checks of the Go to Cell dialog.
#include "core/grid/GoToCell.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(GoToCell, BothNumbersMustLieInTheGridAndTheColumnIsCheckedFirst)
{
    struct Case {
        GoToCellValues values;
        std::optional<GoToCellField> refused;
        const char* message;
    };
    // The limits are 40 columns and 30 rows, both included. Blanks around a number are accepted,
    // but a fraction is refused. In the case of an empty column with row 99 both values are bad,
    // and the column is the one reported.
    const Case cases[] = {
        {{"1", "1"}, std::nullopt, ""},
        {{"40", " 30 "}, std::nullopt, ""},
        {{"0", "5"}, GoToCellField::Column, "The column must be a whole number from 1 to 40"},
        {{"41", "5"}, GoToCellField::Column, "The column must be a whole number from 1 to 40"},
        {{"", "99"}, GoToCellField::Column, "The column must be a whole number from 1 to 40"},
        {{"3", "31"}, GoToCellField::Row, "The row must be a whole number from 1 to 30"},
        {{"3", "2.5"}, GoToCellField::Row, "The row must be a whole number from 1 to 30"},
        {{"3", "x"}, GoToCellField::Row, "The row must be a whole number from 1 to 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.column + " / " + c.values.row);
        const auto refusal = CheckGoToCell(c.values, 40, 30);
        // Stops here on a mismatch, since the block below reads c.refused, which must hold a value
        // whenever there is a refusal.
        ASSERT_EQ(refusal.has_value(), c.refused.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->field, *c.refused);
            EXPECT_EQ(refusal->message, c.message);
            EXPECT_EQ(refusal->icon, PromptIcon::Error);
        }
    }
    // The conversion is given no grid size, so the range has to be checked beforehand.
    EXPECT_EQ(GoToCellOf({"40", " 30 "}), (ModelCell{40, 30}));
}

}  // namespace
}  // namespace quarvex

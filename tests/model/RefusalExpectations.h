#pragma once
// The one way the core check tables compare a verdict with what they expect.

#include "core/model/FieldRefusal.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvex::test {

struct ExpectedRefusal {
    std::string message;  // empty with an empty reset: accepted
    std::string reset;
    std::string caption = kDefaultCaption;
    PromptIcon icon = PromptIcon::None;

    bool accepts() const { return message.empty() && reset.empty(); }
};

template <class Field>
void ExpectVerdict(const FieldCheck<Field>& refusal, Field field, const ExpectedRefusal& expected)
{
    if (expected.accepts()) {
        EXPECT_FALSE(refusal) << refusal->message;
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, field);
    EXPECT_EQ(refusal->message, expected.message);
    EXPECT_EQ(refusal->resetText, expected.reset);
    EXPECT_EQ(refusal->caption, expected.caption);
    EXPECT_EQ(refusal->icon, expected.icon);
}

}  // namespace quarvex::test

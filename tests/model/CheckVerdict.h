#pragma once
// Compares what a field check said with what it should have said: nothing
// (the value is accepted) or a refusal naming the field, the message, the
// reset text, the caption and the icon.

#include "core/model/FieldRefusal.h"

#include <gtest/gtest.h>

namespace quarvex {

template <class Field>
void ExpectVerdict(const FieldCheck<Field>& verdict, const FieldCheck<Field>& expected)
{
    ASSERT_EQ(verdict.has_value(), expected.has_value()) << (verdict ? verdict->message : "accepted");
    if (!verdict)
        return;
    EXPECT_EQ(static_cast<int>(verdict->field), static_cast<int>(expected->field));
    EXPECT_EQ(verdict->message, expected->message);
    EXPECT_EQ(verdict->resetText, expected->resetText);
    EXPECT_EQ(verdict->caption, expected->caption);
    EXPECT_EQ(verdict->icon, expected->icon);
}

}  // namespace quarvex

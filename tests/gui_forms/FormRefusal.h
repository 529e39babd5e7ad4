#pragma once
// The refusal every confirming button of a form gives a value it cannot
// take: the form stays open, shows the one message and hands the focus to
// the field the check named, so the user can correct it at once.

#include "support/GuiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex::testing {

// Presses the button (OK or the last one) and expects the refusal; the
// boxes shown before the press are not counted.
inline void ExpectRefusedOnClick(QDialog& form, ScriptedPrompt& prompt, QAbstractButton* button,
                                 const std::string& message, QLineEdit* focused)
{
    prompt.clear();
    Press(button);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{message});
    EXPECT_EQ(FocusWidget(), focused);
}

}  // namespace quarvex::testing

#pragma once
// The tests of a wizard's form logic: the logic opened on given values, with
// a prompt that records every box, and its fields by id.

#include "core/prompt/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quarvex {

template <class Form>
class WizardLogicFixture : public ::testing::Test {
protected:
    void openWith(const typename Form::Values& values)
    {
        form_.emplace(values, prompt_);
        form_->open();
    }
    Form& form() { return *form_; }
    const std::string& text(typename Form::Field id) { return form_->field(id).text; }
    bool enabled(typename Form::Field id) { return form_->field(id).enabled; }

    ScriptedPrompt prompt_;
    std::optional<Form> form_;
};

}  // namespace quarvex

#pragma once
// What a field check says when it refuses a value: the field, the message
// the user sees, the text a leave check puts back into the field (empty
// where the check of OK leaves the text as typed), the box's caption
// and its icon. Checks live in core and
// return this; the form shows the message through its prompt and puts the
// focus back into the field, so the batch tool and the tests use the very
// same rules and words.

#include "core/prompt/Prompt.h"

#include <optional>
#include <string>

namespace quarvex {

template <class Field>
struct FieldRefusal {
    Field field;
    std::string message;
    std::string resetText;
    std::string caption = kDefaultCaption;
    PromptIcon icon = PromptIcon::None;
};

template <class Field>
using FieldCheck = std::optional<FieldRefusal<Field>>;

}  // namespace quarvex

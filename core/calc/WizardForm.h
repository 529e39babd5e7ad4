#pragma once
// What the form logic of both lamination-thickness wizards shares: the
// values being edited, the table of fields the dialog mirrors, the focus
// request after a refusal and the strict reading of every field on OK. A
// wizard's form derives from it and adds its own handlers.

#include "core/calc/WizardField.h"
#include "core/model/NumberText.h"
#include "core/prompt/Prompt.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace quarvex {

template <class ValuesType, class FieldType, std::size_t Count>
class WizardForm {
public:
    using Values = ValuesType;
    using Field = FieldType;
    static constexpr std::size_t kFieldCount = Count;
    // The value behind each field, in the order of Field.
    using FieldValues = std::array<double Values::*, Count>;

    const WizardField& field(Field id) const { return fields_[Index(id)]; }
    const Values& values() const { return values_; }

    // OK: reads every field into its value. False, with a message and a
    // focus request, when a field does not hold a number; no value is
    // changed then, so no mixture of old and new values is ever kept.
    bool accept()
    {
        std::array<double, Count> numbers{};
        for (std::size_t i = 0; i < Count; ++i) {
            const std::optional<double> value = StrictReal(fields_[i].text);
            if (!value) {
                prompt_.inform(kEnterNumberMessage);
                focusRequest_ = static_cast<Field>(i);
                return false;
            }
            numbers[i] = *value;
        }
        for (std::size_t i = 0; i < Count; ++i)
            values_.*fieldValues_[i] = numbers[i];
        return true;
    }

    // The values as the fields show them now, each read as the change
    // handlers read it (its leading number), without any check or message:
    // what a plot beside the fields draws while the user types.
    Values shownValues() const
    {
        Values shown = values_;
        for (std::size_t i = 0; i < Count; ++i)
            shown.*fieldValues_[i] = LeadingReal(fields_[i].text);
        return shown;
    }

    // The field that should take the focus after the last call, once.
    std::optional<Field> takeFocusRequest()
    {
        std::optional<Field> request;
        request.swap(focusRequest_);
        return request;
    }

protected:
    WizardForm(const Values& values, Prompt& prompt, const FieldValues& fieldValues)
        : values_(values), prompt_(prompt), fieldValues_(fieldValues)
    {
    }

    static std::size_t Index(Field id) { return static_cast<std::size_t>(id); }
    WizardField& state(Field id) { return fields_[Index(id)]; }
    // A field read as the change handlers read it: its leading number.
    double number(Field id) const { return LeadingReal(field(id).text); }
    double& valueOf(Field id) { return values_.*fieldValues_[Index(id)]; }

    // Every field shows its value in full, without running any handler.
    void showAllValues()
    {
        for (std::size_t i = 0; i < Count; ++i)
            fields_[i].text = FullText(values_.*fieldValues_[i]);
    }

    void requestFocus(Field id) { focusRequest_ = id; }

    Values values_;
    Prompt& prompt_;

private:
    const FieldValues& fieldValues_;  // a table of static storage
    std::array<WizardField, Count> fields_;
    std::optional<Field> focusRequest_;
};

}  // namespace quarvex

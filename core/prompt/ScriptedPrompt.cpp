/*
 * Stands in for message boxes by recording each call and answering questions at once. An answer
 * comes from the front of the script, or from the default when the script is empty, and fit then
 * turns it into a button the question has.
 */
#include "core/prompt/ScriptedPrompt.h"

#include "core/prompt/RepeatingAction.h"

namespace quarvex {

const char* AnswerName(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Ok: return "ok";
    case PromptAnswer::Cancel: return "cancel";
    case PromptAnswer::Yes: return "yes";
    case PromptAnswer::No: return "no";
    case PromptAnswer::Retry: return "retry";
    }
    return "ok";
}

void ScriptedPrompt::inform(const std::string& text, const std::string& caption, PromptIcon icon)
{
    // Comes before the recording, as for a real box, so a held control does not fire again.
    // Informing uses up no scripted answer.
    StopRepeatingAction();
    records_.push_back({PromptRecord::Kind::Inform, text, caption, PromptButtons::Ok, icon, PromptAnswer::Ok});
}

PromptAnswer ScriptedPrompt::ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                                 PromptIcon icon)
{
    StopRepeatingAction();
    PromptAnswer wanted = defaultAnswer_;
    if (!answers_.empty()) {
        wanted = answers_.front();
        answers_.pop_front();
    }
    // The record holds the fitted answer, not the scripted one.
    const PromptAnswer answer = fit(wanted, buttons);
    records_.push_back({PromptRecord::Kind::Ask, text, caption, buttons, icon, answer});
    return answer;
}

// Yes, Ok and Retry count as agreement, the rest as refusal: Yes on RetryCancel gives Retry,
// Cancel on YesNo gives No.
PromptAnswer ScriptedPrompt::fit(PromptAnswer wanted, PromptButtons buttons) const
{
    const bool positive = wanted == PromptAnswer::Yes || wanted == PromptAnswer::Ok || wanted == PromptAnswer::Retry;
    switch (buttons) {
    case PromptButtons::Ok: return PromptAnswer::Ok;
    case PromptButtons::OkCancel: return positive ? PromptAnswer::Ok : PromptAnswer::Cancel;
    case PromptButtons::RetryCancel: return positive ? PromptAnswer::Retry : PromptAnswer::Cancel;
    case PromptButtons::YesNo: return positive ? PromptAnswer::Yes : PromptAnswer::No;
    case PromptButtons::YesNoCancel:
        // Only here are Cancel and No separate buttons, so Cancel must be kept apart.
        if (wanted == PromptAnswer::Cancel)
            return PromptAnswer::Cancel;
        return positive ? PromptAnswer::Yes : PromptAnswer::No;
    }
    return wanted;
}

std::vector<std::string> ScriptedPrompt::texts() const
{
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const auto& r : records_)
        out.push_back(r.text);
    return out;
}

}  // namespace quarvex

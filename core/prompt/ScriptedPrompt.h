#pragma once
// A Prompt that shows nothing: it records every message and question in
// order and answers questions from a script, then from a default answer.

#include "core/prompt/Prompt.h"

#include <deque>
#include <vector>

namespace quarvex {

struct PromptRecord {
    enum class Kind { Inform, Ask };
    Kind kind = Kind::Inform;
    std::string text;
    std::string caption;
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::None;
    PromptAnswer answer = PromptAnswer::Ok;
};

class ScriptedPrompt : public Prompt {
public:
    // defaultAnswer is Yes or No; it is mapped onto the buttons of each
    // question (Yes -> Ok / Retry, No -> Cancel where there is no No button).
    explicit ScriptedPrompt(PromptAnswer defaultAnswer = PromptAnswer::Yes) : defaultAnswer_(defaultAnswer) {}

    void inform(const std::string& text, const std::string& caption, PromptIcon icon) override;
    PromptAnswer ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                     PromptIcon icon) override;

    // Answers for the next questions, in order.
    void script(std::initializer_list<PromptAnswer> answers) { answers_.insert(answers_.end(), answers); }
    void setDefaultAnswer(PromptAnswer answer) { defaultAnswer_ = answer; }

    const std::vector<PromptRecord>& records() const { return records_; }
    std::vector<std::string> texts() const;
    void clear() { records_.clear(); }

private:
    PromptAnswer fit(PromptAnswer wanted, PromptButtons buttons) const;

    PromptAnswer defaultAnswer_;
    std::deque<PromptAnswer> answers_;
    std::vector<PromptRecord> records_;
};

}  // namespace quarvex

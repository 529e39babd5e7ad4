#pragma once
// The desktop face of the prompt channel: each message or question is a
// modal QMessageBox over the given parent window.

#include "core/prompt/Prompt.h"

class QWidget;

namespace quarvex {

class QtPrompt : public Prompt {
public:
    explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    QWidget* parent() const { return parent_; }

    void inform(const std::string& text, const std::string& caption, PromptIcon icon) override;
    PromptAnswer ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                     PromptIcon icon) override;

private:
    QWidget* parent_;
};

}  // namespace quarvex

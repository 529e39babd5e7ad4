#pragma once
// Shows the messages and questions of one window over that window: a
// window that runs its own work (the grid editor) keeps its boxes in front
// of itself, where a window manager would otherwise raise the main window
// with them. The boxes are the program's own (QtPrompt), shown over the
// window for the time of one box; any other prompt (the tests' scripted
// one) is passed through unchanged.

#include "core/prompt/Prompt.h"

class QWidget;

namespace quarvex {

class WindowPrompt : public Prompt {
public:
    WindowPrompt(Prompt& inner, QWidget* window) : inner_(inner), window_(window) {}

    void inform(const std::string& text, const std::string& caption, PromptIcon icon) override;
    PromptAnswer ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                     PromptIcon icon) override;

private:
    Prompt& inner_;
    QWidget* window_;
};

}  // namespace quarvex

#pragma once
// Passes messages and questions on to another prompt with the ordinary
// arrow cursor, so that a box raised while a wait cursor is up can be
// answered with the usual pointer.

#include "core/prompt/Prompt.h"

#include <QApplication>
#include <QCursor>

namespace quarvex {

class ArrowCursorPrompt : public Prompt {
public:
    explicit ArrowCursorPrompt(Prompt& inner) : inner_(inner) {}

    void inform(const std::string& text, const std::string& caption, PromptIcon icon) override
    {
        const Arrow arrow;
        inner_.inform(text, caption, icon);
    }
    PromptAnswer ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                     PromptIcon icon) override
    {
        const Arrow arrow;
        return inner_.ask(text, caption, buttons, icon);
    }

private:
    struct Arrow {
        Arrow() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
        ~Arrow() { QApplication::restoreOverrideCursor(); }
        Arrow(const Arrow&) = delete;
        Arrow& operator=(const Arrow&) = delete;
    };
    Prompt& inner_;
};

}  // namespace quarvex

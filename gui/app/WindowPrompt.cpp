#include "gui/app/WindowPrompt.h"

#include "gui/app/QtPrompt.h"

namespace quarvex {
namespace {

// The program's message boxes take the window as their parent while one
// is shown, and their own parent again after it.
class BoxesOverWindow {
public:
    BoxesOverWindow(Prompt& prompt, QWidget* window) : boxes_(dynamic_cast<QtPrompt*>(&prompt))
    {
        if (boxes_) {
            before_ = boxes_->parent();
            boxes_->setParent(window);
        }
    }
    ~BoxesOverWindow()
    {
        if (boxes_)
            boxes_->setParent(before_);
    }
    BoxesOverWindow(const BoxesOverWindow&) = delete;
    BoxesOverWindow& operator=(const BoxesOverWindow&) = delete;

private:
    QtPrompt* boxes_;
    QWidget* before_ = nullptr;
};

}  // namespace

void WindowPrompt::inform(const std::string& text, const std::string& caption, PromptIcon icon)
{
    const BoxesOverWindow over(inner_, window_);
    inner_.inform(text, caption, icon);
}

PromptAnswer WindowPrompt::ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                               PromptIcon icon)
{
    const BoxesOverWindow over(inner_, window_);
    return inner_.ask(text, caption, buttons, icon);
}

}  // namespace quarvex

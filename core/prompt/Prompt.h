#pragma once
// The one channel through which Quarvex talks to its user: every message box
// and every question of the program, core code included, goes through a
// Prompt. The desktop program shows message boxes; the tests and the batch
// tool use ScriptedPrompt, which records each text and answers from a script.

#include <string>

namespace quarvex {

// The program's name as its windows, file filters and settings show it
// (the product, not the build's version).
inline constexpr const char* kProgramName = "Quarvex4.0";

// The caption of the questions and warnings about grids and step files,
// from the grid editor and from reading and saving the input file alike.
inline constexpr const char* kPreprocessorCaption = "Quarvex4.0 Preprocessor";

// The caption of the plain message boxes (kApplicationTitle). Defined in
// Prompt.cpp, so that the many files that talk to the user do not see the
// version and are not rebuilt when it changes.
extern const char* const kDefaultCaption;

enum class PromptIcon { None, Information, Warning, Error, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

class Prompt {
public:
    virtual ~Prompt() = default;

    // A message with an OK button.
    virtual void inform(const std::string& text, const std::string& caption = kDefaultCaption,
                        PromptIcon icon = PromptIcon::None) = 0;

    // A question; returns the button the user chose.
    virtual PromptAnswer ask(const std::string& text, const std::string& caption = kDefaultCaption,
                             PromptButtons buttons = PromptButtons::YesNo, PromptIcon icon = PromptIcon::Question) = 0;
};

const char* AnswerName(PromptAnswer answer);

}  // namespace quarvex

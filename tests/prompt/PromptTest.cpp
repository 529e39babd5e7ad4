/*
 * Puts one notice and four questions to a scripted prompt: the script's answers are used up in
 * order, then the default given at construction takes over.
 */
#include "core/prompt/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

TEST(ScriptedPrompt, RecordsTextsAndAnswersFromTheScriptThenTheDefault)
{
    ScriptedPrompt prompt(PromptAnswer::No);
    prompt.script({PromptAnswer::Yes, PromptAnswer::Cancel});
    prompt.inform("Error in Opening Input File - RI1a\n", kDefaultCaption, PromptIcon::None);
    EXPECT_EQ(prompt.ask("q1", "Quarvex4.0 Preprocessor", PromptButtons::YesNo, PromptIcon::Question),
              PromptAnswer::Yes);
    EXPECT_EQ(prompt.ask("q2", kDefaultCaption, PromptButtons::YesNoCancel, PromptIcon::Question),
              PromptAnswer::Cancel);
    EXPECT_EQ(prompt.ask("q3", kDefaultCaption, PromptButtons::YesNo, PromptIcon::Question), PromptAnswer::No);
    // The default No is not among these buttons, so the answer falls back to Cancel.
    EXPECT_EQ(prompt.ask("q4", kDefaultCaption, PromptButtons::OkCancel, PromptIcon::Question), PromptAnswer::Cancel);
    // The notice is recorded with the four questions but uses up no scripted answer: q1 still gets
    // Yes.
    ASSERT_EQ(prompt.records().size(), 5u);
    EXPECT_EQ(prompt.records()[0].text, "Error in Opening Input File - RI1a\n");
    EXPECT_EQ(prompt.records()[0].caption, "Quarvex4.0.1");
    EXPECT_EQ(prompt.records()[1].caption, "Quarvex4.0 Preprocessor");
    EXPECT_EQ(prompt.texts().back(), "q4");
}

}  // namespace
}  // namespace quarvex

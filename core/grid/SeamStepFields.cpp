/*
 * Checks the seam, step and set numbers typed into fields, at two levels of strictness. Leaving a
 * field and reading a dialog value go through FieldNumber, while the final confirmation parses
 * with StrictInt. The leave checks and the confirmation share their texts, so a field gives the
 * same wording at either point. The largest number allowed comes from the caller on each call.
 */
#include "core/grid/SeamStepFields.h"

#include "core/grid/MessageText.h"
#include "core/model/NumberText.h"

namespace quarvex {

namespace {

struct NumberFieldTexts {
    // Shown as it stands, whereas outOfRange is a printf format and must hold exactly one %i for
    // the count.
    const char* notWhole;
    const char* outOfRange;  // with the largest number
};

constexpr NumberFieldTexts kSeamTexts{"The input for the Seam Number must be an integer",
                                      "Seam Number Must be betwen 1 and %i"};
constexpr NumberFieldTexts kStepTexts{"The input for the Step Number must be an integer",
                                      "Step Number Must be betwen 1 and %i"};
constexpr NumberFieldTexts kSetTexts{"The input for the Set Number must be an integer",
                                     "Set Number Must be betwen 1 and %i"};

void ReportOutOfRange(const NumberFieldTexts& texts, int count, Prompt& prompt)
{
    // Carries the caption and the error icon, unlike the notWhole texts, which go out with the
    // prompt's defaults.
    prompt.inform(MessageText(texts.outOfRange, count), kPreprocessorCaption, PromptIcon::Error);
}

bool CheckOnLeave(std::string_view text, int count, const NumberFieldTexts& texts, Prompt& prompt)
{
    const int value = FieldNumber(text);
    // Here 0 stands for text without a usable number, so a typed 0 is also reported as not an
    // integer. A negative number goes on to the range message.
    if (value == 0) {
        prompt.inform(texts.notWhole);
        return false;
    }
    if (value < 1 || value > count) {
        ReportOutOfRange(texts, count, prompt);
        return false;
    }
    return true;
}

std::optional<int> ConfirmedNumber(std::string_view text, int count, const NumberFieldTexts& texts, Prompt& prompt)
{
    const auto value = StrictInt(text);
    // Failure is an empty result rather than 0, so a 0 that parses reaches the range check below.
    if (!value) {
        prompt.inform(texts.notWhole);
        return std::nullopt;
    }
    if (*value < 1 || *value > count) {
        ReportOutOfRange(texts, count, prompt);
        return std::nullopt;
    }
    return value;
}

}  // namespace

int FieldNumber(std::string_view text) { return LeadingInt(text); }

bool CheckSeamFieldOnLeave(std::string_view text, int seamCount, Prompt& prompt)
{
    return CheckOnLeave(text, seamCount, kSeamTexts, prompt);
}

bool CheckStepFieldOnLeave(std::string_view text, int stepCount, Prompt& prompt)
{
    return CheckOnLeave(text, stepCount, kStepTexts, prompt);
}

bool CheckSetFieldOnLeave(std::string_view text, int setCount, Prompt& prompt)
{
    return CheckOnLeave(text, setCount, kSetTexts, prompt);
}

std::optional<int> DialogStepValue(std::string_view text, int stepCount, Prompt& prompt)
{
    const int value = FieldNumber(text);
    // Only the upper limit is tested: with 5 steps a 6 is refused, but 0 or a negative number is
    // returned, and the caller has to deal with it.
    if (value > stepCount) {
        // The dialog has always named the program's largest step count here.
        prompt.inform("Step Number Must be betwen 1 and 20");
        return std::nullopt;
    }
    return value;
}

std::optional<int> DialogSeamValue(std::string_view text, int seamCount)
{
    const int value = FieldNumber(text);
    // The same upper limit test as for the step, but silent: the caller learns of a refusal only
    // from the empty result.
    if (value > seamCount)
        return std::nullopt;
    return value;
}

std::optional<SeamStep> ConfirmSeamStep(std::string_view seamText, std::string_view stepText, int seamCount,
                                        int stepCount, Prompt& prompt)
{
    // The seam is settled first and a failure returns at once, so the user gets one message at a
    // time and the step text is not looked at until the seam is valid.
    const auto seam = ConfirmedNumber(seamText, seamCount, kSeamTexts, prompt);
    if (!seam)
        return std::nullopt;
    const auto step = ConfirmedNumber(stepText, stepCount, kStepTexts, prompt);
    if (!step)
        return std::nullopt;
    return SeamStep{*seam, *step};
}

}  // namespace quarvex

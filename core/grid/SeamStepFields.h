#pragma once
// The number fields of the grid editor (seam, step, set) and of its two
// small seam-and-step dialogs: what a typed text stands for and the checks
// made when a field is left or a dialog confirmed.

#include "core/prompt/Prompt.h"

#include <optional>
#include <string_view>

namespace quarvex {

// The number at the start of the text; 0 when there is none.
int FieldNumber(std::string_view text);

// Leaving a field: true when its number lies in 1..count. Otherwise the
// field's message has been shown and the caller sets the field to 1.
bool CheckSeamFieldOnLeave(std::string_view text, int seamCount, Prompt& prompt);
bool CheckStepFieldOnLeave(std::string_view text, int stepCount, Prompt& prompt);
bool CheckSetFieldOnLeave(std::string_view text, int setCount, Prompt& prompt);

// A change of the step field of a seam-and-step dialog: the value taken, or
// empty (after the dialog's message) when it is above stepCount.
std::optional<int> DialogStepValue(std::string_view text, int stepCount, Prompt& prompt);
// A change of the seam field: the value taken, or empty (silently) when it
// is above seamCount.
std::optional<int> DialogSeamValue(std::string_view text, int seamCount);

// OK of a seam-and-step dialog: both texts must be whole numbers within
// 1..count; otherwise a message names the first field at fault and the
// dialog stays open.
struct SeamStep {
    int seam = 1;
    int step = 1;
};
std::optional<SeamStep> ConfirmSeamStep(std::string_view seamText, std::string_view stepText, int seamCount,
                                        int stepCount, Prompt& prompt);

}  // namespace quarvex

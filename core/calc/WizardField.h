#pragma once
// One edit field of a wizard as its form logic sees it: the text on screen
// and whether the user may change it. The wizards' form logic keeps a table
// of these; a dialog only mirrors them onto its widgets and hands the user's
// typing, leaving and clicks back.

#include <string>

namespace quarvex {

struct WizardField {
    std::string text;
    bool enabled = true;
    bool readOnly = false;
};

// What OK says about a field whose text is not a number, as the number
// check of a dialog's data transfer does.
inline constexpr const char* kEnterNumberMessage = "Please enter a number.";

}  // namespace quarvex

#pragma once
// Captions and texts the material wizard's coal pages share, and the
// printf-style formatting their messages are built with.

#include <cstdio>
#include <string>

namespace quarvex {

inline constexpr const char* kWizardCaption = "VLN Preprocessor Wizard";
inline constexpr const char* kConfirmCaption = "Quarvex4.0 Preprocessor Wizard";
inline constexpr const char* kValueWarningCaption = "Quarvex4.0 Wizard: Value Warning";
inline constexpr const char* kCoalRangeCaption = "Coal Wizard: Range Error";
inline constexpr const char* kZonesRangeCaption = "Material Models Parameters: Range Error";

inline constexpr const char* kTooManyMaterials =
    "The total number of defined In-Seam material in Quarvex4.0 should be less than 52";
inline constexpr const char* kCoalNotCreated = "Coal Material Models not created";

// A message with numbers and material codes in it, in the C locale.
template <typename... Args>
std::string FormattedText(const char* format, Args... args)
{
    const int size = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

}  // namespace quarvex

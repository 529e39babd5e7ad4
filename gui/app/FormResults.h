#pragma once
// The numeric results with which forms end. Every form uses the first
// three; each form defines its own "Next Form" (and wizard) results beside
// its class, because those numbers differ from form to form.

namespace quarvex {

inline constexpr int kFormOk = 1;
inline constexpr int kFormCancel = 2;
inline constexpr int kFormHelp = 4;

}  // namespace quarvex

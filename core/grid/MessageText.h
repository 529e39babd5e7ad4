#pragma once
// printf-style message texts of the grid editor; its questions and warnings
// carry kPreprocessorCaption (plain messages use the prompt's default).

#include "core/prompt/Prompt.h"

#include <cstdio>
#include <string>

namespace quarvex {

// The messages hold short fixed texts and a few numbers or characters, so a
// fixed buffer is ample; snprintf truncates rather than overruns.
template <class... Args>
std::string MessageText(const char* format, Args... args)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

}  // namespace quarvex

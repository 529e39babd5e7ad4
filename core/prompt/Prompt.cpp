/*
 * Sets the default caption to the application title.
 */
#include "core/prompt/Prompt.h"

#include "core/Version.h"

namespace quarvex {

const char* const kDefaultCaption = kApplicationTitle;

}  // namespace quarvex

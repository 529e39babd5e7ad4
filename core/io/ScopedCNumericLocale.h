#pragma once
// Numbers in the input file always use a decimal point. While an object of
// this class lives, the calling thread formats and parses numbers in the
// "C" locale, whatever locale the rest of the program uses.

#include <clocale>
#include <locale.h>

namespace quarvex {

class ScopedCNumericLocale {
public:
    ScopedCNumericLocale()
        : cLocale_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))),
          previous_(cLocale_ ? uselocale(cLocale_) : static_cast<locale_t>(nullptr))
    {
    }
    ~ScopedCNumericLocale()
    {
        if (cLocale_) {
            uselocale(previous_);
            freelocale(cLocale_);
        }
    }
    ScopedCNumericLocale(const ScopedCNumericLocale&) = delete;
    ScopedCNumericLocale& operator=(const ScopedCNumericLocale&) = delete;

private:
    locale_t cLocale_;
    locale_t previous_;
};

}  // namespace quarvex

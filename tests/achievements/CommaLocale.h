// For its lifetime, a locale that writes decimals with a comma: the C library's numbers
// (printf, strtod) under a tiny locale built into a temporary folder with localedef, when the
// machine has localedef, and C++ streams' numbers under a comma numpunct either way. The locales
// in force before are put back at the end.
#pragma once

#include "support/TempFolder.h"

#include <locale>
#include <optional>
#include <string>

class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // The C library writes 0.5 as "0,5" now.
    bool cLibrary() const { return cLibrary_; }

private:
    skyreel_test::TempFolder folder_;
    std::locale streams_;
    std::string numeric_;
    std::optional<std::string> locpath_;
    bool cLibrary_ = false;
};

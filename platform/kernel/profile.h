// Behind GetProfileIntA and GetProfileStringA (zcwin/kernel.h): the "intl" keys the process locale
// answers.
#pragma once

#include <optional>
#include <string>

#include "zcwin/kernel.h"

namespace pl {

// The "intl" key answered by the process locale, or nothing when the locale does not say
// (the "C" and "POSIX" locales say nothing, so the caller's defaults hold).
std::optional<std::string> LocaleIntlValue(const char* key);

// Pieces of the locale answer, apart so they can be checked without installed locales.
struct LocaleDateKeys {
    std::string shortDate;  // "sShortDate", e.g. "dd.MM.yyyy"
    std::string dateSep;    // "sDate"
    int dateOrder = 0;      // "iDate": 0 month first, 1 day first, 2 year first
};
std::optional<LocaleDateKeys> DateKeysFromFormat(const char* dateFormat);

struct LocaleTimeKeys {
    std::string timeSep;  // "sTime"
    int clock24 = 0;      // "iTime"
    int leadingZero = 0;  // "iTLZero"
};
std::optional<LocaleTimeKeys> TimeKeysFromFormat(const char* timeFormat);

// "iNegCurr" from the C library's negative-amount description.
int NegativeCurrencyForm(int symbolPrecedes, int separatedBySpace, int signPosition);

}  // namespace pl

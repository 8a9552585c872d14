// Regional settings: separators, date and time forms, the clock, AM/PM texts, currency conventions and
// the metric flag, read once from the profile's "intl" section and only read afterwards.
//
// The character and number settings are plain statics holding their initial values from load. The text
// settings are made on first use (functions), so no static initialiser of another file can see them
// before they exist.
#pragma once

#include <cstdint>

#include "framework/objects/number_scan.h"

class ZcString;

class ZcIntl {
  public:
    // Reads the settings once; later calls answer 0 at once. Always answers 0.
    [[nodiscard]] static int32_t Load();

    static inline int32_t Metric = 0;  // 1 metric, 0 imperial
    static inline char ThousandSep = ',';
    static inline char& DecimalSep = ZcDecimalSep;  // the number scanner's
    static inline char ListSep = ',';
    static inline char DateSep = '/';
    static inline int32_t DateOrder =
        0;  // 0 month-day-year, 1 day-month-year, 2 year-month-day; kept as read
    static inline char TimeSep = ':';
    static inline int32_t Clock24 = 0;       // -1 for the 24-hour clock
    static inline int32_t LeadingZero = -1;  // -1 when hours below 10 get a leading zero
    static inline char ExponentUpper = 'E';
    static inline char ExponentLower = 'e';
    static inline char PlusSign = '+';
    static inline char MinusSign = '-';
    static inline int32_t CurrencyDigits = 2;
    static inline int32_t Loaded = 0;  // -1 once Load has run

    static ZcString& ShortDateFormat();       // "mm/dd/yyyy"
    static ZcString& LongDateFormat();        // "dddd, mmmm d, yyyy"
    static ZcString& AmText();                // "AM"
    static ZcString& PmText();                // "PM"; on the 24-hour clock the text after every time
    static ZcString& TimeFormat();            // "hh:mm AM/PM" until Load builds it
    static ZcString& TimeFormatSeconds();     // "hh:mm:ss AM/PM" until Load builds it
    static ZcString& CurrencyText();          // "$"
    static ZcString& CurrencyPrefix();        // text before a currency amount
    static ZcString& CurrencySuffix();        // text after a currency amount
    static ZcString& NegativeLead();          // sign text before everything in a negative amount
    static ZcString& NegativeAfterPrefix();   // between the prefix and the number
    static ZcString& NegativeBeforeSuffix();  // between the number and the suffix
    static ZcString& NegativeTrail();         // after everything
};

/*
 * Reads the regional settings from the Windows profile into ZcIntl's static members. Load does its
 * work once, and the order inside it matters: the time formats are composed from the separator,
 * clock and day-half texts read before them, and the currency symbol is read before it is placed.
 * One macro list produces both the text accessors and the table that ResetIntl walks, so the two
 * cannot drift apart.
 */
#include "framework/app/intl.h"

#include "framework/app/application.h"
#include "framework/app/intl_testhooks.h"
#include "framework/objects/string.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"

namespace {

// The text settings with their literals before Load.
#define ZC_INTL_TEXTS(X)                    \
    X(ShortDateFormat, "mm/dd/yyyy")        \
    X(LongDateFormat, "dddd, mmmm d, yyyy") \
    X(AmText, "AM")                         \
    X(PmText, "PM")                         \
    X(TimeFormat, "hh:mm AM/PM")            \
    X(TimeFormatSeconds, "hh:mm:ss AM/PM")  \
    X(CurrencyText, "$")                    \
    X(CurrencyPrefix, "")                   \
    X(CurrencySuffix, "")                   \
    X(NegativeLead, "")                     \
    X(NegativeAfterPrefix, "")              \
    X(NegativeBeforeSuffix, "")             \
    X(NegativeTrail, "")

// Pairs a text's accessor with its starting literal. The accessor is kept rather than the string,
// so building the table does not construct any text.
struct TextSetting {
    ZcString& (*get)();
    const char* initial;
};
#define ZC_INTL_ENTRY(Name, literal) {&ZcIntl::Name, literal},
const TextSetting kTexts[] = {ZC_INTL_TEXTS(ZC_INTL_ENTRY)};
#undef ZC_INTL_ENTRY

constexpr const char* kSection = "Intl";
constexpr const char* kCurrencySection = "intl";

int32_t ReadInt(const char* section, const char* key, int32_t dflt) {
    return static_cast<int32_t>(GetProfileIntA(section, key, dflt));
}

// Only the first character of the value counts; an empty value keeps the setting.
void ReadChar(const char* key, const char* dflt, char& setting) {
    // Room for one character and the null, so a longer value is cut by the profile call itself.
    char buf[2];
    // The default applies only when the key is missing; a key that is present but empty gives an
    // empty buffer.
    GetProfileStringA(kSection, key, dflt, buf, sizeof buf);
    if (buf[0]) setting = buf[0];
}

// The time format: hours (with or without a leading zero), minutes, optionally seconds, and the
// day-half ending of the clock.
void BuildTimeFormat(ZcString& format, bool seconds) {
    // Assign starts the text afresh and the rest is appended. A leading zero, ':' and a 12-hour
    // clock with AM and PM give "hh:mm AM/PM", or "hh:mm:ss AM/PM" with seconds.
    ZcWaive(format.Assign(ZcIntl::LeadingZero ? "hh" : "h"), "a text short of memory stays empty");
    format.Append(ZcIntl::TimeSep);
    format.Append("mm");
    if (seconds) {
        format.Append(ZcIntl::TimeSep);
        format.Append("ss");
    }
    if (!ZcIntl::Clock24) {
        format.Append(' ');
        format.Append(ZcIntl::AmText());
        format.Append('/');
        format.Append(ZcIntl::PmText());
    } else if (!ZcIntl::PmText().IsEmpty()) {
        // A 24-hour clock takes only the PM text as its ending: with "h" there the format is
        // "hh:mm h", and with an empty text nothing follows the minutes.
        format.Append(' ');
        format.Append(ZcIntl::PmText());
    }
}

// The letter of a resource whose text is exactly one character long.
void ReadExponentLetter(int32_t id, char& setting) {
    ZcString text;
    // On a failed load the text holds the "Can't load string" message, so the status is tested
    // too; in either failing case the letter keeps its value.
    if (ZcTheApplication().LoadString(text, id, 8) == ZC_OK && text.GetLength() == 1)
        setting = text.CStr()[0];
}

// Writes the symbol into the prefix or the suffix, with its space where the form has one. For "$",
// form 0 gives prefix "$", 1 suffix "$", 2 prefix "$ " and 3 suffix " $". The other side is not
// cleared; it is still empty because Load runs once from the initial literals.
void SetCurrencyPlacement(int32_t form) {
    const ZcString& symbol = ZcIntl::CurrencyText();
    switch (form) {
        case 0:
            ZcWaive(ZcIntl::CurrencyPrefix().Assign(symbol), "a text short of memory stays empty");
            break;
        case 1:
            ZcWaive(ZcIntl::CurrencySuffix().Assign(symbol), "a text short of memory stays empty");
            break;
        case 2:
            ZcWaive(ZcIntl::CurrencyPrefix().Assign(symbol), "a text short of memory stays empty");
            ZcIntl::CurrencyPrefix().Append(' ');
            break;
        case 3:
            ZcWaive(ZcIntl::CurrencySuffix().Assign(" "), "a text short of memory stays empty");
            ZcIntl::CurrencySuffix().Append(symbol);
            break;
        default:
            break;
    }
}

// Forms that differ only in the symbol's side or spacing share a case, because
// SetCurrencyPlacement settles those. Forms 1, 5, 8 and 9 thus all put the minus in front of
// everything. Only the pieces a form needs are written, and the others keep their empty initial
// text.
void SetNegativeCurrencyForm(int32_t form) {
    switch (form) {
        case 0:
        case 4:
            ZcWaive(ZcIntl::NegativeLead().Assign("("), "a text short of memory stays empty");
            ZcWaive(ZcIntl::NegativeTrail().Assign(")"), "a text short of memory stays empty");
            break;
        case 1:
        case 5:
        case 8:
        case 9:
            ZcWaive(ZcIntl::NegativeLead().Assign("-"), "a text short of memory stays empty");
            break;
        case 2:
            ZcWaive(ZcIntl::NegativeAfterPrefix().Assign("-"), "a text short of memory stays empty");
            break;
        case 3:
        case 7:
        case 10:
            ZcWaive(ZcIntl::NegativeTrail().Assign("-"), "a text short of memory stays empty");
            break;
        case 6:
            ZcWaive(ZcIntl::NegativeBeforeSuffix().Assign("-"), "a text short of memory stays empty");
            break;
        default:
            break;
    }
}

}  // namespace

// Each text is a local static, built on the first call, so it can be used during the start-up of
// other static objects as well.
#define ZC_INTL_DEFINE(Name, literal)  \
    ZcString& ZcIntl::Name() {         \
        static ZcString text(literal); \
        return text;                   \
    }
ZC_INTL_TEXTS(ZC_INTL_DEFINE)
#undef ZC_INTL_DEFINE

int32_t ZcIntl::Load() {
    // Later calls return at once, so a changed profile is not seen until ResetIntl clears the
    // flag.
    if (Loaded) return ZC_OK;
    char text[32];

    // The profile's sense is reversed: iMeasure 1 gives Metric 0, and 0 or another number gives 1.
    Metric = ReadInt(kSection, "iMeasure", 1) != 1 ? 1 : 0;
    ReadChar("sThousand", ",", ThousandSep);
    ReadChar("sDecimal", ".", DecimalSep);
    ReadChar("sList", ",", ListSep);
    ReadChar("sDate", "/", DateSep);
    GetProfileStringA(kSection, "sShortDate", "", text, 32);
    // CharLowerA changes the buffer in place and returns it, so "M/d/yyyy" is stored as
    // "m/d/yyyy". An empty value keeps the built-in format.
    if (text[0]) ZcWaive(ShortDateFormat().Assign(CharLowerA(text)), "a text short of memory stays empty");
    GetProfileStringA(kSection, "sLongDate", "", text, 32);
    if (text[0]) {
        CharLowerA(text);
        // Windows puts literal words in single quotes, while the stored format uses double ones: d
        // 'de' mmmm becomes d "de" mmmm.
        for (char* p = text; *p; ++p)
            if (*p == '\'') *p = '"';
        ZcWaive(LongDateFormat().Assign(text), "a text short of memory stays empty");
    }
    DateOrder = ReadInt(kSection, "iDate", 0);
    ReadChar("sTime", ":", TimeSep);
    Clock24 = ReadInt(kSection, "iTime", 0) != 0 ? -1 : 0;
    GetProfileStringA(kSection, "s1159", "AM", text, 31);
    // Stored even when empty, unlike the date formats: an empty day-half text is a real setting,
    // and BuildTimeFormat tests for it.
    ZcWaive(AmText().Assign(text), "a text short of memory stays empty");
    GetProfileStringA(kSection, "s2359", "PM", text, 31);
    ZcWaive(PmText().Assign(text), "a text short of memory stays empty");
    LeadingZero = ReadInt(kSection, "iTLZero", 0) != 0 ? -1 : 0;
    // Must follow the reads of TimeSep, Clock24, LeadingZero and both day-half texts, as it copies
    // their current values into the format.
    BuildTimeFormat(TimeFormat(), false);
    BuildTimeFormat(TimeFormatSeconds(), true);

    ReadExponentLetter(3193, ExponentUpper);
    ReadExponentLetter(3194, ExponentLower);

    GetProfileStringA(kCurrencySection, "sCurrency", "$", text, 31);
    if (text[0]) ZcWaive(CurrencyText().Assign(text), "a text short of memory stays empty");
    CurrencyDigits = ReadInt(kCurrencySection, "iCurrDigits", 2);
    // Must come after CurrencyText is assigned, since the symbol is copied into the prefix or
    // suffix here.
    SetCurrencyPlacement(ReadInt(kCurrencySection, "iCurrency", 0));
    SetNegativeCurrencyForm(ReadInt(kCurrencySection, "iNegCurr", 0));

    // Set last, once every setting above has been read.
    Loaded = -1;
    return ZC_OK;
}

namespace zc::testing {
// Puts the settings back to their values before Load, so that a test can change the profile and
// load again.
void ResetIntl() {
    ZcIntl::Metric = 0;
    ZcIntl::ThousandSep = ',';
    ZcIntl::DecimalSep = '.';
    ZcIntl::ListSep = ',';
    ZcIntl::DateSep = '/';
    ZcIntl::DateOrder = 0;
    ZcIntl::TimeSep = ':';
    ZcIntl::Clock24 = 0;
    ZcIntl::LeadingZero = -1;
    ZcIntl::ExponentUpper = 'E';
    ZcIntl::ExponentLower = 'e';
    ZcIntl::CurrencyDigits = 2;
    ZcIntl::Loaded = 0;
    // Also empties the currency and negative pieces, which the placement functions count on, since
    // they write only the pieces their form uses.
    for (const auto& t : kTexts) t.get().AttachLiteral(t.initial);
}
}  // namespace zc::testing

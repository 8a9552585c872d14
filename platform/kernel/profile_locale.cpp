// The "intl" profile keys answered from the process locale. The locale is read through locale
// objects (nl_langinfo_l): the process locale itself is never changed.
#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <climits>
#include <cstring>

#include "platform/kernel/profile.h"
#include "zcwin/kernel.h"

namespace {

// Answers nl_langinfo_l(item) in the process locale of `category`; nothing for the C and POSIX locales.
class CategoryLocale {
  public:
    // The mask must name the same category as the first argument. setlocale with a null name just
    // queries. The "C." test catches names such as C.UTF-8. If newlocale fails, loc_ stays null
    // and the object answers nothing, as for the C locale.
    CategoryLocale(int category, int mask) {
        const char* name = setlocale(category, nullptr);
        if (!name || std::strcmp(name, "C") == 0 || std::strncmp(name, "C.", 2) == 0 ||
            std::strcmp(name, "POSIX") == 0)
            return;
        loc_ = newlocale(mask, name, static_cast<locale_t>(nullptr));
    }
    ~CategoryLocale() {
        if (loc_) freelocale(loc_);
    }
    // The destructor frees loc_, so a copy would free it twice.
    CategoryLocale(const CategoryLocale&) = delete;
    CategoryLocale& operator=(const CategoryLocale&) = delete;

    // Null means there is no locale to ask, while "" is an answer the locale left empty. The text
    // belongs to loc_, so callers must copy it before this object goes away.
    const char* Text(nl_item item) const {
        if (!loc_) return nullptr;
        const char* s = nl_langinfo_l(item, loc_);
        return s ? s : "";
    }
    // A numeric item; nothing when the locale leaves it unspecified (CHAR_MAX).
    std::optional<int> Number(nl_item item) const {
        const char* s = Text(item);
        // Numeric items hold the value in the byte itself, not as digits, so a string that looks
        // empty is the number 0 and not a missing answer.
        if (!s || static_cast<unsigned char>(s[0]) == CHAR_MAX) return std::nullopt;
        return static_cast<int>(static_cast<signed char>(s[0]));
    }

  private:
    locale_t loc_ = nullptr;
};

// A separator as one 8-bit character: the engine keeps separators in a char, so the spaces and the
// apostrophe that some locales write as multi-byte characters become their plain forms.
std::optional<std::string> Separator(const char* s) {
    // An empty separator counts as no answer, which lets the caller's default apply. Otherwise one
    // character results: U+2019 becomes an apostrophe, and any other text starting with a byte of
    // 0x80 or above, such as a no-break space, becomes a space.
    if (!s || !*s) return std::nullopt;
    const auto c = static_cast<unsigned char>(s[0]);
    if (c < 0x80) return std::string(1, s[0]);
    if (std::strncmp(s, "\xE2\x80\x99", 3) == 0) return std::string("'");
    return std::string(" ");
}

std::optional<std::string> Number(std::optional<int> v) {
    if (!v) return std::nullopt;
    return std::to_string(*v);
}

std::optional<std::string> NumericKey(const char* key) {
    CategoryLocale numeric(LC_NUMERIC, LC_NUMERIC_MASK);
    if (lstrcmpiA(key, "sDecimal") == 0) return Separator(numeric.Text(RADIXCHAR));
    if (lstrcmpiA(key, "sThousand") == 0) return Separator(numeric.Text(THOUSEP));
    if (lstrcmpiA(key, "sList") == 0) {
        // A list separator the decimal separator cannot be confused with.
        const auto dec = Separator(numeric.Text(RADIXCHAR));
        // Without a decimal separator there is nothing to derive from. A decimal "," gives ";" and
        // any other gives ",".
        if (!dec) return std::nullopt;
        return std::string(*dec == "," ? ";" : ",");
    }
    return std::nullopt;
}

std::optional<std::string> TimeKey(const char* key) {
    CategoryLocale time(LC_TIME, LC_TIME_MASK);
    if (lstrcmpiA(key, "s1159") == 0) {
        // An empty marker, as in a locale without AM and PM, is returned as an empty string and so
        // wins over the caller's default.
        const char* s = time.Text(AM_STR);
        return s ? std::optional<std::string>(s) : std::nullopt;
    }
    if (lstrcmpiA(key, "s2359") == 0) {
        const char* s = time.Text(PM_STR);
        return s ? std::optional<std::string>(s) : std::nullopt;
    }
    if (lstrcmpiA(key, "sShortDate") == 0 || lstrcmpiA(key, "sDate") == 0 || lstrcmpiA(key, "iDate") == 0) {
        // The three date keys come from one parse of the same format, so a format that cannot be
        // translated leaves all of them unanswered.
        const auto d = pl::DateKeysFromFormat(time.Text(D_FMT));
        if (!d) return std::nullopt;
        if (lstrcmpiA(key, "sShortDate") == 0) return d->shortDate;
        // A format with no usable separator, such as "%d %m %Y", still answers the other two keys.
        if (lstrcmpiA(key, "sDate") == 0)
            return d->dateSep.empty() ? std::nullopt : std::optional(d->dateSep);
        return std::to_string(d->dateOrder);
    }
    if (lstrcmpiA(key, "sTime") == 0 || lstrcmpiA(key, "iTime") == 0 || lstrcmpiA(key, "iTLZero") == 0) {
        const auto t = pl::TimeKeysFromFormat(time.Text(T_FMT));
        if (!t) return std::nullopt;
        if (lstrcmpiA(key, "sTime") == 0)
            return t->timeSep.empty() ? std::nullopt : std::optional(t->timeSep);
        return std::to_string(lstrcmpiA(key, "iTime") == 0 ? t->clock24 : t->leadingZero);
    }
    return std::nullopt;
}

std::optional<std::string> MonetaryKey(const char* key) {
    CategoryLocale money(LC_MONETARY, LC_MONETARY_MASK);
    if (lstrcmpiA(key, "sCurrency") == 0) {
        const char* s = money.Text(CURRENCY_SYMBOL);
        return (s && *s) ? std::optional<std::string>(s) : std::nullopt;
    }
    if (lstrcmpiA(key, "iCurrDigits") == 0) return Number(money.Number(FRAC_DIGITS));
    if (lstrcmpiA(key, "iCurrency") == 0) {
        const auto pre = money.Number(P_CS_PRECEDES), sep = money.Number(P_SEP_BY_SPACE);
        if (!pre || !sep) return std::nullopt;
        // Adds 1 when the symbol follows the amount and 2 when a space parts them: 0 is $1, 1 is
        // 1$, 2 is $ 1 and 3 is 1 $. Any nonzero spacing value counts as a space.
        return std::to_string((*pre ? 0 : 1) + (*sep ? 2 : 0));
    }
    if (lstrcmpiA(key, "iNegCurr") == 0) {
        const auto pre = money.Number(N_CS_PRECEDES), sep = money.Number(N_SEP_BY_SPACE),
                   pos = money.Number(N_SIGN_POSN);
        if (!pre || !sep || !pos) return std::nullopt;
        return std::to_string(pl::NegativeCurrencyForm(*pre, *sep, *pos));
    }
    return std::nullopt;
}

std::optional<std::string> MeasurementKey() {
    CategoryLocale measure(LC_MEASUREMENT, LC_MEASUREMENT_MASK);
    const auto m = measure.Number(_NL_MEASUREMENT_MEASUREMENT);
    if (!m) return std::nullopt;
    return std::string(*m == 1 ? "0" : "1");  // 1 metric, 2 US customary
}

}  // namespace

namespace pl {

// Each helper returns nothing both for a key it does not know and for one its locale leaves open,
// so the search simply moves on; the key names do not overlap. The locale is queried afresh on
// each call, so a later setlocale takes effect.
std::optional<std::string> LocaleIntlValue(const char* key) {
    if (!key) return std::nullopt;
    if (lstrcmpiA(key, "iMeasure") == 0) return MeasurementKey();
    if (auto v = NumericKey(key)) return v;
    if (auto v = TimeKey(key)) return v;
    return MonetaryKey(key);
}

// Translates a strftime date format piece by piece, copying literals as they stand. "%d.%m.%Y"
// gives "dd.MM.yyyy", separator "." and order 1; "%m/%d/%y" gives "MM/dd/yy", "/" and order 0.
std::optional<LocaleDateKeys> DateKeysFromFormat(const char* f) {
    if (!f || !*f) return std::nullopt;
    LocaleDateKeys keys;
    char first = 0;
    for (const char* p = f; *p; ++p) {
        if (*p != '%') {
            // The first literal that is neither alphanumeric nor a space becomes the separator: in
            // "%a %d/%m/%Y" the space is passed over and "/" is taken.
            if (keys.dateSep.empty() && !std::isalnum(static_cast<unsigned char>(*p)) && *p != ' ')
                keys.dateSep = std::string(1, *p);
            keys.shortDate += *p;
            continue;
        }
        // Flags and the E and O modifiers are skipped, so "%Ey" reads as "%y". A lone "%" at the
        // end leaves p on the terminator, and the default case returns before the loop could step
        // past it.
        ++p;
        while (*p == '-' || *p == '_' || *p == '0' || *p == '^' || *p == '#' || *p == 'E' || *p == 'O') ++p;
        const char* piece = nullptr;
        char field = 0;
        switch (*p) {
            case 'd':
                piece = "dd", field = 'd';
                break;
            case 'e':
                piece = "d", field = 'd';
                break;
            case 'm':
                piece = "MM", field = 'm';
                break;
            case 'b':
            case 'h':
                piece = "MMM", field = 'm';
                break;
            case 'B':
                piece = "MMMM", field = 'm';
                break;
            case 'y':
                piece = "yy", field = 'y';
                break;
            case 'Y':
            case 'C':
                piece = "yyyy", field = 'y';
                break;
            case 'a':
                // A weekday sets no field, so it has no say in the date order.
                piece = "ddd";
                break;
            case 'A':
                piece = "dddd";
                break;
            case 'D':
                piece = "MM/dd/yy", field = 'm';
                break;
            case 'F':
                piece = "yyyy-MM-dd", field = 'y';
                break;
            case '%':
                piece = "%";
                break;
            default:
                return std::nullopt;  // a form the engine's date codes cannot say
        }
        // These two codes carry their separators inside the piece, where the literal branch does
        // not see them. One found earlier in the format is kept.
        if (keys.dateSep.empty() && (*p == 'D' || *p == 'F')) keys.dateSep.assign(1, *p == 'D' ? '/' : '-');
        if (field && !first) first = field;
        keys.shortDate += piece;
    }
    // Month first is also the answer when the format names no day, month or year.
    keys.dateOrder = first == 'd' ? 1 : (first == 'y' ? 2 : 0);
    return keys;
}

// Looks for the first hour code and the first separator after it. "%H:%M:%S" gives ":", clock24 1
// and leadingZero 1; "%I:%M:%S %p" gives ":", 0 and 1; "%l.%M" gives ".", 0 and 0.
std::optional<LocaleTimeKeys> TimeKeysFromFormat(const char* f) {
    if (!f || !*f) return std::nullopt;
    LocaleTimeKeys keys;
    bool hour = false;
    for (const char* p = f; *p; ++p) {
        if (*p != '%') {
            // Punctuation ahead of the hour is ignored, since it does not part the hour from the
            // minutes.
            if (hour && keys.timeSep.empty() && !std::isalnum(static_cast<unsigned char>(*p)) && *p != ' ')
                keys.timeSep = std::string(1, *p);
            continue;
        }
        ++p;
        while (*p == '-' || *p == '_' || *p == '0' || *p == '^' || *p == '#' || *p == 'E' || *p == 'O') ++p;
        // Stops at a trailing "%", because the loop's own ++p would otherwise step past the
        // terminator. What was found so far still counts.
        if (!*p) break;
        if (hour) continue;
        switch (*p) {
            case 'H':
            case 'T':
            case 'R':
                keys.clock24 = 1, keys.leadingZero = 1;
                break;
            case 'k':
                keys.clock24 = 1;
                break;
            case 'I':
            case 'r':
                keys.leadingZero = 1;
                break;
            case 'l':
                break;
            default:
                // Goes on with the for loop, skipping the lines below the switch, so a code that
                // is no hour leaves the search open.
                continue;
        }
        hour = true;
        // These codes stand for a whole time, so no literal separator need follow. The value is
        // still empty here, as literals before the hour were ignored.
        if (*p == 'T' || *p == 'R' || *p == 'r') keys.timeSep.assign(1, ':');
    }
    if (!hour) return std::nullopt;
    return keys;
}

// Combines symbol side, spacing and sign position into one form number. A symbol after the amount
// (pre 0), a space (sep 1) and a leading sign (pos 1) give 8, "-1 $"; pre 1, sep 0 and pos 4 give
// 2, "$-1".
int NegativeCurrencyForm(int pre, int sep, int pos) {
    // The forms: 0 ($1) 1 -$1 2 $-1 3 $1- 4 (1$) 5 -1$ 6 1-$ 7 1$- 8 -1 $ 9 -$ 1 10 1 $- 11 $ 1- 12 $ -1.
    switch (pos) {
        // Position 0 means parentheses in place of a sign. The spaced forms go beyond the list
        // above: 14 is ($ 1) and 15 is (1 $); 13, used further down, is 1- $.
        case 0:
            return pre ? (sep ? 14 : 0) : (sep ? 15 : 4);
        case 1:
            return pre ? (sep ? 9 : 1) : (sep ? 8 : 5);
        case 2:
            return pre ? (sep ? 11 : 3) : (sep ? 10 : 7);
        // Here the sign comes directly before the symbol. With the symbol in front that equals a
        // sign before everything, so the results match position 1; likewise position 4 matches
        // position 2 when the symbol comes last.
        case 3:
            return pre ? (sep ? 9 : 1) : (sep ? 13 : 6);
        case 4:
            return pre ? (sep ? 12 : 2) : (sep ? 10 : 7);
        // An unrecognised position falls back to a leading sign and ignores the spacing: -$1 or
        // -1$.
        default:
            return pre ? 1 : 5;
    }
}

}  // namespace pl

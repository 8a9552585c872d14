// ZcFormatter: compiling one format-code section into steps (ZcFormatter::ParseSection).
#include <charconv>
#include <cstring>

#include "framework/app/intl.h"
#include "framework/format/format_locale_p.h"
#include "framework/format/formatter.h"
#include "framework/objects/number_scan.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

// '?' does not count, so the separator in "#,?" stays literal text.
bool IsGroupingNeighbour(char c) {
    return c == '0' || c == '#';
}

// True when text at p begins with word, ignoring ASCII case.
bool StartsNoCase(const char* p, std::string_view word) {
    // An empty word would match anywhere with length 0, and the parser would then take a token
    // without moving forward.
    if (word.empty()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Stopping at the terminator keeps the comparison inside a text shorter than the word.
        if (p[i] == '\0' || ZcAsciiLower(p[i]) != ZcAsciiLower(word[i])) return false;
    }
    return true;
}

// First table entry that starts the text, ignoring case. Among entries that differ from it only in
// case, the one written as the text is taken, so that "am/pm" is the lower-case day half.
template <std::size_t N>
int32_t MatchToken(const char* p, const std::array<std::string, N>& table) {
    // The first hit wins, so a table must list a longer token before its own beginning, "mm"
    // before "m". Text such as "Am/Pm" that equals no entry exactly falls back to that first hit.
    for (std::size_t i = 0; i < N; ++i) {
        if (!StartsNoCase(p, table[i])) continue;
        for (std::size_t j = i; j < N; ++j) {
            const std::string& t = table[j];
            if (t.size() == table[i].size() && StartsNoCase(t.c_str(), table[i]) &&
                std::strncmp(p, t.data(), t.size()) == 0) {
                return static_cast<int32_t>(j);
            }
        }
        return static_cast<int32_t>(i);
    }
    return -1;
}

bool KindTakesDigits(int32_t kind) {
    return kind == kZcFormatNumber || kind == kZcFormatCurrency || kind == kZcFormatPercent ||
           kind == kZcFormatFraction || kind == kZcFormatScientific;
}

// Adds the empty kind, because a currency text or an exponent may open a section before any
// placeholder has set its kind.
bool KindTakesNumberMark(int32_t kind) {
    return kind == kZcFormatEmpty || KindTakesDigits(kind);
}

bool IsTimeKind(int32_t kind) {
    return kind == kZcFormatTime || kind == kZcFormatTime12;
}

// Time tokens allowed as an elapsed unit: h, mm, m, ss, s.
bool IsElapsedToken(int32_t token) {
    // Token 0, the two-letter hour, is outside the range and so is refused in brackets.
    return token >= 1 && token <= 5;
}

// These are positions in the token tables of ZcFormatter and have to change together with the
// order there. Time tokens from kFirstDayHalf up select the 12-hour clock.
constexpr int32_t kTokenHH = 0;
constexpr int32_t kTokenH = 1;
constexpr int32_t kDateTokenMM = 2;
constexpr int32_t kDateTokenM = 3;
constexpr int32_t kFirstDayHalf = 6;

}  // namespace

// Holds the state of one section's compilation; writes into the section as it goes.
class ZcFormatter::Parser {
  public:
    Parser(ZcFormatter& f, const char* start) : f_(f), start_(start), p_(start) {}

    // Stops on the terminator or the ';' without passing it, so the caller can see whether another
    // section follows. The step list is handed over only on success, though kind, colour and
    // counts in the formatter may already have changed when an element fails.
    int32_t Run() {
        while (*p_ != '\0' && *p_ != ';') {
            const int32_t status = Element();
            if (status != ZC_OK) return status;
        }
        // A fraction bar with no placeholder after it, as in "#/", leaves no denominator to print.
        if (f_.kind_ == kZcFormatFraction && f_.digits_[2].count == 0) return ZcError(ZC_E_RANGE);
        // A section holding just a colour or a condition, such as "[>5]", shows its value in the
        // general format. A section with neither keeps the empty kind and gets the end step alone.
        if (steps_.empty() && (f_.condition_ != kZcCondNone || f_.colorChoice_ != kNoColor)) {
            f_.kind_ = kZcFormatGeneral;
            steps_.push_back(ZcFormatStep::kGeneral);
        }
        steps_.push_back(ZcFormatStep::kEnd);
        f_.steps_ = std::move(steps_);
        return ZC_OK;
    }

    const char* Position() const { return p_; }

  private:
    // Picks a handler from one character. Each handler that succeeds must move p_ past what it
    // used, or the loop in Run would not end.
    int32_t Element() {
        const char c = *p_;
        switch (c) {
            case '"':
                return QuotedText();
            case '0':
            case '#':
            case '?':
                return Placeholder(c);
            case '%':
                return Percent();
            case '*':
                return CharStep(ZcFormatStep::kFill, true);
            case '/':
                return Slash();
            case '@':
                return TextMark();
            case '[':
                return Bracket();
            case '\\':
                return CharStep(ZcFormatStep::kLiteralChar, false);
            case '_':
                return CharStep(ZcFormatStep::kSkip, false);
            default:
                return Other(c);
        }
    }

    int32_t QuotedText() {
        // The search for the closing quote ignores everything between, so a ';' inside quotes does
        // not end the section.
        const char* close = std::strchr(p_ + 1, '"');
        if (!close) return ZcError(ZC_E_RANGE);
        const auto n = static_cast<uint32_t>(close - (p_ + 1));
        steps_.push_back(ZcFormatStep::kLiteralText);
        // The length goes in as four bytes, lowest first: 300 becomes 2C 01 00 00. It tells a
        // reader of the steps where the text ends, as no terminator is stored.
        for (int shift = 0; shift < 32; shift += 8) steps_.push_back(static_cast<char>((n >> shift) & 0xFF));
        steps_.append(p_ + 1, n);
        p_ = close + 1;
        return ZC_OK;
    }

    int32_t Placeholder(char c) {
        if (f_.kind_ == kZcFormatEmpty) f_.kind_ = kZcFormatNumber;
        if (!KindTakesDigits(f_.kind_)) return ZcError(ZC_E_RANGE);
        // Denominator placeholders may go from '0' or '#' to '?' but not back: "0?" passes and
        // "?0" is refused. A '?' in first place makes the digits fill from the left.
        if (f_.kind_ == kZcFormatFraction && part_ == 2) {
            if (c == '?') {
                if (f_.digits_[2].count == 0) f_.digits_[2].leftAlign = -1;
                blankInDenominator_ = true;
            } else if (blankInDenominator_) {
                return ZcError(ZC_E_RANGE);
            }
        }
        const char code = c == '0' ? ZcFormatStep::kZeroDigit
                                   : (c == '#' ? ZcFormatStep::kOptionalDigit : ZcFormatStep::kBlankDigit);
        steps_.push_back(code);
        // The part number follows the code as a character, making a two-byte step; Slash relies on
        // that shape when it walks back.
        steps_.push_back(static_cast<char>('0' + part_));
        ++f_.digits_[part_].count;
        ++p_;
        return ZC_OK;
    }

    int32_t Percent() {
        // Currency, fraction and scientific sections keep their kind and still take the sign.
        if (f_.kind_ == kZcFormatEmpty || f_.kind_ == kZcFormatNumber) {
            f_.kind_ = kZcFormatPercent;
        } else if (!KindTakesDigits(f_.kind_)) {
            return ZcError(ZC_E_RANGE);
        }
        // The scale adds up over the signs, so "0%%" ends at -4.
        f_.scale_ -= 2;
        steps_.push_back(ZcFormatStep::kPercent);
        ++p_;
        return ZC_OK;
    }

    // A step with the character that follows (fill, literal, skip). A fill may be given once.
    int32_t CharStep(char code, bool isFill) {
        if (isFill && f_.fill_) return ZcError(ZC_E_RANGE);
        // The following character is taken as it stands, even ';', so "\;" gives a literal
        // semicolon and the section goes on. At the end of the text there is nothing to take.
        if (p_[1] == '\0') return ZcError(ZC_E_RANGE);
        if (isFill) f_.fill_ = -1;
        steps_.push_back(code);
        steps_.push_back(p_[1]);
        p_ += 2;
        return ZC_OK;
    }

    int32_t Slash() {
        // A bar is a fraction only in a number section still in its integer part. In a date, after
        // a decimal point or after an earlier bar it is literal text.
        if (KindTakesDigits(f_.kind_) && part_ == 0) {
            // The placeholders written directly before the bar are the numerator's.
            int32_t moved = 0;
            // Walks back over two-byte steps until one is not an integer-part digit. In "# ?/?"
            // the '?' is moved and the literal space stops the walk, leaving one integer and one
            // numerator placeholder; in "#?/?" both are moved. Just the counts move: the steps
            // keep their '0' part mark.
            for (std::size_t i = steps_.size(); i >= 2; i -= 2) {
                const char code = steps_[i - 2];
                const bool digit = code == ZcFormatStep::kZeroDigit || code == ZcFormatStep::kOptionalDigit ||
                                   code == ZcFormatStep::kBlankDigit;
                if (!digit || steps_[i - 1] != '0') break;
                ++moved;
            }
            f_.digits_[0].count -= moved;
            f_.digits_[1].count += moved;
            steps_.push_back(ZcFormatStep::kFractionBar);
            f_.kind_ = kZcFormatFraction;
            part_ = 2;
        } else {
            Literal('/');
        }
        ++p_;
        return ZC_OK;
    }

    int32_t TextMark() {
        if (f_.kind_ == kZcFormatEmpty) f_.kind_ = kZcFormatText;
        // '@' needs a section that is empty or already text, with no condition set before it.
        if (f_.kind_ != kZcFormatText || f_.condition_ != kZcCondNone) return ZcError(ZC_E_RANGE);
        steps_.push_back(ZcFormatStep::kText);
        ++p_;
        return ZC_OK;
    }

    int32_t Bracket() {
        const char* q = p_ + 1;
        int32_t status;
        // Each handler advances q past what it read, and p_ stays on the bracket until the closing
        // one is found.
        if (const int32_t op = MatchCondition(q); op >= 0) {
            status = Condition(q, op);
        } else if (const int32_t colour = MatchToken(q, ZcFormatter::ColorNames()); colour >= 0) {
            status = Colour(q, colour);
        } else if (const int32_t token = MatchToken(q, ZcFormatter::TimeTokens()); token >= 0) {
            status = ElapsedUnit(q, token);
        } else {
            status = ZcError(ZC_E_RANGE);
        }
        if (status != ZC_OK) return status;
        // Searching from where the handler stopped passes over what is left before ']', such as
        // the ')' after a colour number.
        const char* close = std::strchr(q, ']');
        if (!close) return ZcError(ZC_E_RANGE);
        p_ = close + 1;
        return ZC_OK;
    }

    static int32_t MatchCondition(const char* q) {
        // The operators are tried in numeric order, so the two-character ones have to come first;
        // if "<" were tried before "<=", the "=" would be left in front of the number.
        for (int32_t op = kZcCondLessEqual; op <= kZcCondGreater; ++op) {
            const char* text = ZcFormatter::ConditionText(op);
            if (std::strncmp(q, text, std::strlen(text)) == 0) return op;
        }
        return -1;
    }

    int32_t Condition(const char*& q, int32_t op) {
        if (f_.condition_ != kZcCondNone) return ZcError(ZC_E_RANGE);
        q += std::strlen(ZcFormatter::ConditionText(op));
        while (ZcIsBlankByte(*q)) ++q;
        f_.condition_ = op;
        f_.conditionValue_ = ReadDecimal(q);
        return ZC_OK;
    }

    // A decimal number in the C form ('.' point, sign, exponent) whatever the process locale; 0 when
    // none stands there.
    static double ReadDecimal(const char*& q) {
        const char* s = q;
        // from_chars does not accept a leading plus sign.
        if (*s == '+') ++s;
        double value = 0.0;
        const auto result = std::from_chars(s, s + std::strlen(s), value, std::chars_format::general);
        // With no number q stays where it was. A number too large for a double, such as 1e999, is
        // passed over and counts as 0.
        if (result.ec == std::errc() || result.ec == std::errc::result_out_of_range) q = result.ptr;
        return result.ec == std::errc() ? value : 0.0;
    }

    int32_t Colour(const char*& q, int32_t choice) {
        // One colour per section; a second one is an error rather than a replacement.
        if (f_.colorChoice_ != kNoColor) return ZcError(ZC_E_RANGE);
        q += ZcFormatter::ColorNames()[choice].size();
        if (choice != kColorSetting) {
            // Indexed by the position in ColorNames, so the rows must keep the order of the first
            // eight names.
            static constexpr uint8_t kNamed[8][3] = {{0, 0, 0},       {0, 0, 255},   {0, 255, 255},
                                                     {0, 255, 0},     {255, 0, 255}, {255, 0, 0},
                                                     {255, 255, 255}, {255, 255, 0}};
            f_.colorChoice_ = choice;
            f_.color_.red = kNamed[choice][0];
            f_.color_.green = kNamed[choice][1];
            f_.color_.blue = kNamed[choice][2];
            return ZC_OK;
        }
        f_.colorChoice_ = kColorSetting;
        ZcSkipBlanks(&q);
        if (*q == '(') ++q;
        ZcSkipBlanks(&q);
        int32_t n = 0;
        if (!ZcScanUnsigned(&q, &n)) return ZcError(ZC_E_RANGE);
        ZcSkipBlanks(&q);
        // One number alone is a colour number, counted from 1. With a list separator after it, it
        // is the red part and two more numbers must follow.
        if (*q != ZcIntl::ListSep) {
            if (n < 1) return ZcError(ZC_E_RANGE);
            f_.colorNumber_ = n;
            return ZC_OK;
        }
        int32_t green = 0;
        int32_t blue = 0;
        ++q;
        ZcSkipBlanks(&q);
        if (!ZcScanUnsigned(&q, &green)) return ZcError(ZC_E_RANGE);
        ZcSkipBlanks(&q);
        if (*q != ZcIntl::ListSep) return ZcError(ZC_E_RANGE);
        ++q;
        ZcSkipBlanks(&q);
        if (!ZcScanUnsigned(&q, &blue)) return ZcError(ZC_E_RANGE);
        // A part beyond a byte would silently become another colour.
        if (n > 255 || green > 255 || blue > 255) return ZcError(ZC_E_RANGE);
        f_.color_.red = static_cast<uint8_t>(n);
        f_.color_.green = static_cast<uint8_t>(green);
        f_.color_.blue = static_cast<uint8_t>(blue);
        // Marks a colour given directly by its three parts instead of by number.
        f_.colorNumber_ = -1;
        return ZC_OK;
    }

    int32_t ElapsedUnit(const char*& q, int32_t token) {
        if (!IsElapsedToken(token)) return ZcError(ZC_E_RANGE);
        if (f_.kind_ == kZcFormatEmpty || f_.kind_ == kZcFormatDate) {
            f_.kind_ = kZcFormatTime;
        } else if (!IsTimeKind(f_.kind_)) {
            return ZcError(ZC_E_RANGE);
        }
        // Kept as the step code, not the bare token, so it can be compared with the steps
        // directly.
        f_.elapsedUnit_ = ZcFormatStep::kTimeToken + token;
        // Remembering the token lets "[h]:mm" work: the last token is then the hour, and DateTaken
        // leaves "mm" to the minutes.
        lastToken_ = kLastTime + token;
        steps_.push_back(static_cast<char>(ZcFormatStep::kTimeToken + token));
        q += ZcFormatter::TimeTokens()[token].size();
        return ZC_OK;
    }

    int32_t Other(char c) {
        // The order of these tests decides who gets a character: the exponent letters come before
        // the currency text, the separators and all tokens, and literal text takes what remains.
        if (c == ZcIntl::ExponentUpper || c == ZcIntl::ExponentLower) return Exponent(c);
        const std::string_view currency = ZcFormatCurrencyText();
        if (StartsNoCase(p_, currency)) {
            if (!KindTakesNumberMark(f_.kind_)) return ZcError(ZC_E_RANGE);
            f_.kind_ = kZcFormatCurrency;
            steps_.push_back(ZcFormatStep::kCurrency);
            p_ += currency.size();
            return ZC_OK;
        }
        if (c == ZcIntl::DecimalSep) {
            steps_.push_back(ZcFormatStep::kDecimalPoint);
            // The first decimal point moves later placeholders to the fraction, which fills from
            // the left. A further one still adds a step but changes no part.
            if (part_ == 0) {
                part_ = 1;
                f_.digits_[1].leftAlign = -1;
            }
            ++p_;
            return ZC_OK;
        }
        if (c == ZcIntl::ThousandSep) {
            // In "#,##0" the comma stands between two placeholders, so it sets grouping and adds
            // no step. In "0," the next character is no placeholder and the comma is printed. The
            // check against start_ prevents reading before the section.
            if (p_ > start_ && IsGroupingNeighbour(p_[-1]) && IsGroupingNeighbour(p_[1])) {
                f_.digits_[part_].grouping = -1;
            } else {
                Literal(c);
            }
            ++p_;
            return ZC_OK;
        }
        const std::string& general = ZcFormatter::GeneralText();
        if (StartsNoCase(p_, general)) {
            // Literals do not set the kind, so text may stand before the general word, but
            // placeholders or date tokens may not.
            if (f_.kind_ != kZcFormatEmpty) return ZcError(ZC_E_RANGE);
            f_.kind_ = kZcFormatGeneral;
            steps_.push_back(ZcFormatStep::kGeneral);
            p_ += general.size();
            return ZC_OK;
        }
        if (const int32_t token = MatchToken(p_, ZcFormatter::DateTokens()); token >= 0 && DateTaken(token)) {
            if (f_.kind_ == kZcFormatEmpty) {
                f_.kind_ = kZcFormatDate;
            } else if (f_.kind_ != kZcFormatDate && !IsTimeKind(f_.kind_)) {
                return ZcError(ZC_E_RANGE);
            }
            steps_.push_back(static_cast<char>(ZcFormatStep::kDateToken + token));
            lastToken_ = kLastDate + token;
            p_ += ZcFormatter::DateTokens()[token].size();
            return ZC_OK;
        }
        if (const int32_t token = MatchToken(p_, ZcFormatter::TimeTokens()); token >= 0) {
            if (f_.kind_ == kZcFormatEmpty || f_.kind_ == kZcFormatDate) {
                f_.kind_ = kZcFormatTime;
            } else if (!IsTimeKind(f_.kind_)) {
                return ZcError(ZC_E_RANGE);
            }
            // Later time tokens do not undo this, since the kind is set to plain time only from
            // empty or date.
            if (token >= kFirstDayHalf) f_.kind_ = kZcFormatTime12;
            steps_.push_back(static_cast<char>(ZcFormatStep::kTimeToken + token));
            lastToken_ = kLastTime + token;
            p_ += ZcFormatter::TimeTokens()[token].size();
            return ZC_OK;
        }
        Literal(c);
        ++p_;
        return ZC_OK;
    }

    // "mm" and "m" after an hour are minutes, as is a token right after the time separator (when the
    // date separator is another character).
    bool DateTaken(int32_t token) const {
        // In "hh:mm" the hour sets the last token to 100 and the literal ':' leaves it alone, so
        // "mm" is refused as a month and the time table takes it as minutes.
        if ((token == kDateTokenMM || token == kDateTokenM) &&
            (lastToken_ == kLastTime + kTokenHH || lastToken_ == kLastTime + kTokenH)) {
            return false;
        }
        // With one character for both separators the position proves nothing, and a month after a
        // date separator would be lost to the minutes, so the rule is then off.
        return !(p_ > start_ && p_[-1] == ZcIntl::TimeSep && ZcIntl::DateSep != ZcIntl::TimeSep);
    }

    int32_t Exponent(char letter) {
        if (!KindTakesNumberMark(f_.kind_)) return ZcError(ZC_E_RANGE);
        f_.kind_ = kZcFormatScientific;
        ++p_;
        // The plus sign must be written to be kept: "E+00" stores '+', while "E-00" and "E00" both
        // store '-'.
        char sign = '-';
        if (*p_ == '+') {
            sign = '+';
            ++p_;
        }
        if (*p_ == '-') ++p_;
        steps_.push_back(ZcFormatStep::kExponent);
        steps_.push_back(letter);
        steps_.push_back(sign);
        // Placeholders from here on count as the exponent, in the slot a fraction uses for its
        // denominator.
        part_ = 2;
        return ZC_OK;
    }

    void Literal(char c) {
        steps_.push_back(ZcFormatStep::kLiteralChar);
        steps_.push_back(c);
    }

    static constexpr int32_t kLastNone = -1;
    static constexpr int32_t kLastDate = 0;    // + date token index
    // Date and time tokens share one integer; they stay apart as long as the date table has no
    // more than 100 entries.
    static constexpr int32_t kLastTime = 100;  // + time token index

    ZcFormatter& f_;
    const char* start_;
    const char* p_;
    std::string steps_;
    // 0 is the integer part, 1 the fraction, 2 the exponent or denominator. It indexes digits_ and
    // is written into the digit steps.
    int32_t part_ = 0;
    int32_t lastToken_ = kLastNone;
    bool blankInDenominator_ = false;
};

// Reset has to come first, because the parser builds on an empty kind, zero counts and no colour
// or condition. On success *pos is left on the ';' or the terminator; when an element is refused
// it is left at that element.
int32_t ZcFormatter::ParseSection(const char** pos) {
    Reset();
    Parser parser(*this, *pos);
    const int32_t status = parser.Run();
    *pos = parser.Position();
    return status;
}

// ZcFormatter: rendering a value through one compiled section (ZcFormatter::FormatValue).
#include <cmath>
#include <cstdio>

#include "framework/app/intl.h"
#include "framework/format/date_time.h"
#include "framework/format/format_digits_p.h"
#include "framework/format/format_locale_p.h"
#include "framework/format/formatter.h"
#include "framework/objects/string.h"
#include "zcchart/zc_status.h"

namespace {

// Denominators are searched one by one; more than six placeholders would make that search too long.
constexpr int32_t kMaxDenominatorDigits = 6;

// These three codes carry one operand, the part number, and differ only in what Digit writes when
// there is no digit for them.
bool IsDigitStep(char code) {
    return code == ZcFormatStep::kZeroDigit || code == ZcFormatStep::kOptionalDigit ||
           code == ZcFormatStep::kBlankDigit;
}

// The format must hold exactly one long long conversion, such as %02lld, which turns 7 into 07. A
// 64-bit value needs at most 20 characters, so 32 bytes leave room for the terminator. If snprintf
// fails, nothing is appended.
void AppendNumber(std::string& out, const char* format, long long value) {
    char text[32];
    const int n = std::snprintf(text, sizeof text, format, value);
    if (n > 0) out.append(text, static_cast<std::size_t>(n));
}

}  // namespace

// Works in two phases: Prepare turns the value into digit strings, date fields or text and is the
// phase that can fail, then Render walks the compiled steps and writes. Digit uses up parts_ as it
// goes, so a renderer serves one value and one Render call.
class ZcFormatter::Renderer {
  public:
    Renderer(const ZcFormatter& f, std::string& out) : f_(f), out_(out) {}

    // Expects a non-null value; FormatValue checks that first. Nothing is written to out_ here, so
    // a failure leaves no partial text.
    int32_t Prepare(const ZcValue* value) {
        switch (f_.kind_) {
            case kZcFormatDate:
            case kZcFormatTime:
            case kZcFormatTime12:
                return PrepareDate(value);
            case kZcFormatText:
                return value->ToString(text_);
            default:
                return PrepareNumber(value);
        }
    }

    void Render(char* fillChar, int32_t* fillPos) {
        namespace S = ZcFormatStep;
        // A section with the condition "less than 0" brings its own negative marks, so no minus is
        // added: -1234.5 through (#,##0.00) gives (1,234.50). In other sections the minus goes
        // before everything, literals included.
        if (negative_ && !(f_.condition_ == kZcCondLess && f_.conditionValue_ == 0.0)) out_.push_back('-');
        const std::string& steps = f_.steps_;
        for (std::size_t i = 0; i < steps.size();) {
            const char code = steps[i++];
            if (IsDigitStep(code)) {
                Digit(code, steps[i++] - '0');
                continue;
            }
            switch (code) {
                case S::kEnd:
                    return;
                case S::kGeneral:
                    General();
                    break;
                case S::kDecimalPoint:
                    out_.push_back(ZcIntl::DecimalSep);
                    break;
                case S::kCurrency:
                    out_.append(ZcFormatCurrencyText());
                    break;
                case S::kExponent:
                    // The first operand is the exponent letter, the second its sign mode. With '+'
                    // a positive exponent shows its sign, with '-' only a negative one does: 12345
                    // gives 1.23E+04 through 0.00E+00 but 1.23E04 through 0.00E-00.
                    out_.push_back(steps[i]);
                    if (exponentNegative_) {
                        out_.push_back('-');
                    } else if (steps[i + 1] == '+') {
                        out_.push_back('+');
                    }
                    i += 2;
                    break;
                case S::kPercent:
                    out_.push_back('%');
                    break;
                case S::kFractionBar:
                    // A hidden fraction keeps its width, so a blank takes the place of the bar and
                    // columns still line up.
                    out_.push_back(hidden_ ? ' ' : '/');
                    break;
                case S::kLiteralChar:
                    out_.push_back(steps[i++]);
                    break;
                case S::kLiteralText: {
                    // The characters may equal step codes, so i has to jump over the length and
                    // the text together, or the loop would run literal bytes as steps.
                    const uint32_t n = ZcFormatTextLength(&steps[i]);
                    out_.append(steps, i + 4, n);
                    i += 4 + n;
                    break;
                }
                case S::kText:
                    out_.append(text_.CStr(), static_cast<std::size_t>(text_.GetLength()));
                    break;
                // The fill character itself is not written; the caller learns which one it is and
                // the byte offset where it belongs. $*-0 with 42 gives $42, fill '-' and position
                // 1. A later fill in the same section replaces an earlier one.
                case S::kFill:
                    *fillChar = steps[i++];
                    *fillPos = static_cast<int32_t>(out_.size());
                    break;
                case S::kSkip:
                    ++i;
                    break;
                default:
                    // The token index is part of the code byte, so these are ranges: dates take
                    // 'J' to 'U', times 'V' to '_', and '`' is already the literal character. One
                    // more token in either table would collide with the next code.
                    if (code >= S::kDateToken && code < S::kDateToken + kDateTokenCount) {
                        DateToken(code - S::kDateToken);
                    } else if (code >= S::kTimeToken && code < S::kTimeToken + kTimeTokenCount) {
                        TimeToken(code - S::kTimeToken);
                    }
                    break;
            }
        }
    }

  private:
    // One digit group on its way out: next is the first digit not yet written, left the number of
    // placeholders still to come. Digit compares the two counts to align the digits.
    struct Part {
        std::string digits;
        std::size_t next = 0;
        int64_t left = 0;
        int64_t DigitsLeft() const { return static_cast<int64_t>(digits.size() - next); }
    };

    // Moves by operand size, so that a 'J' inside a literal text is not taken for a date token.
    bool HasDateToken() const {
        const std::string& steps = f_.steps_;
        for (std::size_t i = 0; i < steps.size(); i += 1 + ZcFormatStepOperandSize(&steps[i])) {
            const char code = steps[i];
            if (code >= ZcFormatStep::kDateToken && code < ZcFormatStep::kDateToken + kDateTokenCount)
                return true;
        }
        return false;
    }

    int32_t PrepareDate(const ZcValue* value) {
        // Declared outside the branch because date may point to it until the fields have been
        // read.
        ZcDateTime temp;
        const ZcDateTime* date = nullptr;
        if (value->IsDate()) {
            date = static_cast<const ZcDateTime*>(value);
        } else {
            double number = 0.0;
            int32_t status = value->GetNumber(number);
            if (status == ZC_OK) status = temp.SetSerial(number);
            if (status != ZC_OK) return status;
            date = &temp;
        }
        // Only codes with a date token are refused: 0.5 fails through dd-mmm-yy, while serial 0
        // through hh:mm gives 00:00.
        const int64_t dayNumber = date->DayNumber();
        // Day 0 has no calendar date: a code that shows one refuses it.
        if (f_.elapsedUnit_ == kZcNoElapsedUnit && dayNumber < 1 && HasDateToken()) return ZC_E_RANGE;
        year_ = date->Year();
        month_ = date->Month();
        day_ = date->Day();
        weekday_ = date->Weekday();
        hour_ = date->Hour();
        hour12_ = date->Hour12();
        minute_ = date->Minute();
        second_ = date->Second();
        // elapsedUnit_ holds the step code of a time token, so the subtraction gives the token's
        // index. The result means nothing for kZcNoElapsedUnit and is used only after the test
        // below.
        const int32_t unit = f_.elapsedUnit_ - ZcFormatStep::kTimeToken;
        if (f_.elapsedUnit_ != kZcNoElapsedUnit) {
            year_ = month_ = day_ = 0;
            // Whole days move into the elapsed unit: 1.5 is day 1, hour 12, so [h] shows 1 * 24 +
            // 12 = 36. For minutes and seconds the larger units are added in first and zeroed
            // afterwards, so they are not shown twice: 1.5 hours through [mm]:ss gives 90:00.
            const int64_t hours = dayNumber * 24 + hour_;
            if (unit == 1) {  // h
                hour_ = hours;
            } else if (unit == 2 || unit == 3) {  // mm, m
                minute_ = hours * 60 + minute_;
                hour_ = 0;
            } else if (unit == 4 || unit == 5) {  // ss, s
                second_ = (hours * 60 + minute_) * 60 + second_;
                hour_ = minute_ = 0;
            }
        }
        return ZC_OK;
    }

    int32_t PrepareNumber(const ZcValue* value) {
        double x = 0.0;
        const int32_t status = value->GetNumber(x);
        if (status != ZC_OK) return status;
        // Scaling comes before rounding, so digits are rounded at the place that is shown. A
        // negative scale multiplies: -2 turns 0.256 into 25.6, which 0% then rounds to 26%.
        if (f_.scale_ != 0) x *= std::pow(10.0, -f_.scale_);
        for (int p = 0; p < 3; ++p) parts_[p].left = f_.digits_[p].count;
        const int32_t i = f_.digits_[0].count;
        const int32_t fraction = f_.digits_[1].count;
        ZcDecimalDigits d;
        switch (f_.kind_) {
            case kZcFormatScientific:
                Scientific(x, i, fraction);
                return ZC_OK;
            case kZcFormatFraction:
                Fraction(x);
                return ZC_OK;
            case kZcFormatGeneral:
                // A double keeps 15 significant decimal digits reliably; asking for more would
                // bring out binary noise in values such as 0.1.
                ZcSignificantDigits(x, 15, d);
                break;
            default:
                ZcFixedDigits(x, fraction, d);
                break;
        }
        negative_ = d.negative;
        SplitAtPoint(d);
        return ZC_OK;
    }

    // Zeros before a point below 0, trailing zeros after the point dropped, zeros up to the point.
    void SplitAtPoint(ZcDecimalDigits& d) {
        std::string& s = d.digits;
        // The point counts the digits before the decimal separator and may be negative. For 1E-7,
        // digits 1 with point -6 become 0000001 with point 0, all of it fraction.
        if (d.point < 0) {
            s.insert(0, static_cast<std::size_t>(-d.point), '0');
            d.point = 0;
        }
        // Trimming stops at the point so that zeros of the integer part survive: 123450 with point
        // 4 becomes 1234 and 5. In the other direction, digit 1 with point 21 grows to 21 digits.
        const auto q = static_cast<std::size_t>(d.point);
        while (s.size() > q && s.back() == '0') s.pop_back();
        if (s.size() < q) s.append(q - s.size(), '0');
        parts_[0].digits.assign(s, 0, q);
        parts_[1].digits.assign(s, q);
    }

    // Rounds to as many significant digits as the mantissa has placeholders and gives the first i
    // of them to the integer part.
    void Scientific(double x, int32_t i, int32_t fraction) {
        ZcDecimalDigits d;
        ZcSignificantDigits(x, i + fraction, d);
        negative_ = d.negative;
        // A value without digits (infinite, NaN) keeps its name whole where the integer digits go.
        const std::size_t split =
            std::isfinite(x) ? std::min(d.digits.size(), static_cast<std::size_t>(i)) : d.digits.size();
        parts_[0].digits.assign(d.digits, 0, split);
        std::string rest = d.digits.substr(split);
        while (!rest.empty() && rest.back() == '0') rest.pop_back();
        parts_[1].digits = std::move(rest);
        if (!std::isfinite(x)) return;
        // The exponent drops by one for each mantissa digit shown before the separator: 12346
        // through ##0.0E+0 rounds to 1235 with point 5, so 5 - 3 = 2 and the text is 123.5E+2.
        int64_t e = int64_t{d.point} - i;
        if (e < 0) {
            e = -e;
            // Zero has no meaningful exponent, so it never shows a minus there.
            exponentNegative_ = x != 0.0;
        }
        parts_[2].digits = std::to_string(e);
    }

    // Fills the whole part, numerator and denominator. Without whole placeholders the numerator
    // carries the entire value: 1.5 through ?/? gives 3/2.
    void Fraction(double x) {
        negative_ = x < 0;
        x = std::fabs(x);
        const bool whole = f_.digits_[0].count > 0;
        if (!std::isfinite(x)) {
            // No fraction to show: the value's name stands where the first digits go.
            hidden_ = true;
            parts_[whole ? 0 : 1].digits.assign(std::isnan(x) ? "nan" : "inf", 3);
            return;
        }
        const int32_t places = std::min(f_.digits_[2].count, kMaxDenominatorDigits);
        const double D = std::pow(10.0, places);
        // The value is first rounded to as many decimals as the denominator has places, so 2.75
        // through # ?/? becomes 2.8 and then 2 4/5. For a huge x the product overflows to
        // infinity, and x is kept as it is.
        const double rounded = std::floor(D * x + 0.5) / D;
        if (std::isfinite(rounded)) x = rounded;
        const double wholePart = std::floor(x);
        const double rest = x - wholePart;
        double expressed = x;
        if (whole) {
            parts_[0].digits = ZcWholeDigits(wholePart);
            expressed = rest;
        }
        double best = 1.0;
        if (rest != 0.0) {
            double bestError = INFINITY;
            const double tolerance = 1.0 / (D * D);
            // Denominators well below 1 / rest cannot come close, so the search starts just under
            // it and ends before D, which keeps the denominator within its places. For 0.3 with
            // one place it tries 2 to 9 and settles on 2/7, off by about 0.014; no candidate gets
            // under the tolerance of 0.01.
            for (double d = std::max(std::floor(1.0 / rest) - 1.0, 1.0); d < D; d += 1.0) {
                const double n = std::floor(rest * d + 0.5);
                const double error = std::fabs(n / d - rest);
                // Strictly less, so among equally good fractions the smallest denominator wins.
                if (error < bestError) {
                    best = d;
                    bestError = error;
                    if (error < tolerance) break;
                }
            }
        }
        const double numerator = std::floor(best * expressed + 0.5);
        // Nothing is left to show as a fraction. With a whole part and a left-aligned denominator
        // it is blanked, otherwise it reads 0/1.
        if (numerator == 0.0) {
            if (f_.digits_[2].leftAlign && whole) {
                hidden_ = true;
                return;
            }
            best = 1.0;
        }
        parts_[1].digits = ZcWholeDigits(numerator);
        if (parts_[1].digits.empty()) parts_[1].digits.assign(1, '0');
        parts_[2].digits = ZcWholeDigits(best);
    }

    void Digit(char code, int32_t p) {
        // A placeholder whose part has none left serves the next part that still expects some.
        // This must happen before part and set are bound, so that alignment and grouping follow
        // the same part.
        if (parts_[p].left <= 0 && p < 2) {
            for (int32_t next = p + 1; next < 3; ++next) {
                if (parts_[next].left > 0) {
                    p = next;
                    break;
                }
            }
        }
        Part& part = parts_[p];
        const ZcDigitSet& set = f_.digits_[p];
        // Digits beyond the placeholders all go at the first one.
        while (part.left < part.DigitsLeft()) {
            // 1234567 through #,##0 has seven digits for four placeholders, so the first one
            // writes 1,23 here and its own digit 4 below.
            out_.push_back(part.digits[part.next++]);
            Group(set, part);
        }
        // Blank placeholders in a denominator fill from the left, so the digits stay next to the
        // bar and the blanks follow: 1.25 with two places on each side ends in " 1/4 ".
        const bool blankDenominator =
            code == ZcFormatStep::kBlankDigit && p == 2 && f_.kind_ == kZcFormatFraction;
        // Right-aligned parts hold their digits back until as many placeholders as digits remain:
        // 5 through 0,000 pads three times, then writes 5.
        const bool fromRight = set.leftAlign == 0 && !blankDenominator;
        const bool available =
            fromRight ? (part.DigitsLeft() > 0 && part.left == part.DigitsLeft()) : part.DigitsLeft() > 0;
        bool wrote = true;
        if (available) {
            out_.push_back(part.digits[part.next++]);
        } else if (code == ZcFormatStep::kZeroDigit || (hidden_ && p == 0)) {
            // When the fraction is hidden, even an optional whole digit shows 0; otherwise 0.001
            // through # ?/? would come out blank.
            out_.push_back('0');
        } else if (code == ZcFormatStep::kBlankDigit) {
            out_.push_back(' ');
        } else {
            wrote = false;
        }
        // A placeholder that wrote nothing must not be followed by a separator: 123 through #,##0
        // skips its first placeholder with three digits left and would start with a comma.
        if (wrote) Group(set, part);
        --part.left;
    }

    // Counts the real digits still to come, not the placeholders, so 5 through 0,000 gives 0005
    // without a separator, while 123 gives 0,123.
    void Group(const ZcDigitSet& set, const Part& part) {
        const int64_t left = part.DigitsLeft();
        if (set.grouping && left > 0 && left % 3 == 0) out_.push_back(ZcIntl::ThousandSep);
    }

    // Ignores placeholders and writes the prepared digits whole. An empty integer part becomes 0,
    // so 0.1 does not start with the separator.
    void General() {
        if (parts_[0].digits.empty()) {
            out_.push_back('0');
        } else {
            out_.append(parts_[0].digits);
        }
        if (!parts_[1].digits.empty()) {
            out_.push_back(ZcIntl::DecimalSep);
            out_.append(parts_[1].digits);
        }
    }

    // The index follows the order of the DateTokens table. Tokens come in pairs, the longer form
    // first: month name, month number, weekday name, day, a second weekday name looked up at
    // weekday + 7, and year.
    void DateToken(int32_t token) {
        switch (token) {
            case 0:
                out_.append(ZcDateTime::GetMonthName(static_cast<int32_t>(month_)));
                break;
            case 1:
                out_.append(ZcDateTime::GetMonthAbbrev(static_cast<int32_t>(month_)));
                break;
            case 2:
                AppendNumber(out_, "%02lld", month_);
                break;
            case 3:
                AppendNumber(out_, "%lld", month_);
                break;
            case 4:
                out_.append(ZcDateTime::GetDayName(static_cast<int32_t>(weekday_)));
                break;
            case 5:
                out_.append(ZcDateTime::GetDayAbbrev(static_cast<int32_t>(weekday_)));
                break;
            case 6:
                AppendNumber(out_, "%02lld", day_);
                break;
            case 7:
                AppendNumber(out_, "%lld", day_);
                break;
            case 8:
                out_.append(ZcDateTime::GetDayName(static_cast<int32_t>(weekday_ + 7)));
                break;
            case 9:
                out_.append(ZcDateTime::GetDayAbbrev(static_cast<int32_t>(weekday_ + 7)));
                break;
            case 10:
                AppendNumber(out_, "%04lld", year_);
                break;
            default:
                // The remainder is padded, so 2000 gives 00.
                AppendNumber(out_, "%02lld", year_ % 100);
                break;
        }
    }

    void TimeToken(int32_t token) {
        const int64_t hour = f_.kind_ == kZcFormatTime12 ? hour12_ : hour_;
        switch (token) {
            case 0:
                AppendNumber(out_, "%02lld", hour);
                break;
            case 1:
                AppendNumber(out_, "%lld", hour);
                break;
            case 2:
                AppendNumber(out_, "%02lld", minute_);
                break;
            case 3:
                AppendNumber(out_, "%lld", minute_);
                break;
            case 4:
                AppendNumber(out_, "%02lld", second_);
                break;
            case 5:
                AppendNumber(out_, "%lld", second_);
                break;
            default:
                // Uses the 24-hour value because 12 on the 12-hour clock could be noon or
                // midnight. Each token owns a pair of texts: token 9 at 21:00 picks (9 - 6) * 2 +
                // 1 = 7, which is "p".
                out_.append(DayHalfTexts()[static_cast<std::size_t>((token - 6) * 2 + (hour_ < 12 ? 0 : 1))]);
        }
    }

    // Both references must outlive the renderer.
    const ZcFormatter& f_;
    std::string& out_;
    // Integer digits or whole part, then fraction or numerator, then exponent or denominator.
    Part parts_[3];
    bool negative_ = false;
    bool hidden_ = false;
    bool exponentNegative_ = false;
    ZcString text_;
    // Elapsed units need 64 bits: day 35000 in seconds is 3,024,000,000, beyond a 32-bit int.
    int64_t year_ = 0, month_ = 0, day_ = 0, weekday_ = 0;
    int64_t hour_ = 0, hour12_ = 0, minute_ = 0, second_ = 0;
};

// The colour is written before the value is checked, so the caller gets it even on failure; a
// section without a colour leaves the caller's alone. On any error out is empty.
int32_t ZcFormatter::FormatValue(const ZcValue* value, std::string& out, ZcFormatColor* colour,
                                 char* fillChar, int32_t* fillPos) const {
    out.clear();
    if (colorChoice_ != kNoColor && colour) *colour = color_;
    if (!value) return ZC_E_RANGE;
    Renderer renderer(*this, out);
    const int32_t status = renderer.Prepare(value);
    if (status != ZC_OK) {
        out.clear();
        return status;
    }
    // Render writes both fill outputs without testing for null, so locals take over for either
    // pointer the caller left out.
    char fc = 0;
    int32_t fp = -1;
    renderer.Render(fillChar ? fillChar : &fc, fillPos ? fillPos : &fp);
    return ZC_OK;
}

// Unlike colour and the fill pointers, out must not be null. A failure to store the finished text
// is returned as well.
int32_t ZcFormatter::FormatValue(const ZcValue* value, ZcString* out, ZcFormatColor* colour, char* fillChar,
                                 int32_t* fillPos) const {
    std::string text;
    const int32_t status = FormatValue(value, text, colour, fillChar, fillPos);
    if (status != ZC_OK) {
        out->Empty();
        return status;
    }
    return out->Assign(text.data(), static_cast<int32_t>(text.size()));
}

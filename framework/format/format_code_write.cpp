// ZcFormatter: writing a compiled section back as code text (ZcFormatter::GetCode).
#include <charconv>

#include "framework/app/intl.h"
#include "framework/format/format_locale_p.h"
#include "framework/format/formatter.h"

namespace {

// Six significant digits in the general form, without trailing zeros: 25 gives 25 and 1000000
// gives 1e+06. to_chars adds no terminating null, so just the range up to result.ptr is appended.
void AppendShortest(std::string& out, double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    out.append(text, result.ptr);
}

}  // namespace

// Appends to out without clearing it, so GetCode can join the sections in one string. Colour and
// condition go first; then steps_ is walked, where a step is a code byte followed by its operands.
// Each case must move i past its own operands, or the next turn would read one as a step code.
void ZcFormatter::AppendCode(std::string& out) const {
    namespace S = ZcFormatStep;
    if (colorChoice_ != kNoColor) {
        out.push_back('[');
        if (colorChoice_ == kColorSetting) {
            // A form that parses back to the same setting: a number, or red, green and blue.
            out.append(ColorText());
            if (colorNumber_ >= 0) {
                out.push_back(' ');
                out.append(std::to_string(colorNumber_));
            } else {
                out.push_back('(');
                out.append(std::to_string(color_.red)).push_back(ZcIntl::ListSep);
                out.append(std::to_string(color_.green)).push_back(ZcIntl::ListSep);
                out.append(std::to_string(color_.blue)).push_back(')');
            }
        } else {
            out.append(ColorNames()[colorChoice_]);
        }
        out.push_back(']');
    }
    if (const char* op = ConditionText(condition_)) {
        out.push_back('[');
        out.append(op);
        AppendShortest(out, conditionValue_);
        out.push_back(']');
    }
    // Placeholders still to be written in each part. They are counted down to find where the
    // thousands separators go, which are not steps themselves.
    int32_t left[3] = {digits_[0].count, digits_[1].count, digits_[2].count};
    for (std::size_t i = 0; i < steps_.size();) {
        const char code = steps_[i++];
        switch (code) {
            case S::kEnd:
                return;
            case S::kGeneral:
                out.append(GeneralText());
                break;
            case S::kZeroDigit:
            case S::kOptionalDigit:
            case S::kBlankDigit: {
                int32_t part = steps_[i++] - '0';
                // When its part is used up, a placeholder is counted against the next part that
                // still has some. If none has, left goes below zero and no separator is written.
                if (left[part] <= 0 && part < 2) {
                    for (int32_t next = part + 1; next < 3; ++next) {
                        if (left[next] > 0) {
                            part = next;
                            break;
                        }
                    }
                }
                out.push_back(code == S::kZeroDigit ? '0' : (code == S::kOptionalDigit ? '#' : '?'));
                --left[part];
                // A separator goes where a multiple of three placeholders remains: of the four in
                // "#,##0" the first leaves 3, so ',' follows it; the last leaves 0 and gets none.
                if (digits_[part].grouping && left[part] > 0 && left[part] % 3 == 0)
                    out.push_back(ZcIntl::ThousandSep);
                break;
            }
            case S::kDecimalPoint:
                out.push_back(ZcIntl::DecimalSep);
                break;
            case S::kCurrency:
                out.append(ZcFormatCurrencyText());
                break;
            case S::kExponent:
                out.push_back(steps_[i]);
                out.push_back(steps_[i + 1]);
                i += 2;
                break;
            case S::kPercent:
                out.push_back('%');
                break;
            case S::kFractionBar:
                out.push_back('/');
                break;
            case S::kLiteralChar:
                if (steps_[i] != ':') out.push_back('\\');
                out.push_back(steps_[i++]);
                break;
            case S::kLiteralText: {
                // The text is stored behind a four-byte length, so its bytes are never taken for
                // step codes.
                const uint32_t n = ZcFormatTextLength(&steps_[i]);
                out.push_back('"');
                out.append(steps_, i + 4, n);
                out.push_back('"');
                i += 4 + n;
                break;
            }
            case S::kText:
                out.push_back('@');
                break;
            case S::kFill:
                out.push_back('*');
                out.push_back(steps_[i++]);
                break;
            case S::kSkip:
                out.push_back('_');
                out.push_back(steps_[i++]);
                break;
            default:
                // The bounds keep the index inside the token table; a code in neither range writes
                // nothing.
                if (code >= S::kDateToken && code < S::kDateToken + kDateTokenCount) {
                    out.append(DateTokens()[code - S::kDateToken]);
                } else if (code >= S::kTimeToken && code < S::kTimeToken + kTimeTokenCount) {
                    out.append(TimeTokens()[code - S::kTimeToken]);
                }
                break;
        }
    }
}

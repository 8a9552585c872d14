/*
 * Swaps the neutral separators of a format code for the regional ones on a copy of the text, then
 * assigns the copy back; other characters pass unchanged.
 */
#include "framework/format/localize_format.h"

#include <string>

#include "framework/app/intl.h"
#include "framework/objects/string.h"

void ZcLocalizeFormatCode(char kind, ZcString& code) {
    std::string text(code.CStr(), static_cast<std::size_t>(code.GetLength()));
    // One pass with one choice per character, so exchanged signs do not undo each other: with '.'
    // for thousands and ',' for decimals, "#,##0.00" becomes "#.##0,00".
    for (char& c : text) {
        if (kind == 'N' && c == ',') {
            c = ZcIntl::ThousandSep;
        } else if (kind == 'N' && c == '.') {
            c = ZcIntl::DecimalSep;
        } else if (kind == 'D' && c == '/') {
            c = ZcIntl::DateSep;
        } else if ((kind == 'D' || kind == 'T') && c == ':') {
            c = ZcIntl::TimeSep;
        }
    }
    ZcWaive(code.Assign(text.data(), static_cast<int32_t>(text.size())),
            "a text short of memory stays empty");
}

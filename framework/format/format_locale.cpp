/*
 * Hands regional texts and string resources to the format code as standard strings: the ZcIntl
 * texts as views that borrow their characters, a loaded resource as an owned copy.
 */
#include "framework/app/intl.h"
#include "framework/format/format_locale_p.h"
#include "framework/objects/string.h"

std::string_view ZcFormatView(const ZcString& text) {
    return std::string_view(text.CStr(), static_cast<std::size_t>(text.GetLength()));
}

std::string_view ZcFormatCurrencyText() {
    return ZcFormatView(ZcIntl::CurrencyText());
}

ZcFormatCurrencyParts ZcFormatCurrencyPieces() {
    return {ZcFormatView(ZcIntl::CurrencyPrefix()),       ZcFormatView(ZcIntl::CurrencySuffix()),
            ZcFormatView(ZcIntl::NegativeLead()),         ZcFormatView(ZcIntl::NegativeAfterPrefix()),
            ZcFormatView(ZcIntl::NegativeBeforeSuffix()), ZcFormatView(ZcIntl::NegativeTrail())};
}

std::string ZcFormatLoadString(int32_t id, int32_t maxLength) {
    ZcString text;
    ZcWaive(text.LoadString(id, maxLength), "a text missing from the resources stays empty");
    // A copy, because a view would point into the local text, which is gone after the return.
    return std::string(ZcFormatView(text));
}

// TEMPORARY until the regional text settings and string loading link.
#include "framework/format_locale.h"

#include <vector>

#include "framework/string.h"
#include "platform/kernel/resources.h"

// The view borrows the string's buffer, so it must not be used after the text changes or is
// destroyed.
std::string_view ZcFormatView(const ZcString& text) {
    return std::string_view(text.CStr(), static_cast<std::size_t>(text.GetLength()));
}

std::string_view ZcFormatCurrencyText() { return "$"; }

ZcFormatCurrencyParts ZcFormatCurrencyPieces() { return {"$", "", "(", "", "", ")"}; }

std::string ZcFormatLoadString(int32_t id, int32_t maxLength) {
    // The buffer starts zeroed, so a missing string gives an empty result. LoadStringA cuts longer
    // texts to maxLength - 1 characters plus the terminator, so maxLength must be at least 1.
    std::vector<char> buffer(static_cast<std::size_t>(maxLength));
    LoadStringA(pl::EngineModule(), static_cast<UINT>(id), buffer.data(), maxLength);
    return buffer.data();
}

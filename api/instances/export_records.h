// Text and backdrop record helpers the export families share.
#pragma once

#include <cstdint>
#include <new>

#include "framework/objects/string.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/text/text_block.h"
#include "support/error.h"

namespace zc::api {

inline constexpr float kTwipsPerPoint = 20.0f;

// A text into the caller's buffer; none gives an empty text.
[[nodiscard]] inline int32_t CopyText(const ZcValue* held, char* text, int32_t size) {
    if (!text || size < 1) return ZcError(ZC_E_RANGE);
    if (!held) {
        text[0] = '\0';
        return ZC_OK;
    }
    int32_t n = size;
    return held->GetText(text, n);
}

// A new string with the text (null gives ""), handed to set, which shares it.
template <class Set>
[[nodiscard]] int32_t WithNewString(const char* text, Set set) {
    auto* held = new (std::nothrow) ZcString;
    if (!held) return ZcError(ZC_E_NOMEMORY);
    int32_t status = held->Assign(text ? text : "");
    if (status == ZC_OK) status = set(held);
    held->Release();
    return status;
}

// A backdrop as a record, a default backdrop's for none.
inline void BackdropRecord(ZcBackdrop* held, ZcChBackdrop* out) {
    if (!out) return;
    if (held) {
        held->GetExported(out);
        return;
    }
    ZcBackdrop fresh;
    fresh.GetExported(out);
}

// A block's backdrop as a record, a default backdrop's when it has none.
inline void GetBlockBackdrop(const ZcTextBlock& block, ZcChBackdrop* out) {
    BackdropRecord(block.GetBackdrop(), out);
}

// Fills the block's own backdrop from the record, giving it a default one first when it has none (1100).
[[nodiscard]] inline int32_t SetBlockBackdrop(ZcTextBlock& block, ZcChBackdrop& in) {
    ZcBackdrop* held = block.GetBackdrop();
    if (!held) {
        held = new (std::nothrow) ZcBackdrop;
        if (!held) return ZcError(ZC_E_NOMEMORY);
        block.SetBackdrop(held);
        held->Release();
    }
    held->SetExported(in);
    return ZC_OK;
}

}  // namespace zc::api

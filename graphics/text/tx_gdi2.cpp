/*
 * Measures text and fetches glyph outlines through GDI for a font realised at one large size, then
 * scales the results to the size asked for. A context is bound first with SetDc or SetHDC; SetFont
 * then creates the GDI font, loads its metrics and kerning pairs and works out the scale.
 * MeasureText adds up widths and kerning in the realised font's units, filling caches as it goes.
 * A change of size alone reuses the font and the caches, and both outlive the context, so a later
 * one gets the same font selected again.
 */
#include "graphics/text/tx_gdi2.h"

#include <algorithm>
#include <cstring>

#include "framework/objects/new_guarded.h"
#include "framework/objects/number_scan.h"
#include "framework/objects/string.h"
#include "graphics/drivers/gdi_resources.h"
#include "zcchart/zc_status.h"
#include "zcwin/font.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace {

// Each FIXED is fraction first, then whole part, so {0, 1} is 1.0.
constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
constexpr uint32_t kSpace = 32;
// The code points below this whose pairs the driver remembers as kerning in no face.
constexpr int32_t kUnkernedChars = 256;

int32_t Truncate(float v) {
    return ZcTruncToInt32(v);
}

}  // namespace

ZcTxGdi2::ZcTxGdi2() {
    // With no face, the first SetFont that names one finds a difference and realises it.
    current_.ReleaseFace();
}

ZcTxGdi2::~ZcTxGdi2() {
    // The context goes first: restoring it takes the font out, and GDI does not delete a font
    // still selected.
    if (bound_) ReleaseDc();
    ReleaseResources();
}

int32_t ZcTxGdi2::SetDc(ZcDC* dc) {
    if (bound_) {
        ZcShowDriverError("ZcTxGdi2::SetDc called with non-null cdc");
        ReleaseDc();
    }
    // Every bind saves the context's state once, and ReleaseDc undoes that with one RestoreDC. The
    // two must stay paired.
    if (!dc || SaveDC(dc->GetSafeHdc()) == 0) {
        SetError(ZC_E_DEVICE);
        return ZC_E_DEVICE;
    }
    bound_ = dc;
    // The previous font is not remembered: ReleaseDc restores the saved state.
    if (realised_) SelectObject(bound_->GetSafeHdc(), realised_);
    return ZC_OK;
}

ZcDC* ZcTxGdi2::ReleaseDc() {
    if (!bound_) {
        ZcShowDriverError("ZcTxGdi2::ReleaseDc called with null cdc");
        return nullptr;
    }
    ZcDC* dc = bound_;
    RestoreDC(dc->GetSafeHdc(), -1);
    bound_ = nullptr;
    return dc;
}

int32_t ZcTxGdi2::SetHDC(HDC dc) {
    if (hdc_) {
        OutputDebugStringA("ZcTxGdi2::SetHDC called when hdc != NULL");
        return ZC_E_FACILITY;
    }
    own_.Attach(dc);
    const int32_t status = SetDc(&own_);
    if (status != ZC_OK) {
        // On failure the wrapper lets go of the handle, which still belongs to the caller; hdc_ is
        // set only once binding has worked.
        own_.Detach();
        return status;
    }
    hdc_ = dc;
    return ZC_OK;
}

HDC ZcTxGdi2::ReleaseHDC() {
    if (!hdc_) {
        OutputDebugStringA("ZcTxGdi2::ReleaseHDC called when hdc == NULL");
        return nullptr;
    }
    HDC dc = hdc_;
    // Must come before Detach, because it restores the state through the handle that own_ still
    // holds.
    ReleaseDc();
    own_.Detach();
    hdc_ = nullptr;
    return dc;
}

void ZcTxGdi2::ReleaseResources() {
    DropFontData();
    if (realised_) DeleteObject(realised_);
    realised_ = nullptr;
}

// Clearing the face as well makes the next SetFont realise again, even for the same font. Until
// then the empty width table makes MeasureText return 0.
void ZcTxGdi2::DropFontData() {
    current_.ReleaseFace();
    metrics_ = {};
    averageWidth_ = 0;
    firstChar_ = 0;
    lastChar_ = 0;
    widths_.clear();
    widths_.shrink_to_fit();
    kerning_.clear();
    kerning_.shrink_to_fit();
    unkerned_.clear();
    unkerned_.shrink_to_fit();
}

// Realises only when face or style changed. If that fails, it tries once more with the default
// face and returns ZC_E_FONT even when this works, so the caller learns that another face is in
// use. With no context bound it does nothing and reports success.
int32_t ZcTxGdi2::SetFont(const ZcFont& font) {
    if (!bound_) return ZC_OK;
    const ZcString* face = font.GetFaceName();
    if (!face || face->IsEmpty()) {
        DropFontData();
        return ZC_OK;
    }
    bool ok = true;
    if (font.CompareFace(current_) != 0 || font.CompareStyle(current_) != 0) {
        ok = Realise(font) == ZC_OK;
        // Forces the metrics to be scaled below.
        current_.SetSize(font.GetSize() + 1.0f);
    }
    if (ok) {
        if (font.CompareSize(current_) != 0) Rescale(font.GetSize());
        current_ = font;
        return ZC_OK;
    }
    // The error set below is what ends the recursion: the inner call sees it and returns instead
    // of trying a further fallback. It must be set before that call.
    if (GetError() == ZC_E_FONT) return ZC_E_FONT;  // the retry below failing
    SetError(ZC_E_FONT);
    ZcFont fallback;
    fallback.AssignWithDefaultFace(font);
    if (SetFont(fallback) != ZC_OK) {
        SetError(ZC_E_DEFAULTFONT);
        return ZC_E_DEFAULTFONT;
    }
    return ZC_E_FONT;
}

int32_t ZcTxGdi2::Realise(const ZcFont& font) {
    DropFontData();
    LOGFONTA lf{};
    ZcMakeLogFont(bound_->GetSafeHdc(), font, &lf, {0, 0});
    // A negative lfHeight asks GDI for an em height, not a cell height, so its opposite is the em
    // size that Rescale divides by.
    emHeight_ = -lf.lfHeight;
    HFONT made = ZcCreateFontFromLogFont(lf);
    if (!made || !SelectObject(bound_->GetSafeHdc(), made)) {
        if (made) DeleteObject(made);
        return ZC_E_FONT;
    }
    // The old font is deleted only after the new one has taken its place in the context.
    if (realised_) DeleteObject(realised_);
    realised_ = made;
    return LoadFontData() ? ZC_OK : ZC_E_FONT;
}

bool ZcTxGdi2::LoadFontData() {
    HDC dc = bound_->GetSafeHdc();
    // The first call only asks for the size, which is 0 for a font that has no outlines. The
    // structure is followed by name strings, so its size varies.
    const UINT size = GetOutlineTextMetricsA(dc, 0, nullptr);
    if (size < sizeof(OUTLINETEXTMETRICA)) return false;
    auto* otm = static_cast<OUTLINETEXTMETRICA*>(ZcNewGuarded(size));
    if (!otm) return false;
    if (GetOutlineTextMetricsA(dc, size, otm) == 0) {
        ZcFreeGuarded(otm);
        return false;
    }
    const TEXTMETRICA& tm = otm->otmTextMetrics;
    averageWidth_ = tm.tmAveCharWidth;
    firstChar_ = tm.tmFirstChar;
    // Keeps the range at one character or more, so the count below cannot drop to 0 or less. A
    // font covering 32 to 255 gets 224 entries.
    lastChar_ = std::max<int32_t>(tm.tmFirstChar, tm.tmLastChar);
    widths_.assign(static_cast<size_t>(lastChar_ - firstChar_ + 1), 0);

    // Read once per realised font; sorted for the lookup of every measured character.
    if (const DWORD pairs = GetKerningPairsA(dc, 0, nullptr)) {
        std::vector<KERNINGPAIR> table(pairs);
        // Cut to the number of pairs the second call really delivered.
        table.resize(GetKerningPairsA(dc, pairs, table.data()));
        kerning_.reserve(table.size());
        for (const KERNINGPAIR& k : table) kerning_.push_back({k.wFirst, k.wSecond, k.iKernAmount});
        std::stable_sort(kerning_.begin(), kerning_.end(), [](const KernPair& a, const KernPair& b) {
            return a.first != b.first ? a.first < b.first : a.second < b.second;
        });
    }

    const int32_t typo = otm->otmAscent != 0 ? otm->otmAscent : otm->otmMacAscent;
    // Descents are negative below the baseline, so the sign is turned here: 900 and -200 give a
    // descent of 200 and a height of 1100.
    outlineMetrics_ = {otm->otmMacAscent, typo, -otm->otmMacDescent, otm->otmMacAscent - otm->otmMacDescent,
                       static_cast<int32_t>(otm->otmMacLineGap)};
    // The second value is half the line's thickness.
    strikeout_ = ZcPoint(ZcPointF(static_cast<float>(otm->otmsStrikeoutPosition),
                                  static_cast<float>(otm->otmsStrikeoutSize) * 0.5f));
    underline_ = ZcPoint(ZcPointF(static_cast<float>(otm->otmsUnderscorePosition),
                                  static_cast<float>(otm->otmsUnderscoreSize) * 0.5f));
    ZcFreeGuarded(otm);
    return true;
}

// Sizes are in points and results in twips, 20 to a point. Size 10 at an em of 1000 gives a scale
// of 0.2, and an ascent of 903 becomes 180. It starts from the unscaled metrics each time, so
// repeated size changes add up no rounding.
void ZcTxGdi2::Rescale(float size) {
    // An em height of 0 would scale to infinity; such a face measures nothing.
    scale_ = emHeight_ > 0 ? size * 20.0f / static_cast<float>(emHeight_) : 0.0f;
    metrics_ = {Truncate(outlineMetrics_.ascent * scale_), Truncate(outlineMetrics_.typoAscent * scale_),
                Truncate(outlineMetrics_.descent * scale_), Truncate(outlineMetrics_.height * scale_),
                Truncate(outlineMetrics_.lineGap * scale_)};
}

int32_t ZcTxGdi2::MeasureCharWidth(uint32_t ch) {
    ABC abc;
    if (bound_ && GetCharABCWidthsA(bound_->GetSafeHdc(), ch, ch, &abc))
        return abc.abcA + static_cast<int32_t>(abc.abcB) + abc.abcC;
    return averageWidth_;
}

int32_t ZcTxGdi2::CharWidth(uint32_t ch) {
    if (ch < static_cast<uint32_t>(firstChar_) || ch > static_cast<uint32_t>(lastChar_) || widths_.empty())
        return MeasureCharWidth(ch);
    // 0 marks a width not yet measured. A character whose width really is 0 is therefore asked for
    // on each call.
    int32_t& entry = widths_[ch - firstChar_];
    // Without a context GDI was not asked: the average answers now and the character is measured later.
    if (entry == 0) {
        if (!bound_) return averageWidth_;
        entry = MeasureCharWidth(ch);
    }
    return entry;
}

int32_t ZcTxGdi2::GetKerning(int32_t first, int32_t second) {
    // A second character of 0 is the end of the text, so the last character has no pair.
    if (second == 0 || !realised_ || first < 0 || second < 0) return 0;
    // Pairs of the first code points that no face kerns are remembered: most pairs of a text are such.
    const bool remembered = first < kUnkernedChars && second < kUnkernedChars;
    // One bit per pair: 65 followed by 86 is bit 65 x 256 + 86 = 16726.
    const auto bit = static_cast<size_t>(first * kUnkernedChars + second);
    if (remembered && !unkerned_.empty() && unkerned_[bit]) return 0;
    if (!kerning_.empty() && first <= 0xFFFF && second <= 0xFFFF) {
        const KernPair key{static_cast<uint16_t>(first), static_cast<uint16_t>(second), 0};
        // The search must order pairs just as the sort in LoadFontData does, first character and
        // then second.
        const auto it =
            std::lower_bound(kerning_.begin(), kerning_.end(), key, [](const KernPair& a, const KernPair& b) {
                return a.first != b.first ? a.first < b.first : a.second < b.second;
            });
        if (it != kerning_.end() && it->first == key.first && it->second == key.second) return it->amount;
    }
    // Not a pair of the font's own face: it may be one of the face that draws characters the font lacks,
    // which GDI knows.
    if (!bound_) return 0;
    const int32_t amount =
        ZcWinGetCharKerning(bound_->GetSafeHdc(), static_cast<UINT>(first), static_cast<UINT>(second));
    if (amount == 0 && remembered) {
        if (unkerned_.empty()) unkerned_.assign(static_cast<size_t>(kUnkernedChars * kUnkernedChars), false);
        unkerned_[bit] = true;
    }
    return amount;
}

int32_t ZcTxGdi2::MeasureText(const char* text, int32_t length) {
    if (!text || !*text || widths_.empty() || !realised_) return 0;
    ZcCharScanner scan(text);
    int64_t units = 0;
    for (int32_t ch = scan.GetChar(); ch != 0;) {
        scan.Next();
        const int32_t next = scan.GetChar();
        // Units are added up whole and scaled once at the end. Three characters of 7 units at 0.2
        // give 4.2 and so 4; cutting each one down first would give 3.
        units += CharWidth(static_cast<uint32_t>(ch)) + GetKerning(ch, next);
        ch = next;
    }
    return Truncate(static_cast<float>(units) * scale_);
}

// The result is a member that each call clears and refills, so a caller must finish with one
// outline before asking for the next. Null means no context, no font, a negative character or a
// GDI or memory failure.
ZcGlyphOutline* ZcTxGdi2::GetGlyphOutline(int32_t ch) {
    outline_.Clear();
    if (!bound_ || !realised_ || ch < 0) return nullptr;
    if (static_cast<uint32_t>(ch) == kSpace) {
        // A space advances by its width alone, whatever came before it.
        outline_.contourCount = 0;
        outline_.blackBoxWidth = CharWidth(kSpace);
        return &outline_;
    }
    HDC dc = bound_->GetSafeHdc();
    GLYPHMETRICS gm{};
    const DWORD size = GetGlyphOutlineA(dc, static_cast<UINT>(ch), GGO_NATIVE, &gm, 0, nullptr, &kIdentity);
    if (size == GDI_ERROR) return nullptr;
    uint8_t* buffer = nullptr;
    // A size of 0 is a valid glyph with nothing to draw: there is no buffer, but its metrics still
    // count.
    if (size > 0) {
        buffer = static_cast<uint8_t*>(ZcNewGuarded(size));
        if (!buffer) return nullptr;
        if (GetGlyphOutlineA(dc, static_cast<UINT>(ch), GGO_NATIVE, &gm, size, buffer, &kIdentity) != size) {
            ZcFreeGuarded(buffer);
            return nullptr;
        }
    }
    // outline_ takes over the buffer, which is why it is not freed here as it is on the failing
    // path.
    outline_.Adopt(buffer, size);
    outline_.leftBearing = gm.gmptGlyphOrigin.x;
    outline_.blackBoxWidth = static_cast<int32_t>(gm.gmBlackBoxX);
    // What is left of the advance: a cell of 13 with origin 2 and box 10 leaves 1. It is negative
    // when the glyph reaches past its cell.
    outline_.rightBearing = gm.gmCellIncX - gm.gmptGlyphOrigin.x - outline_.blackBoxWidth;
    return &outline_;
}

// The public font calls: font objects, enumeration, metrics, widths, kerning, outlines and text output,
// each on the font selected into a DC.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "platform/fonts/font_data.h"
#include "platform/fonts/font_match_p.h"
#include "platform/fonts/font_metrics.h"
#include "platform/fonts/glyph_outline.h"
#include "platform/fonts/spaced_text.h"
#include "platform/fonts/text_out_p.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/recording.h"
#include "support/boundary.h"
#include "support/constants.h"
#include "support/sat_math.h"
#include "support/utf8.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"

// Callers may pass and copy these records by byte count, so their layout must not drift. LOGFONTA
// is five 4-byte LONGs, eight single bytes and a 32-byte name: 20 + 8 + 32 = 60. ENUMLOGFONTA adds
// a full name of 64 and a style of 32 bytes: 156.
static_assert(sizeof(LOGFONTA) == 60);
static_assert(sizeof(ENUMLOGFONTA) == 156);
static_assert(sizeof(TEXTMETRICA) == 56);
static_assert(sizeof(NEWTEXTMETRICA) == 72);
static_assert(sizeof(PANOSE) == 10);
// The size field takes 4 bytes, the text metrics 56, the filler 1 and PANOSE 10, which makes 71;
// alignment moves the next field to 72.
static_assert(offsetof(OUTLINETEXTMETRICA, otmfsSelection) == 72);
static_assert(offsetof(OUTLINETEXTMETRICA, otmpFamilyName) == 200);
// The four name pointers from offset 200 take 8 bytes each: 200 + 32 = 232.
static_assert(sizeof(OUTLINETEXTMETRICA) == 232);
static_assert(sizeof(ABC) == 12);
static_assert(sizeof(KERNINGPAIR) == 8);
static_assert(sizeof(GLYPHMETRICS) == 20);
static_assert(sizeof(FIXED) == 4 && sizeof(MAT2) == 16 && sizeof(POINTFX) == 8);
static_assert(sizeof(TTPOLYGONHEADER) == 16 && sizeof(TTPOLYCURVE) == 12);

namespace {

using pl::FontData;
namespace gdi = pl::gdi;
namespace fonts = pl::fonts;

// The font selected into a DC (the stock fonts answer the default face); null for a bad DC.
FontData* SelectedFont(HDC handle, gdi::Dc** dc_out = nullptr) {
    // The pointer is borrowed from the font object or from the stock font, so callers use it
    // within the call and do not keep it. dc_out is set before a font is looked for, so a non-null
    // result means it was filled, and callers need to test only the font.
    gdi::Dc* dc = gdi::GetDc(handle);
    if (!dc) return nullptr;
    if (dc_out) *dc_out = dc;
    if (gdi::GdiObject* o = gdi::GetObject(dc->state.font, gdi::ObjectKind::Font); o && o->font)
        return o->font.get();
    return fonts::StockFont().get();
}

int ReadFontObject(const gdi::GdiObject& object, int size, void* out) {
    // A null out asks for the size, 60. Otherwise as much of the record is copied as the caller
    // has room for, and the number of bytes copied is returned.
    const FontData* font = object.font ? object.font.get() : fonts::StockFont().get();
    if (!font) return 0;
    if (!out) return static_cast<int>(sizeof(LOGFONTA));
    if (size <= 0) return 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), sizeof(LOGFONTA));
    std::memcpy(out, &font->logfont, n);
    return static_cast<int>(n);
}

// GetObjectA answers font objects through the font area.
[[maybe_unused]] const bool kReaderRegistered = (gdi::SetFontObjectReader(&ReadFontObject), true);

// Device pixels per logical unit of the DC along x and y (signed).
void DeviceScale(const gdi::Dc& dc, double& sx, double& sy) {
    // ToDevice gives whole pixels, so a long span keeps the fraction: at 1.5 pixels per unit it
    // measures 15000 / 10000, where a single unit could only give a whole number. Subtracting the
    // mapped origin removes the offset, and an axis that runs the other way gives a negative
    // scale.
    constexpr int32_t kSpan = 10000;
    const POINT o = gdi::ToDevice(dc, 0, 0), px = gdi::ToDevice(dc, kSpan, 0),
                py = gdi::ToDevice(dc, 0, kSpan);
    sx = static_cast<double>(px.x - o.x) / kSpan;
    sy = static_cast<double>(py.y - o.y) / kSpan;
}

// Makes a null text or a count of zero or less an empty run, so that later code needs no sign
// test.
std::size_t TextBytes(LPCSTR text, int count) {
    return text && count > 0 ? static_cast<std::size_t>(count) : 0;
}

}  // namespace

extern "C" {

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* logfont) {
    return ZcGuard<HFONT>(nullptr, [&]() -> HFONT {
        if (!logfont) return nullptr;
        // The object shares ownership of the realised font and is itself handed to the object
        // table, which the returned handle refers to.
        std::shared_ptr<FontData> font = fonts::Realise(*logfont);
        if (!font) return nullptr;
        auto object = std::make_unique<gdi::GdiObject>(gdi::ObjectKind::Font);
        object->font = std::move(font);
        return static_cast<HFONT>(gdi::AddObject(std::move(object)));
    });
}

int WINAPI EnumFontFamiliesA(HDC dc, LPCSTR family, FONTENUMPROCA proc, LPARAM data) {
    return ZcGuard<int>(0, [&]() -> int {
        if (!gdi::GetDc(dc) || !proc) return 0;
        // Returned as it is when nothing is reported, for instance for an unknown family.
        // Otherwise the result is the callback's last answer, and 0 from it ends the enumeration.
        int answer = 1;
        auto report = [&](const fonts::FaceMember& m) {
            // Non-scalable members are reported as raster fonts with text metrics only.
            std::shared_ptr<fonts::Face> face = m.scalable ? fonts::Face::Get(m.file, m.index) : nullptr;
            // Zeroed for each member, so fields the raster branch leaves alone read as 0. A
            // scalable member whose face cannot be had takes that branch too.
            ENUMLOGFONTA elf{};
            NEWTEXTMETRICA ntm{};
            if (face) {
                fonts::FillEnumRecords(*face, m.family, elf, ntm);
            } else {
                // Copies at most LF_FACESIZE - 1 bytes; the last byte of the zeroed record remains
                // as the terminator.
                std::strncpy(elf.elfLogFont.lfFaceName, m.family.c_str(), LF_FACESIZE - 1);
                elf.elfLogFont.lfWeight = m.weight;
                elf.elfLogFont.lfItalic = m.italic ? 1 : 0;
                ntm.tmWeight = m.weight;
                ntm.tmItalic = m.italic ? 1 : 0;
            }
            const DWORD type = face ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
            // The callback takes TEXTMETRICA, whose fields NEWTEXTMETRICA begins with; a callback
            // may cast back for the rest when the type is TRUETYPE_FONTTYPE.
            answer = proc(&elf.elfLogFont, reinterpret_cast<const TEXTMETRICA*>(&ntm), type, data);
            return answer != 0;
        };
        if (family) {
            const std::string& resolved = fonts::ResolveFamily(family);
            if (resolved.empty()) return answer;
            for (const fonts::FaceMember& m : fonts::FamilyMembers(resolved))
                if (!report(m)) break;
            return answer;
        }
        // One member of each family: its regular one where it has one.
        for (const std::string& name : fonts::ScalableFamilies()) {
            // A family without members is skipped and does not end the loop.
            const std::vector<fonts::FaceMember>& members = fonts::FamilyMembers(name);
            if (!members.empty() && !report(members.front())) break;
        }
        return answer;
    });
}

int WINAPI GetTextFaceA(HDC dc, int count, LPSTR face) {
    return ZcGuard<int>(0, [&]() -> int {
        FontData* font = SelectedFont(dc);
        if (!font) return 0;
        const std::string& family = font->face->Family();
        // The size asked for includes the terminator, while the count returned after a copy does
        // not: "Arial" gives 6 here and 5 below.
        if (!face) return static_cast<int>(family.size()) + 1;
        if (count <= 0) return 0;
        // The limit is count - 1 because the terminator needs a byte: with count 4, "Arial"
        // becomes "Ari" and 3 is returned. Going through the UTF-8 prefix avoids cutting a
        // character in two.
        const std::size_t n = ZcUtf8Prefix(family.data(), family.size(), static_cast<std::size_t>(count) - 1);
        std::memcpy(face, family.data(), n);
        face[n] = '\0';
        return static_cast<int>(n);
    });
}

BOOL WINAPI GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        gdi::Dc* d = nullptr;
        FontData* font = SelectedFont(dc, &d);
        if (!font || !metrics) return FALSE;
        fonts::FillTextMetrics(*font, d->dpi_x, d->dpi_y, *metrics);
        return TRUE;
    });
}

UINT WINAPI GetOutlineTextMetricsA(HDC dc, UINT bytes, LPOUTLINETEXTMETRICA metrics) {
    return ZcGuard<UINT>(0, [&]() -> UINT {
        gdi::Dc* d = nullptr;
        FontData* font = SelectedFont(dc, &d);
        if (!font) return 0;
        // Unlike in GetTextMetricsA, a null metrics is not refused here but passed on with bytes,
        // since callers ask for the needed size that way.
        return fonts::FillOutlineTextMetrics(*font, d->dpi_x, d->dpi_y, bytes, metrics);
    });
}

BOOL WINAPI GetCharABCWidthsA(HDC dc, UINT first, UINT last, LPABC widths) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        FontData* font = SelectedFont(dc);
        if (!font || !widths || last < first) return FALSE;
        // widths must have room for last - first + 1 entries. The end is tested after the body,
        // because with last at the highest UINT a condition of c <= last would hold for ever.
        for (UINT c = first;; ++c) {
            widths[c - first] = fonts::CharABC(*font, c);
            if (c == last) break;
        }
        return TRUE;
    });
}

DWORD WINAPI GetKerningPairsA(HDC dc, DWORD count, LPKERNINGPAIR pairs) {
    return ZcGuard<DWORD>(0, [&]() -> DWORD {
        FontData* font = SelectedFont(dc);
        if (!font) return 0;
        // Count and pairs go on unchecked, so the rules for a null array are those of
        // CopyKerningPairs.
        return fonts::CopyKerningPairs(*font, count, pairs);
    });
}

INT WINAPI ZcWinGetCharKerning(HDC dc, UINT first, UINT second) {
    return ZcGuard<INT>(0, [&]() -> INT {
        FontData* font = SelectedFont(dc);
        // A bad DC also answers 0, which a caller cannot tell from a pair without kerning.
        return font ? fonts::CharPairKerning(*font, first, second) : 0;
    });
}

DWORD WINAPI GetGlyphOutlineA(HDC dc, UINT ch, UINT format, LPGLYPHMETRICS metrics, DWORD bytes,
                              LPVOID buffer, const MAT2* matrix) {
    return ZcGuard<DWORD>(GDI_ERROR, [&]() -> DWORD {
        FontData* font = SelectedFont(dc);
        // Failure is GDI_ERROR and not 0, since 0 is a possible outline size. A null buffer is let
        // through: callers first ask for the size that way.
        if (!font || !metrics || !matrix) return GDI_ERROR;
        return fonts::GlyphOutline(*font, ch, format, *metrics, bytes, buffer, *matrix);
    });
}

BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, LPSIZE size) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        FontData* font = SelectedFont(dc);
        // A null text is accepted only with count 0. The count is in bytes of UTF-8, not in
        // characters.
        if (!font || !size || count < 0 || (count > 0 && !text)) return FALSE;
        const int64_t advance = fonts::TextAdvance(*font, text, TextBytes(text, count));
        // The advance is summed in 64 bits and capped here, so a very long text gives the largest
        // LONG and does not wrap to a negative width.
        size->cx = static_cast<LONG>(std::min<int64_t>(advance, std::numeric_limits<LONG>::max()));
        size->cy = fonts::CellHeight(*font);
        return TRUE;
    });
}

BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
    return fonts::SpacedTextOut(dc, x, y, text, count, nullptr);
}

}  // extern "C"

// Draws or records one run of text and then moves the current position if the DC asks for it.
// spacing is null or holds one advance for each byte of text, not for each character, as both the
// recording and the sum below read that many entries.
BOOL pl::fonts::SpacedTextOut(HDC dc, int x, int y, const char* text, int count, const int32_t* spacing) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        gdi::Dc* d = nullptr;
        FontData* font = SelectedFont(dc, &d);
        if (!font || count < 0 || (count > 0 && !text)) return FALSE;
        const std::size_t bytes = TextBytes(text, count);
        // A recording DC only stores the call, with the coordinates as given. It returns before
        // the alignment is looked at, so the current position is not moved here.
        if (d->recorder) {
            const int32_t args[] = {x, y};
            gdi::RecordedCall call{spacing ? gdi::Op::ExtTextOut : gdi::Op::TextOut, args};
            // The text may be null when there are no bytes, so the view is then made from an empty
            // literal.
            call.bytes = std::string_view(bytes ? text : "", bytes);
            if (spacing) call.spacing = std::span<const int32_t>(spacing, bytes);
            return gdi::RecordCall(*d, call) != 0;
        }
        const UINT align = d->state.text_align;
        const bool update_cp = (align & TA_UPDATECP) != 0;
        // With TA_UPDATECP the run starts at the current position, and x and y are ignored.
        const POINT ref = update_cp ? d->state.position : POINT{x, y};
        double sx = 1, sy = 1;
        DeviceScale(*d, sx, sy);
        int64_t advance = 0;
        // Without a cairo context nothing is drawn, but the advance is still worked out below, so
        // that the current position moves and the call succeeds.
        if (cairo_t* cr = gdi::PrepareCairo(*d)) {
            const POINT at = gdi::ToDevice(*d, ref.x, ref.y);
            fonts::TextPlacement place;
            place.x = at.x;
            place.y = at.y;
            // The placement gets sizes only. The signs from DeviceScale are used further down,
            // when the current position moves.
            place.scale_x = std::fabs(sx);
            place.scale_y = std::fabs(sy);
            place.align = align;
            place.text_pixel = gdi::PixelOf(*d, d->state.text_color);
            place.opaque = d->state.bk_mode == OPAQUE;
            place.back_pixel = gdi::PixelOf(*d, d->state.bk_color);
            place.spacing = spacing;
            advance = fonts::DrawTextRun(cr, *font, text, bytes, place);
            // Cairo may hold drawing back; flushing brings it into the surface before anything
            // reads the pixels directly.
            cairo_surface_flush(d->surface);
        } else if (spacing) {
            for (std::size_t i = 0; i < bytes; ++i) advance += spacing[i];
        } else {
            advance = fonts::TextAdvance(*font, text, bytes);
        }
        // TA_CENTER is 6 and contains the bit of TA_RIGHT, 2, so all its bits are compared; a test
        // for non-zero would take right-aligned text for centred. Centred text leaves the position
        // alone.
        if (update_cp && (align & TA_CENTER) != TA_CENTER) {
            // The current position moves along the run by its advance (back for right-aligned text).
            const double dir = (align & TA_RIGHT) ? -1.0 : 1.0;
            // lfEscapement is in tenths of a degree, counter-clockwise: 900 is 90 degrees, a run
            // going straight up.
            const double angle = font->logfont.lfEscapement / 10.0 * kZcRadiansPerDegree;
            // dy is negated because y grows downwards while the angle turns upwards. With an
            // advance of 50 at 900, dx is 0 and dy is -50.
            const double dx = dir * advance * std::cos(angle), dy = -dir * advance * std::sin(angle);
            // The position is in logical units, so an axis that runs the other way flips its step.
            // In the example, a start at y = 100 ends at 50 where y grows downwards and at 150
            // where it grows upwards.
            d->state.position.x = ZcRoundToInt32(ref.x + dx * (sx < 0 ? -1 : 1));
            d->state.position.y = ZcRoundToInt32(ref.y + dy * (sy < 0 ? -1 : 1));
        }
        return TRUE;
    });
}

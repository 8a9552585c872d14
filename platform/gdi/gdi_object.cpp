// The drawing-object table, stock objects, creation, GetObjectA and DeleteObject.
#include "platform/gdi/gdi_object.h"

#include <algorithm>
#include <cstring>

#include "platform/core/handle_table.h"
#include "platform/gdi/dc.h"
#include "support/boundary.h"

namespace pl::gdi {
namespace {

// Keeps the drawing objects in one handle table and implements the calls that create, describe and
// delete them. A creation call checks its arguments, fills a heap-allocated GdiObject and passes
// it to AddObject, which gives the table ownership and answers the handle; later calls turn that
// handle back into a pointer with GetObject. Two fields of each object decide whether DeleteObject
// may remove it: the stock flag, set by MakeStock, and the selection count, moved by HoldObject
// and DropObject. The shared state sits in function-local statics, built on first use, so start-up
// code in other files can reach it in whatever order it runs.
HandleTable<GdiObject>& Objects() {
    static HandleTable<GdiObject> table(HandleKind::GdiObject);
    return table;
}

// MakeStock raises this count, and it never falls because DeleteObject leaves stock objects in the
// table.
std::size_t& StockCount() {
    static std::size_t count = 0;
    return count;
}

// Null until SetFontObjectReader runs; until then GetObjectA answers 0 for every font.
FontObjectReader& FontReader() {
    static FontObjectReader reader = nullptr;
    return reader;
}

// The initializer runs at start-up only to register the counter; the subtraction happens on each
// query. With 17 stock objects and two pens in the table it reports 19 - 17 = 2.
const bool registered = [] {
    RegisterLiveCounter(HandleKind::GdiObject, [] { return Objects().Live() - StockCount(); });
    return true;
}();

// Bitmaps are capped so a size from outside cannot exhaust memory; Cairo addresses at most 32767.
constexpr int32_t kMaxBitmapSide = 32767;
// The area needs its own limit: 32767 x 32767 passes the side check but is about 1.07 billion
// pixels, against 67,108,864 allowed here (256 MiB at four bytes each). 8192 x 8192 just fits.
constexpr int64_t kMaxBitmapPixels = int64_t(1) << 26;

// The flag is set before the object is moved into the table, and the count rises only if a handle
// came back, so a full table does not skew the live count.
HGDIOBJ MakeStock(std::unique_ptr<GdiObject> object) {
    object->stock = true;
    HGDIOBJ h = AddObject(std::move(object));
    if (h) ++StockCount();
    return h;
}

// Out-of-range widths are clamped, not refused: -5 becomes 0 and anything above 1048576 becomes
// 1048576. The colour keeps its low 24 bits, so a flag in the top byte is lost.
std::unique_ptr<GdiObject> NewPen(UINT style, int32_t width, COLORREF color) {
    auto o = std::make_unique<GdiObject>(ObjectKind::Pen);
    o->pen.style = style;
    o->pen.width = std::clamp(width, 0, 1 << 20);
    o->pen.color = color & 0xFFFFFF;
    return o;
}

std::unique_ptr<GdiObject> NewBrush(UINT style, COLORREF color, int32_t hatch) {
    auto o = std::make_unique<GdiObject>(ObjectKind::Brush);
    o->brush.style = style;
    o->brush.color = color & 0xFFFFFF;
    o->brush.hatch = hatch;
    return o;
}

// A bitmap with a zeroed (black) RGB24 surface; null when it cannot be made.
std::unique_ptr<GdiObject> NewBitmap(int32_t width, int32_t height, uint16_t bits_pixel) {
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        int64_t(width) * height > kMaxBitmapPixels)
        return nullptr;
    SurfacePtr s(NewImageSurface(width, height));
    // Cairo reports a failed creation through the status of the surface it returns, so this test
    // must come before the surface is used. On failure the smart pointer releases it.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    auto o = std::make_unique<GdiObject>(ObjectKind::Bitmap);
    o->bitmap.surface = std::move(s);
    o->bitmap.width = width;
    o->bitmap.height = height;
    o->bitmap.bits_pixel = bits_pixel;
    return o;
}

// One shared 1x1 monochrome bitmap, made on first use. It is the default bitmap and the answer to
// zero-sized creation requests; being stock, it survives a caller's DeleteObject.
HGDIOBJ StockMonoBitmap() {
    static HGDIOBJ bitmap = MakeStock(NewBitmap(1, 1, 1));
    return bitmap;
}

// The stride is in bytes, so the offset is added to the byte pointer before the cast to pixels.
// Code using this pointer bypasses cairo: flush the surface before reading, and mark it dirty
// after writing.
uint32_t* PixelRow(cairo_surface_t* s, int32_t y) {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                       std::ptrdiff_t(y) * cairo_image_surface_get_stride(s));
}

}  // namespace

// Each call adds another permanent object, so a caller should keep the handle instead of asking
// again for the same colour.
HGDIOBJ MakeStockBrush(COLORREF color) {
    return MakeStock(NewBrush(BS_SOLID, color, 0));
}

HGDIOBJ AddObject(std::unique_ptr<GdiObject> object) {
    return ToHandle<HGDIOBJ>(Objects().Add(std::move(object)));
}

// The pointer is only lent: the table owns the object, so do not keep it past a DeleteObject on
// the same handle.
GdiObject* GetObject(HGDIOBJ handle) {
    return Objects().Get(handle);
}

GdiObject* GetObject(HGDIOBJ handle, ObjectKind kind) {
    GdiObject* o = Objects().Get(handle);
    return o && o->kind == kind ? o : nullptr;
}

std::size_t LiveObjects(ObjectKind kind) {
    std::size_t n = 0;
    Objects().ForEach([&](uint32_t, const GdiObject& o) { n += (o.kind == kind && !o.stock) ? 1 : 0; });
    return n;
}

void SetFontObjectReader(FontObjectReader reader) {
    FontReader() = reader;
}

// Counts holders rather than setting a flag, since several DC states can hold one object. Each
// call needs one matching DropObject.
void HoldObject(HGDIOBJ handle) {
    if (GdiObject* o = GetObject(handle)) ++o->selections;
}

void DropObject(HGDIOBJ handle) {
    GdiObject* o = GetObject(handle);
    // Without the zero test an unmatched drop would wrap the unsigned count to 4294967295, and
    // DeleteObject would then refuse the object.
    if (!o || o->selections == 0) return;
    // The owner is cleared only with the last holder. A bitmap held by a current and a saved state
    // goes from 2 to 1 and keeps its owner, then from 1 to 0 and loses it.
    if (--o->selections == 0) o->bitmap.owner_dc = 0;
}

HGDIOBJ DefaultBitmap() {
    return StockMonoBitmap();
}

}  // namespace pl::gdi

using pl::gdi::GdiObject;
using pl::gdi::ObjectKind;

extern "C" {

HGDIOBJ WINAPI GetStockObject(int index) {
    return ZcGuard<HGDIOBJ>(nullptr, [&]() -> HGDIOBJ {
        using pl::gdi::MakeStock;
        using pl::gdi::NewBrush;
        using pl::gdi::NewPen;
        // Built once, on the first call, so an index gives the same handle each time. Slots that
        // are not filled below stay null.
        static const auto table = [] {
            std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> t{};
            t[WHITE_BRUSH] = MakeStock(NewBrush(BS_SOLID, 0xFFFFFF, 0));
            t[LTGRAY_BRUSH] = MakeStock(NewBrush(BS_SOLID, 0xC0C0C0, 0));
            t[GRAY_BRUSH] = MakeStock(NewBrush(BS_SOLID, 0x808080, 0));
            t[DKGRAY_BRUSH] = MakeStock(NewBrush(BS_SOLID, 0x404040, 0));
            t[BLACK_BRUSH] = MakeStock(NewBrush(BS_SOLID, 0x000000, 0));
            t[NULL_BRUSH] = MakeStock(NewBrush(BS_NULL, 0, 0));
            t[WHITE_PEN] = MakeStock(NewPen(PS_SOLID, 0, 0xFFFFFF));
            t[BLACK_PEN] = MakeStock(NewPen(PS_SOLID, 0, 0x000000));
            t[NULL_PEN] = MakeStock(NewPen(PS_NULL, 0, 0));
            for (int f : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                          SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT})
                t[f] = MakeStock(std::make_unique<GdiObject>(ObjectKind::Font));
            auto palette = std::make_unique<GdiObject>(ObjectKind::Palette);
            // The sixteen standard colours of the default palette.
            static const uint8_t kColors[16][3] = {
                {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
                {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
                {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
            for (const auto& c : kColors)
                palette->palette.entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
            t[DEFAULT_PALETTE] = MakeStock(std::move(palette));
            return t;
        }();
        if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
        return table[index];
    });
}

HPEN WINAPI CreatePen(int style, int width, COLORREF color) {
    return ZcGuard<HPEN>(nullptr, [&]() -> HPEN {
        // Bits outside the style mask are dropped silently, while a style above PS_INSIDEFRAME,
        // such as PS_USERSTYLE, is refused.
        const UINT s = static_cast<UINT>(style) & PS_STYLE_MASK;
        if (s > PS_INSIDEFRAME) return nullptr;
        return static_cast<HPEN>(pl::gdi::AddObject(pl::gdi::NewPen(s, width, color)));
    });
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* pen) {
    return ZcGuard<HPEN>(nullptr, [&]() -> HPEN {
        if (!pen) return nullptr;
        // Only the x part of the width point counts; y is ignored.
        return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
    });
}

HPEN WINAPI ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD style_count,
                         const DWORD* styles) {
    return ZcGuard<HPEN>(nullptr, [&]() -> HPEN {
        const DWORD type = style & PS_TYPE_MASK, cap = style & PS_ENDCAP_MASK, join = style & PS_JOIN_MASK;
        const DWORD known = PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK | PS_TYPE_MASK;
        // Only solid lines with a solid brush and no dash array pass. Testing for unknown bits
        // first means an unsupported flag fails the call instead of being ignored.
        if ((style & ~known) != 0 || (style & PS_STYLE_MASK) != PS_SOLID || style_count != 0 || styles ||
            !brush || brush->lbStyle != BS_SOLID || cap > PS_ENDCAP_FLAT || join > PS_JOIN_MITER)
            return nullptr;
        // A cosmetic pen must be exactly one wide. It goes through CreatePen, so the requested cap
        // and join are checked above but not stored, and the round defaults remain.
        if (type == PS_COSMETIC) return width == 1 ? CreatePen(PS_SOLID, 1, brush->lbColor) : nullptr;
        // The width is tested while still unsigned, as a huge value could turn negative in the
        // cast below. The limit equals the clamp in NewPen, so an accepted width is stored
        // unchanged.
        if (type != PS_GEOMETRIC || width > (1u << 20)) return nullptr;
        auto o = pl::gdi::NewPen(PS_SOLID, static_cast<int32_t>(width), brush->lbColor);
        o->pen.end_cap = cap;
        o->pen.join = join;
        o->pen.geometric = true;
        return static_cast<HPEN>(pl::gdi::AddObject(std::move(o)));
    });
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    return ZcGuard<HBRUSH>(nullptr, [&]() -> HBRUSH {
        return static_cast<HBRUSH>(pl::gdi::AddObject(pl::gdi::NewBrush(BS_SOLID, color, 0)));
    });
}

HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF color) {
    return ZcGuard<HBRUSH>(nullptr, [&]() -> HBRUSH {
        if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
        return static_cast<HBRUSH>(pl::gdi::AddObject(pl::gdi::NewBrush(BS_HATCHED, color, hatch)));
    });
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap) {
    return ZcGuard<HBRUSH>(nullptr, [&]() -> HBRUSH {
        GdiObject* b = pl::gdi::GetObject(bitmap, ObjectKind::Bitmap);
        if (!b) return nullptr;
        auto o = pl::gdi::NewBrush(BS_PATTERN, 0, 0);
        cairo_surface_t* src = b->bitmap.surface.get();
        // Finishes pending cairo drawing so that the direct pixel reads below see it.
        cairo_surface_flush(src);
        if (b->bitmap.bits_pixel == 1) {
            // The brush keeps its own copy of the 8x8 bits; the bitmap may be deleted afterwards.
            for (int y = 0; y < 8; ++y) {
                // The modulo repeats a bitmap smaller than 8x8: a width of 3 gives columns 0 1 2 0
                // 1 2 0 1. Of a larger one only the top left 8x8 is used.
                const uint32_t* row = pl::gdi::PixelRow(src, y % b->bitmap.height);
                uint8_t bits = 0;
                // The top byte is masked off because CreateBitmap sets it even for black. White
                // pixels at x = 0 and x = 3 give 0x80 | 0x10 = 0x90.
                for (int x = 0; x < 8; ++x)
                    if (row[x % b->bitmap.width] & 0xFFFFFF) bits |= uint8_t(0x80 >> x);
                o->brush.rows[y] = bits;
            }
        } else {
            // A colour pattern is copied at its full size, so this brush does not depend on the
            // bitmap's lifetime either.
            pl::gdi::SurfacePtr copy(
                cairo_image_surface_create(CAIRO_FORMAT_RGB24, b->bitmap.width, b->bitmap.height));
            if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
            cairo_t* cr = cairo_create(copy.get());
            cairo_set_source_surface(cr, src, 0, 0);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_destroy(cr);
            o->brush.color_pattern = std::move(copy);
        }
        return static_cast<HBRUSH>(pl::gdi::AddObject(std::move(o)));
    });
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush) {
    return ZcGuard<HBRUSH>(nullptr, [&]() -> HBRUSH {
        if (!brush) return nullptr;
        switch (brush->lbStyle) {
            case BS_SOLID:
                return CreateSolidBrush(brush->lbColor);
            case BS_NULL:
                // Hands out the shared stock brush, not a new object; deleting it succeeds and
                // changes nothing.
                return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
            case BS_HATCHED:
                return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
            case BS_PATTERN:
                // The meaning of lbHatch depends on the style: a hatch number for BS_HATCHED, a
                // bitmap handle here.
                return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
            default:
                return nullptr;
        }
    });
}

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
    return ZcGuard<HBITMAP>(nullptr, [&]() -> HBITMAP {
        // Tested before the depth, so a zero side yields the stock bitmap whatever the planes and
        // bits are.
        if (width == 0 || height == 0) return static_cast<HBITMAP>(pl::gdi::StockMonoBitmap());
        // Planes and bits count only as a product, so 4 x 8 is accepted as 32. The 64-bit product
        // cannot wrap; in 32 bits, 3 x 0xAAAAAAAB would come out as 1 and pass.
        const uint64_t depth = uint64_t(planes) * bits_per_pixel;
        if (depth != 1 && depth != 32) return nullptr;
        // Negative and oversized dimensions are refused in here, so the loops below work with
        // positive, bounded sizes.
        auto o = pl::gdi::NewBitmap(width, height, static_cast<uint16_t>(depth));
        if (!o) return nullptr;
        if (bits) {
            cairo_surface_t* s = o->bitmap.surface.get();
            const auto* in = static_cast<const uint8_t*>(bits);
            // Monochrome rows are padded to 16 bits, 32-bit rows are whole pixels (blue, green, red, unused).
            const std::size_t stride =
                depth == 1 ? std::size_t((width + 15) / 16) * 2 : std::size_t(width) * 4;
            for (int y = 0; y < height; ++y) {
                uint32_t* row = pl::gdi::PixelRow(s, y);
                // Input rows run top down. A monochrome row 17 pixels wide takes (17 + 15) / 16 =
                // 2 words, or 4 bytes, so row 3 starts at byte 12.
                const uint8_t* src = in + stride * std::size_t(y);
                for (int x = 0; x < width; ++x) {
                    // The leftmost pixel is the highest bit: x = 10 reads byte 1 with mask 0x80 >>
                    // 2 = 0x20. A set bit becomes white, a clear one black.
                    if (depth == 1)
                        row[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 0xFFFFFFFFu : 0xFF000000u;
                    else
                        row[x] = 0xFF000000u | uint32_t(src[4 * x + 2]) << 16 |
                                 uint32_t(src[4 * x + 1]) << 8 | src[4 * x];
                }
            }
            // Tells cairo that the pixels changed behind its back, so it does not go on using
            // anything it cached from the surface.
            cairo_surface_mark_dirty(s);
        }
        return static_cast<HBITMAP>(pl::gdi::AddObject(std::move(o)));
    });
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height) {
    return ZcGuard<HBITMAP>(nullptr, [&]() -> HBITMAP {
        pl::gdi::Dc* d = pl::gdi::GetDc(dc);
        // Negative sizes are refused before the zero test, so -1 x 0 answers null here, whereas
        // CreateBitmap gives the stock bitmap for it.
        if (!d || width < 0 || height < 0) return nullptr;
        if (width == 0 || height == 0) return static_cast<HBITMAP>(pl::gdi::StockMonoBitmap());
        // A memory DC makes bitmaps like the one selected into it; every other DC makes colour bitmaps.
        const uint16_t depth = (d->kind == pl::gdi::DcKind::Memory && d->monochrome) ? 1 : 32;
        // NewBitmap may answer null for an oversized request; AddObject passes that on as a null
        // handle.
        return static_cast<HBITMAP>(pl::gdi::AddObject(pl::gdi::NewBitmap(width, height, depth)));
    });
}

HPALETTE WINAPI CreatePalette(const LOGPALETTE* palette) {
    return ZcGuard<HPALETTE>(nullptr, [&]() -> HPALETTE {
        if (!palette || palette->palNumEntries == 0) return nullptr;
        auto o = std::make_unique<GdiObject>(ObjectKind::Palette);
        // Copies the entries, so the caller may free its structure afterwards. The caller must
        // really supply palNumEntries entries behind the header.
        o->palette.entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
        return static_cast<HPALETTE>(pl::gdi::AddObject(std::move(o)));
    });
}

HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom) {
    return ZcGuard<HRGN>(nullptr, [&]() -> HRGN {
        auto o = std::make_unique<GdiObject>(ObjectKind::Region);
        // Corners may come in either order: (10, 20, 0, 5) is stored as left 0, top 5, right 10,
        // bottom 20.
        o->region.rect =
            RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
        return static_cast<HRGN>(pl::gdi::AddObject(std::move(o)));
    });
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        GdiObject* o = pl::gdi::GetObject(object);
        if (!o) return FALSE;
        // Tested before the selection count, so deleting a stock object reports success even while
        // a DC holds it.
        if (o->stock) return TRUE;
        // An object that a DC (or one of its saved states) holds stays.
        if (o->selections > 0) return FALSE;
        pl::gdi::Objects().Remove(object);
        return TRUE;
    });
}

int WINAPI GetObjectA(HGDIOBJ object, int size, LPVOID out) {
    return ZcGuard<int>(0, [&]() -> int {
        const GdiObject* o = pl::gdi::GetObject(object);
        if (!o || size < 0) return 0;
        // Shared size rules: a null buffer asks for the record size, a short one gets 0 and no
        // bytes, a longer one gets just the record. For a palette's 2-byte count, size 1 answers 0
        // and size 8 answers 2.
        auto answer = [&](const void* record, int record_size) {
            if (!out) return record_size;
            if (size < record_size) return 0;
            std::memcpy(out, record, std::size_t(record_size));
            return record_size;
        };
        switch (o->kind) {
            case ObjectKind::Pen: {
                // A geometric pen is reported in this form too, so its cap and join do not show.
                LOGPEN p{o->pen.style, POINT{o->pen.width, 0}, o->pen.color};
                return answer(&p, sizeof p);
            }
            case ObjectKind::Brush: {
                // A pattern brush reports 0 as its hatch, because the brush keeps a copy of the
                // pixels and not the bitmap handle.
                LOGBRUSH b{o->brush.style, o->brush.color,
                           uintptr_t(o->brush.style == BS_HATCHED ? o->brush.hatch : 0)};
                return answer(&b, sizeof b);
            }
            case ObjectKind::Bitmap: {
                const auto& bm = o->bitmap;
                // Uses the same row padding as the input of CreateBitmap, not the stride of the
                // cairo surface.
                const LONG width_bytes = bm.bits_pixel == 1 ? (bm.width + 15) / 16 * 2 : bm.width * 4;
                BITMAP b{0, bm.width, bm.height, width_bytes, 1, bm.bits_pixel, nullptr};
                return answer(&b, sizeof b);
            }
            case ObjectKind::Palette: {
                // The answer holds the number of entries, not the entries. The cast loses nothing,
                // since CreatePalette takes its count from a 16-bit field.
                const WORD n = static_cast<WORD>(o->palette.entries.size());
                return answer(&n, sizeof n);
            }
            case ObjectKind::Font:
                // The reader gets the raw size and buffer, so it has to handle a null or short
                // buffer itself.
                return pl::gdi::FontReader() ? pl::gdi::FontReader()(*o, size, out) : 0;
            case ObjectKind::Region:
                return 0;
        }
        return 0;
    });
}

}  // extern "C"

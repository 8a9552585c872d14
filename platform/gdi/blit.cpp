// Block transfers: FillRect, PatBlt, BitBlt, and the inverted focus frame.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/recording.h"
#include "platform/gdi/shape_p.h"
#include "support/boundary.h"

namespace pl::gdi {
namespace {

// The binary operation a pattern-only ternary operation amounts to; 0 for the others.
int32_t PatternRop(DWORD rop) {
    switch (rop) {
        case PATCOPY:
            return R2_COPYPEN;
        case PATINVERT:
            return R2_XORPEN;
        case DSTINVERT:
            return R2_NOT;
        case BLACKNESS:
            return R2_BLACK;
        case WHITENESS:
            return R2_WHITE;
        default:
            return 0;
    }
}

// Fills a device rectangle with a brush through a binary operation, whatever the DC's pen and mode.
void FillDeviceRect(Dc& dc, const RECT& r, const BrushData* brush, int32_t rop) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    static const BrushData kSolidBlack{};  // operations that ignore the brush still need coverage
    Shape s;
    s.brush = brush ? brush : &kSolidBlack;
    s.rop = rop;
    s.fill.push_back({{double(r.left), double(r.top)},
                      {double(r.right), double(r.top)},
                      {double(r.right), double(r.bottom)},
                      {double(r.left), double(r.bottom)}});
    Paint(dc, s);
}

}  // namespace
}  // namespace pl::gdi

using pl::gdi::Dc;
using pl::gdi::Op;

extern "C" {

int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    return ZcGuard<int>(0, [&]() -> int {
        Dc* d = pl::gdi::GetDc(dc);
        const pl::gdi::GdiObject* b = pl::gdi::GetObject(brush, pl::gdi::ObjectKind::Brush);
        if (!d || !rect || !b) return 0;
        if (d->recorder) {
            // Recorded as the brush selected for a pattern copy, as a metafile holds it.
            HGDIOBJ old = SelectObject(dc, brush);
            const BOOL ok = PatBlt(dc, rect->left, rect->top, ZcSatAdd(rect->right, -int64_t(rect->left)),
                                   ZcSatAdd(rect->bottom, -int64_t(rect->top)), PATCOPY);
            if (old) SelectObject(dc, old);
            return ok;
        }
        if (b->brush.style == BS_NULL) return 1;
        pl::gdi::FillDeviceRect(*d, pl::gdi::DeviceRect(*d, rect->left, rect->top, rect->right, rect->bottom),
                                &b->brush, R2_COPYPEN);
        return 1;
    });
}

BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return FALSE;
        const int32_t rop2 = pl::gdi::PatternRop(rop);
        if (rop2 == 0) return FALSE;
        if (d->recorder) return static_cast<BOOL>(pl::gdi::Record(*d, Op::PatBlt, x, y, width, height, rop));
        const pl::gdi::BrushData* brush = pl::gdi::CurrentBrush(*d);
        if (!brush && (rop2 == R2_COPYPEN || rop2 == R2_XORPEN)) return TRUE;
        pl::gdi::FillDeviceRect(*d, pl::gdi::DeviceRect(*d, x, y, ZcSatAdd(x, width), ZcSatAdd(y, height)),
                                brush, rop2);
        return TRUE;
    });
}

BOOL WINAPI BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (pl::gdi::PatternRop(rop)) return PatBlt(dst, x, y, width, height, rop);
        Dc* d = pl::gdi::GetDc(dst);
        Dc* s = pl::gdi::GetDc(src);
        if (!d || !s || rop != SRCCOPY) return FALSE;
        if (d->recorder) {
            // The recorder reads the source DC's pixels, which a metafile stores with the call.
            const int32_t args[] = {x, y, width, height, sx, sy, static_cast<int32_t>(rop)};
            pl::gdi::RecordedCall call{Op::BitBlt, args};
            call.object = src;
            return static_cast<BOOL>(pl::gdi::RecordCall(*d, call));
        }
        if (!d->surface || !s->surface) return TRUE;
        const RECT target = pl::gdi::DeviceRect(*d, x, y, ZcSatAdd(x, width), ZcSatAdd(y, height));
        const POINT from = pl::gdi::ToDevice(*s, sx, sy);
        const RECT clip = pl::gdi::PixelClip(*d);
        const SIZE source = pl::gdi::SurfaceSize(*s);
        // The part of the target whose source pixels exist and which the clip lets through.
        const int32_t dx = from.x - target.left, dy = from.y - target.top;
        const RECT r{std::max({target.left, clip.left, -dx}), std::max({target.top, clip.top, -dy}),
                     std::min({target.right, clip.right, source.cx - dx}),
                     std::min({target.bottom, clip.bottom, source.cy - dy})};
        if (r.right <= r.left || r.bottom <= r.top) return TRUE;
        const int32_t w = r.right - r.left, h = r.bottom - r.top;
        cairo_surface_flush(s->surface);
        const auto* sdata = cairo_image_surface_get_data(s->surface);
        const int sstride = cairo_image_surface_get_stride(s->surface);
        auto sourceRow = [&](int32_t row) {
            return reinterpret_cast<const uint32_t*>(sdata + std::ptrdiff_t(r.top + row + dy) * sstride) +
                   r.left + dx;
        };
        // A copy within one surface reads the whole source first, as it may overlap the target.
        std::vector<uint32_t> block;
        if (s->surface == d->surface) {
            block.resize(std::size_t(w) * std::size_t(h));
            for (int32_t row = 0; row < h; ++row)
                std::copy_n(sourceRow(row), w, block.begin() + std::ptrdiff_t(row) * w);
        }
        // Monochrome to colour: 0 bits take the text colour, 1 bits the background colour; colour to
        // monochrome: the background colour becomes white, everything else black.
        const uint32_t text = pl::gdi::PixelOf(*d, d->state.text_color),
                       back = pl::gdi::PixelOf(*d, d->state.bk_color);
        const uint32_t source_back = pl::gdi::PixelOf(*s, s->state.bk_color);
        const pl::gdi::Canvas c = pl::gdi::SurfaceCanvas(*d);
        for (int32_t row = 0; row < h; ++row) {
            const uint32_t* from = block.empty() ? sourceRow(row) : block.data() + std::ptrdiff_t(row) * w;
            uint32_t* to = &c.At(r.left, r.top + row);
            if (s->monochrome == d->monochrome)
                for (int32_t col = 0; col < w; ++col) to[col] = from[col] | 0xFF000000u;
            else if (s->monochrome)
                for (int32_t col = 0; col < w; ++col) to[col] = (from[col] & 0xFFFFFF) ? back : text;
            else
                for (int32_t col = 0; col < w; ++col)
                    to[col] = ((from[col] | 0xFF000000u) == source_back) ? 0xFFFFFFFFu : 0xFF000000u;
        }
        pl::gdi::Done(*d, r);
        return TRUE;
    });
}

BOOL WINAPI DrawFocusRect(HDC dc, const RECT* rect) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d || !rect) return FALSE;
        if (d->recorder) return TRUE;  // metafiles have no record for the inverted focus frame
        const RECT r = pl::gdi::DeviceRect(*d, rect->left, rect->top, rect->right, rect->bottom);
        if (r.right <= r.left || r.bottom <= r.top) return TRUE;
        const pl::gdi::Canvas c = pl::gdi::SurfaceCanvas(*d);
        if (!c.data) return TRUE;
        // Every other pixel of the frame, each inverted once.
        auto invert = [&](int32_t x, int32_t y) {
            if (((x + y) & 1) == 0 && c.Inside(x, y)) {
                uint32_t& p = c.At(x, y);
                p = pl::gdi::Rop2(R2_NOT, 0, p);
            }
        };
        for (int32_t x = std::max(r.left, c.clip.left); x < std::min(r.right, c.clip.right); ++x) {
            invert(x, r.top);
            if (r.bottom - 1 > r.top) invert(x, r.bottom - 1);
        }
        for (int32_t y = std::max(r.top + 1, c.clip.top); y < std::min(r.bottom - 1, c.clip.bottom); ++y) {
            invert(r.left, y);
            if (r.right - 1 > r.left) invert(r.right - 1, y);
        }
        pl::gdi::Done(*d, r);
        return TRUE;
    });
}

}  // extern "C"

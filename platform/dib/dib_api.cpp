// GetDIBits and StretchDIBits over the GDI bitmaps and device contexts.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/dib/dib_encode.h"
#include "platform/dib/dib_rows.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/raster.h"
#include "support/boundary.h"
#include "support/dib_layout.h"

namespace pl::dib {
namespace {

// Source column (or row) for each destination pixel in [lo, hi) of the whole destination [first, last):
// nearest sample of the pixel's centre; -1 outside the source image.
std::vector<int32_t> SampleMap(int32_t lo, int32_t hi, int32_t first, int32_t last, bool mirrored,
                               int32_t src, int32_t span, int32_t limit) {
    // Starts as all -1, so positions that fail the range test below stay marked as having no
    // source.
    std::vector<int32_t> map(std::size_t(std::max(0, hi - lo)), -1);
    const double n = double(last - first);
    for (int32_t i = 0; i < hi - lo; ++i) {
        // The fraction is measured over the whole destination, not the clipped part, so clipping
        // does not shift the picture. Stretching 2 source pixels over 4 gives 0.125, 0.375, 0.625
        // and 0.875, hence sources 0, 0, 1, 1; mirrored, they are 1, 1, 0, 0.
        double f = (double(i + lo - first) + 0.5) / n;
        if (mirrored) f = 1.0 - f;
        const double s = src + f * span;
        const int64_t v = static_cast<int64_t>(std::floor(s));
        // The sample must lie in the image and in the requested span. A negative span runs
        // backwards from src: src 4 with span -2 allows columns 2 and 3.
        if (v >= 0 && v < limit && v >= std::min(src, src + span) && v < std::max(src, src + span))
            map[std::size_t(i)] = static_cast<int32_t>(v);
    }
    return map;
}

}  // namespace
}  // namespace pl::dib

extern "C" {

int WINAPI StretchDIBits(HDC dc, int x, int y, int width, int height, int sx, int sy, int swidth, int sheight,
                         const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    return ZcGuard<int>(0, [&]() -> int {
        pl::gdi::Dc* d = pl::gdi::GetDc(dc);
        ZcDibLayout l;
        // The caller's header is trusted for its own size only: the table and bits lie where it says.
        if (!d || !bits || !info || rop != SRCCOPY || usage != DIB_RGB_COLORS ||
            !ZcParseDib(info, SIZE_MAX, false, l))
            return 0;
        // A recording DC gets the call with its logical coordinates, before any mapping or
        // clipping, and draws nothing here.
        if (d->recorder)
            return d->recorder->RecordStretchDib({x, y, width, height, sx, sy, swidth, sheight},
                                                 reinterpret_cast<const uint8_t*>(info), l,
                                                 static_cast<const uint8_t*>(bits));
        // The answer is the number of source rows asked for, even when an empty size, a missing
        // surface or the clip means nothing is drawn.
        const int answer = std::abs(sheight);
        if (!d->surface || width == 0 || height == 0 || swidth == 0 || sheight == 0) return answer;
        const POINT a = pl::gdi::ToDevice(*d, x, y);
        // Both corners are mapped on their own, so the order of a and b still shows mirroring,
        // whether it comes from a negative size or from the DC's mapping. The target rectangle
        // alone would not show it.
        const POINT b = pl::gdi::ToDevice(*d, ZcSatAdd(x, width), ZcSatAdd(y, height));
        const RECT target = pl::gdi::SpannedRect(a, b);
        const pl::gdi::Canvas c = pl::gdi::SurfaceCanvas(*d);
        const RECT r = pl::gdi::Intersect(target, c.clip);
        if (!c.data || r.right <= r.left || r.bottom <= r.top) return answer;

        // Source rows counted from the image's top; a bottom-up DIB's source origin is its lower left.
        const int32_t src_top = l.top_down ? sy : l.height - sy - sheight;
        const auto cols =
            pl::dib::SampleMap(r.left, r.right, target.left, target.right, b.x < a.x, sx, swidth, l.width);
        // For a bottom-up image 100 rows high, sy 10 and sheight 20 give src_top 70, so rows 70 to
        // 89 from the top are sampled.
        const auto lines = pl::dib::SampleMap(r.top, r.bottom, target.top, target.bottom, b.y < a.y, src_top,
                                              sheight, l.height);
        // Only the pixels the target samples are decoded.
        pl::dib::DibRows rows;
        rows.Init(reinterpret_cast<const uint8_t*>(info), l, static_cast<const uint8_t*>(bits), &lines,
                  &cols);
        const int32_t n = r.right - r.left;
        std::vector<uint32_t> mono;
        if (d->monochrome) mono.resize(std::size_t(n));
        int32_t previous = -1, previous_line = INT32_MIN;
        for (int32_t py = r.top; py < r.bottom; ++py) {
            const int32_t src = lines[std::size_t(py - r.top)];
            // A line with no source row keeps what the surface already shows.
            if (src < 0) continue;
            uint32_t* out = &c.At(r.left, py);
            // Saves decoding when enlarging: 2 source rows over 8 unclipped lines are each sampled
            // once and copied three times. The line directly above must have been written from the
            // same row, hence both checks.
            if (src == previous && previous_line == py - 1 && !d->monochrome) {
                std::copy_n(&c.At(r.left, py - 1), n, out);  // the same source row as the line above
                previous_line = py;
                continue;
            }
            previous = src;
            previous_line = py;
            if (!d->monochrome) {
                rows.Sample(src, cols.data(), n, out);
                continue;
            }
            // The buffer starts as the line's current pixels, so any column that Sample leaves
            // unwritten carries its old value into the conversion below. Every pixel then passes
            // through PixelOf to become one of the DC's own colours.
            std::copy_n(out, n, mono.begin());
            rows.Sample(src, cols.data(), n, mono.data());
            for (int32_t i = 0; i < n; ++i)
                out[i] = pl::gdi::PixelOf(*d, pl::gdi::ColorOf(mono[std::size_t(i)]));
        }
        pl::gdi::Done(*d, r);
        return answer;
    });
}

int WINAPI GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info,
                     UINT usage) {
    return ZcGuard<int>(0, [&]() -> int {
        (void)dc;
        // The bitmap alone supplies the pixels; the DC plays no part.
        const pl::gdi::GdiObject* o = pl::gdi::GetObject(bitmap, pl::gdi::ObjectKind::Bitmap);
        if (!o || !info || usage != DIB_RGB_COLORS || !o->bitmap.surface) return 0;
        const pl::gdi::BitmapData& bm = o->bitmap;
        BITMAPINFOHEADER& h = info->bmiHeader;
        if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
        // A bit count of 0 is a query: the header is filled with the bitmap's size and format, 1
        // bit for monochrome and 32 for anything else, and neither the colour table nor bits is
        // touched.
        if (h.biBitCount == 0) {
            h = BITMAPINFOHEADER{40, bm.width, bm.height, 1, uint16_t(bm.bits_pixel == 1 ? 1 : 32), BI_RGB, 0,
                                 0,  0,        0,         0};
            h.biSizeImage = static_cast<DWORD>(ZcDibRowBytes(h.biBitCount, bm.width) * uint32_t(bm.height));
            return TRUE;
        }
        const int32_t bc = h.biBitCount;
        // The height may be negative, which asks for top-down rows. Its absolute value is taken in
        // 64 bits because -2147483648 has no positive int32_t counterpart.
        if ((bc != 1 && bc != 4 && bc != 8 && bc != 24 && bc != 32) || h.biWidth <= 0 || h.biHeight == 0 ||
            h.biWidth > kZcDibMaxSide || std::abs(int64_t(h.biHeight)) > kZcDibMaxSide)
            return 0;
        const int32_t rows_total = h.biHeight < 0 ? -h.biHeight : h.biHeight;
        const uint64_t stride = ZcDibRowBytes(uint32_t(bc), h.biWidth);
        // The header is rewritten to describe what is really produced, uncompressed rows with the
        // standard table, whatever the caller had put there. For 1, 4 and 8 bits the caller's info
        // must have room for 2, 16 or 256 table entries.
        h.biPlanes = 1;
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(stride * uint32_t(rows_total));
        h.biClrUsed = 0;
        h.biClrImportant = 0;
        pl::dib::WriteStandardTable(bc, info->bmiColors);
        // Without a buffer the call ends here, with header and table filled in.
        if (!bits) return TRUE;
        if (start >= uint32_t(rows_total)) return 0;
        const uint32_t count = std::min<uint32_t>(lines, uint32_t(rows_total) - start);
        // Cairo requires a flush before the surface's memory is read directly.
        cairo_surface_flush(bm.surface.get());
        const auto* data = cairo_image_surface_get_data(bm.surface.get());
        const int sstride = cairo_image_surface_get_stride(bm.surface.get());
        std::vector<uint32_t> row(std::size_t(h.biWidth));
        auto* out = static_cast<uint8_t*>(bits);
        for (uint32_t i = 0; i < count; ++i) {
            const int32_t stored = int32_t(start + i);
            const int32_t image_row = h.biHeight < 0 ? stored : rows_total - 1 - stored;
            std::fill(row.begin(), row.end(), 0u);
            if (image_row < bm.height) {
                const auto* src =
                    reinterpret_cast<const uint32_t*>(data + std::ptrdiff_t(image_row) * sstride);
                // A wider bitmap is cropped on the right; a narrower one leaves the zeros written
                // above.
                std::copy_n(src, std::min(bm.width, h.biWidth), row.begin());
            }
            // The output is indexed by i, not by stored, so the first requested line lands at the
            // start of the buffer.
            pl::dib::EncodeRow(bc, row.data(), h.biWidth, out + std::size_t(i) * stride);
        }
        return static_cast<int>(count);
    });
}

}  // extern "C"

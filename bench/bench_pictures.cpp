// Pictures: reading a large ".bmp" file against reading its bytes, drawing it stretched against Cairo
// scaling the same pixels, drawing a run-length picture that declares far more pixels than its data holds
// against drawing a plain one of the target's size, and playing a 10000-record metafile against issuing
// the same calls directly.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/scene.h"
#include "graphics/pictures/pict_bmp.h"
#include "platform/dib/dib_testhooks.h"
#include "zcwin/gdi.h"
#include "zcwin/metafile.h"

namespace {

using zc_bench::MemoryDc;

constexpr int kPictW = 4000, kPictH = 3000;
constexpr int kDrawW = 1280, kDrawH = 960;

// A 4000 x 3000 24-bit file of a colour ramp, written once.
const std::string& LargeFile() {
    static const std::string path = [] {
        std::vector<uint32_t> px(std::size_t(kPictW) * kPictH);
        for (int y = 0; y < kPictH; ++y)
            for (int x = 0; x < kPictW; ++x)
                px[std::size_t(y) * kPictW + x] =
                    uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8 | uint32_t((x ^ y) & 255);
        const auto dib = pl::dib::testing::PackDib(24, kPictW, kPictH, px.data());
        const BITMAPFILEHEADER fh{0x4D42, uint32_t(dib.size() + 14), 0, 0, 54};
        std::string p = "/tmp/bench_pictures_large.bmp";
        std::FILE* f = std::fopen(p.c_str(), "wb");
        std::fwrite(&fh, sizeof fh, 1, f);
        std::fwrite(dib.data(), 1, dib.size(), f);
        std::fclose(f);
        return p;
    }();
    return path;
}

void BM_LoadLargeBitmap_Ours(benchmark::State& state) {
    const std::string& path = LargeFile();
    for (auto _ : state) {
        ZcPictBMP pict;
        benchmark::DoNotOptimize(pict.ImportFile(path.c_str()));
    }
}
BENCHMARK(BM_LoadLargeBitmap_Ours)->Unit(benchmark::kMillisecond);

void BM_LoadLargeBitmap_Baseline(benchmark::State& state) {
    const std::string& path = LargeFile();
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::fseek(f, 0, SEEK_END);
        std::vector<uint8_t> bytes(std::size_t(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
    }
}
BENCHMARK(BM_LoadLargeBitmap_Baseline)->Unit(benchmark::kMillisecond);

void BM_StretchLargeBitmap_Ours(benchmark::State& state) {
    ZcPictBMP pict;
    ZcWaive(pict.ImportFile(LargeFile().c_str()), "a benchmark scene is drawn as far as it goes");
    MemoryDc target(kDrawW, kDrawH);
    for (auto _ : state)
        benchmark::DoNotOptimize(pict.Draw(target.dc, {96, 96}, 2, ZcRect{{0, 0}, {kDrawW - 1, kDrawH - 1}}));
}
BENCHMARK(BM_StretchLargeBitmap_Ours)->Unit(benchmark::kMillisecond);

// Cairo scaling the same pixels, already in its own format, with the nearest filter.
void BM_StretchLargeBitmap_Baseline(benchmark::State& state) {
    cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictW, kPictH);
    cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kDrawW, kDrawH);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(dst);
        cairo_scale(cr, double(kDrawW) / kPictW, double(kDrawH) / kPictH);
        cairo_set_source_surface(cr, src, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(dst);
    }
    cairo_surface_destroy(src);
    cairo_surface_destroy(dst);
}
BENCHMARK(BM_StretchLargeBitmap_Baseline)->Unit(benchmark::kMillisecond);

// A packed DIB in a movable block, as a picture owns it.
HGLOBAL Block(const std::vector<uint8_t>& dib) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    std::memcpy(GlobalLock(block), dib.data(), dib.size());
    GlobalUnlock(block);
    return block;
}

// 2309 x 24616 pixels declared by 28 bytes of 8-bit runs: a few rows, a delta far up, the end.
HGLOBAL DeclaredHugeRle() {
    const uint8_t runs[] = {255, 1, 255, 2, 0, 0, 200, 3, 0, 2, 10, 200, 50, 1, 0, 0, 9, 2, 0, 1};
    std::vector<uint8_t> dib(40 + 16);
    const BITMAPINFOHEADER h{40, 2309, 24616, 1, 8, BI_RLE8, uint32_t(sizeof runs), 0, 0, 4, 0};
    std::memcpy(dib.data(), &h, sizeof h);
    const uint32_t colors[4] = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
    std::memcpy(dib.data() + 40, colors, sizeof colors);
    dib.insert(dib.end(), runs, runs + sizeof runs);
    return Block(dib);
}

// Copies along x of a picture about 1/10 as wide as tall, in a target 20 pixels high: one copy per
// column, each a separate stretch.
const ZcRect kAcross{{0, 0}, {kDrawW - 1, 19}};

void BM_DrawDeclaredHugeRle_Ours(benchmark::State& state) {
    ZcPictBMP pict(DeclaredHugeRle());
    MemoryDc target(kDrawW, kDrawH);
    for (auto _ : state) benchmark::DoNotOptimize(pict.Draw(target.dc, {96, 96}, 5, kAcross));
}
BENCHMARK(BM_DrawDeclaredHugeRle_Ours)->Unit(benchmark::kMillisecond);

// The same copies of a plain 8-bit picture of one copy's size.
void BM_DrawDeclaredHugeRle_Baseline(benchmark::State& state) {
    const std::vector<uint32_t> px(2 * 20, 0xFF0000);
    ZcPictBMP pict(Block(pl::dib::testing::PackDib(8, 2, 20, px.data())));
    MemoryDc target(kDrawW, kDrawH);
    for (auto _ : state) benchmark::DoNotOptimize(pict.Draw(target.dc, {96, 96}, 5, kAcross));
}
BENCHMARK(BM_DrawDeclaredHugeRle_Baseline)->Unit(benchmark::kMillisecond);

// 10000 records: rectangles, lines and polygons of a chart, with a few pen and brush changes.
void ChartCalls(HDC dc) {
    HPEN pens[2] = {CreatePen(PS_SOLID, 0, RGB(0, 0, 128)), CreatePen(PS_SOLID, 0, RGB(128, 0, 0))};
    HBRUSH brushes[2] = {CreateSolidBrush(RGB(0, 160, 0)), CreateSolidBrush(RGB(200, 200, 0))};
    HGDIOBJ old_pen = SelectObject(dc, pens[0]), old_brush = SelectObject(dc, brushes[0]);
    uint32_t s = 7;
    auto next = [&s](int n) { return int((s = s * 1103515245u + 12345u) >> 8) % n; };
    for (int i = 0; i < 9996; i += 4) {
        SelectObject(dc, brushes[(i / 4) & 1]);
        const int x = next(kDrawW - 40), y = next(kDrawH - 40);
        Rectangle(dc, x, y, x + 8 + next(30), y + 8 + next(30));
        MoveToEx(dc, x, y, nullptr);
        const POINT tri[3] = {{x, y + 30}, {x + 20, y + 10}, {x + 35, y + 30}};
        Polygon(dc, tri, 3);
    }
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    for (HGDIOBJ o : {HGDIOBJ(pens[0]), HGDIOBJ(pens[1]), HGDIOBJ(brushes[0]), HGDIOBJ(brushes[1])})
        DeleteObject(o);
}

void BM_PlayMetafile10000_Ours(benchmark::State& state) {
    HDC mdc = CreateMetaFileA(nullptr);
    ChartCalls(mdc);
    HMETAFILE mf = CloseMetaFile(mdc);
    MemoryDc target(kDrawW, kDrawH);
    for (auto _ : state) benchmark::DoNotOptimize(PlayMetaFile(target.dc, mf));
    DeleteMetaFile(mf);
}
BENCHMARK(BM_PlayMetafile10000_Ours)->Unit(benchmark::kMillisecond);

void BM_PlayMetafile10000_Baseline(benchmark::State& state) {
    MemoryDc target(kDrawW, kDrawH);
    for (auto _ : state) ChartCalls(target.dc);
}
BENCHMARK(BM_PlayMetafile10000_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace

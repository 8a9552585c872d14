// What the benchmarks share: the chart-like scene of the drawing benches (10000 outlined bars, lines,
// filled quadrilaterals and short polylines over a 1920 x 1080 window, in series of 250 that change
// colour), the targets they draw into and the short labels the text benches measure.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "graphics/geometry/point.h"
#include "graphics/geometry/point_list.h"
#include "zcwin/gdi.h"

namespace zc_bench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPrimitives = 10000;
constexpr int kSeries = 8;

struct Lcg {
    uint32_t s;
    float Next(int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<float>((s >> 8) % static_cast<uint32_t>(n)) + 0.25f;
    }
};

struct Primitive {
    int kind;  // 0 outlined bar, 1 line, 2 filled quadrilateral, 3 polyline
    int series;
    ZcPointF a, b;
    std::unique_ptr<ZcPointFList> points;
};

// The same seed gives the same scene.
inline std::vector<Primitive> MakeScene(uint32_t seed) {
    std::vector<Primitive> scene(kPrimitives);
    Lcg r{seed};
    for (int i = 0; i < kPrimitives; ++i) {
        Primitive& p = scene[std::size_t(i)];
        p.kind = i % 4;
        p.series = (i / 250) % kSeries;
        p.a = {r.Next(kWidth - 40), r.Next(kHeight - 40)};
        p.b = p.a + ZcPointF(r.Next(36) + 2, r.Next(36) + 2);
        if (p.kind >= 2) {
            p.points = std::make_unique<ZcPointFList>();
            ZcWaive(p.points->Append(p.a), "a benchmark scene is drawn as far as it goes");
            ZcWaive(p.points->Append({p.b.x, p.a.y + r.Next(6)}),
                    "a benchmark scene is drawn as far as it goes");
            ZcWaive(p.points->Append(p.b), "a benchmark scene is drawn as far as it goes");
            ZcWaive(p.points->Append({p.a.x + r.Next(6), p.b.y}),
                    "a benchmark scene is drawn as far as it goes");
        }
    }
    return scene;
}

// A Cairo image of the scene's size, for the drawing layer and for the baselines that draw straight to
// Cairo.
struct SceneSurface {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    ~SceneSurface() { cairo_surface_destroy(surface); }
    SceneSurface() = default;
    SceneSurface(const SceneSurface&) = delete;
    SceneSurface& operator=(const SceneSurface&) = delete;
};

// A memory DC compatible with the display; with a size, a bitmap of that size is selected into it.
struct MemoryDc {
    MemoryDc() = default;
    MemoryDc(int width, int height)
        : bitmap(CreateCompatibleBitmap(screen, width, height)), old(SelectObject(dc, bitmap)) {}
    ~MemoryDc() {
        if (bitmap) {
            SelectObject(dc, old);
            DeleteObject(bitmap);
        }
        DeleteDC(dc);
        DeleteDC(screen);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
};

// A Cairo context over an image of that size drawing in one colour without antialiasing, as the device
// contexts draw: the target of the baselines that draw a method's output straight to Cairo.
struct PixelTarget {
    PixelTarget(int width, int height, double red, double green, double blue)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), cr(cairo_create(surface)) {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, red, green, blue);
    }
    ~PixelTarget() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    PixelTarget(const PixelTarget&) = delete;
    PixelTarget& operator=(const PixelTarget&) = delete;

    cairo_surface_t* surface;
    cairo_t* cr;
};

constexpr int kLabels = 100000;

// kLabels short labels of a chart's axes and data: the prefix, a quarter, then a number such as 996.99.
inline std::vector<std::string> MakeLabels(const char* prefix) {
    std::vector<std::string> out;
    out.reserve(kLabels);
    char text[32];
    for (int i = 0; i < kLabels; ++i) {
        std::snprintf(text, sizeof text, "%s%d %d.%02d", prefix, i % 4 + 1, i % 997, i % 100);
        out.emplace_back(text);
    }
    return out;
}

}  // namespace zc_bench

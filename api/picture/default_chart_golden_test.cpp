// The default chart as a host sees it: a new chart at 640 x 480 over seeded random data, drawn into a
// memory DC at 96 dpi with the default font (Liberation Sans through fontconfig), compared with a stored
// picture within a small per-channel tolerance, plus exact probes of the axis line and the bar tops.
//
// The default 2D line chart (chart type 3) and 3D bar chart (chart type 0, rotation 60, elevation 30) over
// the same data are kept the same way, as are the default bubble chart (type 19), a hi-lo chart (type
// 20) whose first series draws open-high-low-close marks, the default gantt chart (type 21), and the 2D
// area (type 5), XY (type 16) and 3D line (type 2) charts.
//
// To regenerate testdata/default_bar_chart.rle (default_line_chart.rle, default_bar3d_chart.rle) after a
// deliberate change of the default chart's looks:
//   ZC_REGENERATE_GOLDEN=1 build/rel/api/zc_api_picture_tests --gtest_filter='DefaultChartGolden.*'
// then view the picture it also writes next to it (default_bar_chart.bmp, not kept) before committing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "api/instances/handle_table.h"
#include "framework/objects/string.h"
#include "graphics/drivers/gdi_resources.h"
#include "model/axis/axis.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/chart/testing/host_window.h"
#include "model/series/chart_method.h"
#include "model/series/series.h"
#include "platform/fonts/font_testhooks.h"
#include "zcchart/zcchart.h"
#include "zcwin/dib.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr unsigned kSeed = 1;
// Text edges may shift a shade between FreeType builds; shapes and lines must not move.
constexpr int kChannelTolerance = 24;
constexpr double kOffPixelShare = 0.002;

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // top row first
    Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
};

std::string GoldenPath(const char* name, const char* ext) {
    return std::string(ZC_TESTDATA_DIR) + "/testdata/" + name + "." + ext;
}

// The stored form: "ZCRLE1", width and height (int32), then runs of (count uint32, r, g, b).
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t Get32(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(in[at + static_cast<size_t>(i)]);
    return v;
}

bool Save(const Picture& p, const char* name) {
    std::string out = "ZCRLE1";
    Put32(out, static_cast<uint32_t>(p.width));
    Put32(out, static_cast<uint32_t>(p.height));
    for (size_t i = 0; i < p.pixels.size();) {
        size_t n = 1;
        while (i + n < p.pixels.size() && p.pixels[i + n] == p.pixels[i]) ++n;
        Put32(out, static_cast<uint32_t>(n));
        out.push_back(static_cast<char>(p.pixels[i].r));
        out.push_back(static_cast<char>(p.pixels[i].g));
        out.push_back(static_cast<char>(p.pixels[i].b));
        i += n;
    }
    std::ofstream file(GoldenPath(name, "rle"), std::ios::binary);
    file << out;
    return static_cast<bool>(file);
}

bool Load(Picture& p, const char* name) {
    std::ifstream file(GoldenPath(name, "rle"), std::ios::binary);
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 14 || in.compare(0, 6, "ZCRLE1") != 0) return false;
    p.width = static_cast<int>(Get32(in, 6));
    p.height = static_cast<int>(Get32(in, 10));
    const size_t total = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
    p.pixels.clear();
    for (size_t at = 14; at + 7 <= in.size(); at += 7) {
        const uint32_t n = Get32(in, at);
        const Rgb c{static_cast<uint8_t>(in[at + 4]), static_cast<uint8_t>(in[at + 5]),
                    static_cast<uint8_t>(in[at + 6])};
        if (n > total - p.pixels.size()) return false;
        p.pixels.insert(p.pixels.end(), n, c);
    }
    return p.pixels.size() == total;
}

// A look at the picture for the one who regenerates it.
void SaveBmp(const Picture& p, const char* name) {
    const size_t stride = (static_cast<size_t>(p.width) * 3 + 3) & ~size_t{3};
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + stride * static_cast<size_t>(p.height));
    info.biSize = sizeof info;
    info.biWidth = p.width;
    info.biHeight = p.height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::ofstream out(GoldenPath(name, "bmp"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    std::vector<char> row(stride, 0);
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) {
            const Rgb c = p.At(x, y);
            row[static_cast<size_t>(x) * 3] = static_cast<char>(c.b);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<char>(c.g);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<char>(c.r);
        }
        out.write(row.data(), static_cast<std::streamsize>(stride));
    }
}

Rgb SeriesColour(int32_t series) {
    ZcColor c;
    ZcSeries::GetDefaultColor(series, c);
    return {c.red, c.green, c.blue};
}

class DefaultChartGolden : public charttest::HostWindows {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void SetUp() override {
        HostWindows::SetUp();
        ZcChHandleTable().RemoveAll();
    }
    void TearDown() override {
        ZcChHandleTable().RemoveAll();
        HostWindows::TearDown();
    }

    // The default chart over the seeded data, drawn as ZcChDraw draws it for a host; with the values of
    // its first category. A chart type of -1 keeps the chart's own.
    Picture Draw(std::vector<double>* firstCategory = nullptr, int32_t chartType = -1,
                 void (*setUp)(ZcChHandle) = nullptr) {
        ZcChHandle h = 0;
        EXPECT_EQ(ZcChNew(&h, MakeHost(kWidth, kHeight)), ZC_OK);
        ZcChart* chart = nullptr;
        EXPECT_EQ(ZcChLookupHandle(h, nullptr, &chart), ZC_OK);
        if (chart && chartType >= 0) chart->SetChartType(chartType);
        std::srand(kSeed);
        EXPECT_EQ(ZcChRandomFill(h), ZC_OK);
        if (setUp) setUp(h);
        for (int32_t s = 1; firstCategory && s <= 4; ++s) {
            double v = 0.0;
            int32_t missing = 0;
            EXPECT_EQ(ZcChGetData(h, 1, s, &v, &missing), ZC_OK);
            firstCategory->push_back(v);
        }
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
        HGDIOBJ old = SelectObject(dc, bitmap);
        PatBlt(dc, 0, 0, kWidth, kHeight, WHITENESS);
        const RECT r{0, 0, kWidth, kHeight};
        EXPECT_EQ(ZcChDraw(h, dc, 0, &r, 0, 0), ZC_OK);
        SelectObject(dc, old);

        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;  // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        std::vector<uint8_t> bits(static_cast<size_t>(kWidth) * kHeight * 4);
        EXPECT_EQ(GetDIBits(dc, bitmap, 0, kHeight, bits.data(), &info, DIB_RGB_COLORS), kHeight);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);

        Picture p{kWidth, kHeight, {}};
        p.pixels.reserve(static_cast<size_t>(kWidth) * kHeight);
        for (size_t i = 0; i < bits.size(); i += 4) p.pixels.push_back({bits[i + 2], bits[i + 1], bits[i]});
        return p;
    }

    // Regenerates the stored picture when asked; else compares within the tolerances.
    void CompareWithStored(const Picture& drawn, const char* name) {
        if (std::getenv("ZC_REGENERATE_GOLDEN")) {
            ASSERT_TRUE(Save(drawn, name));
            SaveBmp(drawn, name);
            GTEST_SKIP() << "wrote " << GoldenPath(name, "rle");
        }
        Picture golden;
        ASSERT_TRUE(Load(golden, name)) << GoldenPath(name, "rle");
        ASSERT_EQ(golden.width, drawn.width);
        ASSERT_EQ(golden.height, drawn.height);
        size_t off = 0;
        int firstX = -1, firstY = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgb a = drawn.At(x, y), b = golden.At(x, y);
                if (std::abs(a.r - b.r) <= kChannelTolerance && std::abs(a.g - b.g) <= kChannelTolerance &&
                    std::abs(a.b - b.b) <= kChannelTolerance)
                    continue;
                if (off++ == 0) firstX = x, firstY = y;
            }
        EXPECT_LE(static_cast<double>(off), kOffPixelShare * kWidth * kHeight)
            << off << " pixels differ, the first at " << firstX << "," << firstY;
    }
};

TEST_F(DefaultChartGolden, MatchesTheStoredPicture) {
    CompareWithStored(Draw(), "default_bar_chart");
}

TEST_F(DefaultChartGolden, TheLineChartMatchesItsStoredPicture) {
    CompareWithStored(Draw(nullptr, 3), "default_line_chart");
}

// Base, walls and grids, the bars in their depth rows, the axes on the box edges.
TEST_F(DefaultChartGolden, The3dBarChartMatchesItsStoredPicture) {
    CompareWithStored(Draw(nullptr, 0), "default_bar3d_chart");
}

// The default bubble chart: one bubble series over a uniform X-Y scale, sized by diameter.
TEST_F(DefaultChartGolden, TheBubbleChartMatchesItsStoredPicture) {
    CompareWithStored(Draw(nullptr, 19), "default_bubble_chart");
}

// Open-high-low-close marks over the four series of each category, up and down bodies.
TEST_F(DefaultChartGolden, TheOhlcChartMatchesItsStoredPicture) {
    CompareWithStored(Draw(nullptr, 20,
                           [](ZcChHandle h) {
                               ZcChart* chart = nullptr;
                               ZcSeries* series = nullptr;
                               ZcChartDLL* instance = nullptr;
                               ASSERT_EQ(ZcChLookupSeries(h, 1, &instance, &chart, &series), ZC_OK);
                               series->SetSeriesType(ZcSeriesOHLC);
                               series->UpdateMethod(chart->GetChartType());
                           }),
                      "default_ohlc_chart");
}

// The default gantt chart: the categories down the left side, each series a bar from its start date over
// its duration, a date axis along the bottom with month labels and week ticks.
TEST_F(DefaultChartGolden, TheGanttChartMatchesItsStoredPicture) {
    CompareWithStored(Draw(nullptr, 21), "default_gantt_chart");
}

// The default radar chart: one spoke and label per category, rings at the radius ticks, each series a
// closed polygon around the centre.
TEST_F(DefaultChartGolden, TheRadarChartMatchesItsStoredPicture) {
    CompareWithStored(Draw(nullptr, 18), "default_radar_chart");
}

// The weighting style sizes bubbles as it sizes pies: by area (0) every bubble but the largest is bigger
// than by diameter (any other value), the largest is the same.
TEST_F(DefaultChartGolden, TheWeightingStyleChoosesBubbleAreaOrDiameter) {
    const auto inked = [](const Picture& p) {
        const Rgb colour = SeriesColour(0);
        size_t n = 0;
        for (const Rgb& c : p.pixels) n += c == colour ? 1 : 0;
        return n;
    };
    const size_t byDiameter = inked(Draw(nullptr, 19));
    const size_t byArea = inked(Draw(nullptr, 19, [](ZcChHandle h) {
        ZcChart* chart = nullptr;
        ASSERT_EQ(ZcChLookupHandle(h, nullptr, &chart), ZC_OK);
        chart->GetPlot()->weighting2 = 0;
    }));
    EXPECT_GT(byDiameter, 0u);
    EXPECT_GT(byArea, byDiameter + byDiameter / 4);
}

// Filled areas over each other in series order; points placed by their own X values; line ribbons in
// their depth rows.
TEST_F(DefaultChartGolden, TheAreaXYAnd3dLineChartsMatchTheirStoredPictures) {
    const struct {
        int32_t type;
        const char* name;
    } charts[] = {{5, "default_area_chart"}, {16, "default_xy_chart"}, {2, "default_line3d_chart"}};
    for (const auto& c : charts) {
        SCOPED_TRACE(c.name);
        CompareWithStored(Draw(nullptr, c.type), c.name);
    }
}

// A title in two scripts with an emoji: the characters the default face lacks come from the faces that
// have them, so none shows as a box.
TEST_F(DefaultChartGolden, ATitleInSeveralScriptsDrawsEveryCharacter) {
    for (const uint32_t cp : {0x6771u, 0x1F600u})
        if (!pl::fonts::testing::AnyFaceHas(cp))
            GTEST_SKIP() << "no installed face has U+" << std::hex << cp
                         << " (scripts/deps.sh --test installs fonts-wqy-microhei and fonts-symbola)";
    CompareWithStored(Draw(nullptr, -1,
                           [](ZcChHandle h) {
                               ZcChart* chart = nullptr;
                               ASSERT_EQ(ZcChLookupHandle(h, nullptr, &chart), ZC_OK);
                               auto* title = new ZcString;
                               ASSERT_EQ(title->Assign("Umsatz \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80"),
                                         ZC_OK);
                               chart->GetTitle()->Block().SetText(title);
                               title->Release();
                               chart->GetTitle()->Location().visible = 1;
                               chart->GetTitle()->Unplace();
                           }),
                      "scripts_title_chart");
}

// Exact probes that hold whatever the text rendering: the category axis line, the value labels left of
// the Y axis (none right of the plot: the secondary Y axis is hidden), and the first category's bars
// standing on the axis with tops where the seeded values put them on the 0-100 scale.
TEST_F(DefaultChartGolden, AxisLineAndBarTopsStandWhereTheScaleSays) {
    std::vector<double> values;
    const Picture p = Draw(&values);
    ASSERT_EQ(values.size(), 4u);
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    // The axis line: the lowest row that is black across the middle of the plot.
    int axisY = -1;
    for (int y = kHeight - 1; y > 0 && axisY < 0; --y) {
        bool line = true;
        for (int x = 200; x <= 440 && line; x += 20) line = p.At(x, y) == black;
        if (line) axisY = y;
    }
    ASSERT_GT(axisY, kHeight / 2);
    // The Y axis line: the leftmost column that is black from the axis row up a good way.
    int axisX = -1;
    for (int x = 0; x < kWidth / 2 && axisX < 0; ++x) {
        bool line = true;
        for (int y = axisY; y > axisY - 200 && line; y -= 10) line = p.At(x, y) == black;
        if (line) axisX = x;
    }
    ASSERT_GT(axisX, 10);  // room for the labels on its left
    // No label ink right of the plot's right edge (its last grid line), above the category labels.
    int rightX = kWidth - 1;
    while (rightX > axisX && !(p.At(rightX, axisY - 40) == black)) --rightX;
    ASSERT_GT(rightX, kWidth * 3 / 4);
    for (int y = 0; y < axisY - 5; ++y)
        for (int x = rightX + 2; x < kWidth; ++x) ASSERT_EQ(p.At(x, y), white) << x << "," << y;
    // Label ink on the left of the Y axis, none on its right in the first pixels of the plot.
    bool labelInk = false;
    for (int y = 0; y < axisY; ++y)
        for (int x = 0; x < axisX - 2; ++x) labelInk = labelInk || !(p.At(x, y) == white);
    EXPECT_TRUE(labelInk);

    // The top of the scale: the highest major grid line, a black row from the Y axis rightwards.
    int topY = -1;
    for (int y = 0; y < axisY && topY < 0; ++y) {
        bool line = true;
        for (int x = axisX; x < axisX + 200 && line; x += 10) line = p.At(x, y) == black;
        if (line) topY = y;
    }
    ASSERT_GT(topY, 0);
    // The first category's bars, in series order left to right, each of its series' colour.
    int x = axisX + 1;
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        const Rgb colour = SeriesColour(s);
        while (x < kWidth && !(p.At(x, axisY - 1) == colour)) ++x;
        ASSERT_LT(x, kWidth);
        const int mid = x + 3;
        int top = axisY - 1;
        while (top > 0 && p.At(mid, top - 1) == colour) --top;
        const double expected = axisY - (axisY - topY) * values[static_cast<size_t>(s)] / 100.0;
        EXPECT_NEAR(top, expected, 1.5);
        while (x < kWidth && p.At(x, axisY - 1) == colour) ++x;
    }
}

// The hidden secondary Y axis mirrors the Y axis's grid too: with the Y grid turned off no horizontal
// line crosses the plot.
TEST_F(DefaultChartGolden, TurningTheYGridOffLeavesNoHorizontalLines) {
    const Picture p = Draw(nullptr, -1, [](ZcChHandle h) {
        ZcChart* chart = nullptr;
        ASSERT_EQ(ZcChLookupHandle(h, nullptr, &chart), ZC_OK);
        chart->GetPlot()->GetAxis(1)->SetMajorGridPen(ZcPen());
    });
    const Rgb black{0, 0, 0};
    // Rows of the upper plot, sampled across the gap between the second and third categories' bars.
    int blackRows = 0;
    for (int y = 40; y < 300; ++y) {
        bool line = true;
        for (int x = 274; x <= 290 && line; x += 4) line = p.At(x, y) == black;
        blackRows += line ? 1 : 0;
    }
    EXPECT_EQ(blackRows, 0);
}

}  // namespace

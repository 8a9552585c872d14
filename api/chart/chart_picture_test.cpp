// Pictures of a chart checked on their pixels: the default chart's legend in a bitmap and through a
// metafile, and point labels built from the values and drawn above their bars, flat and in 3D.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "framework/objects/string.h"
#include "graphics/attributes/font.h"
#include "graphics/drivers/gdi_resources.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/testing/host_window.h"
#include "model/labels/point_label_text.h"
#include "model/scale/scale_interval.h"
#include "model/series/series.h"
#include "platform/gdi/test_canvas.h"
#include "zcchart/zcchart.h"
#include "zcwin/metafile.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSeries = 4;

// A white bitmap the size of the chart.
class Canvas : public pl::gdi::testing::TestCanvas {
  public:
    Canvas() : TestCanvas(kWidth, kHeight) {}
};

struct Blob {
    int left = kWidth, right = -1, top = kHeight, bottom = -1;
    bool Found() const { return right >= 0; }
};

// The pixels of one colour in columns from `from` on.
Blob Find(HDC dc, COLORREF colour, int from) {
    Blob b;
    for (int y = 0; y < kHeight; ++y)
        for (int x = from; x < kWidth; ++x) {
            if (GetPixel(dc, x, y) != colour) continue;
            b = {std::min(b.left, x), std::max(b.right, x), std::min(b.top, y), std::max(b.bottom, y)};
        }
    return b;
}

// Text pixels (dark ones) in the rectangle, edges included.
int DarkPixels(HDC dc, int left, int top, int right, int bottom) {
    int dark = 0;
    for (int y = std::max(0, top); y <= std::min(bottom, kHeight - 1); ++y)
        for (int x = std::max(0, left); x <= std::min(right, kWidth - 1); ++x) {
            const COLORREF p = GetPixel(dc, x, y);
            if (GetRValue(p) + GetGValue(p) + GetBValue(p) < 200) ++dark;
        }
    return dark;
}

COLORREF SeriesColour(int n) {
    ZcColor c;
    ZcSeries::GetDefaultColor(n, c);
    return RGB(c.red, c.green, c.blue);
}

// The four keys stand in one column at the right edge, top to bottom in series order, each a square in
// its series' colour, each followed by its dark legend text.
void ExpectLegend(HDC dc) {
    // The keys are the rightmost pixels of the series colours; no bar reaches that far.
    int keyRight = -1;
    for (int n = 0; n < kSeries; ++n) keyRight = std::max(keyRight, Find(dc, SeriesColour(n), 0).right);
    const int from = keyRight - 30;
    std::vector<Blob> keys;
    for (int n = 0; n < kSeries; ++n) {
        keys.push_back(Find(dc, SeriesColour(n), from));
        ASSERT_TRUE(keys.back().Found()) << "no key of series " << n;
    }
    for (int n = 0; n < kSeries; ++n) {
        const Blob& k = keys[static_cast<size_t>(n)];
        const int w = k.right - k.left + 1, h = k.bottom - k.top + 1;
        EXPECT_GE(w, 5) << n;
        EXPECT_LE(std::abs(w - h), 1) << "key " << n << " is " << w << " x " << h;
        EXPECT_EQ(k.left, keys[0].left) << n;
        if (n > 0) {
            EXPECT_GT(k.top, keys[static_cast<size_t>(n - 1)].bottom) << n;
        }
        // The series name beside the key, within its row.
        EXPECT_GT(DarkPixels(dc, k.right + 1, k.top, kWidth, k.bottom), 10) << "no text beside key " << n;
    }
    // Centred in the height: the keys' middle lies near the picture's.
    const int middle = (keys.front().top + keys.back().bottom) / 2;
    EXPECT_NEAR(middle, kHeight / 2, kHeight / 8);
}

// What a reader of placeable metafiles checks: the key and the header's checksum, the size words, each
// record inside the file, the largest record, and the end record last. Empty when the file holds.
std::string PlaceableMetafileFault(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> d{std::istreambuf_iterator<char>(in), {}};
    auto word = [&](size_t at) { return uint32_t(d[at] | d[at + 1] << 8); };
    auto dword = [&](size_t at) { return word(at) | word(at + 2) << 16; };
    if (d.size() < 22 + 18 || dword(0) != 0x9AC6CDD7u) return "no placeable header";
    uint32_t sum = 0;
    for (size_t i = 0; i < 20; i += 2) sum ^= word(i);
    if (sum != word(20)) return "checksum";
    if (word(22) != 1 || word(24) != 9) return "metafile header";
    if (size_t{dword(28)} * 2 != d.size() - 22) return "size word";
    uint32_t largest = 0;
    for (size_t at = 40; at < d.size();) {
        if (d.size() - at < 6) return "a record cut at " + std::to_string(at);
        const uint32_t words = dword(at);
        if (words < 3 || words > (d.size() - at) / 2) return "record size at " + std::to_string(at);
        largest = std::max(largest, words);
        const bool end = word(at + 4) == 0;
        at += size_t{words} * 2;
        if (!end) continue;
        if (at != d.size()) return "bytes after the end";
        return largest == dword(34) ? "" : "largest record word";
    }
    return "no end record";
}

class ChartPicture : public charttest::HostWindows {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void SetUp() override {
        HostWindows::SetUp();
        ZcChHandleTable().RemoveAll();
        ASSERT_EQ(ZcChNew(&h_, MakeHost(kWidth, kHeight)), ZC_OK);
        EXPECT_EQ(ZcChLookupHandle(h_, nullptr, &chart_), ZC_OK);
        ASSERT_NE(chart_, nullptr);
    }
    void TearDown() override {
        ZcChHandleTable().RemoveAll();
        HostWindows::TearDown();
    }
    // Visible where the defaults put it: right, centred.
    void ShowLegend() { ASSERT_EQ(ZcChSetLegendLocation(h_, 1, 4, nullptr), ZC_OK); }
    static void SetFormat(ZcTextFormat& format, const char* code) {
        auto* text = new ZcString(code);
        int32_t position = 0;
        ASSERT_EQ(format.SetFormat(text, &position), ZC_OK);
        text->Release();
    }

    // Draws the chart; the legend's row height (its tallest key) as laid out.
    float Laidout() {
        Canvas canvas;
        EXPECT_EQ(ZcChDraw(h_, canvas.dc(), 0, &rect_, 0, 0), ZC_OK);
        return chart_->GetLegend()->largestKey.y;
    }

    ZcChHandle h_ = 0;
    ZcChart* chart_ = nullptr;
    const RECT rect_{0, 0, kWidth, kHeight};
};

TEST_F(ChartPicture, EveryChartTypeWritesAMetafileOtherReadersAccept) {
    const std::string path = ::testing::TempDir() + "zc_typed_chart.wmf";
    for (int32_t type = 0; type <= 26; ++type) {
        ASSERT_EQ(ZcChSetChartType(h_, type), ZC_OK);
        ASSERT_EQ(ZcChWritePictureToFile(h_, path.c_str(), 2, 0), ZC_OK);
        EXPECT_EQ(PlaceableMetafileFault(path), "") << type;
    }
    std::remove(path.c_str());
}

// The chart's metafile as another reader draws it (libwmf, the library ImageMagick reads metafiles with)
// matches the chart's bitmap at the same size within a few percent of the pixels: nothing is cut off or
// moved, the texts stand where the bitmap has them.
TEST_F(ChartPicture, AMetafileDrawnByAnotherReaderMatchesTheBitmap) {
    const std::string render = "/usr/bin/wmf2gd", convert = "/usr/bin/convert", compare = "/usr/bin/compare";
    for (const std::string& tool : {render, convert, compare})
        if (!std::ifstream(tool))
            GTEST_SKIP() << tool
                         << " is missing (scripts/deps.sh --test installs libwmf-bin and imagemagick)";
    const std::string dir = ::testing::TempDir(), bmp = dir + "zc_match.bmp", wmf = dir + "zc_match.wmf",
                      png = dir + "zc_match_wmf.png", cut = dir + "zc_match_bmp.png",
                      out = dir + "zc_match.txt";
    ASSERT_EQ(ZcChSetTitle(h_, "Quarterly Sales"), ZC_OK);
    ASSERT_EQ(ZcChWritePictureToFile(h_, bmp.c_str(), 1, 0), ZC_OK);
    ASSERT_EQ(ZcChWritePictureToFile(h_, wmf.c_str(), 2, 0), ZC_OK);
    // The frame the placeable header gives, in pixels at 96 dpi.
    std::ifstream in(wmf, std::ios::binary);
    const std::vector<uint8_t> d{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(d.size(), 22u);
    auto word = [&](size_t at) { return int32_t(int16_t(d[at] | d[at + 1] << 8)); };
    const int32_t inch = word(14), w = (word(10) - word(6)) * 96 / inch, h = (word(12) - word(8)) * 96 / inch;
    ASSERT_GT(w, kWidth / 2);
    ASSERT_GT(h, kHeight / 2);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    ASSERT_EQ(std::system((render + " -t png --maxwidth=" + std::to_string(w) + " --maxheight=" +
                           std::to_string(h) + " --maxsize -o '" + png + "' '" + wmf + "' >/dev/null 2>&1")
                              .c_str()),
              0);
    ASSERT_EQ(std::system((convert + " '" + bmp + "' -crop " + size + "+0+0 +repage '" + cut + "'").c_str()),
              0);
    // The count of pixels whose colours differ by more than a quarter.
    std::system(
        (compare + " -metric AE -fuzz 25% '" + cut + "' '" + png + "' null: 2>'" + out + "'").c_str());
    std::ifstream counted(out);
    double differing = -1;
    counted >> differing;
    EXPECT_GE(differing, 0);
    // Lines land a pixel apart where the reader rounds the metafile's units differently, and the
    // reader's own fonts are smoothed: about 6 % of the pixels here.
    EXPECT_LT(differing, 0.08 * w * h);
    for (const std::string& f : {bmp, wmf, png, cut, out}) std::remove(f.c_str());
}

TEST_F(ChartPicture, DefaultChartShowsItsFourEntriesInABitmap) {
    Canvas canvas;
    ShowLegend();
    ASSERT_EQ(ZcChDraw(h_, canvas.dc(), 0, &rect_, 0, 0), ZC_OK);
    ExpectLegend(canvas.dc());
}

TEST_F(ChartPicture, DefaultChartShowsItsFourEntriesThroughAMetafile) {
    ShowLegend();
    HMETAFILE mf = nullptr;
    int32_t width = 0, height = 0;
    ASSERT_EQ(ZcChGetMetaFile(h_, 0, &mf, &width, &height), ZC_OK);
    ASSERT_NE(mf, nullptr);
    Canvas canvas;
    // The picture sets its own window; the viewport is the bitmap.
    SetMapMode(canvas.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(canvas.dc(), kWidth, kHeight, nullptr);
    EXPECT_TRUE(PlayMetaFile(canvas.dc(), mf));
    SetMapMode(canvas.dc(), MM_TEXT);
    ExpectLegend(canvas.dc());
    DeleteMetaFile(mf);
}

// The entries are measured in the legend's font: twice the size, about twice the row height.
TEST_F(ChartPicture, LegendEntriesTakeTheLegendsFont) {
    ShowLegend();
    const float before = Laidout();
    ZcChFont font{};
    ASSERT_EQ(ZcChGetLegendFont(h_, &font), ZC_OK);
    font.size *= 2.0f;
    ASSERT_EQ(ZcChSetLegendFont(h_, &font), ZC_OK);
    const float after = Laidout();
    ASSERT_GT(before, 0.0f);
    EXPECT_NEAR(after / before, 2.0f, 0.4f);
}

TEST_F(ChartPicture, TextsComeFromTheValuesAndStandAboveTheBars) {
    const double values[] = {20.0, 50.0, 70.0};
    ASSERT_EQ(ZcChSetSize(h_, 1, 1, 3, 1), ZC_OK);
    for (int32_t row = 0; row < 3; ++row) ASSERT_EQ(ZcChSetData(h_, row + 1, 1, values[row], 0), ZC_OK);
    ZcSeries* series = chart_->GetSeries(0);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->SetPointLabelLocation(-1, 1), ZC_OK);
    ASSERT_EQ(series->SetPointLabelOptions(-1, 0, ZcLabelValue | ZcLabelPercent), ZC_OK);
    ZcTextFormat percent;
    SetFormat(percent, "0.000");
    ASSERT_EQ(series->SetPointLabelPercentFormat(-1, percent), ZC_OK);
    Canvas canvas;
    ASSERT_EQ(ZcChDraw(h_, canvas.dc(), 0, &rect_, 0, 0), ZC_OK);
    const HDC dc = canvas.dc();

    // The percent figure is the value's share of the larger end of the value scale.
    const ZcAxis* y = chart_->GetPlot()->GetAxis(ZcAxisY);
    ASSERT_NE(y->GetPainter(), nullptr);
    const ZcScaleInterval* interval = y->GetPainter()->GetInterval();
    ASSERT_NE(interval, nullptr);
    const double top = interval->InverseTransform(interval->GetMaximum());
    ASSERT_GT(top, 0.0);
    for (int32_t i = 0; i < 3; ++i) {
        char share[32];
        std::snprintf(share, sizeof share, "%.3f", values[i] / top);
        const std::string expected = std::to_string(static_cast<int>(values[i])) + "\r\n" + share;
        ASSERT_NE(series->GetPointLabelText(i), nullptr) << i;
        EXPECT_EQ(std::string(series->GetPointLabelText(i)->CStr()), expected) << i;
    }

    // Each bar (the series colour in a row just above their common foot) has its text just above it.
    const COLORREF bar = SeriesColour(0);
    int foot = -1;
    for (int yy = 0; yy < kHeight; ++yy)
        for (int x = 0; x < kWidth && foot != yy; ++x)
            if (GetPixel(dc, x, yy) == bar) foot = yy;
    ASSERT_GT(foot, 0);
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < kWidth; ++x) {
        if (GetPixel(dc, x, foot - 2) != bar) continue;
        if (runs.empty() || runs.back().second != x - 1) runs.push_back({x, x});
        runs.back().second = x;
    }
    ASSERT_EQ(runs.size(), 3u);
    // The tallest bar reaches the top of its scale; its label is pushed back into the plot, over the bar.
    runs.pop_back();
    for (const auto& [left, right] : runs) {
        const int mid = (left + right) / 2;
        int barTop = foot;
        while (barTop > 0 && GetPixel(dc, mid, barTop - 1) == bar) --barTop;
        EXPECT_GT(DarkPixels(dc, left, barTop - 40, right, barTop - 1), 10)
            << "no label above the bar at " << mid;
    }
}

// On a 3D bar chart each bar's value stands on its front face, beyond the bar's top: one text per bar,
// left to right, higher for the larger values.
TEST_F(ChartPicture, ThreeDBarsDrawTheirValueLabelsAboveTheBars) {
    const double values[] = {20.0, 50.0, 70.0};
    ASSERT_EQ(ZcChSetSize(h_, 1, 1, 3, 1), ZC_OK);
    for (int32_t row = 0; row < 3; ++row) ASSERT_EQ(ZcChSetData(h_, row + 1, 1, values[row], 0), ZC_OK);
    ASSERT_EQ(ZcChSetChartType(h_, 0), ZC_OK);
    ZcSeries* series = chart_->GetSeries(0);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->SetPointLabelLocation(-1, 1), ZC_OK);
    ASSERT_EQ(series->SetPointLabelOptions(-1, 0, ZcLabelValue), ZC_OK);
    // A colour nothing else in the picture has.
    ZcFont font(series->GetPointLabelFont(-1));
    font.SetSize(font.GetSize() * 2.0f);
    font.SetColor(ZcColor(0, 0, 255));
    ASSERT_EQ(series->SetPointLabelFont(-1, font), ZC_OK);
    Canvas canvas;
    ASSERT_EQ(ZcChDraw(h_, canvas.dc(), 0, &rect_, 0, 0), ZC_OK);
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(series->GetPointLabelText(i), nullptr) << i;
        EXPECT_EQ(std::string(series->GetPointLabelText(i)->CStr()),
                  std::to_string(static_cast<int>(values[i])));
    }

    const COLORREF text = RGB(0, 0, 255);
    std::vector<Blob> labels;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y) {
            if (GetPixel(canvas.dc(), x, y) != text) continue;
            if (labels.empty() || labels.back().right < x - 10) labels.push_back({});
            Blob& b = labels.back();
            b = {std::min(b.left, x), std::max(b.right, x), std::min(b.top, y), std::max(b.bottom, y)};
        }
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_GT(labels[0].top, labels[1].top);
    EXPECT_GT(labels[1].top, labels[2].top);
    // Each sits on the top of a bar: the bar's shaded red lies just below the text.
    const auto red = [](COLORREF p) { return GetRValue(p) > 100 && GetGValue(p) < 60 && GetBValue(p) < 60; };
    for (const Blob& b : labels) {
        int below = 0;
        for (int x = b.left; x <= b.right; ++x)
            for (int y = b.bottom + 1; y <= std::min(b.bottom + 40, kHeight - 1); ++y)
                if (red(GetPixel(canvas.dc(), x, y))) ++below;
        EXPECT_GT(below, 10) << "no bar below the label at " << b.left;
    }
}

}  // namespace

namespace {

// The stack records the series keep between layouts start every scan empty: a layout after the first, as a
// label change brings, gives the value axis the same scale.
TEST_F(ChartPicture, AnotherLayoutKeepsTheValueScale) {
    const double values[] = {20.0, 50.0, 70.0};
    ASSERT_EQ(ZcChSetSize(h_, 1, 1, 3, 1), ZC_OK);
    for (int32_t row = 0; row < 3; ++row) ASSERT_EQ(ZcChSetData(h_, row + 1, 1, values[row], 0), ZC_OK);
    ZcSeries* series = chart_->GetSeries(0);
    ASSERT_NE(series, nullptr);
    Canvas canvas;
    auto drawnMaximum = [&] {
        EXPECT_EQ(ZcChDraw(h_, canvas.dc(), 0, &rect_, 0, 0), ZC_OK);
        return chart_->GetPlot()->GetAxis(ZcAxisY)->GetMaximum();
    };
    const double first = drawnMaximum();
    EXPECT_GE(first, 70.0);
    EXPECT_LT(first, 140.0);
    ASSERT_EQ(series->SetPointLabelOptions(-1, 0, ZcLabelValue), ZC_OK);
    EXPECT_EQ(drawnMaximum(), first);
    chart_->layoutValid = 0;
    EXPECT_EQ(drawnMaximum(), first);
    ASSERT_EQ(series->SetPointLabelOptions(-1, 0, 0), ZC_OK);
    EXPECT_EQ(drawnMaximum(), first);
}

}  // namespace

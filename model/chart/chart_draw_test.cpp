/*
 * Checks how a chart places its sections, paints, answers hit tests, renders pictures, draws into
 * foreign device contexts and invalidates its window. The placement tests call sections directly
 * with a driver that has no device, while the ChartPaint tests need a real host window and read
 * back its pixels. Chart coordinates grow upwards, so a rectangle's p1 is bottom left and p2 top
 * right; window and bitmap coordinates grow downwards, and the tests convert with
 * ChartToWindowPoint before probing pixels. Setting a property through the fixture's helpers does
 * not repaint, so a test calls Paint, Layout or a render method before it looks at the result.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "framework/data/data_grid.h"
#include "framework/objects/string.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/part_tag_object.h"
#include "graphics/pictures/pict.h"
#include "graphics/pictures/pict_bmp.h"
#include "graphics/pictures/pict_wmf.h"
#include "graphics/render/pick_render_driver.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/chart/testing/chart_host.h"
#include "model/parts/chart_item_selection.h"
#include "platform/testhooks.h"
#include "platform/user/user_testhooks.h"
#include "support/dib_layout.h"
#include "zcchart/zc_status.h"
#include "zcwin/gdi.h"

namespace {

// A section that asks for a fixed content size.
class FixedSection : public ZcChartSection {
  public:
    // A constructor cannot hold a fatal assertion, because ASSERT macros return from the function;
    // a failing SetToDefaults is therefore reported without stopping the test.
    explicit FixedSection(ZcPointF size) : size_(size) { EXPECT_EQ(SetToDefaults(), ZC_OK); }
    // The available size is ignored on purpose, so a section can ask for more than there is and
    // leave the clamping to Place.
    int32_t GetPreferredSize(ZcRenderDriverBase&, const ZcPointF&, ZcChart&, ZcPointF& size) override {
        size = size_;
        return ZC_OK;
    }

  private:
    ZcPointF size_;
};

// Each edge is compared on its own, with a tolerance of a few float steps. The label is printed on
// failure, which tells the rows of a table-driven test apart.
void ExpectRect(const ZcRectF& actual, const ZcRectF& expected, int32_t label = 0) {
    EXPECT_FLOAT_EQ(actual.p1.x, expected.p1.x) << label;
    EXPECT_FLOAT_EQ(actual.p1.y, expected.p1.y) << label;
    EXPECT_FLOAT_EQ(actual.p2.x, expected.p2.x) << label;
    EXPECT_FLOAT_EQ(actual.p2.y, expected.p2.y) << label;
}

// A render driver over a display driver that has no device: placement needs only its insets.
struct Drivers {
    // The render driver keeps a pointer to this member. Declared first, the display outlives the
    // render driver, since members are destroyed in reverse order. A copy of the struct would
    // still point at the display of its source.
    ZcDsGdi2 display;
    ZcRenderDriver render{nullptr, &display};
};

// Type 0 worked through: the top edge is 8000 - 240 = 7760 and the bottom 7760 - 580 = 7180, which
// becomes the new top of the remaining area. Centred types split the free room evenly: (10000 -
// 1080) / 2 = 4460 across and (8000 - 580) / 2 = 3710 up. Types 3 and 4 take their room from the
// width, the other edge types from the height.
TEST(SectionPlacement, ByLocationTypeInTheRemainingArea) {
    // Content 1000 x 500 plus the default inset of 40 on every side: 1080 x 580; margin 240.
    struct Case {
        int32_t type;
        ZcRectF placed;
        ZcRectF areaAfter;
    };
    const ZcRectF area({0, 0}, {10000, 8000});
    const Case cases[] = {
        {0, {{240, 7180}, {1320, 7760}}, {{0, 0}, {10000, 7180}}},
        {1, {{4460, 7180}, {5540, 7760}}, {{0, 0}, {10000, 7180}}},
        {2, {{8680, 7180}, {9760, 7760}}, {{0, 0}, {10000, 7180}}},
        {3, {{240, 3710}, {1320, 4290}}, {{1320, 0}, {10000, 8000}}},
        {4, {{8680, 3710}, {9760, 4290}}, {{0, 0}, {8680, 8000}}},
        {5, {{240, 240}, {1320, 820}}, {{0, 820}, {10000, 8000}}},
        {6, {{4460, 240}, {5540, 820}}, {{0, 820}, {10000, 8000}}},
        {7, {{8680, 240}, {9760, 820}}, {{0, 820}, {10000, 8000}}},
        {8, {{100, 200}, {300, 400}}, {{0, 0}, {10000, 8000}}},  // custom: kept, takes no room
        {9, {{240, 240}, {300, 400}}, {{0, 0}, {10000, 8000}}},  // unknown: kept, but clamped
    };
    Drivers d;
    ZcChart chart;
    for (const Case& c : cases) {
        FixedSection s({1000, 500});
        s.Location().type = c.type;
        // Only types 8 and 9 keep this rectangle. For type 9 the lower left corner (100, 200) is
        // raised to the margin at (240, 240), while (300, 400) already lies inside.
        s.Location().rect = ZcRectF({100, 200}, {300, 400});
        // Place shrinks the area it is given, so each case starts from a fresh copy.
        ZcRectF left = area;
        ASSERT_EQ(s.Place(d.render, left, chart), ZC_OK);
        ExpectRect(s.GetStoredLocation().rect, c.placed, c.type);
        ExpectRect(left, c.areaAfter, c.type);
        // Flags use -1 for true: Place marks the section as placed and its contents as still to be
        // laid out.
        EXPECT_EQ(s.placed, -1);
        EXPECT_EQ(s.contentsLaidOut, -1);
    }
}

// Place takes the area by reference, so each section sees what the earlier ones left. With the
// inset of 40 the title spans 7380 to 7760 and the footnote 240 to 520, which leaves 520 to 7380.
// The legend is centred there, at 3950, and not at the area's original centre of 4000.
TEST(SectionPlacement, TitleFootnoteAndLegendShareTheArea) {
    Drivers d;
    ZcChart chart;
    FixedSection title({2000, 300}), footnote({1500, 200}), legend({800, 1200}), hidden({100, 100});
    title.Location().type = ZcLocationTop;
    footnote.Location().type = ZcLocationBottomLeft;
    legend.Location().type = ZcLocationRight;
    hidden.Location().visible = 0;
    hidden.Location().rect = ZcRectF({1, 2}, {3, 4});
    ZcRectF area({0, 0}, {10000, 8000});
    // The order is part of the test: the legend must come after the title and the footnote, or it
    // would be centred in the full height.
    for (ZcChartSection* s : std::initializer_list<ZcChartSection*>{&hidden, &title, &footnote, &legend})
        ASSERT_EQ(s->Place(d.render, area, chart), ZC_OK);
    // A hidden section keeps its rectangle and takes no room.
    EXPECT_FLOAT_EQ(hidden.GetStoredLocation().rect.p2.y, 4.0f);
    EXPECT_FLOAT_EQ(title.GetStoredLocation().rect.p2.y, 8000.0f - 240.0f);
    EXPECT_FLOAT_EQ(footnote.GetStoredLocation().rect.p1.y, 240.0f);
    const ZcRectF& l = legend.GetStoredLocation().rect;
    EXPECT_FLOAT_EQ(l.p2.x, 10000.0f - 240.0f);
    const float between = (title.GetStoredLocation().rect.p1.y + footnote.GetStoredLocation().rect.p2.y) / 2;
    EXPECT_FLOAT_EQ((l.p1.y + l.p2.y) / 2, between);
}

// The margins of 240 on both sides need 480. A width of 400 falls short by 80, and the section
// then gets an all-zero rectangle rather than an inverted one.
TEST(SectionPlacement, TooLargeIsClampedAndNoRoomCollapsesToZeros) {
    Drivers d;
    ZcChart chart;
    FixedSection big({20000, 20000});
    ZcRectF area({0, 0}, {10000, 8000});
    ASSERT_EQ(big.Place(d.render, area, chart), ZC_OK);
    ExpectRect(big.GetStoredLocation().rect, ZcRectF({240, 240}, {9760, 7760}));

    FixedSection squeezed({100, 100});
    ZcRectF tiny({0, 0}, {400, 8000});  // the margins leave no width
    ASSERT_EQ(squeezed.Place(d.render, tiny, chart), ZC_OK);
    ExpectRect(squeezed.GetStoredLocation().rect, ZcRectF());
}

// Callers of GetLocation and SetLocation see y measured from the top, while the stored rectangle
// measures from the bottom. In a chart 5000 high, the stored 1000 to 2000 is handed out as 5000 -
// 2000 = 3000 to 5000 - 1000 = 4000, and setting that value again gives back the stored one.
TEST(SectionLocation, MeasuresDownFromTheChartTopAndClampsToTheChart) {
    ZcChart chart;
    chart.SetBounds(ZcRectF({0, 0}, {6000, 5000}));
    FixedSection s({10, 10});
    s.Location().rect = ZcRectF({500, 1000}, {1500, 2000});
    s.placed = -1;
    ZcLocation at = s.GetLocation(chart);
    EXPECT_FLOAT_EQ(at.rect.p1.y, 3000.0f);
    EXPECT_FLOAT_EQ(at.rect.p2.y, 4000.0f);
    s.SetLocation(chart, at);
    EXPECT_FLOAT_EQ(s.GetStoredLocation().rect.p1.y, 1000.0f);
    EXPECT_FLOAT_EQ(s.GetStoredLocation().rect.p2.y, 2000.0f);
    // Setting a location clears the placed flag, even when the rectangle comes out unchanged.
    EXPECT_EQ(s.placed, 0);

    // Flipped, the vertical edges become 5000 - 6000 = -1000 and 5000 + 300 = 5300, which are
    // clamped to 0 and 5000.
    at.rect = ZcRectF({-100, -300}, {7000, 6000});  // outside on every side
    at.type = ZcLocationCustom;
    s.SetLocation(chart, at);
    ExpectRect(s.GetStoredLocation().rect, ZcRectF({0, 0}, {6000, 5000}));
    EXPECT_EQ(s.GetStoredLocation().type, ZcLocationCustom);
}

// A chart in a host window, drawn by the window's paint.
class ChartPaint : public charttest::ChartHost {
  protected:
    void SetUp() override {
        ChartHost::SetUp();
        // A fatal failure inside a helper only leaves that helper. The wrapper makes SetUp stop
        // too, so no test body runs without its chart.
        ASSERT_NO_FATAL_FAILURE(MakeChart(kWidth, kHeight));
    }
    // UpdateWindow sends the paint message at once when an update region is pending, so the pixels
    // can be read as soon as this returns. Without the invalidation there might be nothing to
    // paint.
    void Paint() {
        InvalidateRect(hwnd_, nullptr, FALSE);
        UpdateWindow(hwnd_);
    }
    COLORREF Pixel(int x, int y) const { return pl::testing::WindowPixel(hwnd_, x, y); }
    // Copies the whole surface, row padding included, so a snapshot stays as it was while the
    // window is painted further. The flush must come before the data is read, because cairo may
    // still hold pending drawing.
    std::vector<unsigned char> Pixels() const {
        cairo_surface_t* s = pl::testing::WindowSurface(hwnd_);
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        return {data, data + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
    }
    // Changes the fill only and tells the chart nothing; the caching test depends on that.
    void FillBackdrop(const ZcColor& c) {
        chart_->Backdrop().Fill().SetStyle(ZcFillBrush);
        chart_->Backdrop().Fill().Brush() = ZcBrush(c);
    }
    // May be called repeatedly in one test. Unplace at the end makes the next layout measure and
    // place the title again instead of keeping the rectangle of the former text.
    void ShowTitle(const char* text) {
        auto* s = new ZcString;
        EXPECT_EQ(s->Assign(text), ZC_OK);
        chart_->GetTitle()->Block().SetText(s);
        // Gives up the reference that came with new, once the block has been handed the string.
        s->Release();
        chart_->GetTitle()->Block().Font() = ZcFont("Liberation Sans", 12, 0, 0, ZcColor(0, 0, 0));
        chart_->GetTitle()->Location().visible = 1;
        chart_->GetTitle()->Unplace();
    }

    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(ChartPaint, WindowPaintShowsBackdropAndTitleOnWhite) {
    FillBackdrop(ZcColor(0, 0, 255));
    chart_->Backdrop().Shadow().Set(1, ZcBrush(ZcColor(0, 0, 0)), ZcPoint(100, 100));
    ShowTitle("Quarterly Sales");
    Paint();
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), RGB(0, 0, 255));
    // The shadow lies right of and below the backdrop: the other two corners stay white.
    EXPECT_EQ(Pixel(kWidth - 2, 1), kWhite);
    EXPECT_EQ(Pixel(1, kHeight - 2), kWhite);
    EXPECT_EQ(Pixel(kWidth - 4, kHeight - 4), RGB(0, 0, 0));
    // Dark text pixels inside the title's rectangle near the top.
    const ZcRectF t = chart_->GetTitle()->GetStoredLocation().rect;
    // The corners are converted as they are, so a is bottom left and b top right in the window.
    // Since window y grows downwards, b.y is the smaller one and the scan runs from b.y to a.y.
    const ZcPoint a = chart_->ChartToWindowPoint(t.p1), b = chart_->ChartToWindowPoint(t.p2);
    // The backdrop is pure blue with a red value of 0, so red alone would count it as dark. Asking
    // for low blue as well leaves only the black text. Smoothed glyph edges vary, hence a loose
    // minimum instead of an exact count.
    int dark = 0;
    for (int y = b.y; y < a.y; ++y)
        for (int x = a.x; x < b.x; ++x)
            if (GetRValue(Pixel(x, y)) < 100 && GetBValue(Pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 20);
    EXPECT_LT(b.y, 30);  // 240 twips margin: the title stands near the top edge

    // Repaint off: only white.
    chart_->repaint = 0;
    Paint();
    EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2), kWhite);
    EXPECT_EQ(Pixel((a.x + b.x) / 2, (a.y + b.y) / 2), kWhite);
}

// The same kind of change, a new fill colour, is made under both modes. In mode 1 it stays hidden
// until layoutValid is cleared; in mode 0 the next paint shows it.
TEST_F(ChartPaint, DrawModeOneRepaintsFromItsCacheUntilTheNextFullLayout) {
    chart_->drawMode = 1;
    FillBackdrop(ZcColor(255, 0, 0));
    Paint();
    ASSERT_EQ(Pixel(50, 50), RGB(255, 0, 0));
    // A change the chart is not told of: the cached drawing is copied, nothing is drawn anew.
    FillBackdrop(ZcColor(0, 255, 0));
    Paint();
    EXPECT_EQ(Pixel(50, 50), RGB(255, 0, 0));
    chart_->layoutValid = 0;
    Paint();
    EXPECT_EQ(Pixel(50, 50), RGB(0, 255, 0));
    // Straight onto the window, every paint draws.
    chart_->drawMode = 0;
    FillBackdrop(ZcColor(0, 0, 255));
    Paint();
    EXPECT_EQ(Pixel(50, 50), RGB(0, 0, 255));
}

TEST_F(ChartPaint, AHitTestFindsTheSectionUnderThePointElseTheChart) {
    ShowTitle("Quarterly Sales");
    FillBackdrop(ZcColor(0, 0, 255));
    // Hit testing draws with the stored rectangles, so the title must be placed before its centre
    // can be computed.
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    const ZcRectF t = chart_->GetTitle()->GetStoredLocation().rect;
    const ZcPoint inTitle = chart_->ChartToWindowPoint({(t.p1.x + t.p2.x) / 2, (t.p1.y + t.p2.y) / 2});
    struct Case {
        ZcPoint at;
        ZcChartItemSelection* expected;
    };
    // The plot takes what the title leaves, less its margin; the margin is the chart's background.
    const Case cases[] = {{inTitle, chart_->GetTitle()->GetSelection()},
                          {{kWidth / 2, kHeight / 2 + 40}, chart_->GetPlot()->GetSelection()},
                          {{kWidth / 2, kHeight - 4}, chart_->GetChartSelection()}};
    // Picking runs the ordinary drawing code against a driver that notes what falls into a small
    // rectangle. The pick square reaches 6 pixels to each side of the point, so the last case
    // covers y from 290 to 302.
    ZcPickRenderDriver& pick = *chart_->GetPickDriver();
    for (const Case& c : cases) {
        // Set as the tag before drawing, this stands for the chart itself when no section claims
        // the point. The driver is given its address, so it has to live through DrawWith.
        ZcPickTag background(chart_->GetChartSelection(), 0);
        pick.GetPickDriver().SetPickRect(
            1, ZcRectF({c.at.x - 6.0f, c.at.y - 6.0f}, {c.at.x + 6.0f, c.at.y + 6.0f}));
        pick.SetPartTag(&ZcThePartTagObject(), &background);
        ASSERT_EQ(chart_->DrawWith(pick, nullptr, chart_->GetBounds()), ZC_OK);
        // The cast to the base class matters: the identity is compared as an address, and a base
        // pointer may differ from the pointer to the derived object.
        EXPECT_EQ(pick.GetPickDriver().GetHit().identity, static_cast<ZcPartSelection*>(c.expected))
            << c.at.y;
        static_cast<void>(pick.GetPickDriver().TakeHit());
    }
}

// The frame must be its own inverse, because it is removed by drawing it a second time. The check
// in the middle keeps the test from passing when no frame is drawn at all.
TEST_F(ChartPaint, TwoFocusFramesLeaveTheWindowAsItWas) {
    FillBackdrop(ZcColor(200, 100, 50));
    Paint();
    const std::vector<unsigned char> before = Pixels();
    chart_->DrawFocusFrame();
    EXPECT_NE(Pixels(), before);
    chart_->DrawFocusFrame();
    EXPECT_EQ(Pixels(), before);
}

// Three layouts are compared: a single word gives the height of one line, then a long text is laid
// out without wrap and with it. Heights are compared after taking off the spacing, which does not
// grow with the number of lines.
TEST_F(ChartPaint, TitleWrapsInsideTheChartWidth) {
    ShowTitle("Word");
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    const ZcRectF one = chart_->GetTitle()->GetStoredLocation().rect;
    const char* longText = "Many words that cannot stand on one line of a narrow chart like this one";
    const float spacing = 2 * 100.0f;  // the text section's inner spacing on both sides
    const float lineHeight = one.p2.y - one.p1.y - spacing;
    // Without word wrap in its layout the title keeps its one line, cut to the room between the margins.
    ShowTitle(longText);
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    const ZcRectF cut = chart_->GetTitle()->GetStoredLocation().rect;
    EXPECT_FLOAT_EQ(cut.p1.x, 240.0f);
    EXPECT_FLOAT_EQ(cut.p2.x, chart_->GetBounds().p2.x - 240.0f);
    EXPECT_FLOAT_EQ(cut.p2.y - cut.p1.y - spacing, lineHeight);

    ShowTitle(longText);
    chart_->GetTitle()->Block().Layout().wrap = 1;
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    const ZcRectF many = chart_->GetTitle()->GetStoredLocation().rect;
    EXPECT_GE(many.p1.x, 240.0f);
    EXPECT_LE(many.p2.x, chart_->GetBounds().p2.x - 240.0f);
    // Two lines or more are expected; the factor 1.8 leaves room for line heights that do not add
    // up exactly. The check after it shows that the title grows downwards while its top stays at
    // the margin.
    EXPECT_GT(many.p2.y - many.p1.y - spacing, 1.8f * lineHeight);
    EXPECT_FLOAT_EQ(many.p2.y, chart_->GetBounds().p2.y - 240.0f);
}

TEST_F(ChartPaint, PicturesOfTheNamedKindsOnlyAndNothingLeftBehind) {
    struct Case {
        int32_t kind;
        int32_t status;
        int32_t pictKind;
    };
    // Kinds 1 and 3 both give a picture of kind 3, and kinds 2 and 4 one of kind 4. Other kinds
    // must fail and leave the pointer null.
    const Case cases[] = {
        {1, ZC_OK, 3},           {3, ZC_OK, 3}, {2, ZC_OK, 4}, {4, ZC_OK, 4}, {5, ZC_E_UNSUPPORTED, 0},
        {0, ZC_E_UNSUPPORTED, 0}};
    for (const Case& c : cases) {
        // Counted anew for each case, so a leak is blamed on the kind that caused it. The picture
        // is released before the second count, as the handles it holds would otherwise show up as
        // left over.
        const std::size_t dcs = pl::testing::LiveCount(pl::HandleKind::Dc);
        const std::size_t metafiles = pl::testing::LiveCount(pl::HandleKind::Metafile);
        ZcPict* picture = nullptr;
        EXPECT_EQ(chart_->RenderPicture(&picture, c.kind, 0), c.status) << c.kind;
        EXPECT_EQ(picture != nullptr, c.status == ZC_OK);
        if (picture) {
            EXPECT_EQ(picture->GetKind(), c.pictKind);
            picture->Release();
        }
        EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Dc), dcs) << c.kind;
        EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Metafile), metafiles) << c.kind;
    }
}

// Function words of the metafile records that hold text or filled polygons.
constexpr uint16_t kMetaTextOut = 0x0521, kMetaExtTextOut = 0x0A32, kMetaPolygon = 0x0324,
                   kMetaPolyPolygon = 0x0538;

// How many records of each function a metafile picture holds.
std::map<uint16_t, int> MetafileRecords(ZcPict* picture) {
    std::map<uint16_t, int> counts;
    HGLOBAL bits = nullptr;
    if (static_cast<ZcPictWMF*>(picture)->GetBits(bits) != ZC_OK) return counts;
    const auto* p = static_cast<const uint8_t*>(GlobalLock(bits));
    const std::size_t size = GlobalSize(bits);
    uint16_t headerWords = 0;
    // The second word of the header holds the header's own size in 16-bit words. A header of 9
    // words puts the first record at byte 18.
    std::memcpy(&headerWords, p + 2, 2);
    // A record starts with its size in words, 4 bytes, and its function, 2 bytes, so at least 6
    // bytes must remain. A record of 5 words moves the position on by 10 bytes. Values are copied
    // with memcpy because records need not be aligned for a 32-bit read.
    for (std::size_t at = 2u * headerWords; at + 6 <= size;) {
        uint32_t words = 0;
        uint16_t func = 0;
        std::memcpy(&words, p + at, 4);
        std::memcpy(&func, p + at + 4, 2);
        ++counts[func];
        // A record cannot be shorter than its own 3 words, and a size of 0 would keep the loop in
        // place for ever. Stopping at the end record also matters because GlobalSize may report
        // more than was asked for.
        if (func == 0 || words < 3) break;  // the end record
        at += 2u * words;
    }
    GlobalUnlock(bits);
    GlobalFree(bits);
    return counts;
}

// Dark pixels of a 24-bit bitmap picture inside the window rectangle from a to b.
int DarkPixels(ZcPict* picture, const ZcPoint& a, const ZcPoint& b) {
    auto* dib = static_cast<HGLOBAL>(picture->GetData());
    const auto* p = static_cast<const uint8_t*>(GlobalLock(dib));
    ZcDibLayout l;
    int dark = 0;
    if (ZcParseDib(p, GlobalSize(dib), true, l) && l.bit_count == 24) {
        for (int y = a.y; y < b.y; ++y)
            for (int x = a.x; x < b.x; ++x) {
                // Bitmaps are usually stored bottom row first: with a height of 300, window row 0
                // is stored row 299.
                const int row = l.top_down ? y : l.height - 1 - y;
                const uint8_t* px = p + l.bits_offset + std::size_t(row) * l.stride + 3u * x;
                if (px[0] < 100 && px[1] < 100 && px[2] < 100) ++dark;
            }
    }
    GlobalUnlock(dib);
    return dark;
}

// The same title is rendered twice, and only the option differs. The first pass proves that text
// records are found at all, so their absence in the second means something. Polygons are compared
// with the first pass because the rest of the chart may fill some too.
TEST_F(ChartPaint, TextAsCurvesFillsGlyphOutlinesInsteadOfWritingText) {
    ShowTitle("Quarterly Sales");
    struct Counts {
        int text, polygons;
    };
    Counts seen[2] = {};
    const int32_t options[2] = {0, ZcChart::kTextAsCurves};
    for (int i = 0; i < 2; ++i) {
        ZcPict* picture = nullptr;
        ASSERT_EQ(chart_->RenderPicture(&picture, 2, options[i]), ZC_OK);
        std::map<uint16_t, int> r = MetafileRecords(picture);
        picture->Release();
        // Looking up a function that did not occur inserts it with a count of 0, so missing
        // records need no special case.
        seen[i] = {r[kMetaTextOut] + r[kMetaExtTextOut], r[kMetaPolygon] + r[kMetaPolyPolygon]};
    }
    EXPECT_GT(seen[0].text, 0);
    EXPECT_EQ(seen[1].text, 0);
    EXPECT_GT(seen[1].polygons, seen[0].polygons);

    // In a bitmap the outlines fill the title's place.
    ZcPict* picture = nullptr;
    ASSERT_EQ(chart_->RenderPicture(&picture, 1, ZcChart::kTextAsCurves), ZC_OK);
    const ZcRectF t = chart_->GetTitle()->GetStoredLocation().rect;
    // Unlike in the paint test, the y values are swapped before converting, which gives the top
    // left and bottom right corners DarkPixels expects.
    const ZcPoint a = chart_->ChartToWindowPoint({t.p1.x, t.p2.y}),
                  b = chart_->ChartToWindowPoint({t.p2.x, t.p1.y});
    EXPECT_GT(DarkPixels(picture, a, b), 20);
    picture->Release();
}

// With the last arguments 0 and -1 the chart is stretched into the target rectangle. The bitmap is
// larger than that rectangle and filled white first, so drawing outside it would be seen.
TEST_F(ChartPaint, DrawingIntoAHostDeviceContext) {
    FillBackdrop(ZcColor(0, 128, 0));
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made compatible with the screen, because a new memory context holds a 1 by 1 monochrome
    // bitmap and a bitmap compatible with it would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 100);
    HGDIOBJ old = SelectObject(memory, bitmap);
    ZcDsGdi2 display;
    ASSERT_EQ(display.SetHDC(memory, ZcDcWindow), ZC_OK);
    static_cast<void>(
        display.DrawRectangle(ZcRectF({0, 0}, {200, 100}), ZcBrush(ZcColor(255, 255, 255)), ZcDefaultPen));

    // Stretched into the rectangle: the chart's fill reaches its far corner.
    EXPECT_EQ(chart_->DrawToDC(display, {96, 96}, ZcRect({0, 0}, {100, 50}), 0, -1), ZC_OK);
    EXPECT_EQ(GetPixel(memory, 95, 45), RGB(0, 128, 0));
    EXPECT_EQ(GetPixel(memory, 150, 80), kWhite);

    // A chart of no size has nothing to stretch: nothing is drawn, nothing fails.
    const ZcRectF kept = chart_->GetBounds();
    chart_->SetBounds(ZcRectF({0, 0}, {0, 0}));
    static_cast<void>(
        display.DrawRectangle(ZcRectF({0, 0}, {200, 100}), ZcBrush(ZcColor(255, 255, 255)), ZcDefaultPen));
    EXPECT_EQ(chart_->DrawToDC(display, {96, 96}, ZcRect({0, 0}, {100, 50}), 0, -1), ZC_OK);
    EXPECT_EQ(GetPixel(memory, 10, 10), kWhite);
    // The size is restored first, so the range error can only come from the horizontal resolution
    // of 0.
    chart_->SetBounds(kept);
    EXPECT_EQ(chart_->DrawToDC(display, {0, 96}, ZcRect({0, 0}, {100, 50}), 0, -1), ZC_E_RANGE);

    // The display driver lets go of the context before it is deleted, and the old bitmap is
    // selected back because a bitmap cannot be deleted while a context holds it.
    display.ReleaseHDC();
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteDC(screen);
}

// With the last arguments -1 and 0 the chart is laid out for the target rectangle instead of
// stretched. The title's left edge, moved by 1, tells whether a layout took place: it stays moved
// at the window's own size and is back at its placed value after drawing at another.
TEST_F(ChartPaint, LaidOutAtAHostRectangleTheChartEndsOnItsLastPixelsAndTheWindowKeepsItsLayout) {
    FillBackdrop(ZcColor(0, 128, 0));
    ShowTitle("Quarterly Sales");
    Paint();
    const ZcRectF windowBounds = chart_->GetBounds();
    // A mark that only placing the title anew would wipe out.
    ZcRectF& title = chart_->GetTitle()->Location().rect;
    const ZcRectF placed = title;
    title.p1.x += 1.0f;
    const ZcRectF marked = title;

    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth + 20, kHeight + 20);
    HGDIOBJ old = SelectObject(memory, bitmap);
    ZcDsGdi2 display;
    ASSERT_EQ(display.SetHDC(memory, ZcDcWindow), ZC_OK);
    const ZcRectF all({0, 0}, {kWidth + 20.0f, kHeight + 20.0f});
    const ZcBrush white(ZcColor(255, 255, 255));

    // At the window's own size the window's layout serves as it is.
    static_cast<void>(display.DrawRectangle(all, white, ZcDefaultPen));
    EXPECT_EQ(chart_->DrawToDC(display, {96, 96}, ZcRect({10, 10}, {10 + kWidth, 10 + kHeight}), -1, 0),
              ZC_OK);
    EXPECT_FLOAT_EQ(title.p1.x, marked.p1.x);
    // Right and bottom edges are excluded: a rectangle from 10 to 410 has its last column at 409,
    // and column 410 must stay white.
    const struct {
        int x, y;
        COLORREF color;
    } window[] = {{10, 10, RGB(0, 128, 0)},
                  {9 + kWidth, 9 + kHeight, RGB(0, 128, 0)},
                  {10 + kWidth, 100, kWhite},
                  {100, 10 + kHeight, kWhite},
                  {9, 100, kWhite}};
    for (const auto& p : window) EXPECT_EQ(GetPixel(memory, p.x, p.y), p.color) << p.x << "," << p.y;

    // At another size the chart is laid out there, ends on the rectangle's last column and row, and
    // the window's layout comes back.
    static_cast<void>(display.DrawRectangle(all, white, ZcDefaultPen));
    EXPECT_EQ(chart_->DrawToDC(display, {96, 96}, ZcRect({20, 10}, {220, 110}), -1, 0), ZC_OK);
    // The rectangle from (20, 10) to (220, 110) ends at pixel (219, 109).
    const struct {
        int x, y;
        COLORREF color;
    } other[] = {{20, 10, RGB(0, 128, 0)}, {219, 109, RGB(0, 128, 0)}, {220, 50, kWhite}, {100, 110, kWhite}};
    for (const auto& p : other) EXPECT_EQ(GetPixel(memory, p.x, p.y), p.color) << p.x << "," << p.y;
    EXPECT_FLOAT_EQ(chart_->GetBounds().p2.x, windowBounds.p2.x);
    EXPECT_FLOAT_EQ(chart_->GetBounds().p2.y, windowBounds.p2.y);
    EXPECT_FLOAT_EQ(title.p1.x, placed.p1.x);

    display.ReleaseHDC();
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteDC(screen);
}

// The pending update region is emptied first, so GetUpdateRect reports this one call alone. The
// window's left top corner comes from chart x 150 and the larger y, 300, and the rectangle is
// widened by 4 pixels beyond it.
TEST_F(ChartPaint, InvalidationWidensChartRectanglesAndIsSuppressedWhilePainting) {
    ValidateRect(hwnd_, nullptr);
    ASSERT_EQ(chart_->InvalidateChartRect(ZcRectF({150, 150}, {300, 300})), ZC_OK);
    RECT r{};
    ASSERT_TRUE(GetUpdateRect(hwnd_, &r, FALSE));
    const ZcPoint a = chart_->ChartToWindowPoint({150, 300});
    EXPECT_EQ(r.left, a.x - 4);
    EXPECT_EQ(r.top, a.y - 4);
    ValidateRect(hwnd_, nullptr);
    chart_->invalidationEnabled = 0;
    // While disabled, the rectangle call reports a state error and Invalidate, whose result is not
    // looked at, must leave the update region empty.
    EXPECT_EQ(chart_->InvalidateChartRect(ZcRectF({150, 150}, {300, 300})), ZC_E_STATE);
    chart_->Invalidate();
    EXPECT_FALSE(GetUpdateRect(hwnd_, &r, FALSE));
    chart_->invalidationEnabled = -1;
}

}  // namespace

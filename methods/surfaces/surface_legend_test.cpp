// The contour legends in a surface or contour chart: which one the painters choose, the entries and their
// order, the band scale's orientation and turned labels, and a scale without room.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/objects/string.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/render_driver.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/testing/chart_window.h"
#include "model/plot/surface_desc.h"
#include "painters/plots/contour_legend_painter.h"
#include "painters/plots/surface_plot.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"

namespace {

// The tests build a surface or contour chart with its legend at a given place, paint it, and check
// which painter the legend received and how that painter lays out its entries. Paint is what
// chooses the painter and fills in the legend's rectangle and entry count, so changed settings are
// reported with Changed and painted before anything is read. The drawing itself is checked by
// handing the painter a render that records rectangles.
constexpr int32_t kSurface = 23, kContour = 24;

// Counts the rectangles and keeps the last one; every text measures 300 by 200.
class RectangleRender : public ZcRenderDriver {
  public:
    // The base receives the address of a member that is not constructed yet, so it may only store
    // it; the measurements are filled in afterwards. Ascent 160 and descent 40 add up to the
    // height of 200.
    explicit RectangleRender(ZcDisplayDriver* target) : ZcRenderDriver(&text, target) {
        text.width = 300;
        text.metrics.height = 200;
        text.metrics.ascent = 160;
        text.metrics.descent = 40;
    }
    int32_t DrawRectangle(const ZcRectF& r, const ZcBrush&, const ZcPen&) override {
        // The first rectangle is kept while the count is still zero, so resetting the count also
        // starts a new first one.
        if (rectangles++ == 0) first = r;
        last = r;
        return 1;
    }
    zc_test::FakeTextDriver text;
    int32_t rectangles = 0;
    ZcRectF first;
    ZcRectF last;
};

// The using-declaration makes the painter's level lookup callable from the tests, which use it
// without creating a painter.
struct LevelProbe : ZcCLineLegendPainter {
    using ZcCLineLegendPainter::LevelOfEntry;
};

class ContourLegends : public charttest::ChartWindows {
  protected:
    // 6 x 5 values 10 r + 5 c; the legend at the place given.
    void Make(int32_t type, int32_t legendAt) {
        std::vector<std::vector<double>> values(6);
        for (int32_t r = 0; r < 6; ++r)
            for (int32_t c = 0; c < 5; ++c) values[static_cast<size_t>(r)].push_back(10.0 * r + 5.0 * c);
        MakeChart(values, type, 480, 320);
        ZcLocation at;
        at.type = legendAt;
        Legend().SetLocation(*chart_, at);
    }
    ZcChartLegend& Legend() { return *chart_->GetLegend(); }
    ZcSurfaceDesc& Desc() { return chart_->GetPlot()->Surface(); }
    // Needs a painted chart, as the painter is dereferenced without a check.
    std::string PainterClass() { return Legend().GetPainter()->GetClass()->name; }
};

}  // namespace

TEST_F(ContourLegends, PainterChosenBySurfaceSettings) {
    Make(kSurface, ZcLocationRight);
    const struct {
        // Bands and the two line styles decide by themselves, whatever the other options say. For
        // the solid style the projection comes next: 1 gives bands despite base 3, and 2 gives
        // lines despite base 0. Only with projection 0 does the base count, where 3 gives lines
        // and 0 gives bands.
        int32_t style, projection, base;
        const char* painter;
    } cases[] = {
        {ZcSurfaceBands, 2, 3, "ZcCBandLegendPainter"},
        {ZcSurfaceLines, 1, 0, "ZcCLineLegendPainter"},
        {ZcSurfaceSolidLines, 0, 0, "ZcCLineLegendPainter"},
        {ZcSurfaceSolid, 1, 3, "ZcCBandLegendPainter"},
        {ZcSurfaceSolid, 2, 0, "ZcCLineLegendPainter"},
        {ZcSurfaceSolid, 0, 3, "ZcCLineLegendPainter"},
        {ZcSurfaceSolid, 0, 0, "ZcCBandLegendPainter"},
        {ZcSurfaceWireframe, 0, 1, "ZcCBandLegendPainter"},
    };
    for (const auto& c : cases) {
        Desc().surfaceStyle = c.style;
        Desc().projectionOption = c.projection;
        Desc().baseOption = c.base;
        Desc().Changed();
        Paint();
        EXPECT_EQ(PainterClass(), c.painter) << c.style << " " << c.projection << " " << c.base;
    }
    chart_->SetChartType(kContour);
    for (const auto& [display, painter] : std::vector<std::pair<int32_t, std::string>>{
             {0, "ZcCBandLegendPainter"}, {1, "ZcCLineLegendPainter"}}) {
        Desc().contourDisplay = display;
        Desc().Changed();
        Paint();
        EXPECT_EQ(PainterClass(), painter) << display;
    }
}

TEST_F(ContourLegends, ANewSurfaceShowsTheColourBandsOfItsLegend) {
    Make(kSurface, ZcLocationRight);
    Paint();
    // No surface setting has been touched, so this checks the defaults.
    EXPECT_EQ(PainterClass(), "ZcCBandLegendPainter");
    // The legend hidden, the surface alone shows the gradient's colours, red to yellow: none are grey.
    Legend().Location().visible = 0;
    Desc().Changed();
    Paint();
    int32_t coloured = 0;
    for (int32_t y = 0; y < 320; ++y)
        for (int32_t x = 0; x < 480; ++x) {
            const COLORREF c = pl::testing::WindowPixel(hwnd_, x, y);
            // Grey has equal red and blue and never counts, while pure red and pure yellow both
            // exceed blue by 255.
            coloured += GetRValue(c) > GetBValue(c) + 80 ? 1 : 0;
        }
    EXPECT_GT(coloured, 2000);
}

TEST_F(ContourLegends, OneEntryPerLineLevelButTheLastHighestFirstAtTheSides) {
    Make(kContour, ZcLocationRight);
    Desc().contourDisplay = 1;
    Paint();
    const size_t levels = Desc().GetLineTable().size();
    // At least three levels keep the unsigned subtractions below from wrapping round.
    ASSERT_GE(levels, 3u);
    EXPECT_EQ(Legend().entryCount, levels - 1);
    EXPECT_GT(Legend().Location().rect.p2.y, Legend().Location().rect.p1.y);
    // The place is written directly and the lookup reads it without a repaint. With 5 levels there
    // are 4 entries, and entry 0 is level 3 at the right but level 0 at the bottom.
    Legend().Location().type = ZcLocationRight;
    EXPECT_EQ(LevelProbe::LevelOfEntry(Legend(), 0, levels), levels - 2);
    Legend().Location().type = ZcLocationBottom;
    EXPECT_EQ(LevelProbe::LevelOfEntry(Legend(), 0, levels), 0u);
}

TEST_F(ContourLegends, BandScaleTurnsLongLabelsAtTheBottomAndStaysUprightWhenTheyFit) {
    Make(kContour, ZcLocationBottom);
    Paint();
    auto* bands = dynamic_cast<ZcCBandLegendPainter*>(Legend().GetPainter());
    ASSERT_NE(bands, nullptr);
    EXPECT_EQ(bands->GetTurnedLabels(), 0);
    // The height is kept now because the second Paint lays the legend out again.
    const float upright = Legend().Location().rect.p2.y - Legend().Location().rect.p1.y;
    for (int32_t i = 0; i < Desc().GetItemCount(); ++i) {
        auto* label = new ZcString;
        EXPECT_EQ(label->Assign("a level with a very long label"), ZC_OK);
        Desc().GetContourItem(i)->SetLabel(label);
        // This gives up the test's own reference, so it has to come after SetLabel.
        label->Release();
    }
    Desc().Changed();
    Paint();
    // The painter is fetched again, since Paint may have given the legend another one.
    bands = dynamic_cast<ZcCBandLegendPainter*>(Legend().GetPainter());
    ASSERT_NE(bands, nullptr);
    EXPECT_EQ(bands->GetTurnedLabels(), 1);
    // The strip leaves room below it for the turned labels' width.
    EXPECT_GT(Legend().Location().rect.p2.y - Legend().Location().rect.p1.y,
              upright + Legend().largestText.y);
}

TEST_F(ContourLegends, BandScaleFillsItsRectangleAndDrawsNothingWithoutRoom) {
    Make(kContour, ZcLocationRight);
    Paint();
    // The cast yields null for a plain line painter, so the check below also confirms the band
    // scale. DrawEntries is then called through the base type.
    ZcCLineLegendPainter* painter = dynamic_cast<ZcCBandLegendPainter*>(Legend().GetPainter());
    ASSERT_NE(painter, nullptr);
    ZcDsGdi2 display;
    RectangleRender render(&display);
    const ZcRectF content({1000.0f, 1000.0f}, {2000.0f, 4000.0f});
    painter->DrawEntries(render, content, *chart_, Legend());
    EXPECT_EQ(static_cast<size_t>(render.rectangles), Desc().GetBandTable().size());
    // The scale is centred in the room; the last band reaches its far end.
    const float needed = static_cast<float>(Legend().entryCount + 1) * 1.5f * Legend().largestText.y;
    EXPECT_FLOAT_EQ(render.last.p2.y - render.first.p1.y, needed);
    // With 6 entries and a text height of 200, the scale needs 7 * 1.5 * 200 = 2100 of the 3000
    // available. That leaves 450 at each end, so it runs from 1450 to 3550, and both sums are
    // 5000.
    EXPECT_FLOAT_EQ(render.first.p1.y + render.last.p2.y, content.p1.y + content.p2.y);
    // One rectangle has width but no height, the other is empty in both directions; neither may
    // produce a band.
    for (const ZcRectF& none : {ZcRectF({1000.0f, 1000.0f}, {2000.0f, 1000.0f}), ZcRectF()}) {
        render.rectangles = 0;
        painter->DrawEntries(render, none, *chart_, Legend());
        EXPECT_EQ(render.rectangles, 0);
    }
}

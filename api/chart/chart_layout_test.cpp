// The layout of whole charts over real tables: labels of one row never overprint each other, ticks and
// grid lines keep apart, the value scale fits its data at every size, and every label stays inside the
// window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "api/chart/testing/chart_tables_p.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/text/text_block.h"
#include "graphics/text/text_layout.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_plane.h"
#include "model/axis/axis_testhooks.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_legend_painter.h"
#include "model/chart/chart_plot.h"
#include "model/chart/legend_grid.h"
#include "model/scale/scale_interval.h"
#include "platform/user/user_testhooks.h"

namespace {

struct DrawnLabel {
    ZcRect rect;         // in the plane the axis draws in
    ZcPoint corners[4];  // on the device
    ZcPoint inked[4];    // on the device, widened to a text line wider than the rectangle
};

// Every axis label drawn while it lives, by axis and level; a label drawn twice at one place counts once.
class LabelLog {
  public:
    LabelLog() {
        zc_testing::SetAxisLabelHook(
            [this](const ZcAxis& axis, ZcRenderDriverBase& driver, const ZcTextBlock& block, int32_t level) {
                const ZcRect r = block.GetRect();
                std::vector<DrawnLabel>& row = rows[{&axis, level}];
                for (const DrawnLabel& d : row)
                    if (d.rect.p1.x == r.p1.x && d.rect.p1.y == r.p1.y && d.rect.p2.x == r.p2.x &&
                        d.rect.p2.y == r.p2.y)
                        return;
                DrawnLabel d{r, {}, {}};
                // A label drawn in a plane that does not face the viewer lands where its rectangle
                // projects through the view.
                const ZcView3D* view = driver.GetView();
                const bool turned = view && view->is3D && driver.GetDirectDriver() == &driver;
                auto onDevice = [&](const ZcRect& q, ZcPoint(&out)[4]) {
                    const ZcPoint corners[4] = {q.p1, {q.p2.x, q.p1.y}, q.p2, {q.p1.x, q.p2.y}};
                    for (int i = 0; i < 4; ++i)
                        out[i] = turned ? Projected(driver, corners[i]) : driver.ToDevicePoint(corners[i]);
                };
                onDevice(r, d.corners);
                onDevice(Inked(block), d.inked);
                row.push_back(d);
            });
    }
    ~LabelLog() { zc_testing::SetAxisLabelHook({}); }
    LabelLog(const LabelLog&) = delete;
    LabelLog& operator=(const LabelLog&) = delete;

    // Pairs of labels of one row whose rectangles share more than an edge.
    int32_t Overlaps() const {
        int32_t n = 0;
        for (const auto& [key, row] : rows)
            for (size_t i = 0; i < row.size(); ++i)
                for (size_t j = i + 1; j < row.size(); ++j) n += Intersect(row[i].rect, row[j].rect) ? 1 : 0;
        return n;
    }
    // Pairs of labels, of any rows and axes, whose outlines on the device overlap by more than two
    // pixels. A label turned with its plane is a slanted quadrilateral: its box would claim corners it
    // does not paint.
    int32_t OverlapsOnTheDevice() const {
        std::vector<const DrawnLabel*> shown;
        for (const auto& [key, row] : rows)
            for (const DrawnLabel& d : row) {
                ZcRect box{d.corners[0], d.corners[0]};
                for (const ZcPoint& p : d.corners) {
                    box.p1 = {std::min(box.p1.x, p.x), std::min(box.p1.y, p.y)};
                    box.p2 = {std::max(box.p2.x, p.x), std::max(box.p2.y, p.y)};
                }
                // A label whose plane the viewer sees edge-on shows nothing legible.
                if (box.p2.x - box.p1.x > 2 && box.p2.y - box.p1.y > 2) shown.push_back(&d);
            }
        int32_t n = 0;
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) n += Overprint(*shown[i], *shown[j]) ? 1 : 0;
        return n;
    }
    size_t Count() const {
        size_t n = 0;
        for (const auto& [key, row] : rows) n += row.size();
        return n;
    }

    std::map<std::pair<const ZcAxis*, int32_t>, std::vector<DrawnLabel>> rows;

  private:
    // The rectangle, wider where a horizontal line of text (a word that does not wrap) runs past it
    // from where its alignment starts it.
    static ZcRect Inked(const ZcTextBlock& block) {
        ZcRect r = block.GetRect();
        const ZcTextLayout& layout = block.GetLayout();
        const ZcRect& t = block.GetTextRect();
        const int32_t w = block.GetTextSize().x;
        if (layout.orientation != ZcTextHorizontal || w <= std::abs(t.p2.x - t.p1.x)) return r;
        const int32_t left = std::min(t.p1.x, t.p2.x), right = std::max(t.p1.x, t.p2.x);
        const int32_t from = layout.horizontal == ZcTextRight     ? right - w
                             : layout.horizontal == ZcTextHCentre ? (left + right - w) / 2
                                                                  : left;
        const bool ascending = r.p1.x <= r.p2.x;
        int32_t& low = ascending ? r.p1.x : r.p2.x;
        int32_t& high = ascending ? r.p2.x : r.p1.x;
        low = std::min(low, from);
        high = std::max(high, from + w);
        return r;
    }
    static ZcPoint Projected(ZcRenderDriverBase& driver, const ZcPoint& p) {
        const ZcPointF q =
            ZcProjectPoint(driver, ZcPoint3D(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f));
        return {static_cast<int32_t>(std::floor(q.x)), static_cast<int32_t>(std::floor(q.y))};
    }
    // Two convex outlines overprint unless some edge's normal separates them to within two pixels.
    static bool Overprint(const DrawnLabel& a, const DrawnLabel& b) {
        for (const DrawnLabel* q : {&a, &b})
            for (int i = 0; i < 4; ++i) {
                const ZcPoint& p = q->corners[i];
                const ZcPoint& r = q->corners[(i + 1) % 4];
                const double nx = -(r.y - p.y), ny = r.x - p.x;
                const double norm = std::hypot(nx, ny);
                if (norm == 0.0) continue;
                auto project = [&](const DrawnLabel& d, double& low, double& high) {
                    low = high = (d.corners[0].x * nx + d.corners[0].y * ny) / norm;
                    for (const ZcPoint& c : d.corners) {
                        const double v = (c.x * nx + c.y * ny) / norm;
                        low = std::min(low, v);
                        high = std::max(high, v);
                    }
                };
                double al = 0, ah = 0, bl = 0, bh = 0;
                project(a, al, ah);
                project(b, bl, bh);
                if (std::min(ah, bh) - std::max(al, bl) <= 2.0) return false;
            }
        return true;
    }
    static bool Intersect(const ZcRect& a, const ZcRect& b) {
        auto span = [](int32_t a1, int32_t a2, int32_t b1, int32_t b2) {
            return std::max(std::min(a1, a2), std::min(b1, b2)) <
                   std::min(std::max(a1, a2), std::max(b1, b2));
        };
        return span(a.p1.x, a.p2.x, b.p1.x, b.p2.x) && span(a.p1.y, a.p2.y, b.p1.y, b.p2.y);
    }
};

// A chart type drawn at a window size.
struct SizedType {
    int32_t type;
    int width, height;
};

class ChartLayout : public charttest::ChartTables {
  protected:
    // The sales table with title and legend in the type at the size, painted.
    void DrawSales(const SizedType& c) {
        const ZcChHandle h = New(c.type, c.width, c.height);
        FillSales(h);
        TitleAndLegend(h);
        Paint();
    }
};

TEST_F(ChartLayout, LabelsOfOneRowNeverOverlap) {
    struct Case {
        int32_t type;
        int32_t rows;  // 0: the sales table, -1: the default data
        int32_t series;
    } cases[] = {
        {1, 0, 4},
        {3, 0, 4},
        {0, 0, 4},
        {2, 0, 4},
        {11, 0, 4},
        {10, 0, 4},
        {5, 0, 4},
        {1, 50, 2},
        {0, 50, 2},
        {3, 50, 1},
        {3, 3200, 1},
        {2, 3200, 1},
        {23, 50, 50},
        // Date labels: the gantt charts' value axis, the hi-lo chart's X axis.
        {21, -1, 4},
        {22, -1, 4},
        {20, -1, 4},
        {21, 0, 4},
        {22, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.rows << " rows");
        LabelLog log;
        const ZcChHandle h = New(c.type);
        if (c.rows == 0) {
            FillSales(h);
            TitleAndLegend(h);
        } else if (c.rows > 0) {
            FillRows(h, c.rows, c.series);
        } else {
            std::srand(1);
            ASSERT_EQ(ZcChRandomFill(h), ZC_OK);
        }
        Paint();
        EXPECT_GT(log.Count(), 2u);
        EXPECT_EQ(log.Overlaps(), 0);
    }
}

// The sales table's values run from -15 to 210: at every size the scale covers them with whole steps of
// 1, 2 or 5 times a power of ten and no more than a step beyond them at either end.
TEST_F(ChartLayout, ValueScaleFitsTheDataAtEverySize) {
    const struct { int width, height; } sizes[] = {{640, 480}, {320, 240}, {200, 150}};
    for (const int32_t type : {11, 1, 18}) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << "type " << type << " at " << size.width << "x" << size.height);
            const ZcChHandle h = New(type, size.width, size.height);
            FillSales(h);
            ASSERT_EQ(ZcChSetLegendLocation(h, 1, 4, nullptr), ZC_OK);
            Paint();
            Paint();  // a second layout of the same chart must not widen the scale
            const ZcScaleInterval* s = chart_->GetPlot()->GetAxis(ZcAxisY)->GetPainter()->GetInterval();
            ASSERT_NE(s, nullptr);
            const double step = s->GetStep();
            ASSERT_GT(step, 0.0);
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
            EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                        std::fabs(mantissa - 5) < 1e-9)
                << step;
            EXPECT_LE(s->GetMinimum(), -15.0);
            EXPECT_GT(s->GetMinimum(), -15.0 - step);
            EXPECT_GE(s->GetMaximum(), 210.0);
            EXPECT_LT(s->GetMaximum(), 210.0 + step);
            EXPECT_NEAR(s->GetDivisionCount() * step, s->GetMaximum() - s->GetMinimum(), 1e-9);
        }
    }
}

// 3 200 categories in some 560 pixels: grid lines and ticks thin out with the labels instead of
// painting the plot black.
TEST_F(ChartLayout, CategoryGridLinesKeepSomePixelsApart) {
    for (const int32_t type : {3, 1}) {
        SCOPED_TRACE(type);
        const ZcChHandle h = New(type);
        FillRows(h, 3200, 1);
        Paint();
        cairo_surface_t* surface = pl::testing::WindowSurface(hwnd_);
        ASSERT_NE(surface, nullptr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // A row across the plot above the data, which run from 10 to 59 on a scale to 60.
        const int y = 40;
        int black = 0, total = 0;
        for (int x = 120; x < 520; ++x, ++total) {
            const unsigned char* p = data + y * stride + x * 4;
            black += p[0] < 64 && p[1] < 64 && p[2] < 64 ? 1 : 0;
        }
        EXPECT_LT(black, total / 4);
    }
}

// The default gantt chart spans some four months: its grid lines stand at the month ticks, not at
// every weekly minor tick as well.
TEST_F(ChartLayout, DateAxesDrawNoMinorGridByDefault) {
    const ZcChHandle h = New(21);
    std::srand(1);
    ASSERT_EQ(ZcChRandomFill(h), ZC_OK);
    // Columns dark in each of a few rows between the bars: the vertical grid lines.
    auto gridLines = [this] {
        Paint();
        cairo_surface_t* surface = pl::testing::WindowSurface(hwnd_);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        auto dark = [&](int x, int y) {
            const unsigned char* p = data + y * stride + x * 4;
            return p[0] < 64 && p[1] < 64 && p[2] < 64;
        };
        int lines = 0;
        for (int x = 0; x < 640; ++x) {
            bool line = true;
            for (int y = 20; y < 420 && line; y += 50) line = dark(x, y) || dark(x, y + 3);
            lines += line ? 1 : 0;
        }
        return lines;
    };
    const int months = gridLines();
    EXPECT_GT(months, 2);
    EXPECT_LT(months, 10);
    // A minor grid pen of the user's own draws the weeks too.
    chart_->GetPlot()->GetAxis(ZcAxisY)->SetMinorGridPen(ZcPen(ZcColor(20, 20, 20)));
    EXPECT_GT(gridLines(), months + 8);
}

// The contour chart of the sales table with title and legend keeps a plot of a good part of the
// window beside its labels, and its legend.
TEST_F(ChartLayout, AContourChartOfRealLabelsKeepsItsPlotAndLegend) {
    const ZcChHandle h = New(24);
    FillSales(h);
    TitleAndLegend(h);
    LabelLog log;
    Paint();
    constexpr float kTwipsPerPixel = 15.0f;
    for (const int32_t id : {ZcAxisX, ZcAxisY})
        EXPECT_GT(chart_->GetPlot()->GetAxis(id)->Geometry().length, 160.0f * kTwipsPerPixel) << id;
    const ZcChartLegend* legend = chart_->GetLegend();
    ASSERT_NE(legend, nullptr);
    const ZcRectF& placed = legend->GetStoredLocation().rect;
    EXPECT_NE(legend->placed, 0);
    EXPECT_GT(std::fabs(placed.p2.x - placed.p1.x), 40.0f * kTwipsPerPixel);
    EXPECT_GT(std::fabs(placed.p2.y - placed.p1.y), 40.0f * kTwipsPerPixel);
    EXPECT_GT(log.Count(), 4u);
}

// Axis labels, pie row labels and radar labels all stand inside the window, long as they are, and so
// does their text where a word is wider than its label's box.
TEST_F(ChartLayout, EveryLabelStaysInsideTheWindow) {
    const SizedType cases[] = {{14, 640, 480}, {14, 320, 240}, {15, 640, 480}, {15, 320, 240}, {13, 640, 480},
                               {13, 320, 240}, {18, 640, 480}, {18, 320, 240}, {11, 640, 480}, {11, 320, 240},
                               {21, 320, 240}, {1, 640, 480},  {3, 640, 480},  {23, 320, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.width << "x" << c.height);
        LabelLog log;
        DrawSales(c);
        EXPECT_GT(log.Count(), 0u);
        int32_t outside = 0;
        for (const auto& [key, row] : log.rows)
            for (const DrawnLabel& label : row)
                outside += std::any_of(std::begin(label.inked), std::end(label.inked), [&](const ZcPoint& p) {
                    return p.x < -1 || p.y < -1 || p.x > c.width + 1 || p.y > c.height + 1;
                });
        EXPECT_EQ(outside, 0);
    }
}

// A legend at the side of a small window keeps its columns within the legend's own rectangle, so no
// entry runs out of the window.
TEST_F(ChartLayout, LegendColumnsStayInsideTheWindow) {
    const struct {
        int32_t type;
        int width, height;
    } cases[] = {{1, 200, 150}, {3, 200, 150}, {1, 320, 240}, {14, 320, 240}, {14, 640, 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.width << "x" << c.height);
        const ZcChHandle h = New(c.type, c.width, c.height);
        FillSales(h);
        TitleAndLegend(h);
        Paint();
        const ZcChartLegend* legend = chart_->GetLegend();
        ASSERT_NE(legend, nullptr);
        ASSERT_GT(legend->columnCount, 0u);
        const ZcLegendGrid grid = ZcChartLegendPainter::GridOf(*legend);
        const ZcRectF& placed = legend->GetStoredLocation().rect;
        // Columns beyond the first only where they fit the legend's width.
        if (grid.columns > 1) {
            EXPECT_LE(grid.GetSize().x, std::fabs(placed.p2.x - placed.p1.x));
        }
        constexpr float kTwipsPerPixel = 15.0f;
        EXPECT_GE(std::min(placed.p1.x, placed.p2.x), 0.0f);
        EXPECT_LE(std::max(placed.p1.x, placed.p2.x), static_cast<float>(c.width) * kTwipsPerPixel);
    }
}

}  // namespace

// A legend entry wider than the whole room left for the legend is cut to that room: every entry's key
// and text rectangles stay inside the legend's content and the window, and every entry is kept.
TEST_F(ChartLayout, ALegendEntryWiderThanTheRoomIsCutToIt) {
    const struct {
        int32_t type;
        int width, height;
        int32_t location;
    } cases[] = {{14, 320, 240, ZcLocationRight},
                 {1, 320, 240, ZcLocationRight},
                 {1, 200, 150, ZcLocationBottom},
                 {18, 320, 240, ZcLocationLeft}};
    constexpr float kTwipsPerPixel = 15.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.width << "x" << c.height);
        const ZcChHandle h = New(c.type, c.width, c.height);
        FillSales(h);
        ZcChSetColumnLabel(h, 4, 1, "Doohickeys (all regions, export and online included)");
        ASSERT_EQ(ZcChSetLegendLocation(h, 1, c.location, nullptr), ZC_OK);
        Paint();
        const ZcChartLegend* legend = chart_->GetLegend();
        ASSERT_NE(legend, nullptr);
        ASSERT_EQ(legend->entryCount, 4u);
        ASSERT_GE(legend->rowCount * legend->columnCount, 4u);
        const ZcLegendGrid grid = ZcChartLegendPainter::GridOf(*legend);
        const ZcRectF& placed = legend->GetStoredLocation().rect;
        const float right = std::max(placed.p1.x, placed.p2.x);
        EXPECT_LE(right, static_cast<float>(c.width) * kTwipsPerPixel);
        const ZcLegendGrid::Placement at = grid.Place(placed);
        for (uint32_t i = 0; i < legend->entryCount; ++i) {
            ZcRectF key, text;
            grid.EntryRects(at, i, key, text);
            EXPECT_GT(text.p2.x, text.p1.x) << i;
            EXPECT_LE(std::max(text.p1.x, text.p2.x), right) << i;
            EXPECT_GE(std::min(key.p1.x, key.p2.x), std::min(placed.p1.x, placed.p2.x)) << i;
        }
    }
}

// Where two axes' labels meet (the radar's values and categories, the contour's and the surface's
// axes at their corner), or labels are wider than their room (the pies' row titles in a small window),
// no label overprints another.
TEST_F(ChartLayout, LabelsOfDifferentAxesKeepApart) {
    const SizedType cases[] = {{18, 640, 480}, {14, 640, 480}, {14, 320, 240}, {13, 320, 240},
                               {15, 320, 240}, {24, 640, 480}, {24, 320, 240}, {23, 640, 480},
                               {23, 320, 240}, {11, 320, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.width << "x" << c.height);
        LabelLog log;
        DrawSales(c);
        EXPECT_GT(log.Count(), 3u);
        EXPECT_EQ(log.OverlapsOnTheDevice(), 0);
    }
}

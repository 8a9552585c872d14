// Slices and pies on their own: the slice order and depth keys, the cut at the back of a solid pie, label
// placement and leader lines, and the doughnut's cross-sections.
#include "methods/pies/slice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/objects/string.h"
#include "graphics/geometry/angle.h"
#include "graphics/geometry/path.h"
#include "methods/pies/pie2d.h"
#include "methods/pies/pie3d_p.h"
#include "methods/testing/method_doubles.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/series/series.h"
#include "painters/plots/pie_plot.h"

namespace {

struct Released {
    void operator()(ZcObject* o) const { o->Release(); }
};
template <class T>
using Ref = std::unique_ptr<T, Released>;

ZcSlice* NewSlice(int32_t index, float start, float sweep, float value = 1.0f, ZcSeries* series = nullptr) {
    auto* s = new ZcSlice;
    s->Index = index;
    s->StartAngle = start;
    s->Sweep = sweep;
    s->Value = value;
    s->Series = series;
    s->MidAngle = sweep == 360.0f ? 90.0f : ZcNormalizeDegrees(start + sweep * 0.5f);
    return s;
}

std::vector<int32_t> Order(const ZcSliceTree& tree) {
    std::vector<int32_t> out;
    for (const ZcSlice* s : tree) out.push_back(s->Index);
    return out;
}

TEST(Slice, SortModesOrderByValueThenBySeries) {
    struct Case {
        int32_t mode;
        std::vector<float> values;
        std::vector<int32_t> order;
    } cases[] = {
        {0, {1, 3, 2}, {0, 1, 2}}, {1, {1, 3, 2}, {0, 2, 1}},
        {2, {1, 3, 2}, {1, 2, 0}}, {2, {2, 5, 2, 1}, {1, 0, 2, 3}},  // equal values keep the series order
        {7, {3, 2, 1}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        ZcSliceSortMode = c.mode;
        ZcSliceTree tree;
        for (size_t i = 0; i < c.values.size(); ++i) {
            Ref<ZcSlice> s(NewSlice(static_cast<int32_t>(i), 0, 10, c.values[i]));
            ASSERT_EQ(tree.Add(s.get()), 0);
        }
        EXPECT_EQ(Order(tree), c.order) << "mode " << c.mode;
    }
    ZcSliceSortMode = 0;
}

TEST(Slice, DepthKeysMeasureFromTheBack) {
    struct Case {
        float start, sweep, key;
    } cases[] = {
        {200, 100, 180},  // round the front
        {100, 60, 70},   {20, 60, 70},
        {60, 30, 30},    {450, 50, 50},  // a part after the cut at 450 stays unnormalised
        {300, 150, 150}, {250, 400, 180},
    };
    for (const Case& c : cases) {
        Ref<ZcSlice> s(NewSlice(0, c.start, c.sweep));
        EXPECT_FLOAT_EQ(s->GetDepthKey(), c.key) << c.start << " over " << c.sweep;
    }
}

TEST(Pie3D, SlicesOverTheBackAreCutAndDrawnBackFirst) {
    Ref<ZcPie3D> pie(new ZcPie3D);
    ZcSliceSortMode = 0;
    const float spans[][2] = {{30, 100}, {300, 200}, {200, 100}, {130, 70}};
    for (int32_t i = 0; i < 4; ++i) {
        Ref<ZcSlice> s(NewSlice(i, spans[i][0], spans[i][1]));
        ASSERT_EQ(pie->Slices.Add(s.get()), 0);
    }
    ASSERT_EQ(pie->FillDepthSlices(), 0);
    struct Part {
        int32_t index;
        float start, sweep, mid;
        int32_t startFace, endFace;
    };
    // Depth keys: 0 after the cut 40, before it 60; 1 after 50, before 150; 2 180; 3 110.
    std::vector<Part> got;
    for (const ZcSlice* s : pie->DepthSlices)
        got.push_back({s->Index, s->StartAngle, s->Sweep, s->MidAngle, s->StartFace, s->EndFace});
    const std::vector<Part> expected = {
        {0, 90, 40, 80, 0, -1},    {1, 450, 50, 40, 0, -1},  {0, 30, 60, 80, -1, 0},
        {3, 130, 70, 165, -1, -1}, {1, 300, 150, 40, -1, 0}, {2, 200, 100, 250, -1, -1},
    };
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].index, expected[i].index);
        EXPECT_FLOAT_EQ(got[i].start, expected[i].start);
        EXPECT_FLOAT_EQ(got[i].sweep, expected[i].sweep);
        EXPECT_FLOAT_EQ(got[i].mid, expected[i].mid);
        EXPECT_EQ(got[i].startFace, expected[i].startFace);
        EXPECT_EQ(got[i].endFace, expected[i].endFace);
    }
    ZcSliceSortMode = 0;
}

TEST(Donut, SectionsByEdgeCountAndInteriorRatio) {
    struct Case {
        float interior;
        int32_t edges;
        uint32_t points;
        uint16_t flags;
    } cases[] = {
        {0.5f, 4, 4, 1},   {0.5f, 6, 6, 1}, {0.5f, 1, 0, 0},
        {0.5f, 20, 20, 0}, {1.0f, 4, 4, 1}, {1.0f, 6, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interior << " " << c.edges);
        ZcPath path;
        ASSERT_EQ(ZcDonut::BuildSection(1000.0f, 330.0f, c.interior, c.edges, path), 0);
        const float inner = c.interior >= 1.0f ? 999.0f : 500.0f;
        const uint32_t points = c.points ? c.points : 360u / ZcArcSegmentCount(250.0f, 0);
        ASSERT_EQ(path.Count(), points);
        EXPECT_EQ(path[0].flags, c.flags);
        if (c.edges == 4) {
            EXPECT_FLOAT_EQ(path[0].x, inner);
            EXPECT_FLOAT_EQ(path[0].y, -330.0f);
            EXPECT_FLOAT_EQ(path[2].x, 1000.0f);
            EXPECT_FLOAT_EQ(path[2].y, 0.0f);
            continue;
        }
        // Round the ellipse of the ring's rectangle, clockwise from half a step above the outer side.
        const float cx = (inner + 1000.0f) / 2, hx = (1000.0f - inner) / 2;
        const float a = 360.0f + 0.5f * 360.0f / static_cast<float>(points);
        EXPECT_NEAR(path[0].x, cx + hx * ZcCosDeg(a), 0.01f);
        EXPECT_NEAR(path[0].y, -165.0f + 165.0f * ZcSinDeg(a), 0.01f);
        EXPECT_GT(path[0].y, path[1].y);
    }
}

// A pie of radius 1000 at the origin with one series whose point 0 carries the label settings.
class SliceLabels : public testing::Test {
  protected:
    void SetUp() override {
        plot_.spacing = 100;
        pie_->Radius = 1000.0f;
        pie_->Total = 4.0f;
    }
    ZcSlice& Slice(float start, float sweep, int32_t location, int32_t flags) {
        EXPECT_EQ(series_->SetPointLabelLocation(0, location), ZC_OK);
        EXPECT_EQ(series_->SetPointLabelFlags(0, flags), ZC_OK);
        slice_.reset(NewSlice(0, start, sweep, 1.0f, series_.get()));
        pie_->Slices.RemoveAll();
        EXPECT_EQ(pie_->Slices.Add(slice_.get()), ZC_OK);
        return *slice_;
    }

    Ref<ZcSeries> series_{new ZcSeries};
    Ref<ZcPie2D> pie_{new ZcPie2D};
    Ref<ZcSlice> slice_;
    ZcChartPlot plot_;
};

TEST_F(SliceLabels, PlacementByLocationAndMiddleAngle) {
    struct Case {
        float start, sweep;
        int32_t location, flags;
        float explosion, distance;
        int32_t align, right;
    } cases[] = {
        {0, 360, 1, 0, 0, 0, 33, 1},          // a whole pie: centred on the centre
        {0, 90, 1, 0, 0.1f, 700, 33, 1},      // inside, exploded by 0.1
        {0, 90, 6, 0, 0, 1100, 0, 1},         // outside at 45: lower-left corner at the anchor
        {70, 60, 6, 0, 0, 1100, 1, 0},        // at 100: centred above
        {135, 90, 6, 0, 0, 1100, 34, 0},      // at 180: right edge at the anchor
        {135, 90, 6, 2, 0, 1100, 2, 0},       // elbow on the left: ends at the anchor
        {200, 100, 6, 2, 0.5f, 1600, 66, 0},  // elbow at 250, exploded: below, ending at the anchor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.sweep << " loc " << c.location);
        ZcSlice& s = Slice(c.start, c.sweep, c.location, c.flags);
        EXPECT_EQ(series_->SetPointOffset(0, c.explosion), ZC_OK);
        float d = 0.0f;
        int32_t a = 0;
        const int32_t right = pie_->GetLabelPlacement(s, 100.0f, d, a);
        EXPECT_FLOAT_EQ(d, c.distance);
        EXPECT_EQ(a, c.align);
        EXPECT_EQ(right, c.right);
    }
    // A whole pie shows a label only when its point has one; labels off shows none at all.
    EXPECT_EQ(Slice(0, 360, 1, 0).GetLabelLocation(*pie_), ZcSliceLabelCentred);
    EXPECT_EQ(Slice(0, 360, 0, 0).GetLabelLocation(*pie_), ZcSliceNoLabel);
    pie_->LabelsOff = -1;
    EXPECT_EQ(Slice(0, 90, 6, 0).GetLabelLocation(*pie_), ZcSliceNoLabel);
}

// Labels 600 wide and 200 high.
class TextRender : public zc_test::RecordingRender {
  public:
    TextRender() {
        text.width = 600;
        text.metrics.ascent = text.metrics.typoAscent = 160;
        text.metrics.descent = 40;
        text.metrics.height = 200;
    }
};

// Records the leader lines in the pie's own coordinates.
class LeaderRecorder : public TextRender {
  public:
    int32_t DrawPolyline(const ZcPointFList& points, const ZcPen&) override {
        lines.emplace_back();
        for (uint32_t i = 0; i < points.Count(); ++i) lines.back().push_back(points[i]);
        return 1;
    }
    std::vector<std::vector<ZcPointF>> lines;
};

TEST_F(SliceLabels, LeaderLinesOnTheLeftHalf) {
    auto* text = new ZcString;
    EXPECT_EQ(text->Assign("Label"), ZC_OK);
    struct Case {
        int32_t flags;
        ZcPoint offset;
        std::vector<ZcPointF> line;
        float labelRight;
    } cases[] = {
        {1, {}, {{-1040, 0}, {-1060, 0}}, -1100},
        {2, {}, {{-1040, 0}, {-1100, 0}, {-1200, 0}}, -1240},
        {2, {300, -200}, {{-1040, 0}, {-800, -200}, {-900, -200}}, -940},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " offset " << c.offset.x);
        Slice(135, 90, ZcSliceLabelOutside, c.flags);
        EXPECT_EQ(series_->SetPointLabel(0, text), ZC_OK);
        EXPECT_EQ(series_->SetPointLabelOffset(0, c.offset.x, c.offset.y), ZC_OK);
        LeaderRecorder driver;
        ZcPie2dPlot painter;
        ASSERT_EQ(pie_->DrawLabels(driver, plot_, painter, {0, 0}, 0.0f, nullptr), 0);
        ASSERT_EQ(driver.lines.size(), 1u);
        ASSERT_EQ(driver.lines[0].size(), c.line.size());
        for (size_t i = 0; i < c.line.size(); ++i) {
            EXPECT_NEAR(driver.lines[0][i].x, c.line[i].x, 0.01f) << i;
            EXPECT_NEAR(driver.lines[0][i].y, c.line[i].y, 0.01f) << i;
        }
        // The block ends at the anchor (moved with the label), centred on it vertically.
        const ZcRect& r = series_->GetPointLabel(0).GetRect();
        EXPECT_NEAR(r.p2.x, c.labelRight, 1.0f);
        EXPECT_NEAR((r.p1.y + r.p2.y) * 0.5f, static_cast<float>(c.offset.y), 1.0f);
    }
    text->Release();
}

TEST_F(SliceLabels, OutsideLabelBoundSkipsAPullOutThatTurnsTheAnchorInwards) {
    auto* text = new ZcString;
    EXPECT_EQ(text->Assign("A long label"), ZC_OK);
    ZcSlice& s = Slice(0, 90, ZcSliceLabelOutside, 0);
    EXPECT_EQ(series_->SetPointLabel(0, text), ZC_OK);
    text->Release();
    TextRender driver;
    Ref<ZcChart> chart(new ZcChart);  // no plot section: the label keeps its own text
    const ZcPointF size = s.GetLabelExtent(driver, *pie_, *chart);
    ASSERT_GT(size.x, 0.0f);
    const float c = ZcCosDeg(45.0f);
    // Anchored 100 beyond the edge at 45 degrees, the label's far corner meets the box.
    EXPECT_EQ(series_->SetPointOffset(0, 0.0f), ZC_OK);
    const float labelled = std::min(((1000.0f - size.x) / c - 100.0f), ((1000.0f - size.y) / c - 100.0f));
    EXPECT_NEAR(s.FitRadius(driver, plot_, *chart, *pie_, {1000, 1000}, 0, 45, 0), labelled, 0.1f);
    // A pull-out of -1 leaves the anchor at the centre: only the slice's own reach bounds it.
    EXPECT_EQ(series_->SetPointOffset(0, -1.0f), ZC_OK);
    EXPECT_NEAR(s.FitRadius(driver, plot_, *chart, *pie_, {1000, 1000}, 0, 45, 0), 1000.0f / (1.0f - c),
                0.5f);
}

}  // namespace

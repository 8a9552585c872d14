/*
 * Checks how a plot painter walks the chart's element tree, without real elements. RecordedDrawing
 * fills the shared operation table with functions that write a name and an id to theLog, and each
 * test compares that log with the order it expects. The table is global, so the fixture keeps the
 * earlier operations and puts them back when it is destroyed. TestElement supplies the tree order
 * and the series and point that the operations report.
 */
#include "painters/base/element_drawing.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "framework/data/data_grid.h"
#include "framework/objects/btree.h"
#include "graphics/render/render_driver.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/testing/chart_host.h"
#include "model/series/series.h"
#include "painters/base/testing/test_plot_painter.h"
#include "zcchart/zc_status.h"

namespace {

// An element of the tree: the farther (greater depth) first, ties by id.
class TestElement : public ZcObject {
  public:
    TestElement(float d, int32_t i, ZcSeries* s = nullptr, int32_t p = -1)
        : depth(d), id(i), series(s), point(p) {}
    ZcObject* NewInstance() const override { return nullptr; }
    int32_t Compare(const ZcObject* other) const override {
        // The cast relies on each entry in the tree being a TestElement, which is why
        // makeBaseElement below creates one as well.
        const auto* o = static_cast<const TestElement*>(other);
        // A negative answer sorts this element first, so depth 9 comes before 5 and 5 before 0.
        // Only equal depth and equal id compare as 0.
        if (depth != o->depth) return depth > o->depth ? -1 : 1;
        return id < o->id ? -1 : (id > o->id ? 1 : 0);
    }
    float depth;
    int32_t id;
    ZcSeries* series;  // set on data elements
    int32_t point;
};

std::vector<std::string> theLog;
int32_t skipId = -1;

std::string Name(ZcObject& e, const char* what) {
    return what + std::to_string(static_cast<TestElement&>(e).id);
}

// Installs recording operations for one test and puts the previous ones back.
class RecordedDrawing {
  public:
    // The table is copied before anything in it is replaced. The log and skipId are globals too,
    // so they are cleared here to keep one test from seeing another's entries.
    RecordedDrawing() : saved_(ZcTheElementDrawing()) {
        theLog.clear();
        skipId = -1;
        ZcElementDrawing& d = ZcTheElementDrawing();
        d.beginDraw = [](ZcObject& e, ZcRenderDriverBase&, ZcChartPlot&) -> int32_t {
            // The call is logged before the answer is given, so a skipped element still leaves its
            // begin entry.
            theLog.push_back(Name(e, "begin"));
            return static_cast<TestElement&>(e).id == skipId ? 1 : 0;
        };
        d.draw = [](ZcObject& e, ZcRenderDriverBase&, const ZcRectF&) { theLog.push_back(Name(e, "draw")); };
        d.endDraw = [](ZcObject& e, ZcRenderDriverBase&, ZcChartPlot&) { theLog.push_back(Name(e, "end")); };
        d.drawLabels = [](ZcObject& e, ZcRenderDriverBase&, const ZcRectF&) {
            theLog.push_back(Name(e, "labels"));
        };
        d.dataSeries = [](ZcObject& e, int32_t& point) -> ZcSeries* {
            point = static_cast<TestElement&>(e).point;
            return static_cast<TestElement&>(e).series;
        };
        // An element answers a hit when the mouse x names its id.
        d.hitTestHandles = [](ZcObject& e, ZcRenderDriverBase&, const ZcPoint& mouse, int32_t& point,
                              int32_t) -> int32_t {
            const auto& t = static_cast<TestElement&>(e);
            theLog.push_back(Name(e, "hit"));
            if (mouse.x != t.id) return 0;
            point = t.point;
            // Any non-zero value would count as a hit; an unusual one lets the test see that the
            // painter hands the answer through unchanged.
            return 9;
        };
        d.getHandlePoints = [](ZcObject& e, ZcRenderDriverBase&, int32_t, ZcPointFList&) {
            theLog.push_back(Name(e, "handles"));
        };
        d.makeBaseElement = [](ZcChart&, ZcChartPlot&) -> ZcObject* {
            // Depth 0 and id 0 make the base element appear in the log as begin0, draw0 and so on.
            return new (std::nothrow) TestElement(0, 0);
        };
    }
    ~RecordedDrawing() { ZcTheElementDrawing() = saved_; }

  private:
    ZcElementDrawing saved_;
};

class ElementDrawingTest : public charttest::ChartHost {
  protected:
    void SetUp() override {
        ChartHost::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeChart(400, 300));
        // The fixture keeps its own reference beside the plot's, so painter_ stays usable until
        // TearDown releases it.
        painter_ = new zc_test::TestPlotPainter;
        ASSERT_EQ(chart_->GetPlot()->SetPainter(*chart_, painter_), ZC_OK);
    }
    void TearDown() override {
        EXPECT_EQ(chart_->GetPlot()->SetPainter(*chart_, nullptr), ZC_OK);
        painter_->Release();
        ChartHost::TearDown();
    }
    void Add(float depth, int32_t id, ZcSeries* series = nullptr, int32_t point = -1) {
        auto* e = new TestElement(depth, id, series, point);
        // The tree takes its own reference, and the one from new is dropped just below, so the
        // element then lives as long as the tree holds it.
        ASSERT_EQ(chart_->Elements().Add(e, nullptr), ZC_OK);
        e->Release();
    }

    // As a member it is made before SetUp and destroyed after TearDown, so the recording
    // operations are in place for the chart's whole life.
    RecordedDrawing recorded_;
    zc_test::TestPlotPainter* painter_ = nullptr;
};

// The elements are added nearest first, so the expected order can only come from sorting by depth.
// Element 2 has a begin entry but no draw or end, and labels2 still appears between the others in
// the second walk.
TEST_F(ElementDrawingTest, ShapesFarthestFirstThenEveryLabel) {
    Add(0.0f, 1);
    Add(5.0f, 2);
    Add(9.0f, 3);
    skipId = 2;  // its shape is skipped whole; its labels still draw
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    EXPECT_EQ(painter_->DrawElements(*chart_->GetRenderDriver(), ZcRectF({0, 0}, {100, 100}),
                                     *chart_->GetPlot(), *chart_),
              0);
    chart_->DetachDrivers();
    const std::vector<std::string> expected = {"begin3", "draw3", "end3",    "begin2",  "begin1",
                                               "draw1",  "end1",  "labels3", "labels2", "labels1"};
    EXPECT_EQ(theLog, expected);
}

TEST_F(ElementDrawingTest, LayoutPutsTheBaseElementInTheTreeAndPaintDrawsIt) {
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    EXPECT_EQ(chart_->Elements().GetCount(), 1);
    // Layout has filled the tree by now; clearing the log leaves only what Paint records.
    theLog.clear();
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    chart_->GetPlot()->Paint(*chart_->GetRenderDriver(), *chart_);
    chart_->DetachDrivers();
    const std::vector<std::string> expected = {"begin0", "draw0", "end0", "labels0"};
    EXPECT_EQ(theLog, expected);
}

TEST_F(ElementDrawingTest, HandlesComeFromTheSeriesDataElementsOnly) {
    ZcSeries* a = chart_->GetSeries(0);
    ZcSeries* b = chart_->GetSeries(1);
    Add(3.0f, 1, a, 0);
    Add(2.0f, 2, b, 0);
    Add(1.0f, 3, a, 1);
    Add(0.5f, 4);  // not a data element
    ZcRenderDriverBase& driver = *chart_->GetRenderDriver();
    int32_t point = -1;
    // The mouse x of 3 names element 3. Element 1 is asked first and declines, element 2 belongs
    // to the other series and is not asked, and the walk stops at the hit before it reaches
    // element 4.
    EXPECT_EQ(painter_->HitTestSeriesHandles(driver, *chart_, *a, ZcPoint(3, 0), point, 3), 9);
    EXPECT_EQ(point, 1);
    EXPECT_EQ(theLog, (std::vector<std::string>{"hit1", "hit3"}));
    theLog.clear();
    point = -1;
    // Element 2 would answer this position, but it belongs to series b. The walk over series a
    // therefore ends with 0 and leaves the point index as it was.
    EXPECT_EQ(painter_->HitTestSeriesHandles(driver, *chart_, *a, ZcPoint(2, 0), point, 3), 0);
    EXPECT_EQ(point, -1);

    ZcPointFList out;
    theLog.clear();
    // Index 1 selects element 3 alone; the -1 further down selects both elements of series a, in
    // tree order.
    painter_->GetSeriesHandlePoints(driver, *chart_, *a, 1, out);
    EXPECT_EQ(theLog, (std::vector<std::string>{"handles3"}));
    theLog.clear();
    painter_->GetSeriesHandlePoints(driver, *chart_, *a, -1, out);
    EXPECT_EQ(theLog, (std::vector<std::string>{"handles1", "handles3"}));
}

TEST_F(ElementDrawingTest, NothingInstalledDrawsNothing) {
    // This empties the table for this test only; the destructor of recorded_ puts the saved
    // operations back. The painter must then pass over each null entry in both walks, even with an
    // element in the tree.
    ZcTheElementDrawing() = ZcElementDrawing();
    Add(1.0f, 1);
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    EXPECT_EQ(painter_->DrawElements(*chart_->GetRenderDriver(), ZcRectF({0, 0}, {100, 100}),
                                     *chart_->GetPlot(), *chart_),
              0);
    chart_->DetachDrivers();
    EXPECT_TRUE(theLog.empty());
    EXPECT_EQ(painter_->CreateBaseElement(*chart_, *chart_->GetPlot()), nullptr);
}

}  // namespace

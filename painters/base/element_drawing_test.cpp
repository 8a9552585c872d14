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
#include "model/chart/testing/host_window.h"
#include "painters/base/testing/test_plot_painter.h"
#include "zcchart/zc_status.h"

namespace {

// An element of the tree: the farther (greater depth) first, ties by id.
class TestElement : public ZcObject {
  public:
    TestElement(float d, int32_t i) : depth(d), id(i) {}
    ZcObject* NewInstance() const override { return nullptr; }
    int32_t Compare(const ZcObject* other) const override {
        const auto* o = static_cast<const TestElement*>(other);
        if (depth != o->depth) return depth > o->depth ? -1 : 1;
        return id < o->id ? -1 : (id > o->id ? 1 : 0);
    }
    float depth;
    int32_t id;
};

std::vector<std::string> theLog;
int32_t skipId = -1;

std::string Name(ZcObject& e, const char* what) {
    return what + std::to_string(static_cast<TestElement&>(e).id);
}

// Installs recording operations for one test and puts the previous ones back.
class RecordedDrawing {
  public:
    RecordedDrawing() : saved_(ZcTheElementDrawing()) {
        theLog.clear();
        skipId = -1;
        ZcElementDrawing& d = ZcTheElementDrawing();
        d.beginDraw = [](ZcObject& e, ZcRenderDriverBase&, ZcChartPlot&) -> int32_t {
            theLog.push_back(Name(e, "begin"));
            return static_cast<TestElement&>(e).id == skipId ? 1 : 0;
        };
        d.draw = [](ZcObject& e, ZcRenderDriverBase&, const ZcRectF&) { theLog.push_back(Name(e, "draw")); };
        d.endDraw = [](ZcObject& e, ZcRenderDriverBase&, ZcChartPlot&) { theLog.push_back(Name(e, "end")); };
        d.drawLabels = [](ZcObject& e, ZcRenderDriverBase&, const ZcRectF&) {
            theLog.push_back(Name(e, "labels"));
        };
        d.makeBaseElement = [](ZcChart&, ZcChartPlot&) -> ZcObject* {
            return new (std::nothrow) TestElement(0, 0);
        };
    }
    ~RecordedDrawing() { ZcTheElementDrawing() = saved_; }

  private:
    ZcElementDrawing saved_;
};

class ElementDrawingTest : public charttest::HostWindows {
  protected:
    void SetUp() override {
        HostWindows::SetUp();
        chart_ = new ZcChart;
        grid_ = new ZcDataGrid;
        ASSERT_EQ(grid_->SetDimensions(1, 1, 5, 4), ZC_OK);
        ASSERT_EQ(chart_->AttachHwnd(MakeHost(400, 300)), ZC_OK);
        ASSERT_EQ(chart_->CreateSections(), ZC_OK);
        chart_->SetDataGrid(grid_);
        ASSERT_EQ(chart_->SetToDefaults(), ZC_OK);
        painter_ = new zc_test::TestPlotPainter;
        ASSERT_EQ(chart_->GetPlot()->SetPainter(*chart_, painter_), ZC_OK);
    }
    void TearDown() override {
        chart_->GetPlot()->SetPainter(*chart_, nullptr);
        painter_->Release();
        grid_->Release();
        chart_->Release();
        HostWindows::TearDown();
    }
    void Add(float depth, int32_t id) {
        auto* e = new TestElement(depth, id);
        ASSERT_EQ(chart_->Elements().Add(e, nullptr), ZC_OK);
        e->Release();
    }

    RecordedDrawing recorded_;
    ZcChart* chart_ = nullptr;
    ZcDataGrid* grid_ = nullptr;
    zc_test::TestPlotPainter* painter_ = nullptr;
};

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
    theLog.clear();
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    chart_->GetPlot()->Paint(*chart_->GetRenderDriver(), *chart_);
    chart_->DetachDrivers();
    const std::vector<std::string> expected = {"begin0", "draw0", "end0", "labels0"};
    EXPECT_EQ(theLog, expected);
}

TEST_F(ElementDrawingTest, NothingInstalledDrawsNothing) {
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

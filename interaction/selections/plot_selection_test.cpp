#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/objects/cursor.h"
#include "framework/objects/double.h"
#include "graphics/render/render_driver.h"
#include "interaction/mouse/chart_select_manager.h"
#include "interaction/mouse/rotate_manager.h"
#include "interaction/selections/plot_selection_p.h"
#include "interaction/selections/testing/chart_mouse_fixture.h"
#include "model/plot/plot_painter.h"
#include "painters/base/chart_plot_painter.h"

namespace selectiontest {
namespace {

// A 3D painter that draws nothing and counts the trial views drawn and drawn again.
class Flat3DPainter : public ZcPlotPainter {
  public:
    int32_t Attach(ZcChart&, ZcChartPlot&, ZcPlotPainter*) override { return ZC_OK; }
    int32_t ResetAxes(ZcChartPlot&) override { return ZC_OK; }
    int32_t MapChangeCode(const ZcObject*, int32_t code) const override { return code; }
    float GetMaxAngle(const ZcChartPlot&) const override { return 360.0f; }
    int32_t GetDefaultPercentBasis() const override { return 0; }
    int32_t Is3D() const override { return -1; }
    int32_t AllowsPointDrag() const override { return 0; }
    int32_t AllowsSeriesInRows() const override { return 0; }
    ZcObject* CreateBaseElement(ZcChart&, ZcChartPlot&) override { return nullptr; }
    int32_t ScaleAxes(ZcChart&, ZcChartPlot&, ZcChartDataSource&, ZcBtree&) override { return ZC_OK; }
    int32_t SetUpAxes(ZcRenderDriverBase&, const ZcRectF&, ZcChartPlot&, ZcChart&) override { return ZC_OK; }
    int32_t DrawElements(ZcRenderDriverBase&, const ZcRectF&, ZcChartPlot&, ZcChart&) override {
        return ZC_OK;
    }
    void DrawPlotArea(ZcRenderDriverBase&, ZcChart&, ZcChartPlot&) override {}
    void DrawWallPart(ZcRenderDriverBase&, ZcChart&, ZcChartPlot&) override {}
    void DrawRotateFeedbackAt(ZcChartPlot&, ZcDisplayDriver&, ZcRenderDriverBase&, float, float,
                              float) override {
        ++drawn;
    }
    void DrawRotateFeedback(ZcChartPlot&, ZcDisplayDriver&, ZcRenderDriverBase&, float) override { ++erased; }
    int32_t drawn = 0;
    int32_t erased = 0;
};

TEST_F(ChartMouse, AControlDragTurnsAndRaisesA3DPlot) {
    struct Case {
        const char* what;
        int32_t chartType, projection;
        int32_t range, max, invert;
    };
    const Case cases[] = {
        {"3D chart type: a full turn across the box", 1, 0, 360, -1, 0},
        {"3D horizontal bar: a quarter turn at most", 10, 0, 90, 89, 0},
        {"projection 1: a quarter turn the other way", 1, 1, 90, 89, 1},
    };
    for (const Case& c : cases) {
        chart_->SetChartType(c.chartType);
        chart_->SetProjection(c.projection);
        auto* painter = new Flat3DPainter;
        EXPECT_EQ(chart_->GetPlot()->SetPainter(*chart_, painter), ZC_OK);
        chart_->SetRotation(40.0f);
        chart_->SetElevation(30.0f);
        Paint();
        const ZcRect box = Screen(*chart_->GetPlot());
        const int32_t w = box.p2.x - box.p1.x, h = box.p2.y - box.p1.y;
        const ZcPoint at = Centre(*chart_->GetPlot());
        const int32_t dx = w / 4, dy = h / 3;

        // Control held over the plot: the rotation cursor at once, without a move.
        MoveTo(at);
        pl::testing::PressKey(VK_CONTROL);
        pl::testing::PumpMessages();
        ASSERT_NE(chart_->GetRotationCursor(), nullptr);
        EXPECT_EQ(GetCursor(), chart_->GetRotationCursor()->GetHandle()) << c.what;
        Press(at);
        EXPECT_EQ(chart_->GetMouseManager(), ZcTheChRotateManager()) << c.what;
        ASSERT_NE(chart_->GetPressedSelection(), nullptr);
        EXPECT_EQ(chart_->GetPressedSelection()->GetHandleCursor(), chart_->GetRotationCursor()) << c.what;
        MoveTo({at.x + dx / 2, at.y});
        MoveTo({at.x + dx, at.y + dy});
        Release();
        pl::testing::ReleaseKey(VK_CONTROL);

        int32_t rotation = 40 + (c.invert ? -1 : 1) * c.range * dx / w;
        if (c.max > 0) rotation = std::clamp(rotation, 0, c.max);
        EXPECT_FLOAT_EQ(chart_->GetRotation(), static_cast<float>(rotation)) << c.what;
        EXPECT_FLOAT_EQ(chart_->GetElevation(), static_cast<float>(30 + 90 * dy / h)) << c.what;
        EXPECT_EQ(SelectedPart(), ZcPartPlot) << c.what;
        EXPECT_EQ(chart_->GetMouseManager(), ZcTheChSelectManager()) << c.what;
        // Every trial view drawn was drawn again, which erases it.
        EXPECT_GT(painter->drawn, 1) << c.what;
        EXPECT_EQ(painter->drawn, painter->erased) << c.what;
        EXPECT_EQ(chart_->GetPlot()->SetPainter(*chart_, nullptr), ZC_OK);
        painter->Release();
    }
}

TEST_F(ChartMouse, TheChartTypesOwnPainterAppliesTheDraggedView) {
    chart_->SetChartType(10);  // 3D horizontal bar: a quarter turn at most
    ASSERT_NE(chart_->GetPlot()->GetPainter(), nullptr);
    ASSERT_NE(chart_->GetPlot()->GetPainter()->Is3D(), 0);
    chart_->SetRotation(40.0f);
    chart_->SetElevation(30.0f);
    Paint();
    const ZcRect box = Screen(*chart_->GetPlot());
    const ZcPoint at = PlotMargin();  // the bars and axes in the plot take presses of their own
    pl::testing::PressKey(VK_CONTROL);
    Press(at);
    MoveTo({at.x + 10, at.y});
    MoveTo({box.p2.x + 200, at.y});
    Release();
    pl::testing::ReleaseKey(VK_CONTROL);
    EXPECT_FLOAT_EQ(chart_->GetRotation(), 89.0f);
    EXPECT_FLOAT_EQ(chart_->GetElevation(), 30.0f);
    // A 2D chart type keeps its view.
    chart_->SetChartType(1);
    chart_->allowDynamicRotation = -1;
    Paint();
    pl::testing::PressKey(VK_CONTROL);
    Press(PlotMargin());
    MoveTo({at.x - 60, at.y + 40});
    Release();
    pl::testing::ReleaseKey(VK_CONTROL);
    EXPECT_FLOAT_EQ(chart_->GetRotation(), 89.0f);
    EXPECT_FLOAT_EQ(chart_->GetElevation(), 30.0f);
}

TEST_F(ChartMouse, APressOnThePlotAreaSelectsThePlotOnItsPlotAreaPageWithThePaintersHandles) {
    // Low values under one high one: the plot area shows above most of the bars.
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 4; ++c) {
            auto* v = new ZcDouble(r == 0 && c == 0 ? 20.0 : 1.0);
            ASSERT_EQ(chart_->GetDataGrid()->SetData(r, c, v), ZC_OK);
            v->Release();
        }
    // Axes of their own scales: uniform ones would flatten the XY plot of these values to a strip.
    chart_->GetPlot()->uniformAxes = 0;
    // Every plot painter family with a plot area: bars, lines, areas, polar, radar, XY, bubbles, hi-lo,
    // gantt, surface, contour and 3D scatter (the XYZ plot has neither base nor walls).
    for (const int32_t type : {1, 0, 3, 5, 10, 11, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) {
        chart_->SetChartType(type);
        static_cast<void>(chart_->SetSelection(nullptr));
        Paint();
        auto* painter = dynamic_cast<ZcChartPlotPainter*>(chart_->GetPlot()->GetPainter());
        ASSERT_NE(painter, nullptr) << type;
        auto handles = [&](auto fill) {
            ZcPointFList list;
            EXPECT_EQ(chart_->AttachDrivers(), ZC_OK);
            chart_->GetPlot()->PrepareDriver(*chart_->GetRenderDriver());
            fill(list);
            chart_->DetachDrivers();
            std::vector<std::pair<int32_t, int32_t>> out;
            for (uint32_t i = 0; i < list.Count(); ++i) {
                const ZcPoint p(list[i]);
                out.emplace_back(p.x, p.y);
            }
            return out;
        };
        const auto area = handles([&](ZcPointFList& list) {
            painter->GetPlotAreaHandlePoints(*chart_->GetRenderDriver(), *chart_->GetPlot(), list);
        });
        ASSERT_FALSE(area.empty()) << type;
        // A point of the plot area off the axes and grid lines drawn over it, looked for along the diagonal.
        const ZcRect box = Screen(*chart_->GetPlot());
        ZcPoint at{-1, -1};
        for (int32_t i = 0; i < 100 && at.x < 0; ++i) {
            const ZcPoint p{box.p1.x + (box.p2.x - box.p1.x) * i / 100,
                            box.p1.y + (box.p2.y - box.p1.y) * i / 100};
            ZcChartItemSelection* found = chart_->SelectionAt(p);
            if (found && found->GetPartCode() == ZcPartPlot &&
                found->subPart == ZcChPlotSelection::kPlotAreaPage)
                at = p;
            if (found) found->Release();
        }
        ASSERT_GE(at.x, 0) << "no point of the plot area picks it, chart type " << type;
        Click(at);
        ASSERT_EQ(SelectedPart(), ZcPartPlot) << type;
        auto* selected = dynamic_cast<ZcChPlotSelection*>(chart_->GetSelection());
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->subPart, ZcChPlotSelection::kPlotAreaPage) << type;
        EXPECT_EQ(
            handles([&](ZcPointFList& list) { selected->GetHandlePoints(*chart_->GetRenderDriver(), list); }),
            area)
            << type;
    }
}

// A title selection that waits the double-click time before it acts on a press.
class WaitingTitle : public ZcChTitleSelection {
  public:
    ZcObject* NewInstance() const override { return new (std::nothrow) WaitingTitle; }
    int32_t WantsImmediateClick() override { return 0; }
    int32_t OnClick() override { return ZcChItemSelection::OnClick(); }  // selects, never tracks
};

class WaitingClicks : public ChartMouse {
  protected:
    void SetUp() override {
        ZcChartInteraction& hooks = ZcTheChartInteraction();
        auto* const installed = hooks.makeSelection;
        original_ = installed;
        hooks.makeSelection = [](int32_t code) -> ZcChartItemSelection* {
            if (code == ZcPartTitle) return new (std::nothrow) WaitingTitle;
            return original_(code);
        };
        ChartMouse::SetUp();
        hooks.makeSelection = installed;
    }
    static inline ZcChartItemSelection* (*original_)(int32_t) = nullptr;
};

TEST_F(WaitingClicks, APressWaitsForTheTimerASecondPressIsADoubleClickAMoveClicksAtOnce) {
    const ZcPoint title = Centre(*chart_->GetTitle());
    Click(title);
    EXPECT_TRUE(PartEvents().empty());
    pl::testing::AdvanceClock(GetDoubleClickTime() + 10);
    EXPECT_EQ(PartEvents(), std::vector<int32_t>{2});
    EXPECT_EQ(SelectedPart(), ZcPartTitle);

    // A second press while the click waits: a double click on the selected part, the click never fires.
    Log() = {};
    Click(title);
    PressAtOnce(title);
    Release();
    pl::testing::AdvanceClock(GetDoubleClickTime() + 10);
    EXPECT_EQ(PartEvents(), std::vector<int32_t>{14});
    EXPECT_EQ(chartui::testing::Entries().calls.size(), 1u);

    // Leaving the double-click rectangle clicks at once.
    Key(VK_ESCAPE);
    Log() = {};
    Press(title);
    MoveTo({title.x + GetSystemMetrics(SM_CXDOUBLECLK) + 1, title.y});
    EXPECT_EQ(PartEvents(), std::vector<int32_t>{2});
    Release();
}

TEST_F(WaitingClicks, AClickWaitingOnAPartOrADragOfOneGoesWithTheParts) {
    Click(Centre(*chart_->GetTitle()));  // waiting
    chart_->ReleaseParts();
    ASSERT_EQ(chart_->CreateSections(), ZC_OK);
    pl::testing::AdvanceClock(GetDoubleClickTime() + 10);
    EXPECT_TRUE(PartEvents().empty());
    EXPECT_EQ(SelectedPart(), -1);
    // A drag under way: the chart is left with its select manager, and the next press selects.
    Press(Centre(*chart_->GetLegend()));
    MoveTo({Centre(*chart_->GetLegend()).x + 20, Centre(*chart_->GetLegend()).y});
    chart_->ReleaseParts();
    EXPECT_EQ(chart_->GetMouseManager(), ZcTheChSelectManager());
    Release();
}

}  // namespace
}  // namespace selectiontest

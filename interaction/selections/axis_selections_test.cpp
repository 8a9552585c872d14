/*
 * Checks how axis, axis title and axis label selections behave when they are pressed, activated,
 * compared or resolved through a dialog. The fixture hooks a recorder into the chart's event
 * slots, so a test compares the words an event carried, while the chartui::testing entries log
 * which dialog was asked for and with which arguments. The mouse tests update and paint the chart
 * first, compute handle points from selections they build themselves, and then click on those
 * points. The recorder's list is shared by the whole file, so tests clear it before they check a
 * new step.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "graphics/render/render_driver.h"
#include "interaction/selections/axis_selections_p.h"
#include "interaction/selections/series_selections.h"
#include "interaction/selections/testing/chart_mouse_fixture.h"
#include "model/axis/axis.h"
#include "model/libraries/chart_ui_dll.h"

namespace selectiontest {
namespace {

// Axis records: {axis id, 0, [label set, fourth,] key flags, cancel}.
std::vector<std::vector<int32_t>> records;

std::vector<std::pair<int32_t, int32_t>> XY(const std::vector<ZcPoint>& points) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const ZcPoint& p : points) out.emplace_back(p.x, p.y);
    return out;
}

// Keeps the event code and the first four words. An axis event has two indices, so its key flags
// and cancel word land in the record; a label event has four indices, which fill it. The cancel
// word is left as it came, so the recorder lets each selection go ahead.
int32_t RecordAxisWords(ZcChart*, int32_t code, void* argument, int32_t) {
    if (code == 0 || !argument) return 0;
    auto* w = static_cast<int32_t*>(argument);
    records.push_back({code, w[0], w[1], w[2], w[3]});
    return 0;
}

class AxisMouse : public ChartMouse {
  protected:
    // The list outlives a single test, so it is emptied here, after the base has built the chart
    // and before the slots are hooked.
    void SetUp() override {
        ChartMouse::SetUp();
        records.clear();
        for (int32_t code = 1; code < ZcChart::kEventSlots; ++code)
            chart_->SetEventSlot(code, &RecordAxisWords, 0);
    }
    // The pointer is dereferenced unchecked: the id must name an axis the plot has.
    ZcAxis& Axis(int32_t id) { return *chart_->GetPlot()->GetAxis(id); }
    // Handle points are worked out with the render driver, so the drivers are attached and the
    // plot prepared on it before the call, and detached afterwards. The float points become whole
    // window points that can be clicked.
    std::vector<ZcPoint> HandlesOf(ZcChItemSelection& sel) {
        ZcPointFList list;
        EXPECT_EQ(chart_->AttachDrivers(), ZC_OK);
        chart_->GetPlot()->PrepareDriver(*chart_->GetRenderDriver());
        sel.GetHandlePoints(*chart_->GetRenderDriver(), list);
        chart_->DetachDrivers();
        std::vector<ZcPoint> out;
        for (uint32_t i = 0; i < list.Count(); ++i) out.emplace_back(list[i]);
        return out;
    }
    // Gives {-1} when no chart item is selected, else six numbers: part code, four indices and the
    // start page. An index the part does not use reads -1.
    std::vector<int32_t> Selected() {
        auto* sel = dynamic_cast<ZcChartItemSelection*>(chart_->GetSelection());
        if (!sel) return {-1};
        int32_t code = -1, indices[4] = {};
        EXPECT_EQ(sel->GetPartId(&code, indices), ZC_OK);
        return {code, indices[0], indices[1], indices[2], indices[3], sel->subPart};
    }
};

TEST_F(AxisMouse, APressOnTheAxisLineSelectsTheAxisAndItsDialogOpensOnThatPage) {
    ASSERT_EQ(Axis(0).SetTitleText("Quarters"), ZC_OK);
    Axis(0).SetTitleVisible(kZcTrue);
    chart_->Update(chart_, 1, 0);
    Paint();
    // Built on the stack and never selected: these two only supply the points to press and to
    // compare.
    ZcChAxisSelection line(chart_, 1, 0);
    ZcChAxisTitleSelection title(chart_, 0, 0);
    const std::vector<ZcPoint> ends = HandlesOf(line);
    const std::vector<ZcPoint> corners = HandlesOf(title);
    ASSERT_FALSE(ends.empty());
    ASSERT_EQ(corners.size(), 4u);
    // A press on the axis line: the axis, its dialog on the page of the line.
    Click(ends.front());
    EXPECT_EQ(Selected(), (std::vector<int32_t>{ZcPartAxis, 1, -1, -1, -1, 183}));
    // 6 is the axis select event; its words are axis 1, a 0, the pressed button and an untouched
    // cancel word.
    EXPECT_EQ(records, (std::vector<std::vector<int32_t>>{{6, 1, 0, MK_LBUTTON, 0}}));
    EXPECT_EQ(chart_->GetSelection()->OnDoubleClick(), ZC_OK);
    ASSERT_EQ(chartui::testing::Entries().calls.size(), 1u);
    EXPECT_EQ(chartui::testing::Entries().calls[0].position, ChartUiDLL::kAxisTab);
    EXPECT_EQ(chartui::testing::Entries().calls[0].args, (std::vector<int32_t>{1, 183}));
    // A title selection made from a menu opens on the dialog's default page.
    records.clear();
    chartui::testing::Entries() = {};
    title.keyFlags = 0;
    EXPECT_EQ(title.OnActivate(), ZC_OK);
    // Activation fires the format event, 12 above the select event: 8 + 12 = 20 for a title. No
    // select event comes before it, because the title was activated without being selected.
    EXPECT_EQ(records, (std::vector<std::vector<int32_t>>{{20, 0, 0, 0, 0}}));
    ASSERT_EQ(chartui::testing::Entries().calls.size(), 1u);
    EXPECT_EQ(chartui::testing::Entries().calls[0].position, ChartUiDLL::kAxisTitleTab);
    EXPECT_EQ(chartui::testing::Entries().calls[0].args, (std::vector<int32_t>{0, 0}));
    Key(VK_ESCAPE);
    // A hidden axis shows no handles; nor does a hidden title.
    Axis(0).SetTitleVisible(0);
    EXPECT_TRUE(HandlesOf(title).empty());
    Axis(1).SetHidden(kZcTrue);
    EXPECT_TRUE(HandlesOf(line).empty());
}

TEST_F(AxisMouse, APressOnAGridLineShowsHandlesOnTheGridAndOpensTheGridPage) {
    chart_->Update(chart_, 1, 0);
    Paint();
    // Both stand for the same axis; the start page alone makes the second one report grid handles.
    ZcChAxisSelection axis(chart_, 1, 0), grid(chart_, 1, 0);
    grid.subPart = kZcAxisGridPage;
    const std::vector<ZcPoint> ends = HandlesOf(grid);
    const std::vector<ZcPoint> line = HandlesOf(axis);
    // Both ends of every grid line, the top one above the bars.
    ASSERT_GE(ends.size(), 4u);
    ASSERT_EQ(ends.size() % 2, 0u);
    EXPECT_NE(XY(ends), XY(line));
    // Points come in pairs, two ends to a grid line. The ends share one y, so the middle of their
    // x values is a spot on the line itself, away from both handles.
    const ZcPoint a = ends[ends.size() - 2], b = ends.back();
    EXPECT_EQ(a.y, b.y);
    Click({(a.x + b.x) / 2, a.y});
    EXPECT_EQ(Selected(), (std::vector<int32_t>{ZcPartAxis, 1, -1, -1, -1, kZcAxisGridPage}));
    auto* picked = static_cast<ZcChItemSelection*>(chart_->GetSelection());
    // The selection made by the press must find the same grid ends as the one built by hand, which
    // shows that it carried the grid page along.
    EXPECT_EQ(XY(HandlesOf(*picked)), XY(ends));
    EXPECT_EQ(picked->OnDoubleClick(), ZC_OK);
    ASSERT_EQ(chartui::testing::Entries().calls.size(), 1u);
    EXPECT_EQ(chartui::testing::Entries().calls[0].position, ChartUiDLL::kAxisTab);
    EXPECT_EQ(chartui::testing::Entries().calls[0].args, (std::vector<int32_t>{1, kZcAxisGridPage}));
    Key(VK_ESCAPE);
}

TEST_F(AxisMouse, AxisTitlesStandInsideThePlotSectionAndAPressPicksThemForTheFontPage) {
    ASSERT_EQ(Axis(0).SetTitleText("Quarters"), ZC_OK);
    Axis(0).SetTitleVisible(kZcTrue);
    ASSERT_EQ(Axis(1).SetTitleText("Sales"), ZC_OK);
    Axis(1).SetTitleVisible(kZcTrue);
    chart_->Update(chart_, 1, 0);
    Paint();
    const ZcRect plot = Screen(*chart_->GetPlot());
    for (int32_t id : {0, 1}) {
        ZcChAxisTitleSelection title(chart_, id, 0);
        const std::vector<ZcPoint> corners = HandlesOf(title);
        ASSERT_EQ(corners.size(), 4u);
        ZcPoint centre{0, 0};
        for (const ZcPoint& c : corners) {
            EXPECT_TRUE(c.x >= plot.p1.x && c.x <= plot.p2.x && c.y >= plot.p1.y && c.y <= plot.p2.y)
                << id << ": " << c.x << "," << c.y;
            // Each quarter is cut to a whole number before it is added, so the sum can fall up to
            // 3 units short of the true centre: x values 10, 10, 53, 53 give 2 + 2 + 13 + 13 = 30,
            // not 31.5.
            centre = {centre.x + c.x / 4, centre.y + c.y / 4};
        }
        Click(centre);
        // A pressed title starts on page 1543, where one built by hand keeps 0.
        EXPECT_EQ(Selected(), (std::vector<int32_t>{ZcPartAxisTitle, id, -1, -1, -1, 1543})) << id;
        Key(VK_ESCAPE);
    }
}

TEST_F(AxisMouse, AnOpenAxisPartIsPresetFromTheSelectedAxisPartAndRefusedWithoutAnAxis) {
    using chartui::testing::Entries;
    // Releasing drops the reference that new gave, so the chart's own reference is what keeps the
    // selection. A failed ASSERT leaves the lambda only, not the test.
    const auto select = [&](ZcChItemSelection* made) {
        ASSERT_EQ(made->Select(), ZC_OK);
        made->Release();
    };
    struct Case {
        ZcChItemSelection* before;  // selected first, or none
        bool labels;                // the Labels command, else the Axis command
        // What the select dialog must be called with: the axis id, plus the label set for the
        // Labels command. -1 stands where the earlier selection gives no axis.
        std::vector<int32_t> preset;
    } cases[] = {
        {new ZcChAxisLabelSelection(chart_, 1, 0, 2, 0), true, {1, 2}},
        {new ZcChAxisLabelSelection(chart_, 1, 0, 2, 0), false, {1}},
        {new ZcChAxisTitleSelection(chart_, 0, 0), false, {0}},
        {new ZcChSeriesSelection(chart_, 0, 0), false, {-1}},
        {new ZcChSeriesSelection(chart_, 0, 0), true, {-1, -1}},
        {nullptr, false, {-1}},
    };
    for (Case& c : cases) {
        static_cast<void>(chart_->SetSelection(nullptr));
        if (c.before) select(c.before);
        Entries() = {};
        // The dialog's answer: axis 3, and label set 1 for labels. It differs from the presets, so
        // the checks below can tell an answer from a preset.
        Entries().choice = c.labels ? std::vector<int32_t>{3, 1} : std::vector<int32_t>{3};
        ZcChAxisItemSelection* sel =
            c.labels ? static_cast<ZcChAxisItemSelection*>(new ZcChAxisLabelSelection(chart_, -1, -1, -1, -1))
                     : new ZcChAxisSelection(chart_, -1, -1);
        EXPECT_EQ(sel->ResolvePart(), ZC_OK);
        ASSERT_EQ(Entries().calls.size(), 1u);
        EXPECT_EQ(Entries().calls[0].position,
                  c.labels ? ChartUiDLL::kSelectAxisLabel : ChartUiDLL::kSelectAxis);
        EXPECT_EQ(Entries().calls[0].args, c.preset);
        EXPECT_EQ(sel->axis, &Axis(3));
        if (c.labels) {
            EXPECT_EQ(static_cast<ZcChAxisLabelSelection*>(sel)->labelSet, 1);
        }
        sel->Release();
    }

    // No axis: refused before any event, also when the dialog answers an id outside 0-3.
    static_cast<void>(chart_->SetSelection(nullptr));
    records.clear();
    // 5 is no axis id, so this selection starts without an axis, just as -1 would.
    auto* open = new ZcChAxisSelection(chart_, 5, 0);
    EXPECT_EQ(open->Select(), ZC_E_STATE);
    Entries() = {};
    Entries().choice = {7};
    EXPECT_EQ(open->OnActivate(), ZC_E_STATE);
    EXPECT_EQ(Entries().calls.size(), 1u);  // only the select dialog
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(chart_->GetSelection(), nullptr);
    // Cancelled: 2000 and nothing opens.
    Entries() = {};
    Entries().answer = ZC_E_CANCELLED;
    EXPECT_EQ(open->OnActivate(), ZC_E_CANCELLED);
    EXPECT_TRUE(records.empty());
    open->Release();
}

TEST_F(AxisMouse, LabelSelectionsCompareByAxisThenEachIndex) {
    ZcChAxisLabelSelection a(chart_, 1, 0, 2, 0), b(chart_, 1, 0, 2, 1), c(chart_, 1, 0, 2, 0);
    ZcChAxisLabelSelection other(chart_, 0, 0, 2, 0);
    EXPECT_EQ(a.IsEqual(&b), 0);
    EXPECT_LT(a.Compare(&b), 0);
    EXPECT_EQ(a.IsEqual(&c), 1);
    EXPECT_NE(a.Compare(&other), 0);
    ZcChAxisSelection axis(chart_, 1, 0);
    EXPECT_EQ(axis.IsEqual(&a), 0);
    // Event 7 carries the label set and the fourth index.
    records.clear();
    // These flags do not show up in the record below: the four indices 1, 0, 2, 1 take all the
    // words the recorder keeps.
    b.keyFlags = 4;
    ASSERT_EQ(b.Select(), ZC_OK);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (std::vector<int32_t>{7, 1, 0, 2, 1}));
    // b lives on the stack, so the chart has to let go of it before the test returns.
    static_cast<void>(chart_->SetSelection(nullptr));
}

}  // namespace
}  // namespace selectiontest

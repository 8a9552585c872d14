/*
 * Drives a live chart with simulated presses, drags, keys and a movable clock, and checks what
 * ends up selected, stored or sent to the dialogs. The fixture fills a grid of five points by four
 * series and hooks the event slots, so a test can read both the selected part and the events fired
 * on the way. Positions come from the painter's own handles or the drawn label outlines, so the
 * chart has to be refreshed after a change before they are asked for. Two tests need no chart and
 * check the label drag arithmetic alone.
 */
#include "interaction/selections/series_selections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "framework/objects/double.h"
#include "graphics/render/render_driver.h"
#include "interaction/mouse/chart_select_manager.h"
#include "interaction/selections/point_selections.h"
#include "interaction/selections/testing/chart_mouse_fixture.h"
#include "model/libraries/chart_ui_dll.h"
#include "model/series/series.h"
#include "painters/base/chart_plot_painter.h"

namespace selectiontest {
namespace {

// Series-family records: {series, [point,] key flags, cancel}.
struct Record {
    // The event's code and a copy of its first four words, taken when it fired.
    int32_t code;
    std::vector<int32_t> words;
};
std::vector<Record> records;
// The slots start at 1, so -1 matches no event and nothing is cancelled. With a code set here,
// RecordWords writes 1 into the word at `cancelAt`.
int32_t cancelCode = -1;
int32_t cancelAt = 0;

// The words are copied before the cancel mark is written, so a record shows the event as it was
// sent. Events without an argument leave no record.
int32_t RecordWords(ZcChart*, int32_t code, void* argument, int32_t) {
    if (code == 0 || !argument) return 0;
    auto* words = static_cast<int32_t*>(argument);
    records.push_back({code, {words[0], words[1], words[2], words[3]}});
    if (code == cancelCode) words[cancelAt] = 1;
    return 0;
}

class SeriesMouse : public ChartMouse {
  protected:
    void SetUp() override {
        ChartMouse::SetUp();
        records.clear();
        cancelCode = -1;
        // Rows are points and columns are series. Point 2 of series 0 is 10 + 5 * 2 = 20, and the
        // largest value is 39, at point 4 of series 3. Within a series the values rise, so its
        // bars differ in height.
        for (int32_t r = 0; r < 5; ++r)
            for (int32_t c = 0; c < 4; ++c) {
                auto* v = new ZcDouble(10.0 + 5.0 * r + 3.0 * c);
                EXPECT_EQ(chart_->GetDataGrid()->SetData(r, c, v), ZC_OK);
                // The grid keeps its own hold on the value, so the one from `new` is given up.
                v->Release();
            }
        for (int32_t code = 1; code < ZcChart::kEventSlots; ++code)
            chart_->SetEventSlot(code, &RecordWords, 0);
        Refresh();
    }
    // Painting follows the update because label outlines and hit positions belong to the chart as
    // last drawn.
    void Refresh() {
        chart_->Update(chart_, 1, 0);
        Paint();
    }
    ZcSeries& Series(int32_t n) { return *chart_->GetSeries(n); }
    // The device points of the painter's handles of a series' point (-1: every point).
    std::vector<ZcPoint> Handles(int32_t series, int32_t point) {
        std::vector<ZcPoint> out;
        ZcPointFList list;
        // The same steps as in the selection's HitTest: attach, prepare the driver for the plot,
        // ask the painter, detach. The points are therefore in the units that a press uses.
        EXPECT_EQ(chart_->AttachDrivers(), ZC_OK);
        chart_->GetPlot()->PrepareDriver(*chart_->GetRenderDriver());
        ZcPlotPainterOf(*chart_)->GetSeriesHandlePoints(*chart_->GetRenderDriver(), *chart_, Series(series),
                                                        point, list);
        chart_->DetachDrivers();
        for (uint32_t i = 0; i < list.Count(); ++i) out.emplace_back(list[i]);
        return out;
    }
    // The centre of the box around the handles, which for a bar is a spot inside it, away from its
    // corners. Handles at (10, 20) and (30, 60) give (20, 40).
    ZcPoint Middle(int32_t series, int32_t point) {
        const std::vector<ZcPoint> h = Handles(series, point);
        EXPECT_FALSE(h.empty());
        ZcPoint lo = h[0], hi = h[0];
        for (const ZcPoint& p : h) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    }
    // The selected part's code and first two indices.
    std::vector<int32_t> Selected() {
        auto* sel = dynamic_cast<ZcChartItemSelection*>(chart_->GetSelection());
        // With nothing selected the answer has one element, so it cannot equal a part's three.
        if (!sel) return {-1};
        int32_t code = -1, indices[4] = {};
        EXPECT_EQ(sel->GetPartId(&code, indices), ZC_OK);
        return {code, indices[0], indices[1]};
    }
    // Moves the clock ten milliseconds past the double-click time, so that a waiting click is due.
    void Wait() { pl::testing::AdvanceClock(GetDoubleClickTime() + 10); }
    std::vector<int32_t> Codes() const {
        std::vector<int32_t> codes;
        for (const Record& r : records) codes.push_back(r.code);
        return codes;
    }
};

TEST_F(SeriesMouse, APressOnABarSelectsItsSeriesOrItsPointByTheSettingAndTheSelection) {
    struct Case {
        // -1 lets a press select the whole series; 0 sends it to the point.
        int32_t allow;
        std::vector<int32_t> before;  // part, series, point selected first; empty for none
        std::vector<int32_t> after;
    } cases[] = {
        {-1, {}, {ZcPartSeries, 0, -1}},
        {-1, {ZcPartSeries, 1}, {ZcPartSeries, 0, -1}},
        {-1, {ZcPartDataPoint, 0, 1}, {ZcPartDataPoint, 0, 2}},  // a point of the series stays a point
        {-1, {ZcPartSeries, 0}, {ZcPartDataPoint, 0, 2}},        // drills down once the timer fires
        {-1, {ZcPartDataPoint, 1, 1}, {ZcPartSeries, 0, -1}},
        {0, {}, {ZcPartDataPoint, 0, 2}},
        {0, {ZcPartSeries, 0}, {ZcPartDataPoint, 0, 2}},
    };
    // One spot serves for the whole table: point 2 of series 0. What differs is the setting and
    // what was selected before the press.
    const ZcPoint bar = Middle(0, 2);
    for (const Case& c : cases) {
        chart_->allowSeriesSelection = c.allow;
        static_cast<void>(chart_->SetSelection(nullptr));
        if (!c.before.empty()) {
            ZcChItemSelection* made =
                c.before[0] == ZcPartSeries
                    ? static_cast<ZcChItemSelection*>(new ZcChSeriesSelection(chart_, c.before[1], 0))
                    : new ZcChDataPointSelection(chart_, c.before[1], c.before[2]);
            // Select makes the chart hold the selection, so the local reference can go right after
            // it.
            ASSERT_EQ(made->Select(), ZC_OK);
            made->Release();
        }
        Click(bar);
        // Needed for the case where series 0 is already selected, as that click waits for the
        // timer; in the other cases the selection must simply survive the wait.
        Wait();
        EXPECT_EQ(Selected(), c.after) << c.allow << " " << c.before.size();
    }
}

TEST_F(SeriesMouse, AHitOnAWholeLineWithAMissingValueNamesThePointByItsIndex) {
    chart_->SetChartType(3);
    // With series selection off, one click reaches the point and no wait is needed.
    chart_->allowSeriesSelection = 0;
    // Values clear of the grid lines and the other lines, so that a press on a point hits this line alone.
    for (const auto& [row, value] : {std::pair{0, 52.0}, {1, 63.0}, {3, 77.0}, {4, 88.0}}) {
        auto* v = new ZcDouble(value);
        EXPECT_EQ(chart_->GetDataGrid()->SetData(row, 0, v), ZC_OK);
        v->Release();
    }
    // A null value makes point 2 missing. The points behind the gap must still answer 3 and 4, not
    // move up to 2 and 3.
    ASSERT_EQ(chart_->GetDataGrid()->SetData(2, 0, nullptr), ZC_OK);
    Refresh();
    // A missing value has no handle; the others keep their point's index.
    EXPECT_TRUE(Handles(0, 2).empty());
    for (int32_t point : {0, 1, 3, 4}) {
        static_cast<void>(chart_->SetSelection(nullptr));
        // A point on a line has one handle, and that is where the click goes.
        ASSERT_EQ(Handles(0, point).size(), 1u) << point;
        Click(Handles(0, point).front());
        EXPECT_EQ(Selected(), (std::vector<int32_t>{ZcPartDataPoint, 0, point}));
    }
    chart_->SetChartType(1);
}

TEST_F(SeriesMouse, ASelectedSeriesDrillsDownToAPointAfterTheClickTimeAndOpensOnADoublePress) {
    Click(Middle(0, 2));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{ZcPartSeries, 0, -1}));
    // Selecting the series fires one event, whose first word is the series number.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].code, 11);
    EXPECT_EQ(records[0].words[0], 0);

    // A press on a handle of point 3 waits the double-click time, then selects the point.
    records.clear();
    const ZcPoint handle = Handles(0, 3).front();
    Click(handle);
    // Nothing may fire or change yet: the second press could still turn out to be half of a double
    // click.
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(Selected()[0], ZcPartSeries);
    Wait();
    EXPECT_EQ(Selected(), (std::vector<int32_t>{ZcPartDataPoint, 0, 3}));
    ASSERT_EQ(records.size(), 1u);
    // The drill-down reports the point, so the words now hold series 0 and then point 3.
    EXPECT_EQ(records[0].code, 9);
    EXPECT_EQ(records[0].words[0], 0);
    EXPECT_EQ(records[0].words[1], 3);

    // On the series again: a second press within the time is a double click that opens Format Series.
    Key(VK_ESCAPE);
    Click(Middle(0, 1));
    // The records are cleared after the click that selects the series, so that what follows comes
    // from the double press alone.
    records.clear();
    chartui::testing::Entries() = {};
    Click(Middle(0, 1));
    // The first click has left a drill-down waiting; this press comes within the time and turns
    // the pair into a double click.
    PressAtOnce(Middle(0, 1));
    Release();
    Wait();
    // The wait above would let a drill-down still pending fire. A single code shows that the
    // double click replaced it.
    EXPECT_EQ(Codes(), std::vector<int32_t>{23});
    ASSERT_EQ(chartui::testing::Entries().calls.size(), 1u);
    const chartui::testing::EntryCall& call = chartui::testing::Entries().calls[0];
    EXPECT_EQ(call.position, ChartUiDLL::kSeriesTab);
    // The series number and then `subPart`, which Bind took from the pick.
    EXPECT_EQ(call.args, (std::vector<int32_t>{0, 165}));
}

// The square spans 10 to 30 across and 10 to 20 down, inside limits of 0 to 100. It can move left
// by 10 and right by 100 - 30 = 70, up by 10 and down by 100 - 20 = 80; larger offsets are cut to
// these, each axis by itself.
TEST(LabelDrag, TheOffsetKeepsTheOutlinesFirstCornersInsideTheLimits) {
    ZcChDataPointLabelSelection sel;
    sel.limits = ZcRect({0, 0}, {100, 100});
    ZcPointFList square, pair;
    for (const ZcPointF& p : {ZcPointF(10, 10), ZcPointF(30, 10), ZcPointF(30, 20), ZcPointF(10, 20)})
        EXPECT_EQ(square.Append(p), ZC_OK);
    for (const ZcPointF& p : {ZcPointF(10, 10), ZcPointF(30, 20)}) EXPECT_EQ(pair.Append(p), ZC_OK);
    const struct {
        const ZcPointFList* outline;
        ZcPoint offset, limited;
    } cases[] = {
        {&square, {5, 5}, {5, 5}},
        {&square, {-50, 0}, {-10, 0}},
        {&square, {200, 0}, {70, 0}},
        {&square, {0, 500}, {0, 80}},
        {&square, {-20, -20}, {-10, -10}},
        {&pair, {80, 0}, {70, 0}},  // corners taken modulo the outline's length
    };
    for (const auto& c : cases) {
        const ZcPoint got = sel.LimitOffset(*c.outline, c.offset);
        EXPECT_EQ(got.x, c.limited.x) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(got.y, c.limited.y) << c.offset.x << "," << c.offset.y;
    }
}

// An inch has 1440 twips, so 1440 / 96 = 15 per device unit. In the second case the first corner
// lies 15 below the anchor and the drag goes 30 up, leaving 15 along an axis that points up: 225.
// In the third, 4 already off the anchor plus a drag of 2 makes 6, or 90 twips. Answer 0 means
// there is nothing to store.
TEST(LabelDrag, AnUnrotatedLabelsDeviceOffsetComesBackInTwipsAlongItsAxes) {
    ZcChDataPointLabelSelection sel;  // no chart: 96 device units per inch, 15 twips each
    ZcSeriesLabel label;
    label.deviceAnchor = {10, 10};
    const struct {
        std::vector<ZcPointF> corners;
        ZcPoint drag;
        int32_t answer;
        ZcPointF twips;
    } cases[] = {
        // The label's y axis runs down the screen, then up it (a chart whose y grows upward).
        {{{10, 10}, {40, 10}, {40, 25}, {10, 25}}, {15, 30}, 1, {225, 450}},
        {{{10, 25}, {40, 25}, {40, 10}, {10, 10}}, {15, -30}, 1, {225, 225}},
        // Where the label already stands off its anchor counts too.
        {{{14, 10}, {44, 10}, {44, 25}, {14, 25}}, {2, 0}, 1, {90, 0}},
        {{{10, 10}, {40, 10}, {40, 25}, {10, 25}}, {0, 0}, 0, {}},
        {{{12, 12}, {12, 12}, {12, 12}, {12, 12}}, {5, 5}, 0, {}},  // no axes to invert
    };
    for (const auto& c : cases) {
        sel.pressPoint = {100, 100};
        // The drag is the distance between the press and the current point, so the press position
        // itself does not matter.
        sel.currentPoint = sel.pressPoint + c.drag;
        ZcPointFList corners;
        for (const ZcPointF& p : c.corners) EXPECT_EQ(corners.Append(p), ZC_OK);
        ZcPointF twips;
        EXPECT_EQ(sel.OffsetToTwips(label, corners, twips), c.answer);
        if (c.answer) {
            EXPECT_NEAR(twips.x, c.twips.x, 1e-3);
            EXPECT_NEAR(twips.y, c.twips.y, 1e-3);
        }
    }
}

TEST_F(SeriesMouse, PointLabelsArePickedAndKeepTheViewTheyWereDrawnUnder) {
    ASSERT_EQ(Series(0).SetPointLabelLocation(2, 1), ZC_OK);
    for (int32_t type : {1, 0, 3, 2}) {  // 2D and 3D bars and lines
        chart_->SetChartType(type);
        static_cast<void>(chart_->SetSelection(nullptr));
        // The outlines are read after the repaint, because each chart type draws the label in
        // another place.
        Refresh();
        ZcPointFList corners;
        Series(0).AddPointLabelOutlines(2, corners);
        ASSERT_EQ(corners.Count(), 4u) << type;
        // Corners 0 and 2 lie opposite each other, so their middle is the centre of the label.
        Click({(int32_t(corners[0].x) + int32_t(corners[2].x)) / 2,
               (int32_t(corners[0].y) + int32_t(corners[2].y)) / 2});
        EXPECT_EQ(Selected(), (std::vector<int32_t>{ZcPartDataPointLabel, 0, 2})) << type;
        auto* picked = dynamic_cast<ZcChDataPointLabelSelection*>(chart_->GetSelection());
        ASSERT_NE(picked, nullptr) << type;
        // The pick has to store the view with the selection; the flag tells that `labelView` is
        // filled.
        EXPECT_EQ(picked->labelViewSet, -1) << type;
        auto* copy = static_cast<ZcChDataPointLabelSelection*>(picked->Clone());
        EXPECT_EQ(copy->labelViewSet, -1);
        // The clone must carry the same matrix bit for bit, which is why the bytes are compared.
        EXPECT_EQ(std::memcmp(copy->labelView.m, picked->labelView.m, sizeof copy->labelView.m), 0);
        copy->Release();
    }
    // Made by code: no view.
    ZcChDataPointLabelSelection made(chart_, 0, 2);
    EXPECT_EQ(made.labelViewSet, 0);
    // Without a pick the matrix keeps its default.
    EXPECT_EQ(std::memcmp(made.labelView.m, ZcTransform3D().m, sizeof made.labelView.m), 0);
    chart_->SetChartType(1);
}

TEST_F(SeriesMouse, ALabelDragStoresTheOffsetOnlyWhenTheLabelHasAnOutline) {
    // Point 2's label is drawn with an outline of its own; point 1's is not shown.
    ASSERT_EQ(Series(0).SetPointLabelLocation(2, 1), ZC_OK);
    Refresh();
    ZcPointFList corners;
    Series(0).AddPointLabelOutlines(2, corners);
    ASSERT_EQ(corners.Count(), 4u);

    // Runs one drag by calling the selection's own steps, without the mouse manager. It answers
    // whether feedback was drawn, judged by the pixels, and checks that erasing brings back the
    // exact picture.
    const auto drag = [&](int32_t point, ZcPoint by) {
        auto* sel = new ZcChDataPointLabelSelection(chart_, 0, point);
        sel->SetTrackingLimits();
        // The press starts two units inside the first corner of point 2's label, also when point 1
        // is the one dragged.
        sel->pressPoint = sel->currentPoint = ZcPoint(corners[0]) + ZcPoint(2, 2);
        const std::vector<unsigned char> before = Pixels();
        sel->DrawMoveFeedback(ZcRect(), by);
        const bool drawn = Pixels() != before;
        EXPECT_EQ(sel->trackingFeedback != 0, drawn);
        sel->previousPoint = sel->pressPoint + by;  // as the drag manager keeps it
        sel->EraseMoveFeedback();
        EXPECT_EQ(Pixels(), before);
        sel->currentPoint = sel->pressPoint + by;
        sel->EndMove();
        sel->Release();
        // When the drag is over, the mouse must belong to the select manager again.
        EXPECT_EQ(chart_->GetMouseManager(), ZcTheChSelectManager());
        return drawn;
    };
    EXPECT_FALSE(drag(1, {6, -4}));
    // Without an outline no feedback appears and the stored offset stays zero.
    EXPECT_EQ(Series(0).GetPointLabelOffset(1).x, 0);
    EXPECT_EQ(Series(0).GetPointLabelOffset(1).y, 0);

    EXPECT_TRUE(drag(2, {6, -4}));
    // Six units across make 6 * 15 = 90 twips and four down the other axis make 60. The sign of y
    // depends on which way the chart's axis grows, so only its size is checked.
    EXPECT_EQ(Series(0).GetPointLabelOffset(2).x, 90);
    EXPECT_EQ(std::abs(Series(0).GetPointLabelOffset(2).y), 60);
    // Released where it was pressed: nothing changes.
    Refresh();
    drag(2, {0, 0});
    // The label now stands 90 twips off its anchor, and a drag of no length must not count that
    // again or reset it.
    EXPECT_EQ(Series(0).GetPointLabelOffset(2).x, 90);
}

TEST_F(SeriesMouse, DraggingAPieSliceStoresItsPullOutWithinZeroAndOne) {
    chart_->SetChartType(13);
    chart_->allowSeriesSelection = 0;
    Refresh();
    const std::vector<ZcPoint> h = Handles(1, 0);  // centre, then the rim at the start, end and middle
    ASSERT_EQ(h.size(), 4u);
    const ZcPoint centre = h[0], rim = h[3];
    // Halfway between the centre and the middle of the rim, so well inside the slice.
    const ZcPoint inside = {(centre.x + rim.x) / 2, (centre.y + rim.y) / 2};
    const ZcPoint out = {rim.x - centre.x, rim.y - centre.y};

    Press(inside);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{ZcPartDataPoint, 1, 0}));
    EXPECT_NE(chart_->GetMouseManager(), ZcTheChSelectManager());
    // `out` is one radius long. Moving four of them goes far beyond the largest pull-out, so the
    // stored value shows the upper limit of 1.
    MoveTo({inside.x + out.x * 4, inside.y + out.y * 4});
    EXPECT_NE(chart_->GetPressedSelection()->trackingFeedback, 0);  // shown while the button is down
    Release();
    EXPECT_FLOAT_EQ(Series(1).GetPointOffset(0), 1.0f);
    EXPECT_EQ(chart_->GetMouseManager(), ZcTheChSelectManager());

    Refresh();
    // The slice has moved, so its handles are fetched again; the old spot may no longer lie on it.
    const std::vector<ZcPoint> moved = Handles(1, 0);
    const ZcPoint grab = {(moved[0].x + moved[3].x) / 2, (moved[0].y + moved[3].y) / 2};
    Press(grab);
    // Four radii back is more than the slice was pulled out, which tests the lower limit of 0.
    MoveTo({grab.x - out.x * 4, grab.y - out.y * 4});
    Release();
    EXPECT_FLOAT_EQ(Series(1).GetPointOffset(0), 0.0f);

    // A bar chart's point only selects.
    chart_->SetChartType(1);
    Refresh();
    Press(Middle(0, 2));
    EXPECT_EQ(Selected(), (std::vector<int32_t>{ZcPartDataPoint, 0, 2}));
    // The select manager keeps the mouse, so no drag has begun even though the button is still
    // down.
    EXPECT_EQ(chart_->GetMouseManager(), ZcTheChSelectManager());
    Release();
}

TEST_F(SeriesMouse, AMenuMadeSelectionAsksForItsSeriesPresetFromTheSelectedPart) {
    using chartui::testing::Entries;
    struct Case {
        std::vector<int32_t> selected;  // part, series, point; empty for none
        bool point;                     // a point selection asks for the point too
        std::vector<int32_t> preset;
    } cases[] = {
        {{}, false, {-1}},
        {{ZcPartDataPointLabel, 2, 4}, false, {2}},
        {{ZcPartSeries, 1, -1}, false, {1}},
        {{ZcPartDataPointLabel, 2, 4}, true, {2, 4}},
        {{ZcPartSeries, 1, -1}, true, {1, -1}},
        {{}, true, {-1, -1}},
    };
    for (const Case& c : cases) {
        static_cast<void>(chart_->SetSelection(nullptr));
        if (!c.selected.empty()) {
            ZcChItemSelection* made =
                c.selected[0] == ZcPartSeries
                    ? static_cast<ZcChItemSelection*>(new ZcChSeriesSelection(chart_, c.selected[1], 0))
                    : new ZcChDataPointLabelSelection(chart_, c.selected[1], c.selected[2]);
            ASSERT_EQ(made->Select(), ZC_OK);
            made->Release();
        }
        Entries() = {};
        Entries().choice = c.point ? std::vector<int32_t>{3, 1} : std::vector<int32_t>{3};
        ZcChItemSelection* sel =
            c.point ? static_cast<ZcChItemSelection*>(new ZcChDataPointSelection(chart_, -1, -1))
                    : new ZcChSeriesSelection(chart_, -1, -1);
        EXPECT_EQ(sel->ResolvePart(), ZC_OK);
        ASSERT_EQ(Entries().calls.size(), 1u);
        EXPECT_EQ(Entries().calls[0].position,
                  c.point ? ChartUiDLL::kSelectDataPoint : ChartUiDLL::kSelectSeries);
        EXPECT_EQ(Entries().calls[0].args, c.preset);
        int32_t code = 0, indices[4] = {};
        EXPECT_EQ(sel->GetPartId(&code, indices), ZC_OK);
        EXPECT_EQ(indices[0], 3);
        if (c.point) {
            EXPECT_EQ(indices[1], 1);
        }
        // Complete now: no second dialog.
        EXPECT_EQ(sel->ResolvePart(), ZC_OK);
        EXPECT_EQ(Entries().calls.size(), 1u);
        sel->Release();
    }
    // Cancelled: its answer, no series, and the format dialog stays closed.
    Entries() = {};
    Entries().answer = ZC_E_CANCELLED;
    auto* sel = new ZcChSeriesSelection(chart_, -1, -1);
    // Activation resolves the part first, so the cancel status comes straight back and `series`
    // stays null.
    EXPECT_EQ(sel->OnActivate(), ZC_E_CANCELLED);
    EXPECT_EQ(sel->part.series, nullptr);
    EXPECT_TRUE(Codes().empty() || Codes().back() != 23);
    sel->Release();
}

TEST_F(SeriesMouse, PastesGoToTheSeriesPointsAndLabelsAndMarkDoneOnlyOnSuccess) {
    ZcPict* pict = nullptr;
    ASSERT_EQ(chart_->RenderPicture(&pict, ZcWindowPictureBitmap, 0), ZC_OK);
    ASSERT_EQ(chart_->CopyToClipboard(&pict), ZC_OK);
    int32_t done = 0;
    auto* series = new ZcChSeriesSelection(chart_, 1, 0);
    EXPECT_EQ(series->Paste(&done), ZC_OK);
    EXPECT_EQ(done, -1);
    // The series selection pastes with point -1, so the picture belongs to the series as a whole.
    EXPECT_NE(Series(1).GetPicture(), nullptr);
    done = 0;
    auto* point = new ZcChDataPointSelection(chart_, 1, 3);
    EXPECT_EQ(point->Paste(&done), ZC_OK);
    EXPECT_EQ(done, -1);
    // Point 3 must have got a picture of its own, not the one its series received just before.
    EXPECT_NE(Series(1).GetPointPicture(3), Series(1).GetPicture());
    done = 0;
    auto* label = new ZcChDataPointLabelSelection(chart_, 1, 3);
    EXPECT_EQ(label->Paste(&done), ZC_OK);
    EXPECT_EQ(done, -1);
    ASSERT_NE(Series(1).GetPointLabelBackdrop(3), nullptr);
    EXPECT_NE(Series(1).GetPointLabelBackdrop(3)->Fill().Picture().GetPict(), nullptr);
    done = 0;
    auto* labels = new ZcChSeriesLabelSelection(chart_, 1, 0);
    EXPECT_EQ(labels->Paste(&done), ZC_OK);
    EXPECT_EQ(done, -1);
    ASSERT_NE(Series(1).SeriesLabel().GetBackdrop(), nullptr);

    // An empty clipboard: its status, nothing changed, the flag left alone.
    pl::testing::ResetClipboard();
    ZcPicture* before = Series(2).GetPicture();
    for (ZcChItemSelection* sel :
         {static_cast<ZcChItemSelection*>(series), static_cast<ZcChItemSelection*>(point),
          static_cast<ZcChItemSelection*>(label), static_cast<ZcChItemSelection*>(labels)}) {
        // 7 is neither 0 nor the success mark -1, so a write to the flag on failure would show.
        done = 7;
        EXPECT_NE(sel->Paste(&done), ZC_OK);
        EXPECT_EQ(done, 7);
        sel->Release();
    }
    EXPECT_EQ(Series(2).GetPicture(), before);
}

TEST_F(SeriesMouse, ASelectionWhoseSeriesGoesIsDroppedFirst) {
    // Series 3 selected, then a press on it waiting to drill down, when the data loses that column.
    Click(Middle(3, 1));
    ASSERT_EQ(Selected(), (std::vector<int32_t>{ZcPartSeries, 3, -1}));
    // The series is already selected, so this press on a handle leaves a drill-down waiting while
    // the data changes beneath it.
    Click(Handles(3, 2).front());
    // Five rows stay but two columns remain, so series 3 no longer exists.
    ASSERT_EQ(chart_->GetDataGrid()->SetDimensions(1, 1, 5, 2), ZC_OK);
    Refresh();
    EXPECT_EQ(chart_->GetSelection(), nullptr);
    EXPECT_EQ(chart_->GetPressedSelection(), nullptr);
    records.clear();
    Wait();
    // The waiting click must have gone with its series; otherwise it would fire now and use a
    // series that is no longer there.
    EXPECT_TRUE(records.empty());
    // A selected series is let go before the chart releases its parts.
    Click(Middle(0, 1));
    ASSERT_EQ(Selected()[0], ZcPartSeries);
    chart_->ReleaseParts();
    EXPECT_EQ(chart_->GetSelection(), nullptr);
    // Gives the chart its parts back, so that it is whole again when the test ends.
    ASSERT_EQ(chart_->CreateSections(), ZC_OK);
}

}  // namespace
}  // namespace selectiontest

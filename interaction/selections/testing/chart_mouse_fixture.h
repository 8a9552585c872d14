// Shared by the tests of the part selections: a chart with a title and a legend in a pop-up window at the
// screen's origin (client and screen points agree), its events recorded, and the mouse and keys driven
// as the system delivers them.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "framework/data/data_grid.h"
#include "framework/objects/string.h"
#include "graphics/window/window.h"
#include "interaction/selections/item_selection.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_legend_painter.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/libraries/chart_ui_testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

namespace selectiontest {

// One call to RecordEvent. The words stay empty for code 0 or a null argument, so check the code
// before indexing them.
struct Event {
    int32_t code;
    std::vector<int32_t> words;  // the record: key flags, cancel word (no part indices for sections)
};

struct EventLog {
    std::vector<Event> events;
    int32_t cancel = -1;  // the event code the host cancels
};

// A static inside an inline function, so every test file that includes this header shares one log.
// It outlives each test, which is why SetUp clears it.
inline EventLog& Log() {
    static EventLog log;
    return log;
}

// The recorder behind each event slot of the chart. It copies the two words before it writes a
// cancel, so the log shows what the chart passed in and not the host's answer.
inline int32_t RecordEvent(ZcChart*, int32_t code, void* argument, int32_t) {
    if (code == 0 || !argument) {
        Log().events.push_back({code, {}});
        return 0;
    }
    auto* words = static_cast<int32_t*>(argument);
    Log().events.push_back({code, {words[0], words[1]}});
    // Slots are registered from 0 up, so the default cancel of -1 matches none of them. A test
    // sets Log().cancel after SetUp, which resets it.
    if (code == Log().cancel) words[1] = 1;
    return 0;
}

// Legend entries of a fixed size, so that the legend takes room without the series legend painter.
class FixedEntries : public ZcChartLegendPainter {
  public:
    int32_t MeasureEntry(ZcRenderDriverBase&, ZcChart& chart, ZcChartLegend&, uint32_t entry, ZcPointF& key,
                         ZcPointF& text) override {
        // An entry without a series fails before either size is written.
        if (!GetEntrySeries(chart, entry)) return ZC_E_STATE;
        key = {200, 100};
        text = {1000, 150};
        return ZC_OK;
    }
};

inline constexpr char kClass[] = "ZcSelectionTestChart";

// Messages sent while no ZcWindow is bound to the handle, such as those during CreateWindowExA
// before AttachHwnd, get the default handling.
inline LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (ZcWindow::FromHandle(h)) return ZcWindowProc(h, m, w, l);
    return DefWindowProcA(h, m, w, l);
}

class ChartMouse : public ::testing::Test {
  protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override {
        pl::testing::ResetUser();
        Log() = {};
        chartui::testing::Entries() = {};
        WNDCLASSA wc{};
        // Without this style the system sends a second quick press as a plain button-down, and no
        // double click could be tested.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = kClass;
        ASSERT_NE(RegisterClassA(&wc), 0);
        hwnd_ = CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr,
                                nullptr, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        chart_ = new ZcChart;
        auto* grid = new ZcDataGrid;
        ASSERT_EQ(grid->SetDimensions(1, 1, 5, 4), ZC_OK);
        ASSERT_EQ(chart_->AttachHwnd(hwnd_), ZC_OK);
        ASSERT_EQ(chart_->CreateSections(), ZC_OK);
        chart_->SetDataGrid(grid);
        // The fixture gives up its creating reference once the chart has the grid. The title text
        // and the legend painter below are handed over in the same way.
        grid->Release();
        ASSERT_EQ(chart_->SetToDefaults(), ZC_OK);
        auto* text = new ZcString;
        EXPECT_EQ(text->Assign("Quarterly Sales"), ZC_OK);
        chart_->GetTitle()->Block().SetText(text);
        text->Release();
        chart_->GetTitle()->Block().Font() = ZcFont("Liberation Sans", 12, 0, 0, ZcColor(0, 0, 0));
        chart_->GetTitle()->Location().visible = 1;
        chart_->GetLegend()->Location().visible = 1;
        auto* entries = new FixedEntries;
        chart_->GetLegend()->SetPainter(entries);
        entries->Release();
        chart_->GetLegend()->Location().type = ZcLocationRight;
        chart_->GetTitle()->Unplace();
        chart_->GetLegend()->Unplace();
        // Cleared after the text, font, painter and location changes, so that the Paint below lays
        // the chart out with them.
        chart_->layoutValid = 0;
        for (int32_t code = 0; code < ZcChart::kEventSlots; ++code)
            chart_->SetEventSlot(code, &RecordEvent, 0);
        ::SetFocus(hwnd_);
        // This paint must come before any test body: Screen, and with it every helper that aims at
        // a section, reads the rectangles the layout stored.
        Paint();
        // Drops whatever setup itself raised, so a test counts from an empty log.
        Log() = {};
    }
    // Both selections are let go while the chart still lives. The window goes before its class,
    // since UnregisterClassA fails while a window of the class exists.
    void TearDown() override {
        static_cast<void>(chart_->SetSelection(nullptr));
        chart_->SetPressedSelection(nullptr);
        chart_->Release();
        DestroyWindow(hwnd_);
        EXPECT_TRUE(UnregisterClassA(kClass, nullptr));
        pl::testing::ResetUser();
        chartui::testing::Entries() = {};
    }

    // UpdateWindow sends WM_PAINT just when there is an invalid region, hence the InvalidateRect
    // first. The pump then handles what painting left in the queue.
    void Paint() {
        InvalidateRect(hwnd_, nullptr, FALSE);
        UpdateWindow(hwnd_);
        pl::testing::PumpMessages();
    }
    // A copy of the window's bytes, row padding included, so a snapshot taken before an action can
    // be compared with one taken after it. The flush finishes pending drawing before the memory is
    // read directly.
    std::vector<unsigned char> Pixels() const {
        cairo_surface_t* s = pl::testing::WindowSurface(hwnd_);
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        return {data, data + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
    }
    // A section's rectangle on the screen.
    ZcRect Screen(const ZcChartSection& s) const {
        const ZcRectF& r = s.GetStoredLocation().rect;
        ZcRect out(chart_->ChartToWindowPoint(r.p1), chart_->ChartToWindowPoint(r.p2));
        // Mapping can swap the order of the corners. PlotMargin needs p1 to be the upper left one,
        // or its offset would step out of the section.
        return out.Normalize();
    }
    ZcPoint Centre(const ZcChartSection& s) const {
        const ZcRect r = Screen(s);
        return {(r.p1.x + r.p2.x) / 2, (r.p1.y + r.p2.y) / 2};
    }
    // Inside the plot section, clear of the axes and grid lines drawn in it.
    ZcPoint PlotMargin() const {
        const ZcRect r = Screen(*chart_->GetPlot());
        return {r.p1.x + 2, r.p1.y + 2};
    }
    // The move is pumped on its own, so the chart has handled it before a press that follows.
    void MoveTo(const ZcPoint& p) {
        pl::testing::MoveMouse(POINT{p.x, p.y});
        pl::testing::PumpMessages();
    }
    // A press long after the last one: never the second click of a double click.
    void Press(const ZcPoint& p) {
        // With a double-click time of 500 ms the clock moves 550 ms, past the limit.
        pl::testing::AdvanceClock(GetDoubleClickTime() + 50);
        PressAtOnce(p);
    }
    // Leaves the clock alone, so right after a Click on the same point it can count as the second
    // press of a double click.
    void PressAtOnce(const ZcPoint& p) {
        MoveTo(p);
        pl::testing::PressMouse(pl::testing::MouseButton::Left);
        pl::testing::PumpMessages();
    }
    // Releases wherever the pointer now is: Press, MoveTo and Release together make a drag.
    void Release() {
        pl::testing::ReleaseMouse(pl::testing::MouseButton::Left);
        pl::testing::PumpMessages();
    }
    void Click(const ZcPoint& p) {
        Press(p);
        Release();
    }
    void Key(int key) {
        pl::testing::PressKey(key);
        pl::testing::ReleaseKey(key);
        pl::testing::PumpMessages();
    }
    // The current selection's part code, or -1 for none.
    int32_t SelectedPart() const {
        // The cast gives null for no selection and also for a selection of another kind, so -1
        // covers both.
        auto* sel = dynamic_cast<ZcChartItemSelection*>(chart_->GetSelection());
        return sel ? sel->GetPartCode() : -1;
    }
    std::vector<int32_t> PartEvents() const {
        std::vector<int32_t> codes;
        for (const Event& e : Log().events)
            if (e.code != 0) codes.push_back(e.code);
        return codes;
    }
    // Counts the events of code 0, which PartEvents leaves out: a log of codes 0, 7, 0 gives 2
    // here and {7} there.
    int32_t Notices() const {
        int32_t n = 0;
        for (const Event& e : Log().events) n += e.code == 0;
        return n;
    }

    HWND hwnd_ = nullptr;
    ZcChart* chart_ = nullptr;
};

}  // namespace selectiontest

/*
 * Tests the life of charts behind their handles: making, looking up, copying, deleting and
 * unloading, and how window messages reach them. The handle table, the serial counter, the window
 * class count and the recorded default calls are process-wide, so the fixture resets or checks
 * them around each test. Fixed serials make exact handle values predictable. Several tests also
 * read the model or the window itself, to see what an export left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "api/instances/chart_app.h"
#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "api/instances/window_class.h"
#include "framework/objects/array.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/testing/host_window.h"
#include "model/parts/chart_item_selection.h"
#include "platform/testhooks.h"
#include "zcchart/zcchart.h"

namespace {

struct Call {
    UINT message;
    int32_t extra;
};
// Global because the callback is a plain function with no context argument of its own.
std::vector<Call> defaultCalls;

LRESULT WINAPI RecordingDefault(ZcChHandle, HWND, UINT message, WPARAM, LPARAM, int32_t extra) {
    defaultCalls.push_back({message, extra});
    // A nonzero answer, so it cannot be confused with the 0 that follows when the chart takes a
    // message.
    return 77;
}

// Messages the chart window procedure of the test chart saw.
class ExportTest : public charttest::HostWindows {
  protected:
    void SetUp() override {
        HostWindows::SetUp();
        ZcChHandleTable().RemoveAll();
        // The first chart of each test gets serial 1000 in slot 0, so its handle is 1000.
        ZcChSetNextSerial(1000);
        defaultCalls.clear();
    }
    void TearDown() override {
        ZcChHandleTable().RemoveAll();
        // With all charts gone, each use of the window class must have been given back.
        EXPECT_EQ(ZcChWindowClassUses(), 0u);
        HostWindows::TearDown();
    }
    ZcChHandle New() {
        ZcChHandle h = 0;
        EXPECT_EQ(ZcChNew(&h, MakeHost(300, 200)), ZC_OK);
        return h;
    }
};

// A handle is (slot << 16) + serial. The lowest free slot is reused but the serial moves on, so an
// old handle does not come to name a newer chart.
TEST_F(ExportTest, HandlesCarrySlotAndSerialAndGoStaleForGood) {
    // Each step makes (+) or deletes (-) a chart; the handle it answers, or the one it stales.
    struct Step {
        char op;
        int32_t chart;  // index into the handles made so far
        ZcChHandle handle;
    };
    // Traced through: deleting 1000 frees slot 0, and the next chart takes it with serial 1002,
    // giving 1002. Deleting 66537 frees slot 1, which comes back with serial 1004 as 65536 + 1004
    // = 66540.
    const Step steps[] = {
        {'+', 0, 1000},               // slot 0, serial 1000
        {'+', 1, (1u << 16) + 1001},  // slot 1: 66537
        {'-', 0, 1000},               //
        {'+', 2, 1002},               // slot 0 again, with the next serial
        {'+', 3, (2u << 16) + 1003},  //
        {'-', 1, (1u << 16) + 1001},  //
        {'+', 4, (1u << 16) + 1004},  //
    };
    std::vector<ZcChHandle> made;
    for (const Step& s : steps) {
        if (s.op == '+') {
            made.push_back(New());
            EXPECT_EQ(made.back(), s.handle);
        } else {
            EXPECT_EQ(ZcChDelete(made[s.chart]), ZC_OK);
            // After the first delete, every export tried here must refuse the handle, including a
            // second delete.
            EXPECT_EQ(ZcChDelete(made[s.chart]), ZC_E_NOCHART);
            EXPECT_EQ(ZcChMove(made[s.chart], 0, 0, 1, 1), ZC_E_NOCHART);
            EXPECT_EQ(ZcChSetHWND(made[s.chart], nullptr), ZC_E_NOCHART);
            EXPECT_EQ(ZcChSetDefWndProc(made[s.chart], nullptr), ZC_E_NOCHART);
            EXPECT_EQ(ZcChGetHWND(made[s.chart]), nullptr);
            EXPECT_EQ(ZcChWinProc(made[s.chart], nullptr, WM_USER, 0, 0, 0), 0);
        }
    }
    // A slot beyond the table, an empty slot and a wrong serial are stale too.
    for (ZcChHandle stale : {ZcChMakeHandle(5000, 1000), ZcChMakeHandle(9, 1000), made[4] + 1u, 0u})
        EXPECT_EQ(ZcChLookupHandle(stale, nullptr, nullptr), ZC_E_NOCHART) << stale;

    // The serial wraps past 65535 to 1: no handle is ever 0.
    ZcChHandleTable().RemoveAll();
    // The first handle is slot 0 with 65535. The next serial skips 0, because slot 0 with serial 0
    // would be the null handle, so slot 1 gives 65536 + 1 = 65537.
    ZcChSetNextSerial(65535);
    EXPECT_EQ(New(), 65535u);
    EXPECT_EQ(New(), (1u << 16) + 1);
}

TEST_F(ExportTest, LookupsFindTheChartAndItsParts) {
    const ZcChHandle h = New();
    ZcChartDLL* instance = nullptr;
    ZcChart* chart = nullptr;
    ZcSeries* series = nullptr;
    ZcChartPlot* plot = nullptr;
    ZcAxis* axis = nullptr;
    ASSERT_EQ(ZcChLookupHandle(h, &instance, &chart), ZC_OK);
    EXPECT_EQ(chart->GetHandle(), static_cast<int32_t>(h));
    EXPECT_EQ(instance->GetHandle(), h);

    // The new chart has four series, so 1 and 4 are the ends of the valid range, and 0 and 5 lie
    // just outside it.
    const std::pair<int32_t, int32_t> seriesCases[] = {
        {1, ZC_OK}, {4, ZC_OK}, {0, ZC_E_NOSERIES}, {5, ZC_E_NOSERIES}, {-1, ZC_E_NOSERIES}};
    for (auto [index, status] : seriesCases) {
        EXPECT_EQ(ZcChLookupSeries(h, index, &instance, &chart, &series), status) << index;
        // A failed lookup must also clear the pointer left over from the row before.
        EXPECT_EQ(series != nullptr, status == ZC_OK);
    }
    // Ids outside 0-3 are refused whatever the axis index.
    for (int32_t id : {4, -1})
        EXPECT_EQ(ZcChLookupAxis(h, id, 7, &instance, &chart, &plot, &axis), ZC_E_NOAXIS);
    for (int32_t id : {0, 3}) {
        // The axis index 7 does not matter for ids 0 and 3; the plot's axis of that id is
        // answered.
        EXPECT_EQ(ZcChLookupAxis(h, id, 7, &instance, &chart, &plot, &axis), ZC_OK);
        EXPECT_EQ(axis, chart->GetPlot()->GetAxis(id));
    }
    EXPECT_EQ(ZcChLookupPlot(h, &instance, &chart, &plot), ZC_OK);
    EXPECT_EQ(plot, chart->GetPlot());
    EXPECT_EQ(ZcChLookupChartData(h + 1, &instance, &chart, &plot), ZC_E_NOCHART);
    EXPECT_EQ(plot, nullptr);

    // A chart whose plot is gone.
    EXPECT_EQ(ZcChLookupHandle(h, &instance, &chart), ZC_OK);
    // The chart and its handle stay while the plot goes, so the plot and axis lookups answer with
    // different codes, and deleting still works.
    chart->ReleaseParts();
    EXPECT_EQ(ZcChLookupPlot(h, &instance, &chart, &plot), ZC_E_NOTFOUND);
    EXPECT_EQ(ZcChLookupAxis(h, 1, 0, &instance, &chart, &plot, &axis), ZC_E_NOAXIS);
    EXPECT_EQ(ZcChDelete(h), ZC_OK);
}

TEST_F(ExportTest, TheWindowProcedureRoutesMessagesByTheTable) {
    const ZcChHandle h = New();
    const HWND hwnd = ZcChGetHWND(h);
    ASSERT_NE(hwnd, nullptr);
    // With a recording host procedure, each message shows by its answer and by the recorded calls
    // which way it went.
    ASSERT_EQ(ZcChSetDefWndProc(h, &RecordingDefault), ZC_OK);
    struct Case {
        UINT message;
        LRESULT answer;
        int32_t defaultCalls;
    };
    // WM_SIZE reaches the default as well, hence 77 and one call. The edges are covered too:
    // WM_MBUTTONDOWN directly follows WM_RBUTTONDBLCLK, and WM_USER - 1 sits just below the range
    // the chart takes.
    const Case cases[] = {
        {WM_CREATE, 0, 0},        {WM_SIZE, 77, 1},        {WM_PAINT, 0, 0},       {WM_SETFOCUS, 0, 0},
        {WM_KILLFOCUS, 0, 0},     {WM_KEYDOWN, 0, 0},      {WM_CHAR, 0, 0},        {WM_MOUSEMOVE, 0, 0},
        {WM_RBUTTONDBLCLK, 0, 0}, {WM_MBUTTONDOWN, 77, 1}, {WM_ERASEBKGND, 77, 1}, {WM_TIMER, 77, 1},
        {WM_USER + 100, 0, 0},    {WM_USER, 0, 0},         {WM_USER - 1, 77, 1},
    };
    for (const Case& c : cases) {
        defaultCalls.clear();
        // WM_SIZE packs the width in the low word and the height in the high word, here 300 by 200
        // as in the host window.
        const LPARAM lParam = c.message == WM_SIZE ? ((200 << 16) | 300) : 0;
        EXPECT_EQ(ZcChWinProc(h, hwnd, c.message, 0, lParam, 5), c.answer) << c.message;
        ASSERT_EQ(static_cast<int32_t>(defaultCalls.size()), c.defaultCalls) << c.message;
        if (!defaultCalls.empty()) {
            EXPECT_EQ(defaultCalls[0].extra, 5);
        }
    }
    // Without a host procedure the system's answers; without a window nothing is routed.
    ASSERT_EQ(ZcChSetDefWndProc(h, nullptr), ZC_OK);
    defaultCalls.clear();
    ZcChWinProc(h, hwnd, WM_MBUTTONDOWN, 0, 0, 0);
    EXPECT_TRUE(defaultCalls.empty());
    // The handle stays valid, so the 0 below comes from the check for a null window and not from
    // the lookup.
    ASSERT_EQ(ZcChSetHWND(h, nullptr), ZC_OK);
    pl::testing::ClearDebugOutput();
    EXPECT_EQ(ZcChWinProc(h, hwnd, WM_SIZE, 0, 0, 0), 0);
    EXPECT_TRUE(pl::testing::DebugOutputContains("ZcChWinProc called with null HWND"));
    EXPECT_EQ(ZcChDelete(h), ZC_OK);
}

TEST_F(ExportTest, ChartWindowsShareOneClassAndReachTheirChart) {
    const HWND parent = MakeHost(400, 300);
    ZcChHandle a = 0, b = 0;
    ASSERT_EQ(ZcChCreateWindow(&a, parent), ZC_OK);
    ASSERT_EQ(ZcChCreateWindow(&b, nullptr), ZC_OK);
    EXPECT_EQ(ZcChWindowClassUses(), 2u);
    const HWND wa = ZcChGetHWND(a), wb = ZcChGetHWND(b);
    // The handle must be in the window's extra bytes, since that is where the class procedure
    // looks for it.
    EXPECT_EQ(static_cast<ZcChHandle>(GetWindowLongA(wa, 0)), a);
    EXPECT_EQ(GetParent(wa), parent);
    EXPECT_TRUE(GetWindowLongA(wa, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(GetWindowLongA(wb, GWL_STYLE) & WS_POPUP);

    // The class procedure hands the window's messages to the chart: a move resizes it.
    ASSERT_EQ(ZcChMove(a, 0, 0, 202, 102), ZC_OK);
    ZcChart* chart = nullptr;
    ASSERT_EQ(ZcChLookupHandle(a, nullptr, &chart), ZC_OK);
    // The bounds are not in pixels: the client area is only 200 pixels wide, yet its right edge
    // lies beyond 1000. They change only if WM_SIZE reached the chart.
    EXPECT_GT(chart->GetBounds().p2.x, 1000.0f);

    EXPECT_EQ(ZcChDelete(a), ZC_OK);
    EXPECT_FALSE(IsWindow(wa));
    EXPECT_EQ(ZcChWindowClassUses(), 1u);
    // A host window bound to a chart that made its own: deleting the chart destroys only its own.
    const HWND host = MakeHost(50, 50);
    ASSERT_EQ(ZcChSetHWND(b, host), ZC_OK);
    EXPECT_EQ(ZcChGetHWND(b), host);
    ZcChHandle c = 0;
    ASSERT_EQ(ZcChCreateWindow(&c, nullptr), ZC_OK);
    const HWND wc = ZcChGetHWND(c);
    // Rebinds the chart away from its own window; the delete must still destroy `wc` and leave
    // `host` alone.
    ASSERT_EQ(ZcChSetHWND(c, host), ZC_OK);
    EXPECT_EQ(ZcChDelete(c), ZC_OK);
    EXPECT_TRUE(IsWindow(host));
    EXPECT_FALSE(IsWindow(wc));
    // A window the host destroyed first: deleting the chart is still safe and gives the use back.
    DestroyWindow(wb);
    EXPECT_EQ(ZcChDelete(b), ZC_OK);
    EXPECT_EQ(ZcChWindowClassUses(), 0u);
    // Once the last use is given back the class is unregistered, so making a window of it fails.
    EXPECT_EQ(
        CreateWindowExA(0, kZcChWindowClass, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        nullptr);
}

TEST_F(ExportTest, AWindowWhoseChartCannotBeMadeIsNotLeftBehind) {
    const std::size_t windows = pl::testing::LiveCount(pl::HandleKind::Window);
    // Makes building the chart fail after the window already exists, which is the path where
    // `ZcChCreateWindow` has to clean up. The hook is process-wide and must be cleared before
    // other tests make charts.
    ZcTheChartInteraction().makeSelection = [](int32_t) -> ZcChartItemSelection* { return nullptr; };
    ZcChHandle h = 0;
    EXPECT_EQ(ZcChCreateWindow(&h, nullptr), ZC_E_NOMEMORY);
    ZcTheChartInteraction().makeSelection = nullptr;
    EXPECT_EQ(h, 0u);
    // The same count of live windows as before the call shows that the half-made one was
    // destroyed.
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Window), windows);
    EXPECT_EQ(ZcChWindowClassUses(), 0u);
    EXPECT_EQ(ZcChCreateWindow(nullptr, nullptr), ZC_E_RANGE);
    EXPECT_EQ(ZcChNew(nullptr, nullptr), ZC_E_RANGE);
}

TEST_F(ExportTest, CopiesByHandle) {
    const ZcChHandle source = New();
    ZcChart* sourceChart = nullptr;
    ASSERT_EQ(ZcChLookupHandle(source, nullptr, &sourceChart), ZC_OK);

    // Into a new chart without a window, deep: a grid of its own.
    ZcChHandle deep = 0;
    // A zero target asks for a new chart, and 0 as the last argument for a deep copy.
    ASSERT_EQ(ZcChCopy(source, &deep, 0), ZC_OK);
    ZcChart* deepChart = nullptr;
    ASSERT_EQ(ZcChLookupHandle(deep, nullptr, &deepChart), ZC_OK);
    EXPECT_NE(deep, source);
    EXPECT_EQ(ZcChGetHWND(deep), nullptr);
    EXPECT_EQ(deepChart->GetHandle(), static_cast<int32_t>(deep));
    EXPECT_NE(deepChart->GetDataGrid(), sourceChart->GetDataGrid());
    EXPECT_EQ(deepChart->Series().GetSize(), 4);

    // Shallow into an existing chart: the grid is shared; the target keeps its handle and window.
    const ZcChHandle target = New();
    const HWND targetWindow = ZcChGetHWND(target);
    ZcChHandle into = target;
    // Any nonzero last argument means shallow.
    ASSERT_EQ(ZcChCopy(source, &into, -1), ZC_OK);
    ZcChart* targetChart = nullptr;
    ASSERT_EQ(ZcChLookupHandle(target, nullptr, &targetChart), ZC_OK);
    EXPECT_EQ(into, target);
    EXPECT_EQ(ZcChGetHWND(target), targetWindow);
    EXPECT_EQ(targetChart->GetDataGrid(), sourceChart->GetDataGrid());

    EXPECT_EQ(ZcChCopy(source, &into, 0), ZC_OK);  // onto itself again, deep
    ZcChHandle self = source;
    // Copying a chart onto itself succeeds without touching it; the series count below would show
    // a chart emptied by its own copy.
    EXPECT_EQ(ZcChCopy(source, &self, 0), ZC_OK);
    EXPECT_EQ(sourceChart->Series().GetSize(), 4);
    // Handle 1001 is slot 0 with the wrong serial. The deep copy does have serial 1001, but in
    // slot 1, so the lookup still refuses it.
    ZcChHandle stale = source + 1;
    EXPECT_EQ(ZcChCopy(source, &stale, 0), ZC_E_NOCHART);
    EXPECT_EQ(ZcChCopy(source + 1, &self, 0), ZC_E_NOCHART);
    EXPECT_EQ(ZcChDelete(deep), ZC_OK);
}

// The handler takes no chart handle, so the test passes it through this global.
ZcChHandle deleting = 0;
int32_t DeleteItself(ZcChart*, int32_t, void*, int32_t) {
    EXPECT_EQ(ZcChDelete(deleting), ZC_OK);
    return 0;
}

TEST_F(ExportTest, AChartDeletedFromItsOwnHandlerGoesWhenTheNoticeIsDone) {
    deleting = New();
    ZcChart* chart = nullptr;
    ASSERT_EQ(ZcChLookupHandle(deleting, nullptr, &chart), ZC_OK);
    // The handler is set directly on the chart, and the `Update` below makes it fire while the
    // chart is still running its own code.
    chart->SetEventSlot(0, &DeleteItself, 0);
    // The sanitizer build catches any use of the chart after it went.
    chart->Update(chart->GetPlot(), ZcChangeLayout, 0);
    EXPECT_EQ(ZcChLookupHandle(deleting, nullptr, nullptr), ZC_E_NOCHART);
}

TEST_F(ExportTest, UnloadingReleasesEveryChartStillRegistered) {
    const ZcChHandle a = New();
    // A second chart whose handle is dropped on purpose: unloading has to release it through the
    // table.
    New();
    ZcChart* chart = nullptr;
    ASSERT_EQ(ZcChLookupHandle(a, nullptr, &chart), ZC_OK);
    chart->AddRef();  // watch the chart: the instance must give its reference back
    // The count is zero-based: a single owner reads 0. The instance and this test make two owners,
    // hence 1; once the instance has let go it reads 0, and the final `Release` frees the chart.
    ASSERT_EQ(chart->GetRefCount(), 1);
    EXPECT_EQ(ZcTheChartApp().ExitInstance(), 0);
    EXPECT_EQ(ZcChHandleTable().GetCount(), 0);
    EXPECT_EQ(ZcChLookupHandle(a, nullptr, nullptr), ZC_E_NOCHART);
    EXPECT_EQ(chart->GetRefCount(), 0);
    chart->Release();
}

}  // namespace

TEST(Version, AnswersOnePointTen) {
    int32_t major = 0, minor = 0;
    EXPECT_EQ(ZcChGetDLLVersion(&major, &minor), ZC_OK);
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 10);
}

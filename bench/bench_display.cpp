// A drag over a 1280 x 960 chart window on an X display (Xvfb, started here): the time from the pointer
// motion sent to the server until the frame it causes has been presented, against the same motion handled
// headless, where nothing is presented.
#include <benchmark/benchmark.h>

#include "bench/chart_window.h"
#include "platform/display/display_testhooks.h"
#include "platform/display/x11_test_client.h"
#include "platform/display/xvfb_test_server.h"
#include "platform/user/user_testhooks.h"
#include "zcwin/display.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 960;
constexpr int kLeft = 10;
constexpr int kTop = 10;

// The pointer swings to and fro across the middle of the chart.
POINT NextPoint(int64_t i) {
    const int step = static_cast<int>(i % 200);
    const int dx = step < 100 ? step * 3 : (200 - step) * 3;
    return POINT{kLeft + 400 + dx, kTop + 480 + step % 5};
}

// Handles everything the motion caused, then waits until the server has shown it.
void Settle() {
    while (pl::testing::PumpMessages() > 0) {
    }
    pl::testing::SyncDisplay();
}

void BM_DragMotionToFrame_Ours(benchmark::State& state) {
    displaytest::XvfbServer server;
    if (server.Name().empty() || ZcOpenDisplay(server.Name().c_str()) != ZC_OK) {
        state.SkipWithError("no Xvfb");
        return;
    }
    {
        displaytest::X11TestClient client(server.Name());
        zc_bench::ChartWindow window("ZcBenchDisplay", kWidth, kHeight);
        MoveWindow(window.hwnd, kLeft, kTop, kWidth, kHeight, TRUE);
        Settle();
        const POINT start = NextPoint(0);
        client.MovePointer(start.x, start.y);
        client.Button(1, true);
        Settle();
        int64_t i = 0;
        for (auto _ : state) {
            const POINT p = NextPoint(++i);
            client.MovePointer(p.x, p.y);
            // The motion may reach the layer a moment after the server took it.
            for (int spin = 0; spin < 100000 && pl::testing::PumpMessages() == 0; ++spin) {
            }
            Settle();
        }
        client.Button(1, false);
        Settle();
    }
    ZcCloseDisplay();
    pl::testing::ResetUser();
}
BENCHMARK(BM_DragMotionToFrame_Ours)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DragMotionToFrame_Baseline(benchmark::State& state) {
    {
        zc_bench::ChartWindow window("ZcBenchHeadless", kWidth, kHeight);
        MoveWindow(window.hwnd, kLeft, kTop, kWidth, kHeight, TRUE);
        pl::testing::PumpMessages();
        pl::testing::MoveMouse(NextPoint(0));
        pl::testing::PressMouse(pl::testing::MouseButton::Left);
        pl::testing::PumpMessages();
        int64_t i = 0;
        for (auto _ : state) {
            pl::testing::MoveMouse(NextPoint(++i));
            pl::testing::PumpMessages();
        }
        pl::testing::ReleaseMouse(pl::testing::MouseButton::Left);
        pl::testing::PumpMessages();
    }
    pl::testing::ResetUser();
}
BENCHMARK(BM_DragMotionToFrame_Baseline)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

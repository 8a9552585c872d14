// What the chart benches share: a chart made through the exports in a visible pop-up host window of a
// given size, whose messages reach the chart through its handle.
#pragma once

#include "api/instances/handle_table.h"
#include "model/chart/chart.h"
#include "zcchart/zcchart.h"
#include "zcwin/user.h"

namespace zc_bench {

class ChartWindow {
  public:
    ChartWindow(const char* className, int width, int height) : class_(className) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &Proc;
        wc.cbWndExtra = 4;
        wc.lpszClassName = className;
        RegisterClassA(&wc);
        hwnd = CreateWindowExA(0, className, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                               nullptr, nullptr);
        ZcChNew(&handle, hwnd);
        SetWindowLongA(hwnd, 0, static_cast<LONG>(handle));
        ZcWaive(ZcChLookupHandle(handle, nullptr, &chart), "a benchmark scene is drawn as far as it goes");
    }
    ~ChartWindow() {
        ZcChDelete(handle);
        DestroyWindow(hwnd);
        UnregisterClassA(class_, nullptr);
    }
    ChartWindow(const ChartWindow&) = delete;
    ChartWindow& operator=(const ChartWindow&) = delete;

    void Paint() const {
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
    }

    HWND hwnd = nullptr;
    ZcChHandle handle = 0;
    ZcChart* chart = nullptr;

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto chart = static_cast<ZcChHandle>(GetWindowLongA(hwnd, 0));
        return chart ? ZcChWinProc(chart, hwnd, message, wParam, lParam, 0)
                     : DefWindowProcA(hwnd, message, wParam, lParam);
    }
    const char* class_;
};

}  // namespace zc_bench

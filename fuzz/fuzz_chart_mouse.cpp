// A chart in a headless window fed arbitrary mouse, key and clock sequences with its selection,
// user-change and rotation settings, its chart type and its host's cancelling handler changing between
// them: presses, double clicks, drags, resizes, rotations and Escape must never crash, hang or leak.
#include <cstdint>

#include "framework/data/data_grid.h"
#include "fuzz/byte_reader.h"
#include "fuzz/input_steps.h"
#include "graphics/window/selection.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_text.h"
#include "model/libraries/chart_ui_testhooks.h"
#include "platform/user/user_testhooks.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

namespace {

constexpr const char* kClass = "FuzzChartMouse";
int32_t cancelCode = -1;

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return ZcWindow::FromHandle(h) ? ZcWindowProc(h, m, w, l) : DefWindowProcA(h, m, w, l);
}

// Cancels one event code when the record carries a cancel word (section records: flags, cancel).
int32_t Host(ZcChart*, int32_t code, void* record, int32_t) {
    if (code == cancelCode && code >= 1 && code <= 17 && record) static_cast<int32_t*>(record)[1] = 1;
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pl::testing::ResetUser();
    // The bridge's recording stand-ins, not the dialogs, answer the format requests a fuzzed mouse makes.
    chartui::testing::RestoreStandIns();
    chartui::testing::Entries() = {};
    cancelCode = -1;
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 160, 120, nullptr, nullptr,
                                nullptr, nullptr);
    auto* chart = new ZcChart;
    auto* grid = new ZcDataGrid;
    ZcWaive(grid->SetDimensions(1, 1, 3, 2), "a damaged input may be refused");
    ZcWaive(chart->AttachHwnd(hwnd), "a damaged input may be refused");
    ZcWaive(chart->CreateSections(), "a damaged input may be refused");
    chart->SetDataGrid(grid);
    grid->Release();
    ZcWaive(chart->SetToDefaults(), "a damaged input may be refused");
    chart->GetTitle()->Location().visible = 1;
    chart->GetLegend()->Location().visible = 1;
    for (int32_t code = 1; code < ZcChart::kEventSlots; ++code) chart->SetEventSlot(code, &Host, 0);
    ByteReader in(data, size);
    for (int steps = 0; in.More() && steps < 200; ++steps) {
        switch (in.U8() % 10) {
            case 0:
            case 1:
                pl::testing::MoveMouse(POINT{in.U8() % 170, in.U8() % 130});
                pl::testing::PumpMessages(50);
                break;
            case 2:
            case 3:
                FuzzMouseButton(in, 2);
                pl::testing::PumpMessages(50);
                break;
            case 4: {
                static const int keys[] = {VK_CONTROL, VK_ESCAPE, VK_SHIFT};
                const int key = keys[in.U8() % 3];
                if (in.U8() & 1)
                    pl::testing::PressKey(key);
                else
                    pl::testing::ReleaseKey(key);
                pl::testing::PumpMessages(50);
                break;
            }
            case 5:
                pl::testing::AdvanceClock(in.U16() % 2000);
                pl::testing::PumpMessages(50);
                break;
            case 6: {
                const uint8_t k = in.U8();
                chart->allowSelections = k & 1 ? -1 : 0;
                chart->allowUserChanges = k & 2 ? -1 : 0;
                chart->allowDynamicRotation = k & 4 ? -1 : 0;
                break;
            }
            case 7:
                switch (in.U8() % 4) {
                    case 0:
                        chart->SetChartType(in.U8() % ZcChartTypeCount);
                        break;
                    case 1:
                        chart->SetProjection(in.U8() % 3);
                        break;
                    case 2:
                        cancelCode = in.U8() % 20;
                        break;
                    default:
                        chart->SetRotation(static_cast<float>(in.U16() % 720));
                        break;
                }
                break;
            case 8: {
                int32_t done = 0;
                if (ZcSelection* sel = chart->GetSelection())
                    ZcWaive(sel->Paste(&done), "a damaged input may be refused");
                InvalidateRect(hwnd, nullptr, FALSE);
                UpdateWindow(hwnd);
                break;
            }
            default:
                // The parts go and come back while a part may be selected or pressed.
                chart->ReleaseParts();
                ZcWaive(chart->CreateSections(), "a damaged input may be refused");
                ZcWaive(chart->SetToDefaults(), "a damaged input may be refused");
                break;
        }
    }
    for (int b = 0; b < 3; ++b) pl::testing::ReleaseMouse(static_cast<pl::testing::MouseButton>(b));
    pl::testing::PumpMessages();
    chart->Release();
    pl::testing::AdvanceClock(5000);
    pl::testing::PumpMessages();
    DestroyWindow(hwnd);
    UnregisterClassA(kClass, nullptr);
    pl::testing::ResetUser();
    // The bridge's recording stand-ins, not the dialogs, answer the format requests a fuzzed mouse makes.
    chartui::testing::RestoreStandIns();
    chartui::testing::Entries() = {};
    return 0;
}

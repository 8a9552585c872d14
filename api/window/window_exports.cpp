// The chart window exports and the glue between the "ZcChWin" window class, ZcChWinProc and the chart's
// own message handling.
#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "api/instances/window_class.h"
#include "model/chart/chart.h"
#include "platform/mfc/win_app.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

namespace {

// Used when a parent is given; without one the window is a popup, as a child window cannot exist
// without a parent.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr DWORD kPopupStyle = WS_POPUP | WS_VISIBLE | WS_BORDER;

// Window procedure of the class. The chart's handle sits in the window's extra bytes at offset 0,
// and looking it up for each message means a deleted chart is never reached through an old window.
LRESULT CALLBACK ZcChWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ZcGuard<LRESULT>(0, [&]() -> LRESULT {
        // Messages before the handle is stored, and after the chart is gone, take the system's handling.
        const auto handle = static_cast<ZcChHandle>(GetWindowLongA(hwnd, 0));
        if (handle && ZcChLookupHandle(handle, nullptr, nullptr) == ZC_OK)
            return ZcChWinProc(handle, hwnd, message, wParam, lParam, static_cast<int32_t>(handle));
        return DefWindowProcA(hwnd, message, wParam, lParam);
    });
}

// Messages the chart takes, answering 0.
bool GoesToChart(UINT message) {
    switch (message) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_PAINT:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
            return true;
        default:
            // The mouse range ends at WM_RBUTTONDBLCLK, so the middle button, which starts at the
            // very next number, goes to the default handling. Everything from WM_USER up goes to
            // the chart.
            return (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) || message >= WM_USER;
    }
}

// Holds the instance and its chart while a message is handled, so that a chart deleted from one of its
// own handlers goes only when the handling is done.
class DispatchHold {
  public:
    // Takes one reference on each object; the destructor gives both back. It must be built before
    // the chart sees the message, since a handler may call `ZcChDelete`.
    explicit DispatchHold(ZcChartDLL* instance)
        : instance_(ZcAddRef(instance)), chart_(ZcAddRef(instance->GetChart())) {}
    ~DispatchHold() {
        if (chart_) chart_->Release();
        instance_->Release();
    }
    // A copy would release references it never took.
    DispatchHold(const DispatchHold&) = delete;
    DispatchHold& operator=(const DispatchHold&) = delete;

  private:
    ZcChartDLL* instance_;
    ZcChart* chart_;
};

}  // namespace

extern "C" {

// Routes one message for a chart: WM_SIZE to the chart and then the default, the messages of
// `GoesToChart` to the chart only, the rest to the default only. Hosts can call it directly. An
// unknown handle answers 0.
LRESULT WINAPI ZcChWinProc(ZcChHandle handle, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                           int32_t extra) {
    return ZcGuard<LRESULT>(0, [&]() -> LRESULT {
        ZcChartDLL* instance = nullptr;
        if (ZcChLookupHandle(handle, &instance, nullptr) != ZC_OK) return 0;
        if (!instance->hwnd) {
            OutputDebugStringA("ZcChWinProc called with null HWND");
            return 0;
        }
        // 0 lets window creation continue, and neither the chart nor the host procedure sees the
        // message.
        if (message == WM_CREATE) return 0;
        const DispatchHold hold(instance);
        ZcChart* chart = instance->GetChart();
        // Read before the chart runs, so a handler that calls `ZcChSetDefWndProc` affects later
        // messages and not this one.
        const ZcChDefWndProc defaultProc = instance->defWndProc;
        auto byDefault = [&] {
            // The host's procedure also receives the handle and `extra`; the system's takes only
            // the four standard arguments.
            return defaultProc ? defaultProc(handle, hwnd, message, wParam, lParam, extra)
                               : DefWindowProcA(hwnd, message, wParam, lParam);
        };
        if (message == WM_SIZE) {
            // The chart takes the new size first, so a host procedure called next finds it already
            // updated.
            if (chart) chart->WindowProc(message, wParam, lParam);
            return byDefault();
        }
        // An instance without a chart falls through to the default handling.
        if (GoesToChart(message) && chart) {
            chart->WindowProc(message, wParam, lParam);
            return 0;
        }
        return byDefault();
    });
}

// Makes a chart for a window the host already has. The window stays the host's: it is never
// recorded with `SetMadeWindow`.
int32_t WINAPI ZcChNew(ZcChHandle* out, HWND hwnd) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!out) return ZcError(ZC_E_RANGE);
        auto* instance = new (std::nothrow) ZcChartDLL;
        if (!instance) return ZcError(ZC_E_NOMEMORY);
        int32_t status = ZcChartDLL::AttachChart(instance, hwnd);
        if (status == ZC_OK) status = ZcChartDLL::Register(instance, out);
        // Gives back the reference from `new`. After a successful `Register` the instance lives on
        // under its handle; after a failure this frees it.
        instance->Release();
        return status;
    });
}

// Makes a chart together with its own window. The window starts at size 0 by 0, so the caller is
// expected to size it, for example with `ZcChMove`.
int32_t WINAPI ZcChCreateWindow(ZcChHandle* out, HWND parent) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!out) return ZcError(ZC_E_RANGE);
        auto* instance = new (std::nothrow) ZcChartDLL;
        if (!instance) return ZcError(ZC_E_NOMEMORY);
        // One use of the class is taken per window, and it must come before CreateWindowExA, which
        // fails for an unregistered class.
        ZcChAcquireWindowClass(&ZcChWindowProc);
        HWND hwnd = CreateWindowExA(0, kZcChWindowClass, nullptr, parent ? kChildStyle : kPopupStyle, 0, 0, 0,
                                    0, parent, nullptr, AfxGetInstanceHandle(), nullptr);
        int32_t status = hwnd ? ZcChartDLL::AttachChart(instance, hwnd) : ZcError(ZC_E_DEVICE);
        if (status == ZC_OK) {
            // Records the window as the chart's own, separately from `hwnd`. Deleting the chart
            // then destroys this window even if `ZcChSetHWND` has since bound another one.
            instance->SetMadeWindow(hwnd);
            status = ZcChartDLL::Register(instance, out);
        }
        // A window no chart could be attached to, or that no handle names, is not left behind.
        if (status != ZC_OK) {
            // The window is destroyed before the class use is given back, because Windows does not
            // unregister a class that still has windows. Clearing the made window keeps the final
            // `Release` from dealing with it again.
            if (hwnd) DestroyWindow(hwnd);
            instance->SetMadeWindow(nullptr);
            ZcChReleaseWindowClass();
        }
        instance->Release();
        return status;
    });
}

// The value in `*target` picks the mode: a nonzero handle is copied into, keeping its handle and
// window, while 0 makes a new chart without a window and stores its handle there.
int32_t WINAPI ZcChCopy(ZcChHandle source, ZcChHandle* target, int32_t shallow) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChartDLL* from = nullptr;
        ZcChart* fromChart = nullptr;
        int32_t status = ZcChLookupHandle(source, &from, &fromChart);
        if (status != ZC_OK) return status;
        if (!target) return ZcError(ZC_E_RANGE);
        if (*target) {
            ZcChartDLL* to = nullptr;
            ZcChart* toChart = nullptr;
            status = ZcChLookupHandle(*target, &to, &toChart);
            if (status != ZC_OK) return status;
            if (!fromChart || !toChart) return ZcError(ZC_E_NOCHART);
            // A chart copied onto itself is already its own copy.
            if (fromChart == toChart) return ZC_OK;
            status = toChart->CopyFrom(*fromChart);
            // `CopyFrom` alone leaves parts such as the data grid shared between the two charts;
            // `CloneMembers` then gives the target its own.
            if (status == ZC_OK && !shallow) status = toChart->CloneMembers();
            return status;
        }
        auto* copy = static_cast<ZcChartDLL*>(shallow ? from->Clone() : from->DeepClone());
        if (!copy) return ZcError(ZC_E_NOCLONE);
        *target = 0;
        status = ZcChartDLL::Register(copy, target);
        // Drops the reference from cloning, as in `ZcChNew`.
        copy->Release();
        return status;
    });
}

// The size is the outer one: with a one-pixel border, 402 by 302 leaves a client area of 400 by
// 300.
int32_t WINAPI ZcChMove(ZcChHandle handle, int32_t x, int32_t y, int32_t width, int32_t height) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChartDLL* instance = nullptr;
        const int32_t status = ZcChLookupHandle(handle, &instance, nullptr);
        if (status != ZC_OK) return status;
        MoveWindow(instance->hwnd, x, y, width, height, TRUE);
        return ZC_OK;
    });
}

int32_t WINAPI ZcChDelete(ZcChHandle handle) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChartDLL* instance = nullptr;
        const int32_t status = ZcChLookupHandle(handle, &instance, nullptr);
        if (status != ZC_OK) return status;
        // During a message the objects can outlast this call, because `DispatchHold` in
        // `ZcChWinProc` still has its references.
        return ZcChartDLL::Delete(instance);
    });
}

int32_t WINAPI ZcChSetDefWndProc(ZcChHandle handle, ZcChDefWndProc procedure) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChartDLL* instance = nullptr;
        const int32_t status = ZcChLookupHandle(handle, &instance, nullptr);
        if (status != ZC_OK) return status;
        // Null is valid and brings back DefWindowProcA.
        instance->defWndProc = procedure;
        return ZC_OK;
    });
}

// Binds the chart to another window. A window made by `ZcChCreateWindow` is neither destroyed nor
// forgotten here. With a null window `ZcChWinProc` stops routing and answers 0.
int32_t WINAPI ZcChSetHWND(ZcChHandle handle, HWND hwnd) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChartDLL* instance = nullptr;
        ZcChart* chart = nullptr;
        const int32_t status = ZcChLookupHandle(handle, &instance, &chart);
        if (status != ZC_OK) return status;
        instance->hwnd = hwnd;
        // A failed attach does not fail the call; the new window is already stored in the instance
        // by then.
        if (chart) ZcWaive(chart->AttachHwnd(hwnd), "a link short of memory misses change notices only");
        return ZC_OK;
    });
}

HWND WINAPI ZcChGetHWND(ZcChHandle handle) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        ZcChartDLL* instance = nullptr;
        // Null stands both for an unknown handle and for a chart without a window, so it cannot
        // tell them apart.
        return ZcChLookupHandle(handle, &instance, nullptr) == ZC_OK ? instance->hwnd : nullptr;
    });
}

}  // extern "C"

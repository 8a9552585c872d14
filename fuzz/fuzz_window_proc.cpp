// The chart window's message procedure on a headless window fed arbitrary message, wParam and lParam
// sequences, with real input, timers, paints, mouse managers and selections between them: nothing may
// crash, hang or leak, and the window is taken down cleanly at the end.
#include <cstdint>
#include <vector>

#include "fuzz/byte_reader.h"
#include "fuzz/input_steps.h"
#include "fuzz/message_params.h"
#include "graphics/window/drag_manager.h"
#include "graphics/window/framing_manager.h"
#include "graphics/window/mouse_manager.h"
#include "graphics/window/resize_manager.h"
#include "graphics/window/select_manager.h"
#include "graphics/window/selection.h"
#include "graphics/window/window.h"
#include "platform/user/user_testhooks.h"
#include "support/error.h"
#include "zcwin/user.h"

namespace {

// A part of the chart: a rectangle whose hit code the input picks.
class Part : public ZcSelection {
  public:
    Part(ZcWindow* owner, const ZcRect& r, int32_t hit, int32_t immediate)
        : hit_(hit), immediate_(immediate) {
        // The hit code and the immediate-click answer are fixed for the life of a part; the owner
        // and rectangle live in the base class.
        SetOwner(owner);
        currentRect = r;
    }
    // Equality is identity, so a clone is not equal to its original.
    int32_t IsEqual(const ZcObject* other) const override { return other == this ? 1 : 0; }
    // Two different parts answer 1 whichever way round they are compared, so this tells same from
    // other but gives no order to sort by.
    int32_t Compare(const ZcObject* other) const override { return other == this ? 0 : 1; }
    ZcObject* Clone() const override {
        // The constructor sets the owner, rectangle and both picked values. The base state
        // follows, and limitRect is copied by itself.
        auto* copy = new Part(GetOwner(), currentRect, hit_, immediate_);
        ZcWaive(copy->CopyState(*this), "a damaged input may be refused");
        copy->limitRect = limitRect;
        return copy;
    }
    int32_t HitTest(const ZcPoint& p) override {
        // A miss leaves the hit code as it was; only a hit stores the picked code and answers -1,
        // the true value used here.
        if (!currentRect.Contains(p)) return 0;
        SetHitCode(hit_);
        return -1;
    }
    int32_t WantsImmediateClick() override { return immediate_; }

  private:
    int32_t hit_;
    int32_t immediate_;
};

// The messages the window itself handles, most often; any other value sometimes.
UINT PickMessage(ByteReader& in) {
    static const UINT known[] = {WM_CREATE,        WM_SIZE,           WM_SETFOCUS,    WM_KILLFOCUS,
                                 WM_PAINT,         WM_SYSCOLORCHANGE, WM_KEYDOWN,     WM_KEYUP,
                                 WM_CHAR,          WM_MOUSEMOVE,      WM_LBUTTONDOWN, WM_LBUTTONUP,
                                 WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,    WM_RBUTTONUP,   WM_RBUTTONDBLCLK,
                                 WM_MBUTTONDOWN,   WM_MBUTTONUP,      WM_TIMER,       WM_DESTROY};
    const uint8_t k = in.U8();
    // The table has 20 entries, so byte 45 picks entry 5, WM_SYSCOLORCHANGE. Bytes from 230 up
    // take a 16-bit message number from the input instead.
    if (k < 230) return known[k % (sizeof known / sizeof known[0])];
    return in.U16();
}

ZcMouseManager* PickManager(uint8_t k) {
    // A remainder of 4 gives null, so the window is also driven with no manager set.
    switch (k % 5) {
        case 0:
            return ZcTheSelectManager();
        case 1:
            return ZcTheDragManager();
        case 2:
            return ZcTheResizeManager();
        case 3:
            return ZcTheFramingManager();
        default:
            return nullptr;
    }
}

// Key repeat counts and points stay small enough that a run ends soon.
LPARAM PickLParam(ByteReader& in, UINT message) {
    const uint32_t v = in.U32();
    // The mask keeps the low four bits of the repeat count and the scan code in bits 16 to 23:
    // 0x1234ABCD becomes 0x0034000D, a count of 13. A full 16-bit count could ask for 65535
    // repeats.
    if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR) return v & 0x00FF000F;
    // Going through int32_t keeps the sign: 0xFFFFFFFF becomes -1 where LPARAM is wider.
    return static_cast<LPARAM>(static_cast<int32_t>(v));
}

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // Messages also arrive while no ZcWindow belongs to the handle, such as those CreateWindowExA
    // sends before AttachHwnd. Those take the default path.
    return ZcWindow::FromHandle(h) ? ZcWindowProc(h, m, w, l) : DefWindowProcA(h, m, w, l);
}

constexpr const char* kClass = "FuzzChartWindow";

}  // namespace

// Builds one real window with a ZcWindow attached, then turns the input into at most 200 steps
// that send or post messages, move the clock, swap the manager or selection, or work the mouse and
// keys. Most steps that queue something pump at once, with a limit of 50. The ZcWindow is released
// before its HWND is destroyed, so that late input and timers can be run against a handle whose
// object has gone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Resetting first as well as last means that a run does not depend on what ran before it.
    pl::testing::ResetUser();
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = kClass;
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(0, kClass, "chart", WS_POPUP | WS_VISIBLE, 10, 10, 120, 90, nullptr, nullptr,
                                nullptr, nullptr);
    auto* window = new ZcWindow();
    // The handle has to be attached before SyncWithHwnd has a window to work from.
    ZcWaive(window->AttachHwnd(hwnd), "a damaged input may be refused");
    ZcWaive(window->SyncWithHwnd(), "a damaged input may be refused");
    ZcWaive(window->SetMouseManager(ZcTheSelectManager()), "a damaged input may be refused");
    ByteReader in(data, size);
    for (int steps = 0; in.More() && steps < 200; ++steps) {
        switch (in.U8() % 12) {
            case 0:
            case 1:
            case 2: {
                const UINT m = PickMessage(in);
                if (m == WM_DESTROY) break;  // the window is taken down at the end only
                WPARAM w = in.U16();
                // FuzzMessageLParam may lower w, so it runs before w is passed on. The key mask
                // has been applied by then.
                const LPARAM l = FuzzMessageLParam(m, w, PickLParam(in, m));
                SendMessageA(hwnd, m, w, l);
                break;
            }
            case 3: {
                const UINT m = PickMessage(in);
                if (m == WM_DESTROY) break;
                WPARAM w = in.U16();
                const LPARAM l = FuzzMessageLParam(m, w, PickLParam(in, m));
                PostMessageA(hwnd, m, w, l);
                // Posted messages reach the procedure only through the queue, hence the pump.
                pl::testing::PumpMessages(50);
                break;
            }
            case 4:
                pl::testing::AdvanceClock(in.U16());
                pl::testing::PumpMessages(50);
                break;
            case 5:
                ZcWaive(window->SetMouseManager(PickManager(in.U8())), "a damaged input may be refused");
                break;
            case 6: {
                const int x = in.U8(), y = in.U8();
                // Braces are read left to right, so the bytes map to fixed fields. With x = 200
                // and a next byte of 70 the right edge is 200 + 70 % 64 = 206; a remainder of 0
                // leaves the rectangle with no width.
                const ZcRect r{{x, y}, {x + in.U8() % 64, y + in.U8() % 64}};
                const int32_t hit = in.U8() % 10;
                auto* part = new Part(window, r, hit, in.U8() & 1 ? -1 : 0);
                if (in.U8() & 1)
                    ZcWaive(window->SetSelection(part), "a damaged input may be refused");
                else
                    window->SetPressedSelection(part);
                part->Release();  // the window holds the one reference left
                break;
            }
            case 7:
                ZcWaive(window->SetSelection(nullptr), "a damaged input may be refused");
                break;
            case 8:
                pl::testing::MoveMouse(POINT{in.U8(), in.U8()});
                pl::testing::PumpMessages(50);
                break;
            case 9:
                FuzzMouseButton(in, 3);
                pl::testing::PumpMessages(50);
                break;
            case 10:
                // The second argument stays within 1 to 4.
                if (in.U8() & 1)
                    pl::testing::PressKey(in.U8(), 1 + in.U8() % 4);
                else
                    pl::testing::ReleaseKey(in.U8());
                pl::testing::PumpMessages(50);
                break;
            default:
                switch (in.U8() % 5) {
                    case 0:
                        window->Move({in.U8(), in.U8()}, {in.U8(), in.U8()});
                        break;
                    case 1:
                        ZcWaive(window->Show(in.U8() & 1 ? -1 : 0), "a damaged input may be refused");
                        break;
                    case 2:
                        ZcWaive(window->Enable(in.U8() & 1 ? -1 : 0), "a damaged input may be refused");
                        break;
                    case 4:  // the current manager waits on a click on the current part
                        if (ZcMouseManager* manager = window->GetMouseManager())
                            ZcWaive(
                                manager->StartClickTimer(window, window->GetSelection(), {in.U8(), in.U8()}),
                                "a damaged input may be refused");
                        break;
                    // Only a remainder of 3 gets here. The whole client area is invalidated, and
                    // UpdateWindow then has it painted at once without waiting for the queue.
                    default:
                        InvalidateRect(hwnd, nullptr, TRUE);
                        UpdateWindow(hwnd);
                        break;
                }
                break;
        }
    }
    // The window goes as it stands, a click it waits on and its manager's timers among what it leaves;
    // they must not reach it afterwards.
    window->Release();
    // All three buttons are let go, whether or not the input pressed them. The clock then jumps
    // and the queue is pumped, so that what was still waiting comes due while the HWND exists but
    // its ZcWindow has been released.
    for (int b = 0; b < 3; ++b) pl::testing::ReleaseMouse(static_cast<pl::testing::MouseButton>(b));
    pl::testing::AdvanceClock(5000);
    pl::testing::PumpMessages();
    DestroyWindow(hwnd);
    // The class is registered anew for each input, so its name has to be given up here, after its
    // last window is gone.
    UnregisterClassA(kClass, nullptr);
    pl::testing::ResetUser();
    return 0;
}

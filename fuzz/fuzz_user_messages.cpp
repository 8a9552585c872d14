// The window layer driven by arbitrary call sequences: stale and foreign handles, forged messages
// (timer messages naming any address), odd rectangles and indices, input, timers and the clipboard.
// Nothing may crash, hang or leak; everything made is taken down at the end.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/byte_reader.h"
#include "fuzz/input_steps.h"
#include "fuzz/message_params.h"
#include "platform/user/user_testhooks.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace {

// Each input is decoded into a run of window calls, one opcode byte per step with its arguments
// read after it. The handles of created windows collect in one shared list, from which later steps
// draw their targets; an entry stays after its window is destroyed, and so becomes a stale handle.
// Both window classes are registered once per process, before the first step. At the end the
// listed windows are destroyed, the list is emptied and the layer is reset, in that order, so that
// the next input starts with no windows.
std::vector<HWND> windows;

// An odd wParam on WM_PAINT comes from the sent or posted messages of the input. Answering it
// without BeginPaint or ValidateRect leaves the update region pending; everything else gets the
// default handling.
LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_PAINT && (wp & 1)) return 0;  // a window that does not validate its paint
    return DefWindowProcA(h, m, wp, lp);
}
void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD) {}

// A known window, a stale one or an arbitrary value.
HWND PickWindow(ByteReader& in) {
    // With four windows listed, byte 130 picks entry 130 % 4 = 2. Bytes 200 to 229 give null, as
    // do lower ones while the list is empty, which also keeps the remainder from dividing by zero.
    const uint8_t k = in.U8();
    if (k < 200 && !windows.empty()) return windows[k % windows.size()];
    if (k < 230) return nullptr;
    // The step through uint32_t keeps the upper half of a 64-bit handle zero: -1 becomes
    // 0xFFFFFFFF and is not sign-extended.
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(static_cast<uint32_t>(in.I32())));
}

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    // Eight extra bytes give the window-long calls of case 19 real storage: offsets 0 to 4 hold a
    // whole 32-bit value, other non-negative ones do not.
    wc.cbWndExtra = 8;
    wc.lpszClassName = "FuzzPlain";
    RegisterClassA(&wc);
    // The same structure is registered again, so the second class differs from the first only in
    // its style and name.
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = "FuzzDouble";
    RegisterClassA(&wc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Setup();
    ByteReader in(data, size);
    // The cap bounds the work of one input, however long it is.
    for (int steps = 0; in.More() && steps < 400; ++steps) {
        const uint8_t op = in.U8() % 24;
        switch (op) {
            case 0: {
                const DWORD style = (in.U8() & 1 ? WS_CHILD : WS_POPUP) | (in.U8() & 1 ? WS_VISIBLE : 0) |
                                    (in.U8() & 1 ? WS_BORDER : 0);
                HWND parent = PickWindow(in);
                // The casts let positions go negative: 0xFFF0 becomes -16. The size bytes below
                // stay within 0 to 255.
                const int x = static_cast<int16_t>(in.U16()), y = static_cast<int16_t>(in.U16());
                HWND h = CreateWindowExA(0, in.U8() & 1 ? "FuzzDouble" : "FuzzPlain", "", style, x, y,
                                         in.U8(), in.U8(), parent, nullptr, nullptr, nullptr);
                if (h) windows.push_back(h);
                break;
            }
            case 1:
                // The handle is left in the list on purpose of later picks: from here on it is a
                // stale one.
                DestroyWindow(PickWindow(in));
                break;
            case 2: {
                HWND h = PickWindow(in);
                const UINT m = in.U16();
                WPARAM w = static_cast<WPARAM>(in.I32());
                // This must come before the post, since for WM_GETTEXT it also lowers w to the
                // size of the buffer it points l at.
                const LPARAM l = FuzzMessageLParam(m, w, in.I32());
                PostMessageA(h, m, w, l);
                break;
            }
            case 3: {
                HWND h = PickWindow(in);
                const UINT m = in.U8();  // below WM_USER: the messages the layer itself knows
                WPARAM w = in.U8();
                const LPARAM l = FuzzMessageLParam(m, w, in.I32());
                SendMessageA(h, m, w, l);
                break;
            }
            case 4: {
                // On Windows a WM_TIMER's lParam is the timer procedure to call. Here the value
                // comes from the input and not from SetTimer.
                MSG m{PickWindow(in), WM_TIMER, in.U8(), in.I32(), 0, {0, 0}};
                DispatchMessageA(&m);
                break;
            }
            case 5: {
                RECT r{static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16()),
                       static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16())};
                HWND h = PickWindow(in);
                if (in.U8() & 1)
                    InvalidateRect(h, in.U8() & 1 ? &r : nullptr, in.U8() & 1);
                else
                    ValidateRect(h, &r);
                break;
            }
            case 6:
                UpdateWindow(PickWindow(in));
                break;
            case 7: {
                HWND h = PickWindow(in);
                PAINTSTRUCT ps;
                // EndPaint is paired only with a BeginPaint that gave a DC.
                if (BeginPaint(h, &ps)) EndPaint(h, &ps);
                RECT u;
                GetUpdateRect(h, &u, in.U8() & 1);
                break;
            }
            case 8: {
                HWND h = PickWindow(in);
                if (HDC dc = GetDC(h)) {
                    // The first release may name another window than the one the DC came from. If
                    // that is refused, the second names the right one, so the DC does not leak.
                    if (!ReleaseDC(in.U8() & 1 ? h : PickWindow(in), dc)) ReleaseDC(h, dc);
                }
                break;
            }
            case 9:
                SetFocus(PickWindow(in));
                break;
            case 10:
                if (in.U8() & 1)
                    SetCapture(PickWindow(in));
                else
                    ReleaseCapture();
                break;
            case 11:
                pl::testing::MoveMouse(POINT{static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16())});
                break;
            case 12:
                FuzzMouseButton(in, 3);
                break;
            case 13:
                if (in.U8() & 1)
                    pl::testing::PressKey(in.U8(), in.U8());
                else
                    pl::testing::ReleaseKey(in.U8());
                break;
            case 14:
                SetTimer(PickWindow(in), in.U8(), in.U16(), in.U8() & 1 ? TimerProc : nullptr);
                break;
            case 15:
                KillTimer(PickWindow(in), in.U8());
                break;
            case 16:
                pl::testing::AdvanceClock(in.U16());
                break;
            case 17: {
                MSG m;
                // The message is already off the queue when the byte is read, so an even byte
                // drops it undispatched and ends the loop.
                while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE) && in.U8() & 1) {
                    TranslateMessage(&m);
                    DispatchMessageA(&m);
                }
                break;
            }
            case 18:
                pl::testing::PumpMessages(200);
                break;
            case 19: {
                HWND h = PickWindow(in);
                const int index = static_cast<int8_t>(in.U8());
                if (in.U8() & 1)
                    SetWindowLongA(h, index, in.I32());
                else
                    GetWindowLongA(h, index);
                // Class indices run from 0 down to -29.
                SetClassLongA(h, -static_cast<int>(in.U8() % 30), in.I32());
                break;
            }
            case 20: {
                HWND h = PickWindow(in);
                switch (in.U8() % 3) {
                    case 0:
                        MoveWindow(h, static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16()), in.U8(),
                                   in.U8(), in.U8() & 1);
                        break;
                    case 1:
                        ShowWindow(h, in.U8() % 6);
                        break;
                    default:
                        EnableWindow(h, in.U8() & 1);
                        break;
                }
                break;
            }
            case 21: {
                WindowFromPoint(POINT{static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16())});
                POINT p{in.I32(), in.I32()};
                ClientToScreen(PickWindow(in), &p);
                break;
            }
            case 22: {
                switch (in.U8() % 5) {
                    case 0:
                        OpenClipboard(PickWindow(in));
                        break;
                    case 1:
                        CloseClipboard();
                        break;
                    case 2:
                        EmptyClipboard();
                        break;
                    case 3: {
                        HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, in.U8());
                        const UINT format = in.U8() & 1 ? CF_DIB : in.U8();
                        // A block the clipboard accepts belongs to it; a refused one still belongs
                        // to this code and has to be freed here.
                        if (!SetClipboardData(format, g)) GlobalFree(g);
                        break;
                    }
                    default:
                        GetClipboardData(in.U8() & 1 ? CF_DIB : CF_METAFILEPICT);
                        break;
                }
                break;
            }
            // Only opcode 23 gets here, for example from byte 47 (47 % 24).
            default:
                MessageBoxA(PickWindow(in), "text", nullptr, in.U8());
                break;
        }
    }
    // Windows destroyed during the run are named again here, so this also passes stale handles.
    for (HWND h : windows) DestroyWindow(h);
    windows.clear();
    pl::testing::ResetUser();
    return 0;
}

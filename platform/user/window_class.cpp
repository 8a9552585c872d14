// Window classes: name (compared without case), style, procedure, extra bytes, cursor and background.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/user/window.h"
#include "support/boundary.h"
#include "zcwin/kernel.h"

namespace pl::user {
namespace {

// Each class sits behind its own unique_ptr, so its address stays the same while the vector grows
// or closes a gap. Window::cls and the pointers FindClass returns rely on that. The list is built
// on first use.
std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static std::vector<std::unique_ptr<WindowClass>> classes;
    return classes;
}

// Far more than any window needs; keeps a size from a caller from reserving unbounded memory per window.
constexpr int kMaxWindowExtra = 1024;
// An ATOM has 16 bits, so atoms from 0xC000 up still pass IS_INTRESOURCE when a caller hands one
// over in place of a name.
constexpr ATOM kFirstAtom = 0xC000;

}  // namespace

// The argument is either a string or an atom packed into the pointer's value. A value such as
// 0xC001 is compared with the atoms and not read as an address. Null, an unknown name and an
// unused atom all give null.
WindowClass* FindClass(LPCSTR name_or_atom) {
    if (!name_or_atom) return nullptr;
    const bool byAtom = IS_INTRESOURCE(name_or_atom);
    const ATOM atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(name_or_atom));
    for (auto& c : Classes()) {
        if (byAtom ? c->atom == atom : lstrcmpiA(c->name.c_str(), name_or_atom) == 0) return c.get();
    }
    return nullptr;
}

}  // namespace pl::user

using pl::user::WindowClass;

extern "C" {

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
    return ZcGuard<ATOM>(0, [&]() -> ATOM {
        // IS_INTRESOURCE has to come before the look at the first character: a packed integer is
        // no address to read from.
        if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) ||
            !*wc->lpszClassName)
            return 0;
        if (wc->cbWndExtra < 0 || wc->cbWndExtra > pl::user::kMaxWindowExtra || wc->cbClsExtra < 0) return 0;
        // The lookup ignores case, so "Panel" is refused while "PANEL" is registered.
        if (pl::user::FindClass(wc->lpszClassName)) return 0;
        auto& classes = pl::user::Classes();
        // Atoms are reused only once their class is gone.
        ATOM atom = pl::user::kFirstAtom;
        // Takes the lowest free atom: with 0xC000 and 0xC002 in use the new class gets 0xC001. The
        // whole list is searched for each candidate, so the order of the classes does not matter.
        while (std::any_of(classes.begin(), classes.end(), [&](const auto& c) { return c->atom == atom; }))
            ++atom;
        auto c = std::make_unique<WindowClass>();
        c->name = wc->lpszClassName;
        c->atom = atom;
        c->style = wc->style;
        c->proc = wc->lpfnWndProc;
        c->windowExtra = wc->cbWndExtra;
        c->instance = wc->hInstance;
        c->cursor = wc->hCursor;
        c->background = wc->hbrBackground;
        classes.push_back(std::move(c));
        return atom;
    });
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        WindowClass* c = pl::user::FindClass(name);
        // Windows hold a plain pointer to their class, which would dangle if the class went before
        // them.
        if (!c || c->windows > 0) return FALSE;
        auto& classes = pl::user::Classes();
        for (auto it = classes.begin(); it != classes.end(); ++it) {
            if (it->get() == c) {
                classes.erase(it);
                break;
            }
        }
        return TRUE;
    });
}

// Cursor and brush are answered as handle numbers. A zero can mean a bad window, an unknown index
// or a value that is really zero.
DWORD WINAPI GetClassLongA(HWND hwnd, int index) {
    return ZcGuard<DWORD>(0, [&]() -> DWORD {
        pl::user::Window* w = pl::user::Find(hwnd);
        if (!w) return 0;
        switch (index) {
            case GCL_HCURSOR:
                return pl::HandleValue(w->cls->cursor);
            case GCL_HBRBACKGROUND:
                return pl::HandleValue(w->cls->background);
            case GCL_STYLE:
                return w->cls->style;
            case GCL_CBWNDEXTRA:
                return static_cast<DWORD>(w->cls->windowExtra);
            default:
                return 0;
        }
    });
}

// Writes to the class, not the window, so the change shows in every window that shares it.
DWORD WINAPI SetClassLongA(HWND hwnd, int index, LONG value) {
    return ZcGuard<DWORD>(0, [&]() -> DWORD {
        pl::user::Window* w = pl::user::Find(hwnd);
        if (!w) return 0;
        // Read before the switch overwrites the field, because the answer is the previous value.
        const DWORD old = GetClassLongA(hwnd, index);
        const uint32_t v = static_cast<uint32_t>(value);
        switch (index) {
            case GCL_HCURSOR:
                w->cls->cursor = pl::ToHandle<HCURSOR>(v);
                break;
            case GCL_HBRBACKGROUND:
                w->cls->background = pl::ToHandle<HBRUSH>(v);
                break;
            case GCL_STYLE:
                w->cls->style = v;
                break;
            default:
                return 0;  // the extra-byte count cannot change under existing windows
        }
        return old;
    });
}

}  // extern "C"

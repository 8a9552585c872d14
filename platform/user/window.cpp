// Windows: creation and destruction with their messages, the parent and child tree, geometry,
// visibility, enabled state, extra bytes and the client-sized backing surface.
#include "platform/user/window.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/core/handle_table.h"
#include "platform/user/control_base_p.h"
#include "platform/user/display_backend.h"
#include "support/boundary.h"

namespace pl::user {
namespace {

// Made on first use, so the table exists whichever caller or static initialiser reaches it first.
HandleTable<Window>& Windows() {
    static HandleTable<Window> table(HandleKind::Window);
    return table;
}

// Exists for its initialiser's side effect: at start-up it registers the counter of live window
// handles.
const bool registered = [] {
    RegisterLiveCounter(HandleKind::Window, [] { return Windows().Live(); });
    return true;
}();

// CreateWindowExA inserts at the front and WindowAt takes the first hit, so this order decides
// which of two overlapping windows gets a point.
std::vector<HWND>& TopLevels() {
    static std::vector<HWND> order;  // front first
    return order;
}

std::vector<void (*)(HWND)>& DestroyListeners() {
    static std::vector<void (*)(HWND)> listeners;
    return listeners;
}

// The largest window side: a size from a caller cannot make a surface of unbounded memory.
constexpr int kMaxSide = 8192;
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// Positions are kept where sums along a long parent chain and a caller's point still fit 32 bits.
constexpr int kMaxPosition = 1 << 20;

// A negative side becomes 0, so a window's right edge never lies left of its left edge: -5 gives
// 0, 9000 gives 8192.
int ClampSide(int v) {
    return std::clamp(v, 0, kMaxSide);
}
int ClampPosition(int v) {
    return std::clamp(v, -kMaxPosition, kMaxPosition);
}
// Callers add in 64 bits and saturate here, so a point near the 32-bit limit sticks at the limit
// instead of wrapping to the opposite sign.
LONG Clamp32(int64_t v) {
    return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The caller owns the result; `old` is only read. A smaller size crops the old picture at the
// right and bottom.
cairo_surface_t* NewSurface(SIZE size, cairo_surface_t* old) {
    cairo_surface_t* s = pl::gdi::NewImageSurface(size.cx, size.cy);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // What the window showed stays where it was; new room starts white.
    if (old) {
        // Outside its own extent a cairo surface source is transparent, so the white painted above
        // survives there.
        cairo_set_source_surface(cr, old, 0, 0);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return s;
}

// Keeps the order of the remaining siblings, which is their front-to-back order.
void Unlink(Window& w) {
    std::vector<HWND>& list = SiblingList(w);
    list.erase(std::remove(list.begin(), list.end(), w.self), list.end());
}

void TellDisplay(HWND hwnd) {
    if (DisplayBackend* d = ActiveDisplay()) d->WindowChanged(hwnd);
}

// Slot field 0: a window handle the table never gives out.
HWND Desktop() {
    // The kind is placed from bit 27 up and the lower bits stay 0. Find does not resolve this
    // value, so calls that accept the desktop compare against it before they look a window up.
    return ToHandle<HWND>(static_cast<uint32_t>(HandleKind::Window) << 27);
}

RECT Screen() {
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// Each half keeps its low 16 bits: x = -3 travels as 0xFFFD, and the receiver must read it as
// signed to get -3 back.
LPARAM PackPoint(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// The client area's top-left corner in the parent's client coordinates (screen for top-level windows).
POINT ClientPosition(const Window& w) {
    // The border shifts both axes and the caption only y: a window at (100, 50) with a border and
    // no caption has its client area at (101, 51).
    const int b = BorderWidth(w);
    return POINT{w.rect.left + b, w.rect.top + b + CaptionHeight(w)};
}

}  // namespace

// A null or unknown parent leads to the top-level list. The reference points into the parent's
// Window, so it must not be kept past the parent's destruction.
std::vector<HWND>& SiblingList(const Window& w) {
    Window* p = Find(w.parent);
    return p ? p->children : TopLevels();
}

// The pointer holds only while the window lives. Any message sent can run a handler that destroys
// it, so check the handle again after a send before using the pointer.
Window* Find(HWND hwnd) {
    return hwnd ? Windows().Get(hwnd) : nullptr;
}

int BorderWidth(const Window& w) {
    return (w.style & WS_BORDER) ? 1 : 0;
}

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together; testing for any common bit would give every
// bordered window a caption.
int CaptionHeight(const Window& w) {
    return (w.style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
}

bool HasFrame(const Window& w) {
    return BorderWidth(w) > 0 || CaptionHeight(w) > 0;
}

// Made at the window's full size on first demand; MoveWindow drops it when the outer size changes,
// so the next call makes a fitting one. Cairo reports failure by a surface in an error state, not
// by null, hence the status test.
cairo_surface_t* FrameSurface(Window& w) {
    if (!w.frame.get())
        w.frame.reset(NewSurface(SIZE{w.rect.right - w.rect.left, w.rect.bottom - w.rect.top}, nullptr));
    return cairo_surface_status(w.frame.get()) == CAIRO_STATUS_SUCCESS ? w.frame.get() : nullptr;
}

// The border counts on both sides and the caption once: 100 by 80 with only a border leaves 98 by
// 78. A window smaller than its frame gets 0, never a negative side.
SIZE ClientSize(const Window& w) {
    const int b = 2 * BorderWidth(w);
    return SIZE{std::max(0, w.rect.right - w.rect.left - b),
                std::max(0, w.rect.bottom - w.rect.top - b - CaptionHeight(w))};
}

// Each rect is relative to the parent's client area, so the offsets are summed up to the top-level
// window. A frameless child at (10, 20) in a bordered, captionless window at (100, 50) starts at
// (111, 71) on the screen.
POINT ClientOrigin(const Window& w) {
    int64_t x = 0, y = 0;
    for (const Window* p = &w; p; p = Find(p->parent)) {
        const POINT c = ClientPosition(*p);
        x += c.x;
        y += c.y;
    }
    return POINT{Clamp32(x), Clamp32(y)};
}

// A child keeps its own WS_VISIBLE while an ancestor is hidden, so the whole chain must be tested.
// Owners do not count, as only `parent` is followed.
bool IsVisibleChain(const Window& w) {
    for (const Window* p = &w; p; p = Find(p->parent))
        if (!(p->style & WS_VISIBLE)) return false;
    return true;
}

// Follows parents, not owners: an owned window is its own top level.
HWND TopLevelOf(HWND hwnd) {
    const Window* w = Find(hwnd);
    while (w && w->parent) w = Find(w->parent);
    return w ? w->self : nullptr;
}

// A window is within itself. EnableWindow relies on that to catch the focus on the disabled window
// as well as on a descendant.
bool IsWithin(HWND hwnd, HWND ancestor) {
    if (!ancestor) return false;
    for (const Window* p = Find(hwnd); p; p = Find(p->parent))
        if (p->self == ancestor) return true;
    return false;
}

// A snapshot of handles: windows may come and go while a caller walks it, so each handle needs a
// fresh lookup.
std::vector<HWND> AllWindows() {
    std::vector<HWND> all;
    Windows().ForEach([&](uint32_t h, const Window&) { all.push_back(ToHandle<HWND>(h)); });
    return all;
}

// Goes by the table's order, not front to back. The callback cannot end the walk, so once `found`
// is set the test is no longer called.
HWND FirstWindowWhere(const std::function<bool(HWND, const Window&)>& test) {
    HWND found = nullptr;
    Windows().ForEach([&](uint32_t h, const Window& w) {
        if (!found && test(ToHandle<HWND>(h), w)) found = ToHandle<HWND>(h);
    });
    return found;
}

// Disabled children leave the point to their parent, and a child answering HTTRANSPARENT (a group box) to
// the siblings behind it.
HWND WindowAt(POINT pt, HWND top) {
    // Right and bottom edges are outside, so windows that share an edge never both claim a point:
    // one spanning 0 to 10 holds 0 to 9.
    auto contains = [&](HWND h) {
        const Window* w = Find(h);
        RECT r;
        return w && (w->style & WS_VISIBLE) && GetWindowRect(h, &r) && pt.x >= r.left && pt.x < r.right &&
               pt.y >= r.top && pt.y < r.bottom;
    };
    HWND found = nullptr;
    // A disabled top-level window is passed over, and the point can fall to one behind it; with
    // `top` given, no other top-level window is tried.
    for (HWND h : top ? std::vector<HWND>{top} : TopLevels()) {
        if (contains(h) && IsWindowEnabled(h)) {
            found = h;
            break;
        }
    }
    // Each round goes one level down; `found` is the deepest enabled window so far, and the search
    // ends when no child takes the point.
    for (bool deeper = found != nullptr; deeper;) {
        deeper = false;
        const std::vector<HWND> children = Find(found)->children;  // a copy: hit testing may change them
        for (HWND c : children) {
            if (contains(c)) {
                const LRESULT hit = SendMessageA(c, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
                // The handler may have destroyed windows. Without `found` there is no level to go
                // on from; if only the child went, IsWindowEnabled fails for it and the point
                // stays with `found`.
                if (!IsWindow(found)) return nullptr;
                if (hit == HTTRANSPARENT) continue;
                if (IsWindowEnabled(c)) {
                    found = c;
                    deeper = true;
                }
                // The first child that is not transparent settles this level even when disabled:
                // siblings behind it are not asked and the parent keeps the point.
                break;
            }
        }
    }
    return found;
}

// Adding the same listener twice keeps one entry, so it runs once for each destroyed window.
void AddDestroyListener(void (*listener)(HWND)) {
    auto& l = DestroyListeners();
    if (std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

}  // namespace pl::user

using pl::user::Find;
using pl::user::Window;

extern "C" {

// Builds the window completely, enters it in the table and its siblings' list, and only then sends
// WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE, so handlers can already use the handle. Showing
// comes last. Null means an unknown class, a bad parent, a refusal by the procedure or a window
// destroyed on the way.
HWND WINAPI CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                            int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                            LPVOID param) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        pl::user::WindowClass* cls = pl::user::FindClass(class_name);
        if (!cls) {  // the system's control classes come into being when first used
            pl::user::RegisterControlClass(class_name);
            cls = pl::user::FindClass(class_name);
        }
        if (!cls) return nullptr;
        const bool child = (style & WS_CHILD) != 0;
        Window* p = Find(parent);
        if ((parent && !p) || (child && !p)) return nullptr;
        // x alone decides: y is then ignored, as height is when width asks for the default. This
        // must precede the clamp, which would turn CW_USEDEFAULT into an ordinary position.
        if (x == CW_USEDEFAULT) x = y = 0;
        x = pl::user::ClampPosition(x);
        y = pl::user::ClampPosition(y);
        if (width == CW_USEDEFAULT) {
            width = child ? 0 : pl::user::kDefaultWidth;
            height = child ? 0 : pl::user::kDefaultHeight;
        }
        width = pl::user::ClampSide(width);
        height = pl::user::ClampSide(height);

        auto made = std::make_unique<Window>();
        Window& w = *made;
        w.cls = cls;
        w.proc = cls->proc;
        // Held back until the ShowWindow call at the end, which returns early when the bit is
        // already set and would then send no WM_SHOWWINDOW and invalidate nothing.
        w.style = style & ~WS_VISIBLE;
        w.exStyle = ex_style;
        // One argument serves two roles: parent for a child, owner for any other window. `menu`
        // likewise carries the id of a child.
        w.parent = child ? parent : nullptr;
        w.owner = child ? nullptr : parent;
        w.id = child ? static_cast<LONG>(pl::HandleValue(menu)) : 0;
        w.rect = RECT{x, y, x + width, y + height};
        w.extra.assign(static_cast<size_t>(cls->windowExtra), 0);
        w.surface.reset(pl::user::NewSurface(pl::user::ClientSize(w), nullptr));
        w.update.reset(cairo_region_create());
        if (window_name) w.text = window_name;
        // Room first: once in the table the window must reach its siblings' list without a failing
        // allocation.
        std::vector<HWND>& siblings = child ? p->children : pl::user::TopLevels();
        // A full list grows to twice its size plus 4: 0 becomes 4, 4 becomes 12. The insert below
        // then finds room.
        if (siblings.size() == siblings.capacity()) siblings.reserve(2 * siblings.size() + 4);
        const uint32_t value = pl::user::Windows().Add(std::move(made));
        // Nothing has been linked or counted yet, so there is nothing to undo here.
        if (!value) return nullptr;
        HWND hwnd = pl::ToHandle<HWND>(value);
        w.self = hwnd;
        ++cls->windows;
        siblings.insert(siblings.begin(), hwnd);

        // The procedure sees the caller's style, WS_VISIBLE included, but the position and size
        // after defaults and clamping.
        CREATESTRUCTA cs{
            param,       instance,   menu,    parent, height, width, y, x, static_cast<LONG>(style),
            window_name, class_name, ex_style};
        const LPARAM csParam = reinterpret_cast<LPARAM>(&cs);
        // WM_NCCREATE refuses with 0 and WM_CREATE with -1. IsWindow follows each, since the
        // handler may destroy its own window; DestroyWindow then just answers FALSE.
        if (!SendMessageA(hwnd, WM_NCCREATE, 0, csParam) || !IsWindow(hwnd) ||
            SendMessageA(hwnd, WM_CREATE, 0, csParam) == -1 || !IsWindow(hwnd)) {
            DestroyWindow(hwnd);
            return nullptr;
        }
        const SIZE client = pl::user::ClientSize(w);
        SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, pl::user::PackPoint(client.cx, client.cy));
        // The WM_SIZE handler may have moved or destroyed the window, so its position is read
        // afresh.
        if (Window* again = Find(hwnd)) {
            const POINT pos = pl::user::ClientPosition(*again);
            SendMessageA(hwnd, WM_MOVE, 0, pl::user::PackPoint(pos.x, pos.y));
        }
        if ((style & WS_VISIBLE) && IsWindow(hwnd)) ShowWindow(hwnd, SW_SHOW);
        return IsWindow(hwnd) ? hwnd : nullptr;
    });
}

// The window hears WM_DESTROY while its children and owned windows still exist, and WM_NCDESTROY
// after they are gone. The handle still resolves during both messages and leaves the table last.
BOOL WINAPI DestroyWindow(HWND hwnd) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Window* w = Find(hwnd);
        if (!w || w->destroying) return FALSE;
        // Set before any message goes out: a handler that destroys the same window again gets
        // FALSE, and the search below skips windows already under way, so it comes to an end.
        w->destroying = true;
        SendMessageA(hwnd, WM_DESTROY, 0, 0);
        // Children and owned windows go with their window, looked up afresh each time as handlers may
        // change them: a copy of the list could fail for memory and leave the window half destroyed.
        auto dependent = [&](HWND, const pl::user::Window& o) {
            return !o.destroying && (o.parent == hwnd || o.owner == hwnd);
        };
        while (HWND other = pl::user::FirstWindowWhere(dependent)) DestroyWindow(other);
        SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
        for (auto listener : pl::user::DestroyListeners()) listener(hwnd);
        // Handlers and listeners have run since the first lookup, so the old pointer cannot be
        // relied on.
        if (!(w = Find(hwnd))) return TRUE;
        pl::user::Unlink(*w);
        // The count is lowered through the window, so this must come before the table lets go of
        // it.
        --w->cls->windows;
        pl::user::Windows().Remove(hwnd);
        return TRUE;
    });
}

BOOL WINAPI IsWindow(HWND hwnd) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL { return Find(hwnd) ? TRUE : FALSE; });
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Window* w = Find(hwnd);
        return (w && pl::user::IsVisibleChain(*w)) ? TRUE : FALSE;
    });
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Window* w = Find(hwnd);
        return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
    });
}

// A child answers its parent, a top-level window its owner, or null when it has none.
HWND WINAPI GetParent(HWND hwnd) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        const Window* w = Find(hwnd);
        if (!w) return nullptr;
        return w->parent ? w->parent : w->owner;
    });
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Window* w = Find(hwnd);
        if (!w) return FALSE;
        // Taken before the rect changes: WM_MOVE and WM_SIZE depend on the client area, not on the
        // outer rectangle.
        const POINT oldPos = pl::user::ClientPosition(*w);
        const SIZE oldSize = pl::user::ClientSize(*w);
        const int oldWidth = w->rect.right - w->rect.left, oldHeight = w->rect.bottom - w->rect.top;
        width = pl::user::ClampSide(width);
        height = pl::user::ClampSide(height);
        x = pl::user::ClampPosition(x);
        y = pl::user::ClampPosition(y);
        w->rect = RECT{x, y, x + width, y + height};
        const POINT pos = pl::user::ClientPosition(*w);
        const SIZE size = pl::user::ClientSize(*w);
        const bool moved = pos.x != oldPos.x || pos.y != oldPos.y;
        const bool sized = size.cx != oldSize.cx || size.cy != oldSize.cy;
        if (moved || sized) pl::user::TellDisplay(hwnd);
        // Differs from `sized` when the client area is already empty: a bordered window going from
        // width 2 to 1 keeps client width 0, yet its frame surface no longer fits.
        const bool resized =
            w->rect.right - w->rect.left != oldWidth || w->rect.bottom - w->rect.top != oldHeight;
        if (resized) w->frame.reset();
        if (sized) {
            // The new surface is made and the old picture copied before reset drops the old one.
            w->surface.reset(pl::user::NewSurface(size, w->surface.get()));
            const cairo_rectangle_int_t client{0, 0, size.cx, size.cy};
            // Cuts the pending update to the new client area, so no paint stays due outside it.
            cairo_region_intersect_rectangle(w->update.get(), &client);
            if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
        }
        if (moved) SendMessageA(hwnd, WM_MOVE, 0, pl::user::PackPoint(pos.x, pos.y));
        if (sized && IsWindow(hwnd))
            SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, pl::user::PackPoint(size.cx, size.cy));
        // Looked up again because the WM_MOVE or WM_SIZE handler may have destroyed the window.
        if (resized && (w = Find(hwnd)) && pl::user::HasFrame(*w) && IsWindowVisible(hwnd))
            SendMessageA(hwnd, WM_NCPAINT, 1, 0);
        return TRUE;
    });
}

// Every command except SW_HIDE shows. The answer is whether the window was visible before, not
// whether the call worked.
BOOL WINAPI ShowWindow(HWND hwnd, int command) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Window* w = Find(hwnd);
        if (!w) return FALSE;
        const bool was = (w->style & WS_VISIBLE) != 0;
        const bool show = command != SW_HIDE;
        if (show == was) return was ? TRUE : FALSE;
        // Sent before the style bit changes, so the handler still finds the old state.
        SendMessageA(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!(w = Find(hwnd))) return was ? TRUE : FALSE;
        if (show) {
            w->style |= WS_VISIBLE;
            InvalidateRect(hwnd, nullptr, TRUE);
        } else {
            w->style &= ~WS_VISIBLE;
        }
        pl::user::TellDisplay(hwnd);
        if (show && pl::user::HasFrame(*w)) SendMessageA(hwnd, WM_NCPAINT, 1, 0);
        return was ? TRUE : FALSE;
    });
}

BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Window* w = Find(hwnd);
        if (!w) return FALSE;
        const bool wasDisabled = (w->style & WS_DISABLED) != 0;
        // Both sides are true when a disabled window is to be disabled, both false when an enabled
        // one is to be enabled: nothing changes and no WM_ENABLE is sent.
        if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
        if (enable) {
            w->style &= ~WS_DISABLED;
        } else {
            w->style |= WS_DISABLED;
            // A disabled window cannot keep the keyboard focus.
            if (pl::user::IsWithin(GetFocus(), hwnd)) SetFocus(nullptr);
        }
        SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
        return wasDisabled ? TRUE : FALSE;
    });
}

HWND WINAPI GetDesktopWindow(void) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND { return pl::user::Desktop(); });
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (rect && hwnd && hwnd == pl::user::Desktop()) return *rect = pl::user::Screen(), TRUE;
        const Window* w = Find(hwnd);
        if (!w || !rect) return FALSE;
        const SIZE s = pl::user::ClientSize(*w);
        *rect = RECT{0, 0, s.cx, s.cy};
        return TRUE;
    });
}

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (rect && hwnd && hwnd == pl::user::Desktop()) return *rect = pl::user::Screen(), TRUE;
        const Window* w = Find(hwnd);
        if (!w || !rect) return FALSE;
        // Stays 0,0 for a top-level window, whose rect is already in screen coordinates.
        POINT o{0, 0};
        if (const Window* p = Find(w->parent)) o = pl::user::ClientOrigin(*p);
        using pl::user::Clamp32;
        *rect = RECT{Clamp32(int64_t{w->rect.left} + o.x), Clamp32(int64_t{w->rect.top} + o.y),
                     Clamp32(int64_t{w->rect.right} + o.x), Clamp32(int64_t{w->rect.bottom} + o.y)};
        return TRUE;
    });
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        // The desktop's client area starts at 0,0 on the screen, so the point needs no change.
        if (point && hwnd && hwnd == pl::user::Desktop()) return TRUE;
        const Window* w = Find(hwnd);
        if (!w || !point) return FALSE;
        const POINT o = pl::user::ClientOrigin(*w);
        point->x = pl::user::Clamp32(int64_t{point->x} + o.x);
        point->y = pl::user::Clamp32(int64_t{point->y} + o.y);
        return TRUE;
    });
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (point && hwnd && hwnd == pl::user::Desktop()) return TRUE;
        const Window* w = Find(hwnd);
        if (!w || !point) return FALSE;
        const POINT o = pl::user::ClientOrigin(*w);
        point->x = pl::user::Clamp32(int64_t{point->x} - o.x);
        point->y = pl::user::Clamp32(int64_t{point->y} - o.y);
        return TRUE;
    });
}

HWND WINAPI WindowFromPoint(POINT pt) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND { return pl::user::WindowAt(pt, nullptr); });
}

LONG WINAPI GetWindowLongA(HWND hwnd, int index) {
    return ZcGuard<LONG>(0, [&]() -> LONG {
        const Window* w = Find(hwnd);
        if (!w) return 0;
        if (index >= 0) {
            // All bytes of the LONG must fit: with 8 extra bytes index 4 is the last that works,
            // as 5 + 4 exceeds 8. The copy by memcpy allows an unaligned index.
            if (static_cast<size_t>(index) + sizeof(LONG) > w->extra.size()) return 0;
            LONG v;
            std::memcpy(&v, w->extra.data() + index, sizeof v);
            return v;
        }
        switch (index) {
            case GWL_STYLE:
                return static_cast<LONG>(w->style);
            case GWL_EXSTYLE:
                return static_cast<LONG>(w->exStyle);
            case GWL_ID:
                return w->id;
            default:
                return 0;
        }
    });
}

LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value) {
    return ZcGuard<LONG>(0, [&]() -> LONG {
        Window* w = Find(hwnd);
        if (!w) return 0;
        // Read before the write, as the old value is the answer.
        const LONG old = GetWindowLongA(hwnd, index);
        if (index >= 0) {
            if (static_cast<size_t>(index) + sizeof(LONG) > w->extra.size()) return 0;
            std::memcpy(w->extra.data() + index, &value, sizeof value);
            return old;
        }
        if (index == GWL_ID) {
            w->id = value;
            return old;
        }
        return 0;  // styles are fixed once made: a changed border would no longer match the surface
    });
}

}  // extern "C"

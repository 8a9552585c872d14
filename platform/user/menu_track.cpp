// TrackPopupMenu without a display: the owner prepares the menu (WM_INITMENUPOPUP), measures and draws
// its owner-drawn items, then the answerer chooses. Only a command a user could choose counts.
#include <deque>
#include <string>
#include <vector>

#include "platform/user/menu.h"
#include "platform/user/menu_testhooks.h"
#include "platform/user/window.h"
#include "zcwin/gdi.h"

namespace pl::user {
namespace {

constexpr int kCheckWidth = 13;
constexpr int kCheckHeight = 13;
constexpr int kTextItemHeight = 19;
constexpr int kCharWidth = 7;  // a nominal width per byte: text items are not drawn headless
constexpr int kSeparatorHeight = 9;
constexpr size_t kMaxKept = 1000;

struct TrackState {
    std::deque<pl::testing::MenuChoice> queued;
    pl::testing::MenuScript script;
    ZCWIN_MENUANSWERPROC answerer = nullptr;
    void* answererData = nullptr;
    std::vector<pl::testing::TrackedMenu> tracked;
};

TrackState& State() {
    static TrackState state;
    return state;
}

void Flatten(HMENU handle, int depth, std::vector<pl::testing::TrackedMenuItem>& out) {
    const Menu* m = FindMenu(handle);
    if (!m || depth > 64) return;
    for (const MenuItem& item : m->items) {
        out.push_back({depth, item.flags, item.id, item.text, RECT{}});
        if (item.sub) Flatten(item.sub, depth + 1, out);
    }
}

// Sizes each own item (owner-drawn ones through WM_MEASUREITEM, plus the check mark) and stacks them in
// columns that MF_MENUBREAK starts; answers the menu's size.
SIZE LayOut(HWND owner, HMENU handle, std::vector<RECT>& rects) {
    const Menu* m = FindMenu(handle);
    std::vector<SIZE> sizes;
    for (size_t i = 0; m && i < m->items.size(); ++i) {
        const MenuItem item = m->items[i];
        SIZE s{kCheckWidth * 2 + kCharWidth * static_cast<LONG>(item.text.size()), kTextItemHeight};
        if (item.flags & MF_SEPARATOR) s = {0, kSeparatorHeight};
        if (item.flags & MF_OWNERDRAW) {
            MEASUREITEMSTRUCT mi{ODT_MENU, 0, item.id, 0, 0, item.data};
            SendMessageA(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mi));
            s = {static_cast<LONG>(mi.itemWidth) + kCheckWidth, static_cast<LONG>(mi.itemHeight)};
        }
        sizes.push_back(s);
        m = FindMenu(handle);  // the owner may have destroyed it
    }
    if (!m) sizes.clear();
    rects.assign(sizes.size(), RECT{});
    LONG x = 0, y = 0, columnWidth = 0, height = 0;
    size_t columnStart = 0;
    auto closeColumn = [&](size_t end) {
        for (size_t k = columnStart; k < end; ++k) rects[k].right = x + columnWidth;
        x += columnWidth;
        columnWidth = 0;
        y = 0;
        columnStart = end;
    };
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0 && (m->items[i].flags & (MF_MENUBREAK | MF_MENUBARBREAK))) closeColumn(i);
        rects[i] = RECT{x, y, x, y + sizes[i].cy};
        y += sizes[i].cy;
        if (sizes[i].cx > columnWidth) columnWidth = sizes[i].cx;
        if (y > height) height = y;
    }
    closeColumn(sizes.size());
    return SIZE{x, height};
}

RECT Place(POINT at, SIZE size, UINT flags) {
    LONG left = at.x, top = at.y;
    if (flags & TPM_RIGHTALIGN)
        left -= size.cx;
    else if (flags & TPM_CENTERALIGN)
        left -= size.cx / 2;
    if (flags & TPM_BOTTOMALIGN)
        top -= size.cy;
    else if (flags & TPM_VCENTERALIGN)
        top -= size.cy / 2;
    return RECT{left, top, left + size.cx, top + size.cy};
}

// Draws the owner-drawn items onto a surface of the menu's size.
void DrawOwnerItems(HWND owner, HMENU handle, SIZE size, const std::vector<RECT>& rects) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return;
    HBITMAP bitmap = CreateCompatibleBitmap(dc, size.cx > 0 ? size.cx : 1, size.cy > 0 ? size.cy : 1);
    HGDIOBJ old = bitmap ? SelectObject(dc, bitmap) : nullptr;
    for (size_t i = 0; i < rects.size(); ++i) {
        const Menu* m = FindMenu(handle);
        if (!m || i >= m->items.size()) break;
        const MenuItem item = m->items[i];
        if (!(item.flags & MF_OWNERDRAW)) continue;
        UINT state = 0;
        if (item.flags & MF_GRAYED) state |= ODS_GRAYED;
        if (item.flags & MF_DISABLED) state |= ODS_DISABLED;
        if (item.flags & MF_CHECKED) state |= ODS_CHECKED;
        DRAWITEMSTRUCT di{ODT_MENU, 0,        item.id,  ODA_DRAWENTIRE, state, reinterpret_cast<HWND>(handle),
                          dc,       rects[i], item.data};
        SendMessageA(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&di));
    }
    if (old) SelectObject(dc, old);
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(dc);
}

pl::testing::MenuChoice Ask(HMENU handle, const pl::testing::TrackedMenu& tracked) {
    TrackState& s = State();
    if (!s.queued.empty()) {
        const pl::testing::MenuChoice c = s.queued.front();
        s.queued.pop_front();
        return c;
    }
    if (s.script) return s.script(handle, tracked);
    if (s.answerer) {
        BOOL right = FALSE;
        const UINT command =
            s.answerer(handle, tracked.flags, tracked.at, tracked.owner, &right, s.answererData);
        return {command, right != FALSE};
    }
    return {};
}

// The command when a user could have chosen it: an enabled command item of the menu, by a button the
// flags allow.
UINT Accept(HMENU handle, UINT flags, const pl::testing::MenuChoice& choice) {
    if (choice.command == 0 || (choice.rightButton && !(flags & TPM_RIGHTBUTTON))) return 0;
    ItemRef ref;
    if (!FindItem(handle, choice.command, MF_BYCOMMAND, ref)) return 0;
    const MenuItem& item = *ref.item();
    if (item.sub || (item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED))) return 0;
    return choice.command;
}

}  // namespace

void ResetMenus() {
    TrackState& s = State();
    s.queued.clear();
    s.script = nullptr;
    s.answerer = nullptr;
    s.answererData = nullptr;
    s.tracked.clear();
}

}  // namespace pl::user

extern "C" {

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) try {
    using namespace pl::user;
    if (!FindMenu(menu) || !Find(owner)) return FALSE;
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    std::vector<RECT> rects;
    const SIZE size = LayOut(owner, menu, rects);
    if (!FindMenu(menu) || !Find(owner)) return FALSE;
    DrawOwnerItems(owner, menu, size, rects);
    if (!FindMenu(menu) || !Find(owner)) return FALSE;

    pl::testing::TrackedMenu tracked{owner, POINT{x, y}, flags, Place(POINT{x, y}, size, flags), {}, 0};
    Flatten(menu, 0, tracked.items);
    for (size_t i = 0, own = 0; i < tracked.items.size() && own < rects.size(); ++i)
        if (tracked.items[i].depth == 0) tracked.items[i].rect = rects[own++];
    const pl::testing::MenuChoice choice = Ask(menu, tracked);
    tracked.chosen = FindMenu(menu) ? Accept(menu, flags, choice) : 0;
    auto& kept = State().tracked;
    if (kept.size() >= kMaxKept) kept.erase(kept.begin());
    kept.push_back(tracked);

    const UINT command = tracked.chosen;
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(command);
    if (command && !(flags & TPM_NONOTIFY) && Find(owner))
        PostMessageA(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return TRUE;
} catch (...) {
    return FALSE;
}

LONG WINAPI GetMenuCheckMarkDimensions(void) {
    return MAKELONG(pl::user::kCheckWidth, pl::user::kCheckHeight);
}

void WINAPI ZcWinSetPopupMenuAnswerer(ZCWIN_MENUANSWERPROC answerer, void* data) {
    pl::user::State().answerer = answerer;
    pl::user::State().answererData = answerer ? data : nullptr;
}

}  // extern "C"

namespace pl::testing {

void QueueMenuChoice(UINT command, bool rightButton) {
    pl::user::State().queued.push_back({command, rightButton});
}

void SetMenuScript(MenuScript script) {
    pl::user::State().script = std::move(script);
}

const std::vector<TrackedMenu>& TrackedMenus() {
    return pl::user::State().tracked;
}

const TrackedMenuItem* LastTrackedItem(UINT command) {
    const auto& kept = pl::user::State().tracked;
    if (kept.empty()) return nullptr;
    for (const TrackedMenuItem& item : kept.back().items)
        if (item.id == command && !(item.flags & (MF_SEPARATOR | MF_POPUP))) return &item;
    return nullptr;
}

}  // namespace pl::testing

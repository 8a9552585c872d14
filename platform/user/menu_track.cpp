// TrackPopupMenu: the owner prepares the menu (WM_INITMENUPOPUP), the menu is shown in its own window
// (owner-drawn items measured and drawn by the owner), then a queued choice, a test script or the host's
// answerer chooses, or else the user through the menu's tracking loop. Only a command a user could
// choose counts.
#include <deque>
#include <string>
#include <vector>

#include "platform/user/display_backend.h"
#include "platform/user/menu.h"
#include "platform/user/menu_layout_p.h"
#include "platform/user/menu_loop_p.h"
#include "platform/user/menu_testhooks.h"
#include "platform/user/menu_view_p.h"
#include "platform/user/window.h"
#include "support/boundary.h"

namespace pl::user {
namespace {

// The record holds this many menus; the oldest is dropped to make room for a new one.
constexpr size_t kMaxKept = 1000;

// One instance serves both the API and the test hooks. The queue is used up choice by choice,
// while the script, answerer and input stay set until they are replaced or ResetMenus runs.
struct TrackState {
    std::deque<pl::testing::MenuChoice> queued;
    pl::testing::MenuScript script;
    ZCWIN_MENUANSWERPROC answerer = nullptr;
    void* answererData = nullptr;
    pl::testing::MenuInput input;
    std::vector<pl::testing::TrackedMenu> tracked;
};

TrackState& State() {
    static TrackState state;
    return state;
}

// Lists items depth first, so a sub-menu's items come directly after the item that opens it.
// Rectangles start empty, and TrackPopupMenu fills in those of depth 0.
void Flatten(HMENU handle, int depth, std::vector<pl::testing::TrackedMenuItem>& out) {
    const Menu* m = FindMenu(handle);
    // A handle that no longer names a menu adds nothing, and the depth limit bounds the recursion.
    if (!m || depth > 64) return;
    for (const MenuItem& item : m->items) {
        out.push_back({depth, item.flags, item.id, item.text, RECT{}});
        if (item.sub) Flatten(item.sub, depth + 1, out);
    }
}

// Tests for the same sources that Ask uses, without consuming any. A source added to one must be
// added to the other, or it would be skipped or answer with a dismissal.
bool Answered() {
    const TrackState& s = State();
    return !s.queued.empty() || s.script || s.answerer;
}

pl::testing::MenuChoice Ask(HMENU handle, const pl::testing::TrackedMenu& tracked) {
    TrackState& s = State();
    if (!s.queued.empty()) {
        // Copied before the pop, which destroys the queue's front element.
        const pl::testing::MenuChoice c = s.queued.front();
        s.queued.pop_front();
        return c;
    }
    if (s.script) return s.script(handle, tracked);
    if (s.answerer) {
        // An answerer that leaves this alone has made a left click.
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
    // For example, command 11 by the right button gives 0 under TPM_RETURNCMD alone and 11 once
    // TPM_RIGHTBUTTON is added.
    if (choice.command == 0 || (choice.rightButton && !(flags & TPM_RIGHTBUTTON))) return 0;
    ItemRef ref;
    if (!FindItem(handle, choice.command, MF_BYCOMMAND, ref)) return 0;
    const MenuItem& item = *ref.item();
    // An item that opens a sub-menu is not a command, even if its id matches the choice.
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
    s.input = nullptr;
    s.tracked.clear();
}

}  // namespace pl::user

extern "C" {

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        using namespace pl::user;
        if (!FindMenu(menu) || !Find(owner)) return FALSE;
        SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
        // The send runs the owner's code, which may destroy the menu or the window, so both are
        // looked up again. The same holds after Open, which measures and draws through the owner.
        if (!FindMenu(menu) || !Find(owner)) return FALSE;
        std::unique_ptr<MenuView> view = MenuView::Open(menu, owner, flags, POINT{x, y});
        if (!view || !FindMenu(menu) || !Find(owner)) return FALSE;
        view->Show();

        // The items are copied before anyone chooses, so the record keeps the menu as it was shown
        // even if the answer changes it.
        pl::testing::TrackedMenu tracked{owner, POINT{x, y}, flags, view->bounds(), {}, 0, view->window()};
        Flatten(menu, 0, tracked.items);
        // The flattened list mixes depths, but there are rectangles only for the menu's own items,
        // so the second index moves on at depth 0 alone. For A with sub-items B and C, then D,
        // rects[0] goes to A and rects[1] to D.
        const std::vector<RECT>& rects = view->rects();
        for (size_t i = 0, own = 0; i < tracked.items.size() && own < rects.size(); ++i)
            if (tracked.items[i].depth == 0) tracked.items[i].rect = rects[own++];
        pl::testing::MenuChoice choice;
        if (Answered()) {
            choice = Ask(menu, tracked);
        } else if (ActiveDisplay() || State().input) {
            // The local copy outlives a callback that replaces the stored one through SetMenuInput
            // while the loop is running.
            const pl::testing::MenuInput input = State().input;
            choice = MenuLoop(owner, flags, *view, input).Run();
        }
        // The window is gone before the command is reported, so the record's handle is cleared as
        // well.
        view.reset();
        tracked.window = nullptr;
        // Choosing may have run code that destroyed or changed the menu. The choice is judged
        // against the menu as it is now, so an item grayed meanwhile is refused.
        tracked.chosen = FindMenu(menu) ? Accept(menu, flags, choice) : 0;
        auto& kept = State().tracked;
        // This shifts the kept records, so references taken earlier from TrackedMenus do not
        // survive another tracked menu.
        if (kept.size() >= kMaxKept) kept.erase(kept.begin());
        kept.push_back(tracked);

        const UINT command = tracked.chosen;
        // Here 0 means dismissed, refused or failed alike. Without this flag the call returns TRUE
        // even when nothing was chosen.
        if (flags & TPM_RETURNCMD) return static_cast<BOOL>(command);
        if (command && !(flags & TPM_NONOTIFY) && Find(owner))
            PostMessageA(owner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
        return TRUE;
    });
}

LONG WINAPI GetMenuCheckMarkDimensions(void) {
    return MAKELONG(pl::user::kMenuCheckWidth, pl::user::kMenuCheckHeight);
}

void WINAPI ZcWinSetPopupMenuAnswerer(ZCWIN_MENUANSWERPROC answerer, void* data) {
    ZcGuardVoid([&] {
        pl::user::State().answerer = answerer;
        pl::user::State().answererData = answerer ? data : nullptr;
    });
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

// The first match in depth-first order wins. Separators and items with sub-menus are passed over
// because their ids are not commands. The pointer leads into the record, so use it before another
// menu is tracked or the state is reset.
const TrackedMenuItem* LastTrackedItem(UINT command) {
    const auto& kept = pl::user::State().tracked;
    if (kept.empty()) return nullptr;
    for (const TrackedMenuItem& item : kept.back().items)
        if (item.id == command && !(item.flags & (MF_SEPARATOR | MF_POPUP))) return &item;
    return nullptr;
}

void SetMenuInput(MenuInput input) {
    pl::user::State().input = std::move(input);
}

std::vector<HWND> MenuWindows() {
    return pl::user::MenuView::Windows();
}

RECT MenuItemRect(HWND window, int position) {
    const pl::user::MenuView* view = pl::user::MenuView::Of(window);
    return view ? view->ScreenRect(position) : RECT{};
}

int HighlightedMenuItem(HWND window) {
    const pl::user::MenuView* view = pl::user::MenuView::Of(window);
    return view ? view->highlighted() : -1;
}

}  // namespace pl::testing

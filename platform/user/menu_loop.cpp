// The menu's own modal loop. Mouse messages come to the tracked menu's window (it holds the capture)
// and are read by their screen point; key messages are taken whichever window they were meant for.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/user/display_backend.h"
#include "platform/user/menu.h"
#include "platform/user/menu_layout_p.h"
#include "platform/user/menu_loop_p.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"

namespace pl::user {
namespace {

// Runs a menu's tracking from the thread's message queue: Run hands mouse messages to OnMouse and
// key presses to OnKey, which move the highlight, open or close sub-menus, or end the loop. They
// share stack_, whose last view is the deepest open menu and the one the keys act on, while subs_
// owns the views after the first. Choose and Dismiss just set done_, which Run tests at its next
// turn. Messages can run the owner's code, which may destroy windows or menus, so StillValid is
// asked again after them.
constexpr LONG kFar = 0x7FFFFFFF;

// Looks the menu up at each call, so a destroyed menu or an index of -1 (nothing highlighted)
// gives null. The pointer leads into the menu's own item list: don't keep it across a call that
// may run the owner's code.
const MenuItem* ItemOf(const MenuView& view, int index) {
    const Menu* m = FindMenu(view.menu());
    if (!m || index < 0 || static_cast<size_t>(index) >= m->items.size()) return nullptr;
    return &m->items[static_cast<size_t>(index)];
}

bool Greyed(const MenuItem& item) {
    return (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
}

bool OpensSub(const MenuItem* item) {
    return item && item->sub && !Greyed(*item);
}

int ItemCount(const MenuView& view) {
    const Menu* m = FindMenu(view.menu());
    return m ? static_cast<int>(std::min(m->items.size(), view.rects().size())) : 0;
}

}  // namespace

// The caller owns `top` and must keep it alive as long as the loop. It is in stack_ but not in
// subs_, so subs_ stays one shorter.
MenuLoop::MenuLoop(HWND owner, UINT flags, MenuView& top, std::function<bool()> idle)
    : owner_(owner), flags_(flags), idle_(std::move(idle)), stack_{&top} {}

MenuLoop::~MenuLoop() {
    CloseBelow(0);
}

MenuView& MenuLoop::Deepest() {
    return *stack_.back();
}

// The capture counts too: once another window has it, mouse messages no longer come to the menu,
// so the loop ends.
bool MenuLoop::StillValid() const {
    if (!Find(owner_)) return false;
    for (const MenuView* v : stack_)
        if (!FindMenu(v->menu()) || !IsWindow(v->window())) return false;
    return GetCapture() == stack_.front()->window();
}

pl::testing::MenuChoice MenuLoop::Run() {
    SetCapture(stack_.front()->window());
    while (!done_) {
        if (!StillValid()) break;
        MSG m;
        if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(m.wParam));  // the outer loop ends too
                break;
            }
            if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST)
                OnMouse(m);
            else if (m.message == WM_KEYDOWN)
                OnKey(m.wParam);
            else if (m.message != WM_KEYUP && m.message != WM_CHAR && m.message != WM_SYSKEYDOWN &&
                     m.message != WM_SYSKEYUP)
                DispatchMessageA(&m);
            continue;
        }
        if (ActiveDisplay()) {
            if (!WaitForInput(nullptr, true)) break;  // the display is gone
            continue;
        }
        if (!idle_ || !idle_()) break;
    }
    // Releases the capture just when it is still the menu's, so as not to take it from a window
    // that got it since.
    if (!stack_.empty() && GetCapture() == stack_.front()->window()) ReleaseCapture();
    CloseBelow(0);
    return done_ ? choice_ : pl::testing::MenuChoice{};
}

// `level` counts from 0, the tracked menu, and stays open itself: with three menus open,
// CloseBelow(1) closes the third. The pointer leaves stack_ before subs_ destroys its view, so
// stack_ holds no dangling entry.
void MenuLoop::CloseBelow(size_t level) {
    while (stack_.size() > level + 1) {
        stack_.pop_back();
        subs_.pop_back();
    }
}

bool MenuLoop::OpenSub(int item, bool highlightFirst) {
    MenuView& parent = Deepest();
    const MenuItem* it = ItemOf(parent, item);
    if (!OpensSub(it)) return false;
    const HMENU sub = it->sub;
    // The owner may fill, change or destroy menus while it handles this, hence the copied `sub`
    // above and the new checks below.
    SendMessageA(owner_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(item, 0));
    if (!StillValid() || !FindMenu(sub)) return false;
    std::unique_ptr<MenuView> view = MenuView::OpenBeside(sub, owner_, parent, item);
    if (!view) return false;
    view->Show();
    stack_.push_back(view.get());
    subs_.push_back(std::move(view));
    if (highlightFirst) Step(1);
    return true;
}

void MenuLoop::Choose(UINT command, bool right) {
    choice_ = {command, right};
    done_ = true;
}

void MenuLoop::OnMouse(const MSG& m) {
    const POINT at = m.pt;
    // Searches from the deepest menu back, so a sub-menu lying over its parent wins. `level` ends
    // one above the index found; 0 means no menu.
    size_t level = stack_.size();
    while (level > 0 && !stack_[level - 1]->Covers(at)) --level;
    const bool down =
        m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN || m.message == WM_MBUTTONDOWN;
    const bool up = m.message == WM_LBUTTONUP || m.message == WM_RBUTTONUP;
    if (level == 0) {
        if (down) {
            Dismiss();  // a press outside every menu
            return;
        }
        // Off the menus the highlight stays only on the items whose sub-menus are open.
        Deepest().Highlight(-1);
        return;
    }
    MenuView& view = *stack_[level - 1];
    const int item = view.ItemAt(at);
    if (item < 0) {
        // A menu's frame: open sub-menus stay.
        if (level == stack_.size()) view.Highlight(-1);
        return;
    }
    // In a menu that is not the deepest, the highlighted item is the one whose sub-menu is open.
    // With item 5 open, moving over item 5 keeps the sub-menu, while moving to item 0 closes it.
    const bool subOpen = level < stack_.size() && item >= 0 && item == view.highlighted();
    if (!subOpen) CloseBelow(level - 1);
    view.Highlight(item);
    const MenuItem* it = ItemOf(view, item);
    if (!it) return;
    if (!subOpen && OpensSub(it)) {
        OpenSub(item, false);
        return;
    }
    if (!up || it->sub || (it->flags & MF_SEPARATOR) || Greyed(*it)) return;
    const bool right = m.message == WM_RBUTTONUP;
    if (right && !(flags_ & TPM_RIGHTBUTTON)) return;
    Choose(it->id, right);
}

void MenuLoop::OnKey(WPARAM key) {
    MenuView& view = Deepest();
    switch (key) {
        case VK_ESCAPE:
            if (stack_.size() > 1)
                CloseBelow(stack_.size() - 2);
            else
                Dismiss();
            return;
        case VK_UP:
            Step(-1);
            return;
        case VK_DOWN:
            Step(1);
            return;
        case VK_RIGHT:
            if (!OpenSub(view.highlighted(), true)) StepColumn(1);
            return;
        case VK_LEFT: {
            const int before = view.highlighted();
            StepColumn(-1);
            // An unmoved highlight means there is no column further left, so Left closes the
            // sub-menu instead.
            if (view.highlighted() == before && stack_.size() > 1) CloseBelow(stack_.size() - 2);
            return;
        }
        case VK_RETURN:
            Activate(view.highlighted());
            return;
        default:
            if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
                Mnemonic(static_cast<char>(std::tolower(static_cast<int>(key))));
    }
}

// A greyed item with a sub-menu leaves the menu open, as OpenSub refuses it; a greyed plain item,
// a separator or no item dismisses.
void MenuLoop::Activate(int item) {
    const MenuItem* it = ItemOf(Deepest(), item);
    if (it && it->sub) {
        OpenSub(item, true);
        return;
    }
    if (!it || (it->flags & MF_SEPARATOR) || Greyed(*it)) {
        Dismiss();
        return;
    }
    Choose(it->id, false);
}

// The next item up or down that is not a separator, round the ends.
void MenuLoop::Step(int direction) {
    MenuView& view = Deepest();
    const int n = ItemCount(view);
    if (n == 0) return;
    int at = view.highlighted();
    for (int tries = 0; tries < n; ++tries) {
        // With 6 items, down from 5 gives (5+1+6)%6 = 0 and up from 0 gives (0-1+6)%6 = 5; adding
        // n keeps the remainder from going negative. Greyed items are not skipped.
        at = at < 0 ? (direction > 0 ? 0 : n - 1) : (at + direction + n) % n;
        const MenuItem* it = ItemOf(view, at);
        if (it && !(it->flags & MF_SEPARATOR)) {
            view.Highlight(at);
            return;
        }
    }
}

// The item of the next column left or right nearest in height to the highlighted one.
void MenuLoop::StepColumn(int direction) {
    MenuView& view = Deepest();
    const int current = view.highlighted();
    if (current < 0) return;
    const std::vector<RECT>& rects = view.rects();
    const RECT& from = rects[static_cast<size_t>(current)];
    // A column is known by its items' left edge. With edges 0, 17 and 34, right from 0 finds 17,
    // the smallest edge beyond 0; kFar left unchanged means there is no such column.
    LONG column = direction > 0 ? kFar : -kFar;
    for (int i = 0; i < ItemCount(view); ++i) {
        const LONG left = rects[static_cast<size_t>(i)].left;
        if (direction > 0 ? (left > from.left && left < column) : (left < from.left && left > column))
            column = left;
    }
    if (column == kFar || column == -kFar) return;
    const LONG middle = (from.top + from.bottom) / 2;
    int best = -1;
    LONG bestDistance = kFar;
    for (int i = 0; i < ItemCount(view); ++i) {
        const RECT& r = rects[static_cast<size_t>(i)];
        const MenuItem* it = ItemOf(view, i);
        if (r.left != column || !it || (it->flags & MF_SEPARATOR)) continue;
        const LONG distance = std::labs((r.top + r.bottom) / 2 - middle);
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    if (best >= 0) view.Highlight(best);
}

// A letter chooses the one item it names; when several share it, it moves to the next of them.
void MenuLoop::Mnemonic(char letter) {
    MenuView& view = Deepest();
    const int n = ItemCount(view);
    std::vector<int> named;
    for (int i = 0; i < n; ++i)
        if (const MenuItem* it = ItemOf(view, i); it && pl::user::Mnemonic(*it) == letter) named.push_back(i);
    if (named.empty()) return;
    if (named.size() == 1) {
        // The highlight must be set before Activate: OnMouse takes a parent's highlighted item for
        // the one whose sub-menu is open.
        view.Highlight(named[0]);
        Activate(named[0]);
        return;
    }
    // Starts at the first so that the search wraps: with items 1 and 4 sharing the letter, 1 leads
    // to 4 and 4 back to 1.
    int next = named[0];
    for (int i : named)
        if (i > view.highlighted()) {
            next = i;
            break;
        }
    view.Highlight(next);
}

}  // namespace pl::user

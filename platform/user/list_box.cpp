// The "listbox" class with one selection: items with data, the caret, the keys and the mouse, LBN_
// notifications (LBS_NOTIFY) and WM_VKEYTOITEM (LBS_WANTKEYBOARDINPUT); owner-drawn fixed items. Items
// that do not fit get a vertical scroll bar at the right (arrows, track and a thumb to drag), and the
// wheel and WM_VSCROLL scroll them.
#include <algorithm>
#include <optional>

#include "platform/user/control_base_p.h"
#include "platform/user/list_paint_p.h"

namespace pl::user {
namespace {

// Turns window messages into calls on an ItemList and redraws from it. ListBoxProc attaches a
// ListBoxData at WM_NCCREATE; later messages go first to the list itself through OpOf, then to the
// code common to controls, then to the switch for input, scrolling and painting. No geometry is
// stored: Inner, Rows, HasBar and BarOf work it out from the client area and the list on each
// call, so hit tests and drawing agree. The selection, caret and top item live in the list, and
// only the state of a thumb drag is kept beside it. Where work follows a message to the parent,
// the window is checked again first, since the parent may have destroyed it.
struct ListBoxData : ControlData {
    ListBoxData() {
        setFocusCode = LBN_SETFOCUS;
        killFocusCode = LBN_KILLFOCUS;
    }
    ItemList list;
    // Zero or more during a drag, because the press lay inside the thumb; -1 means no drag, and
    // mouse moves are then ignored.
    int grab = -1;  // while the thumb is dragged: the press's offset into it
};

// Also the height of an arrow button wherever the control is tall enough.
constexpr int kBarWidth = 16;
// Items to scroll for each full WHEEL_DELTA.
constexpr int kWheelItems = 3;

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

bool OwnerDrawn(HWND hwnd) {
    return (StyleOf(hwnd) & LBS_OWNERDRAWFIXED) != 0;
}

// Picks out the messages that ItemList::Handle answers. Those left as nullopt, such as LB_GETSEL
// and LB_SETTOPINDEX, are answered by ListBoxProc's own switch.
std::optional<ListOp> OpOf(UINT message) {
    switch (message) {
        case LB_ADDSTRING:
            return ListOp::Add;
        case LB_INSERTSTRING:
            return ListOp::Insert;
        case LB_DELETESTRING:
            return ListOp::Delete;
        case LB_RESETCONTENT:
            return ListOp::Reset;
        case LB_GETCOUNT:
            return ListOp::Count;
        case LB_GETTEXT:
            return ListOp::GetText;
        case LB_GETTEXTLEN:
            return ListOp::GetTextLength;
        case LB_FINDSTRING:
            return ListOp::Find;
        case LB_FINDSTRINGEXACT:
            return ListOp::FindExact;
        case LB_SELECTSTRING:
            return ListOp::SelectString;
        case LB_SETCURSEL:
            return ListOp::SetSelection;
        case LB_GETCURSEL:
            return ListOp::GetSelection;
        case LB_GETITEMDATA:
            return ListOp::GetData;
        case LB_SETITEMDATA:
            return ListOp::SetData;
        case LB_SETITEMHEIGHT:
            return ListOp::SetItemHeight;
        case LB_GETITEMHEIGHT:
            return ListOp::GetItemHeight;
        default:
            return std::nullopt;
    }
}

// The client area inside the border.
RECT Inner(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    // The border is painted inside the client area, so its two pixels on each side come off here:
    // a client of 100 by 80 leaves 96 by 76.
    if (StyleOf(hwnd) & WS_BORDER) r = RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    return r;
}

// Counts whole rows only: 76 pixels with items 16 high give 4, though part of a fifth shows. The
// minimum of 1 keeps paging and scrolling working in a control lower than one item. The item
// height must be above zero, as it divides here.
int Rows(HWND hwnd, const ItemList& list) {
    const RECT r = Inner(hwnd);
    return std::max((r.bottom - r.top) / list.itemHeight(), 1);
}

// The bar takes width and no height, so Rows does not depend on whether the bar is shown.
bool HasBar(HWND hwnd, const ItemList& list) {
    return list.Count() > Rows(hwnd, list);
}

// The scroll bar's parts, top to bottom: the up arrow, the track with the thumb in it, the down arrow.
struct Bar {
    RECT up, track, thumb, down;
};

Bar BarOf(HWND hwnd, const ItemList& list) {
    const RECT in = Inner(hwnd);
    // In a control narrower than the bar, the bar starts at the left edge instead of outside the
    // control.
    const int left = std::max(in.right - kBarWidth, in.left);
    // In a low control each arrow gets half the height so that they do not overlap: a height of 20
    // gives two arrows of 10 and an empty track.
    const int arrow = std::min(kBarWidth, (in.bottom - in.top) / 2);
    Bar b{};
    b.up = RECT{left, in.top, in.right, in.top + arrow};
    b.down = RECT{left, in.bottom - arrow, in.right, in.bottom};
    b.track = RECT{left, b.up.bottom, in.right, b.down.top};
    // A count of at least 1 keeps the division for the thumb's length valid for an empty list.
    const int rows = Rows(hwnd, list), count = std::max(list.Count(), 1);
    const int length = b.track.bottom - b.track.top;
    // The thumb takes the visible share of the track, at least 8 pixels but no more than the track
    // has. With a track of 100 and 4 rows of 20 items it is 20 long.
    const int thumb = std::min(length, std::max(8, length * rows / count));
    const int range = std::max(count - rows, 1);
    // The thumb travels over what it leaves free of the track. In the same example the range is
    // 16, so top item 8 puts it 80 * 8 / 16 = 40 pixels down, and top item 16 puts it at the very
    // end.
    const int at = b.track.top + (length - thumb) * std::min(list.top(), range) / range;
    b.thumb = RECT{left, at, in.right, at + thumb};
    return b;
}

// The items' area: the inside less the scroll bar.
RECT ItemsArea(HWND hwnd, const ItemList& list) {
    RECT r = Inner(hwnd);
    if (HasBar(hwnd, list)) r.right = std::max(r.right - kBarWidth, r.left);
    return r;
}

// The bar, the wheel and WM_VSCROLL all end here, so their callers may pass any top, even a
// negative one. An unchanged top returns before the repaint.
void ScrollTop(HWND hwnd, ListBoxData& d, int top) {
    // The last page stays full: 20 items in 4 rows scroll no further than top item 16.
    const int last = std::max(d.list.Count() - Rows(hwnd, d.list), 0);
    const int to = std::clamp(top, 0, last);
    if (to == d.list.top()) return;
    d.list.SetTop(to);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// `place` is an item index and counts only for the two thumb codes. Codes not listed do nothing.
void Scroll(HWND hwnd, ListBoxData& d, int code, int place) {
    const int rows = Rows(hwnd, d.list), top = d.list.top();
    switch (code) {
        case SB_LINEUP:
            return ScrollTop(hwnd, d, top - 1);
        case SB_LINEDOWN:
            return ScrollTop(hwnd, d, top + 1);
        case SB_PAGEUP:
            return ScrollTop(hwnd, d, top - rows);
        case SB_PAGEDOWN:
            return ScrollTop(hwnd, d, top + rows);
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            return ScrollTop(hwnd, d, place);
        case SB_TOP:
            return ScrollTop(hwnd, d, 0);
        case SB_BOTTOM:
            // One past the last item is too far on purpose: ScrollTop brings it back to the last
            // full page.
            return ScrollTop(hwnd, d, d.list.Count());
        default:
            return;
    }
}

// The right and bottom edges are outside, so parts that touch, such as an arrow and the track,
// share no pixel.
bool Inside(const RECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A press on the scroll bar: the arrows scroll an item, the track a page, the thumb starts a drag.
bool BarPress(HWND hwnd, ListBoxData& d, LPARAM lparam) {
    // False means the press belongs to the items, and the caller goes on to ItemAt.
    if (!HasBar(hwnd, d.list)) return false;
    const int x = static_cast<SHORT>(LOWORD(lparam)), y = static_cast<SHORT>(HIWORD(lparam));
    const Bar b = BarOf(hwnd, d.list);
    // Only the left edge is tested, so a press on the border beside the bar also counts as the
    // bar's and selects nothing.
    if (x < b.up.left) return false;
    // The thumb lies within the track, so it has to be tested before the track.
    if (Inside(b.thumb, x, y)) {
        // Drag subtracts this offset so that the thumb does not jump to the pointer: a press at 45
        // on a thumb that starts at 40 keeps 5.
        d.grab = y - b.thumb.top;
        // With the capture, the moves and the release still arrive when the pointer leaves the
        // control.
        SetCapture(hwnd);
    } else if (Inside(b.up, x, y)) {
        Scroll(hwnd, d, SB_LINEUP, 0);
    } else if (Inside(b.down, x, y)) {
        Scroll(hwnd, d, SB_LINEDOWN, 0);
    } else if (Inside(b.track, x, y)) {
        Scroll(hwnd, d, y < b.thumb.top ? SB_PAGEUP : SB_PAGEDOWN, 0);
    }
    return true;
}

// The dragged thumb's top at `y` picks the top item in proportion.
void Drag(HWND hwnd, ListBoxData& d, int y) {
    const Bar b = BarOf(hwnd, d.list);
    // The pixels the thumb can travel, the counterpart of `length - thumb` in BarOf.
    const int free = (b.track.bottom - b.track.top) - (b.thumb.bottom - b.thumb.top);
    const int range = std::max(d.list.Count() - Rows(hwnd, d.list), 0);
    // A thumb that fills the track cannot move, and a zero here would divide below.
    if (free <= 0) return;
    const int offset = std::clamp(y - d.grab - static_cast<int>(b.track.top), 0, free);
    // Adding half of `free` rounds to the nearest item. With 80 free pixels and a range of 16, an
    // offset of 42 gives item 8 and 43 gives item 9.
    ScrollTop(hwnd, d, (offset * range + free / 2) / free);
}

void PaintBar(HWND hwnd, const ListBoxData& d, HDC dc) {
    const Bar b = BarOf(hwnd, d.list);
    // The track is filled first, because the thumb is drawn on top of it.
    FillSys(dc, b.track, COLOR_SCROLLBAR);
    PaintArrowButton(dc, b.up, true);
    PaintArrowButton(dc, b.down, false);
    FillSys(dc, b.thumb, COLOR_BTNFACE);
    Edge(dc, b.thumb, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
}

// A selection the user made: shown, and told to the parent when it changed.
void UserSelect(HWND hwnd, ListBoxData& d, int index) {
    // A miss, such as the -1 from ItemAt, ends here and leaves the selection as it was.
    if (index < 0 || index >= d.list.Count()) return;
    // Has to be read before Select replaces the old selection.
    const bool changed = d.list.selection() != index;
    d.list.Select(index);
    d.list.ScrollTo(index, Rows(hwnd, d.list));
    InvalidateRect(hwnd, nullptr, FALSE);
    // The parent is told last, so a handler that reads the list finds the new selection.
    // Selections set by message do not pass through here and send no LBN_SELCHANGE.
    if (changed && (StyleOf(hwnd) & LBS_NOTIFY)) NotifyParent(hwnd, LBN_SELCHANGE);
}

void Key(HWND hwnd, ListBoxData& d, WPARAM vk) {
    if (StyleOf(hwnd) & LBS_WANTKEYBOARDINPUT) {
        // The parent sees the key and the caret before the list acts. It answers -2 when it has
        // dealt with the key itself, -1 for the usual action, or the index of an item to apply the
        // key to.
        const LRESULT r = SendMessageA(GetParent(hwnd), WM_VKEYTOITEM, MAKEWPARAM(vk, d.list.caret()),
                                       reinterpret_cast<LPARAM>(hwnd));
        // The parent's handler may have destroyed the control, so the list is not touched again in
        // that case.
        if (r == -2 || !IsWindow(hwnd)) return;
        // The caret moves to the named item before KeyTarget works out where the key leads.
        if (r >= 0 && r < d.list.Count()) d.list.SetCaret(static_cast<int>(r));
    }
    UserSelect(hwnd, d, d.list.KeyTarget(static_cast<int>(vk), Rows(hwnd, d.list)));
}

// Gives -1 for a point on the bar, above the items or below the last one.
int ItemAt(HWND hwnd, const ItemList& list, LPARAM lparam) {
    const RECT area = ItemsArea(hwnd, list);
    if (static_cast<SHORT>(LOWORD(lparam)) >= area.right) return -1;
    const int y = static_cast<SHORT>(HIWORD(lparam)) - static_cast<int>(area.top);
    // Division rounds towards zero, so without this test a point just above the area would hit the
    // top item.
    if (y < 0) return -1;
    // With top item 8 and items 16 high, a point 40 pixels down is in item 8 + 2 = 10.
    const int i = list.top() + y / list.itemHeight();
    return i < list.Count() ? i : -1;
}

void Paint(HWND hwnd, const ListBoxData& d) {
    ControlPaint p(hwnd, d);
    if (!p.dc()) return;
    const RECT inside =
        (StyleOf(hwnd) & WS_BORDER) ? SunkenBox(p.dc(), p.client(), p.background()) : p.client();
    // PaintItems draws nothing below the last item, so the whole background is filled beforehand.
    if (!(StyleOf(hwnd) & WS_BORDER)) FillRect(p.dc(), &inside, p.background());
    // Decided before the items are drawn, since an owner's WM_DRAWITEM handler may destroy the
    // window; the bar is then skipped.
    const bool bar = HasBar(hwnd, d.list);
    PaintItems(hwnd, p.dc(), ItemsArea(hwnd, d.list), d.list, OwnerDrawn(hwnd), ODT_LISTBOX, d.focused,
               p.background());
    if (bar && IsWindow(hwnd)) PaintBar(hwnd, d, p.dc());
}

void Create(HWND hwnd, ListBoxData& d) {
    // LBS_HASSTRINGS makes a difference only for an owner-drawn list; other lists keep their
    // strings without it.
    const DWORD style = StyleOf(hwnd);
    SetUpItems(hwnd, d.list, d.font, (style & LBS_SORT) != 0, OwnerDrawn(hwnd), (style & LBS_HASSTRINGS) != 0,
               ODT_LISTBOX);
}

}  // namespace

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // The message is not finished here: it goes on through the steps below like any other.
    if (message == WM_NCCREATE) SetControlData(hwnd, std::make_unique<ListBoxData>());
    const auto d = DataOf<ListBoxData>(hwnd);
    // Windows can get messages before WM_NCCREATE, when there is no data yet.
    if (!d) return DefWindowProcA(hwnd, message, wparam, lparam);
    if (const auto op = OpOf(message)) {
        const LRESULT r = d->list.Handle(*op, wparam, lparam);
        // An owner's WM_DRAWITEM reads the list: a read that repainted would paint forever.
        if (!Changes(*op)) return r;
        if (*op == ListOp::SetSelection || *op == ListOp::SelectString)
            d->list.ScrollTo(d->list.selection(), Rows(hwnd, d->list));
        // A change to the items or their height can alter what fits, so Rows is worked out again
        // after the operation.
        d->list.Fit(Rows(hwnd, d->list));
        InvalidateRect(hwnd, nullptr, FALSE);
        return r;
    }
    LRESULT out = 0;
    if (CommonMessage(hwnd, *d, message, wparam, lparam, &out)) {
        // A list that draws its own text follows the new font; an owner-drawn one keeps the height
        // its parent gave.
        if (message == WM_SETFONT && !OwnerDrawn(hwnd)) d->list.SetItemHeight(FontHeight(hwnd, d->font));
        return out;
    }
    switch (message) {
        case WM_CREATE:
            Create(hwnd, *d);
            return 0;
        case WM_GETDLGCODE:
            // Makes a dialog leave the arrow keys and characters to the list instead of using them
            // for navigation.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case LB_GETSEL:
            // As an int, an index of -1 is refused instead of passing as a huge number.
            if (static_cast<int>(wparam) < 0 || static_cast<int>(wparam) >= d->list.Count()) return LB_ERR;
            return d->list.selection() == static_cast<int>(wparam) ? 1 : 0;
        case LB_GETTOPINDEX:
            return d->list.top();
        case LB_SETTOPINDEX:
            if (static_cast<int>(wparam) >= d->list.Count()) return LB_ERR;
            d->list.SetTop(static_cast<int>(wparam));
            InvalidateRect(hwnd, nullptr, FALSE);
            return LB_OKAY;
        case LB_GETCARETINDEX:
            return d->list.caret();
        case LB_SETCARETINDEX:
            if (static_cast<int>(wparam) < 0 || static_cast<int>(wparam) >= d->list.Count()) return LB_ERR;
            d->list.SetCaret(static_cast<int>(wparam));
            InvalidateRect(hwnd, nullptr, FALSE);
            return LB_OKAY;
        case WM_KEYDOWN:
            Key(hwnd, *d, wparam);
            return 0;
        case WM_CHAR: {
            // Codes below 0x20 are control characters such as Enter, Tab and Backspace. A list
            // without strings has nothing to search.
            if (!d->list.hasStrings() || wparam < 0x20) return 0;
            // The search takes the typed character as a one-letter string and starts from the
            // present selection.
            const int found =
                d->list.Find(d->list.selection(), std::string(1, static_cast<char>(wparam)), false);
            UserSelect(hwnd, *d, found);
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            // Moving the focus runs handlers in other windows, which may destroy this one, hence
            // the check. A press the bar has used must not select an item as well.
            if (IsWindow(hwnd) && !BarPress(hwnd, *d, lparam))
                UserSelect(hwnd, *d, ItemAt(hwnd, d->list, lparam));
            return 0;
        case WM_MOUSEMOVE:
            // If another window has taken the capture, the drag stops following the mouse even
            // though `grab` is still set.
            if (d->grab >= 0 && GetCapture() == hwnd) Drag(hwnd, *d, static_cast<SHORT>(HIWORD(lparam)));
            return 0;
        case WM_LBUTTONUP:
            if (d->grab >= 0) {
                d->grab = -1;
                if (GetCapture() == hwnd) ReleaseCapture();
            }
            return 0;
        case WM_MOUSEWHEEL: {
            // A turn of 240 is 2 notches and scrolls up 6 items; a turn of less than 120 comes out
            // as none. Turning forward is positive, hence the subtraction below.
            const int notches = static_cast<SHORT>(HIWORD(wparam)) / WHEEL_DELTA;
            ScrollTop(hwnd, *d, d->list.top() - notches * kWheelItems);
            return 0;
        }
        case WM_VSCROLL:
            // The thumb codes carry their position in the high word, here taken as an item index.
            Scroll(hwnd, *d, LOWORD(wparam), static_cast<SHORT>(HIWORD(wparam)));
            return 0;
        case WM_LBUTTONDBLCLK:
            // The second of two quick presses arrives as a double-click in place of
            // WM_LBUTTONDOWN, so the bar must take it here too or every other fast click on an
            // arrow would be lost.
            if (BarPress(hwnd, *d, lparam)) return 0;
            if (ItemAt(hwnd, d->list, lparam) >= 0 && (StyleOf(hwnd) & LBS_NOTIFY))
                NotifyParent(hwnd, LBN_DBLCLK);
            return 0;
        case WM_PAINT:
            Paint(hwnd, *d);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

}  // namespace pl::user

// The "listbox" class with one selection: items with data, the caret, the keys and the mouse, LBN_
// notifications (LBS_NOTIFY) and WM_VKEYTOITEM (LBS_WANTKEYBOARDINPUT); owner-drawn fixed items.
#include <optional>

#include "platform/user/control_base_p.h"
#include "platform/user/list_paint_p.h"

namespace pl::user {
namespace {

struct ListBoxData : ControlData {
    ListBoxData() {
        setFocusCode = LBN_SETFOCUS;
        killFocusCode = LBN_KILLFOCUS;
    }
    ItemList list;
};

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

bool OwnerDrawn(HWND hwnd) {
    return (StyleOf(hwnd) & LBS_OWNERDRAWFIXED) != 0;
}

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

int Rows(HWND hwnd, const ItemList& list) {
    RECT r;
    GetClientRect(hwnd, &r);
    const int inner = r.bottom - r.top - ((StyleOf(hwnd) & WS_BORDER) ? 4 : 0);
    return std::max(inner / list.itemHeight(), 1);
}

// A selection the user made: shown, and told to the parent when it changed.
void UserSelect(HWND hwnd, ListBoxData& d, int index) {
    if (index < 0 || index >= d.list.Count()) return;
    const bool changed = d.list.selection() != index;
    d.list.Select(index);
    d.list.ScrollTo(index, Rows(hwnd, d.list));
    InvalidateRect(hwnd, nullptr, FALSE);
    if (changed && (StyleOf(hwnd) & LBS_NOTIFY)) NotifyParent(hwnd, LBN_SELCHANGE);
}

void Key(HWND hwnd, ListBoxData& d, WPARAM vk) {
    if (StyleOf(hwnd) & LBS_WANTKEYBOARDINPUT) {
        const LRESULT r = SendMessageA(GetParent(hwnd), WM_VKEYTOITEM, MAKEWPARAM(vk, d.list.caret()),
                                       reinterpret_cast<LPARAM>(hwnd));
        if (r == -2 || !IsWindow(hwnd)) return;
        if (r >= 0 && r < d.list.Count()) d.list.SetCaret(static_cast<int>(r));
    }
    UserSelect(hwnd, d, d.list.KeyTarget(static_cast<int>(vk), Rows(hwnd, d.list)));
}

int ItemAt(HWND hwnd, const ItemList& list, LPARAM lparam) {
    const int y = static_cast<SHORT>(HIWORD(lparam)) - ((StyleOf(hwnd) & WS_BORDER) ? 2 : 0);
    if (y < 0) return -1;
    const int i = list.top() + y / list.itemHeight();
    return i < list.Count() ? i : -1;
}

void Paint(HWND hwnd, const ListBoxData& d) {
    ControlPaint p(hwnd, d);
    if (!p.dc()) return;
    const RECT inside =
        (StyleOf(hwnd) & WS_BORDER) ? SunkenBox(p.dc(), p.client(), p.background()) : p.client();
    if (!(StyleOf(hwnd) & WS_BORDER)) FillRect(p.dc(), &inside, p.background());
    PaintItems(hwnd, p.dc(), inside, d.list, OwnerDrawn(hwnd), ODT_LISTBOX, d.focused, p.background());
}

void Create(HWND hwnd, ListBoxData& d) {
    const DWORD style = StyleOf(hwnd);
    SetUpItems(hwnd, d.list, d.font, (style & LBS_SORT) != 0, OwnerDrawn(hwnd), (style & LBS_HASSTRINGS) != 0,
               ODT_LISTBOX);
}

}  // namespace

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) SetControlData(hwnd, std::make_unique<ListBoxData>());
    const auto d = DataOf<ListBoxData>(hwnd);
    if (!d) return DefWindowProcA(hwnd, message, wparam, lparam);
    if (const auto op = OpOf(message)) {
        const LRESULT r = d->list.Handle(*op, wparam, lparam);
        // An owner's WM_DRAWITEM reads the list: a read that repainted would paint forever.
        if (!Changes(*op)) return r;
        if (*op == ListOp::SetSelection || *op == ListOp::SelectString)
            d->list.ScrollTo(d->list.selection(), Rows(hwnd, d->list));
        d->list.Fit(Rows(hwnd, d->list));
        InvalidateRect(hwnd, nullptr, FALSE);
        return r;
    }
    LRESULT out = 0;
    if (CommonMessage(hwnd, *d, message, wparam, lparam, &out)) {
        if (message == WM_SETFONT && !OwnerDrawn(hwnd)) d->list.SetItemHeight(FontHeight(hwnd, d->font));
        return out;
    }
    switch (message) {
        case WM_CREATE:
            Create(hwnd, *d);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case LB_GETSEL:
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
            if (!d->list.hasStrings() || wparam < 0x20) return 0;
            const int found =
                d->list.Find(d->list.selection(), std::string(1, static_cast<char>(wparam)), false);
            UserSelect(hwnd, *d, found);
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            UserSelect(hwnd, *d, ItemAt(hwnd, d->list, lparam));
            return 0;
        case WM_LBUTTONDBLCLK:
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

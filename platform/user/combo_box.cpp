// The "combobox" class: simple (list always shown), drop-down (editable) and drop-down list, sorted or
// owner-drawn fixed. The list drops below the field in a pop-up window of its own, as tall as the box
// was made; CBN_DROPDOWN comes before, CBN_CLOSEUP after. A choice, Enter, Escape, a press outside the
// list and the loss of the focus close it. A choice the user makes reaches the box itself first, as
// WM_COMMAND (kComboListId, LBN_SELCHANGE) from its list, and the box's own handling of that tells the
// parent CBN_SELCHANGE: a subclass sees every list choice around the default handling.
#include <optional>
#include <string>

#include "platform/user/control_base_p.h"
#include "platform/user/control_color_p.h"
#include "platform/user/drop_list_p.h"
#include "platform/user/edit_layout_p.h"
#include "platform/user/edit_text_p.h"
#include "platform/user/list_paint_p.h"
#include "platform/user/window.h"

namespace pl::user {
namespace {

// The two heights tie the parts together: fullHeight runs from the top of the field to the bottom
// of the list, field covers the part above the list. Resize makes a drop-down box's window only
// field tall, so fullHeight must be kept to place and size the pop-up.
struct ComboData : ControlData {
    ComboData() {
        // CommonMessage sends these codes to the parent when the focus comes and goes.
        setFocusCode = CBN_SETFOCUS;
        killFocusCode = CBN_KILLFOCUS;
    }
    ItemList list;
    EditText edit;
    bool dropped = false;
    // Null while the list is closed and for a simple box, whose list is painted in the box's own
    // window; Redraw and Resize test it for that reason.
    HWND popup = nullptr;  // the dropped list's window
    int field = 0;         // height of the selection field
    int fullHeight = 0;    // the height the box was made with: field and list
};

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}
// The type is a number within the style, not a set of flags: CBS_DROPDOWNLIST is 3 and contains
// the bits of CBS_SIMPLE (1) and CBS_DROPDOWN (2). Compare the masked value for equality, never
// with a bit test.
DWORD Kind(HWND hwnd) {
    return StyleOf(hwnd) & CBS_TYPEMASK;
}
bool Editable(HWND hwnd) {
    return Kind(hwnd) != CBS_DROPDOWNLIST;
}
bool OwnerDrawn(HWND hwnd) {
    return (StyleOf(hwnd) & CBS_OWNERDRAWFIXED) != 0;
}
bool Simple(HWND hwnd) {
    return Kind(hwnd) == CBS_SIMPLE;
}

// Translates a message to the list operation that ItemList::Handle runs, so ComboBoxProc treats
// them all in one place. No value means the message is not a plain list operation and goes on to
// the rest of the procedure.
std::optional<ListOp> OpOf(UINT message) {
    switch (message) {
        case CB_ADDSTRING:
            return ListOp::Add;
        case CB_INSERTSTRING:
            return ListOp::Insert;
        case CB_DELETESTRING:
            return ListOp::Delete;
        case CB_RESETCONTENT:
            return ListOp::Reset;
        case CB_GETCOUNT:
            return ListOp::Count;
        case CB_GETLBTEXT:
            return ListOp::GetText;
        case CB_GETLBTEXTLEN:
            return ListOp::GetTextLength;
        case CB_FINDSTRING:
            return ListOp::Find;
        case CB_FINDSTRINGEXACT:
            return ListOp::FindExact;
        case CB_SELECTSTRING:
            return ListOp::SelectString;
        case CB_SETCURSEL:
            return ListOp::SetSelection;
        case CB_GETCURSEL:
            return ListOp::GetSelection;
        case CB_GETITEMDATA:
            return ListOp::GetData;
        case CB_SETITEMDATA:
            return ListOp::SetData;
        case CB_GETITEMHEIGHT:
            return ListOp::GetItemHeight;
        default:
            return std::nullopt;
    }
}

// The text the box shows: the edit field's, or the selected item's.
std::string TextOf(HWND hwnd, const ComboData& d) {
    if (Editable(hwnd)) return d.edit.text();
    const ListItem* item = d.list.At(d.list.selection());
    // An owner-drawn list without strings has no text to give, so it answers an empty one.
    // WM_GETTEXT and WM_GETTEXTLENGTH both come through here and therefore agree.
    return item && d.list.hasStrings() ? item->text : std::string();
}

// The edit field follows the selection.
void SyncEdit(HWND hwnd, ComboData& d) {
    if (!Editable(hwnd)) return;
    const ListItem* item = d.list.At(d.list.selection());
    // With nothing selected the field is emptied. The range 0 to -1 then selects the whole text,
    // so the next character typed replaces it.
    d.edit.Set(item ? item->text : "");
    d.edit.SetSelection(0, -1);
}

// Whole rows that fit in the list, less the two frame lines, and at least one. A box made 100 high
// with items of 13 has a field of 19, so (100 - 19 - 2) / 13 gives 6 rows. The item height must
// not be zero.
int Rows(const ComboData& d) {
    return std::max((d.fullHeight - d.field - 2) / d.list.itemHeight(), 1);
}

// The box and its dropped list show the change.
void Redraw(HWND hwnd, const ComboData& d) {
    InvalidateRect(hwnd, nullptr, FALSE);
    if (d.popup) InvalidateRect(d.popup, nullptr, FALSE);
}

// Where the dropped list goes, in screen coordinates.
RECT ListPlace(HWND hwnd, const ComboData& d) {
    // Computed from the box's present position, so it also holds while no list is dropped. The
    // list starts right under the field and is as wide as the box.
    RECT r{};
    GetWindowRect(hwnd, &r);
    return RECT{r.left, r.top + d.field, r.right, r.top + d.fullHeight};
}

// Call this after a change to field, fullHeight or the item height. It keeps the box's position
// and width, and moves an open pop-up along because the list's top depends on the field height.
void Resize(HWND hwnd, const ComboData& d) {
    RECT r;
    GetWindowRect(hwnd, &r);
    // A simple box keeps room for its list; the others shrink to the field, since their list has a
    // window of its own.
    const int height = Simple(hwnd) ? d.fullHeight : d.field;
    SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    if (d.popup) {
        const RECT place = ListPlace(hwnd, d);
        SetWindowPos(d.popup, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Redraw(hwnd, d);
}

// The items in the list's frame, on the brush the parent answered for the list.
void PaintList(HWND hwnd, const ComboData& d, HDC dc, const RECT& box, HBRUSH background) {
    Edge(dc, box, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    const RECT area{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    FillRect(dc, &area, background);
    PaintItems(hwnd, dc, area, d.list, OwnerDrawn(hwnd), ODT_COMBOBOX, false, background);
}

// The item under a point of the list's frame (`y` from its top); -1 for none.
int ItemAt(const ComboData& d, int y) {
    // Row 0 of the frame is its border line. With top item 2 and items of 13, y = 27 gives 2 + 26
    // / 13 = item 4; a result past the last item is blank space and answers -1.
    if (y < 1) return -1;
    const int index = d.list.top() + (y - 1) / d.list.itemHeight();
    return index < d.list.Count() ? index : -1;
}

// Declared early because the calls form a circle: the handler that Drop installs calls Press,
// which closes through CloseUp and so through Drop.
void Press(HWND hwnd, ComboData& d, POINT screen);

// Opens or closes the list; asking for the state it already has does nothing, so no notification
// is repeated. The parent can destroy the box while handling CBN_DROPDOWN, and then nothing may be
// opened.
void Drop(HWND hwnd, ComboData& d, bool drop) {
    if (Simple(hwnd) || d.dropped == drop) return;
    if (drop && !NotifyParent(hwnd, CBN_DROPDOWN)) return;
    d.dropped = drop;
    if (drop) {
        // Brings the selected item into view before the list appears, or the first item when none
        // is selected.
        d.list.ScrollTo(std::max(d.list.selection(), 0), Rows(d));
        DropListHandlers handlers;
        // The handlers keep the window handle and look the data up again on each call, so a call
        // that comes after the box is gone finds nothing and does no work.
        handlers.paint = [hwnd](HDC dc, const RECT& client, HBRUSH background) {
            if (const auto data = DataOf<ComboData>(hwnd)) PaintList(hwnd, *data, dc, client, background);
        };
        handlers.press = [hwnd](POINT at) {
            if (const auto data = DataOf<ComboData>(hwnd)) Press(hwnd, *data, at);
        };
        d.popup = OpenDropList(hwnd, ListPlace(hwnd, d), d.font, std::move(handlers));
    } else {
        const HWND popup = d.popup;
        // Cleared before the window is closed, so code reached during the closing does not see a
        // pop-up that is going away.
        d.popup = nullptr;
        CloseDropList(popup);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    if (!drop) NotifyParent(hwnd, CBN_CLOSEUP);
}

// Tells the parent how the choice ended before CBN_CLOSEUP follows from Drop. The ok flag picks
// the notification only; the selection is not touched here. If the parent destroys the box on the
// first notification, the rest is skipped.
void CloseUp(HWND hwnd, ComboData& d, bool ok) {
    if (!d.dropped) return;
    if (NotifyParent(hwnd, ok ? CBN_SELENDOK : CBN_SELENDCANCEL)) Drop(hwnd, d, false);
}

// Answers whether the box outlived the change (it is told to the box, which tells the parent).
bool UserSelect(HWND hwnd, ComboData& d, int index) {
    // An index out of range, such as the -1 of a failed search, is ignored, and so is the item
    // already selected: picking it again sends no LBN_SELCHANGE. Both answer true because the box
    // is untouched, so a press on the current item still closes the list.
    if (index < 0 || index >= d.list.Count() || index == d.list.selection()) return true;
    d.list.Select(index);
    d.list.ScrollTo(index, Rows(d));
    SyncEdit(hwnd, d);
    Redraw(hwnd, d);
    // Sent only once list, field and scroll position agree, because a handler may query the box or
    // destroy it.
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(kComboListId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(d.popup));
    return IsWindow(hwnd) != FALSE;
}

void EditChanged(HWND hwnd, ComboData& d) {
    // The selection is the item the text names, if any.
    d.list.Select(d.list.Find(-1, d.edit.text(), true));
    Redraw(hwnd, d);
    // CBN_EDITCHANGE is sent only if the box survived the parent's handling of CBN_EDITUPDATE.
    if (NotifyParent(hwnd, CBN_EDITUPDATE)) NotifyParent(hwnd, CBN_EDITCHANGE);
}

void Key(HWND hwnd, ComboData& d, WPARAM vk) {
    // GetKeyState reports a held key in its top bit, which makes the value negative.
    const bool alt = GetKeyState(VK_MENU) < 0;
    if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
        if (d.dropped)
            CloseUp(hwnd, d, true);
        else
            Drop(hwnd, d, true);
        return;
    }
    if (vk == VK_RETURN || vk == VK_ESCAPE) {
        CloseUp(hwnd, d, vk == VK_RETURN);
        return;
    }
    // In an editable box these keys belong to the text; the remaining ones, such as up and down,
    // fall through to the list. A key that changed nothing, like Delete at the end of the text,
    // causes no repaint and no notification.
    if (Editable(hwnd) &&
        (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_HOME || vk == VK_END || vk == VK_DELETE)) {
        if (vk == VK_DELETE ? d.edit.Erase(true) : d.edit.MoveCaret(static_cast<int>(vk))) {
            if (vk == VK_DELETE)
                EditChanged(hwnd, d);
            else
                InvalidateRect(hwnd, nullptr, FALSE);
        }
        return;
    }
    // The key moves the selection whether or not the list is dropped, with the visible rows as the
    // page size.
    UserSelect(hwnd, d, d.list.KeyTarget(static_cast<int>(vk), Rows(d)));
}

void Char(HWND hwnd, ComboData& d, char c) {
    if (Editable(hwnd)) {
        bool maxed = false;
        if (c == '\b' ? d.edit.Erase(false) : d.edit.Type(c, false, 0, &maxed)) EditChanged(hwnd, d);
        return;
    }
    // Without an edit field, a character searches the list. The cast matters: where char is
    // signed, codes from 0x80 up are negative and would be taken for control characters.
    if (static_cast<unsigned char>(c) < 0x20 || !d.list.hasStrings()) return;
    // Looks from the current selection for an item beginning with the character; when none is
    // found, UserSelect ignores the -1.
    UserSelect(hwnd, d, d.list.Find(d.list.selection(), std::string(1, c), false));
}

// The field's text box: inside its sunken border, left of the arrow, and a margin.
RECT TextBox(HWND hwnd, const ComboData& d) {
    RECT c{};
    GetClientRect(hwnd, &c);
    // The left side has the 2-pixel border and 2 pixels of margin. A drop-down box 120 wide with a
    // field of 19 gives 4, 2, 103, 17: the right side loses the border and then the arrow button's
    // 15.
    RECT t{c.left + 4, c.top + 2, c.right - 2, c.top + d.field - 2};
    if (!Simple(hwnd)) t.right -= d.field - 4;
    return t;
}

// The edit field's line: its text, and while focused its selection and caret.
void PaintField(HWND hwnd, const ComboData& d, HDC dc) {
    const RECT t = TextBox(hwnd, d);
    // Saving the context lets RestoreDC undo the clip and the text alignment together, so the
    // painting that follows is not affected.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, t.left, t.top, t.right, t.bottom);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    const EditLayout layout(dc, d.edit.text(), t.right - t.left, false, 0);
    // Centres the line: a text box 15 high from y = 2 and a line of 13 start the text at 3.
    const int y = t.top + (t.bottom - t.top - layout.lineHeight()) / 2;
    PaintEditLine(dc, d.edit, layout, 0, t.left, y, d.focused);
    RestoreDC(dc, saved);
}

// The caret position in the edit field under a client x.
int FieldPos(HWND hwnd, const ComboData& d, int x) {
    const RECT t = TextBox(hwnd, d);
    // Starts as the present caret, so the caret stays put if no layout can be made and the
    // function below is not run.
    int pos = d.edit.caret();
    WithEditLayout(hwnd, d.font, d.edit.text(), t.right - t.left, false, 0,
                   [&](const EditLayout& layout) { pos = layout.PosAt(0, x - t.left); });
    return pos;
}

void Click(HWND hwnd, ComboData& d, LPARAM lparam, bool twice, bool shift) {
    // The coordinates are signed 16-bit values; without the cast a negative one would turn into a
    // large positive one.
    const int x = static_cast<SHORT>(LOWORD(lparam)), y = static_cast<SHORT>(HIWORD(lparam));
    RECT r;
    GetClientRect(hwnd, &r);
    if (y < d.field && Editable(hwnd) && (Simple(hwnd) || x < r.right - d.field)) {
        // The edit field: a press places the caret (a drag selects), a double click selects a word.
        const int pos = FieldPos(hwnd, d, x);
        if (twice) {
            const auto [first, second] = d.edit.WordAt(pos);
            d.edit.SetSelection(first, second);
        } else {
            d.edit.Place(pos, shift);
            // Capture keeps the drag coming when the mouse leaves the box; WM_MOUSEMOVE extends
            // the selection only while it is held, and WM_LBUTTONUP releases it.
            SetCapture(hwnd);
        }
        InvalidateRect(hwnd, nullptr, FALSE);
        return;
    }
    if (y < d.field) {
        // The first press of a double click has already toggled the list; acting on the second
        // would toggle it back.
        if (twice) return;
        if (Kind(hwnd) == CBS_DROPDOWNLIST || (Kind(hwnd) == CBS_DROPDOWN && x >= r.right - d.field)) {
            if (d.dropped)
                CloseUp(hwnd, d, true);
            else
                Drop(hwnd, d, true);
        }
        return;
    }
    // Below the field only a simple box has a list of its own; a dropped list gets its presses
    // through Press.
    if (!Simple(hwnd)) return;
    const int index = ItemAt(d, y - d.field);
    if (index < 0) return;
    if (twice)
        NotifyParent(hwnd, CBN_DBLCLK);
    else
        UserSelect(hwnd, d, index);
}

// A press while the list is dropped (the list holds the mouse): an item chooses it, the box's own field
// closes the list as a click on it does, anywhere else cancels.
void Press(HWND hwnd, ComboData& d, POINT screen) {
    const RECT list = ListPlace(hwnd, d);
    if (screen.x >= list.left && screen.x < list.right && screen.y >= list.top && screen.y < list.bottom) {
        const int index = ItemAt(d, screen.y - list.top);
        // A press on the frame or on blank space inside the list leaves it open. When the parent
        // destroyed the box during the selection, nothing more is done with it.
        if (index >= 0 && UserSelect(hwnd, d, index)) CloseUp(hwnd, d, true);
        return;
    }
    RECT box;
    GetWindowRect(hwnd, &box);
    const bool onBox =
        screen.x >= box.left && screen.x < box.right && screen.y >= box.top && screen.y < box.top + d.field;
    CloseUp(hwnd, d, onBox);
}

void Paint(HWND hwnd, const ComboData& d) {
    ControlPaint p(hwnd, d);
    if (!p.dc()) return;
    const RECT& c = p.client();
    const RECT fieldBox{c.left, c.top, c.right, c.top + d.field};
    // A disabled box shows the button face colour in place of the brush the parent answered.
    RECT inside = SunkenBox(p.dc(), fieldBox, p.enabled() ? p.background() : GetSysColorBrush(COLOR_BTNFACE));
    if (Kind(hwnd) != CBS_SIMPLE) {
        PaintArrowButton(p.dc(), RECT{inside.right - (d.field - 4), inside.top, inside.right, inside.bottom},
                         false);
        inside.right -= d.field - 4;
    }
    if (Editable(hwnd)) {
        PaintField(hwnd, d, p.dc());
    } else {
        const RECT item{inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1};
        // The item in the field is highlighted only while the box has the focus and the list is
        // closed.
        const UINT state = ODS_COMBOBOXEDIT | (d.focused && !d.dropped ? ODS_SELECTED | ODS_FOCUS : 0);
        PaintItem(hwnd, p.dc(), item, d.list, d.list.selection(), OwnerDrawn(hwnd), ODT_COMBOBOX, state,
                  p.background());
    }
    // An owner drawing the item above runs foreign code that may destroy the box, hence the second
    // test.
    if (Simple(hwnd) && IsWindow(hwnd)) {
        const HBRUSH listBrush = AskColors(hwnd, WM_CTLCOLORLISTBOX, p.dc());
        // Repeats the grey text set by ControlPaint, since asking for the list's colours lets the
        // parent set another one.
        if (!p.enabled()) SetTextColor(p.dc(), GetSysColor(COLOR_GRAYTEXT));
        PaintList(hwnd, d, p.dc(), RECT{c.left, c.top + d.field, c.right, c.bottom}, listBrush);
    }
}

// The order matters: the field height comes from the item height, and the height the window was
// made with must be read before Resize shrinks it. For items of 13 the field is 19 and the full
// height at least 34, enough for one row and its frame.
void Create(HWND hwnd, ComboData& d) {
    const DWORD style = StyleOf(hwnd);
    SetUpItems(hwnd, d.list, d.font, (style & CBS_SORT) != 0, OwnerDrawn(hwnd), (style & CBS_HASSTRINGS) != 0,
               ODT_COMBOBOX);
    d.field = d.list.itemHeight() + 6;
    RECT r;
    GetClientRect(hwnd, &r);
    d.fullHeight = std::max<int>(r.bottom - r.top, d.field + d.list.itemHeight() + 2);
    // The text the window was created with becomes the first content of the edit field.
    if (const Window* w = Find(hwnd); w && Editable(hwnd)) d.edit.Set(w->text);
    Resize(hwnd, d);
}

LRESULT DialogCode(HWND hwnd, const ComboData& d, LPARAM lparam) {
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS | (Editable(hwnd) ? DLGC_HASSETSEL : 0);
    const MSG* m = reinterpret_cast<const MSG*>(lparam);
    // While the list is open, Enter and Escape must reach the box to close it; otherwise a dialog
    // would take them for its default and cancel buttons. The message pointer is null when the
    // caller asks in general.
    if (d.dropped && m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
    return code;
}

}  // namespace

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) SetControlData(hwnd, std::make_unique<ComboData>());
    const auto d = DataOf<ComboData>(hwnd);
    // Messages that arrive before WM_NCCREATE or after the data is dropped get the default
    // handling.
    if (!d) return DefWindowProcA(hwnd, message, wparam, lparam);
    // An index of -1 asks for the field, not an item, so it is answered before the list
    // operations. The 6 added to the field height is taken off again: set 20, the field becomes
    // 26, and this returns 20.
    if (message == CB_GETITEMHEIGHT && static_cast<INT_PTR>(wparam) == -1) return d->field - 6;
    if (const auto op = OpOf(message)) {
        const LRESULT r = d->list.Handle(*op, wparam, lparam);
        // An owner's WM_DRAWITEM reads the list: a read that repainted would paint forever.
        if (!Changes(*op)) return r;
        const bool chosen = *op == ListOp::SetSelection || *op == ListOp::SelectString;
        if (chosen || *op == ListOp::Reset ||
            (*op == ListOp::Delete && d->list.selection() < 0 && !Editable(hwnd)))
            SyncEdit(hwnd, *d);
        // A selection made by message is brought into view, but unlike one made by the user it is
        // not reported with CBN_SELCHANGE.
        if (chosen) d->list.ScrollTo(d->list.selection(), Rows(*d));
        d->list.Fit(Rows(*d));
        Redraw(hwnd, *d);
        return r;
    }
    if (message == WM_SETFOCUS && Editable(hwnd)) d->edit.SetSelection(0, -1);
    if (message == WM_KILLFOCUS) {
        // The list closes as cancelled before CommonMessage reports CBN_KILLFOCUS, so the parent
        // hears of the closing first.
        CloseUp(hwnd, *d, false);
        if (!IsWindow(hwnd)) return 0;
    }
    LRESULT out = 0;
    if (CommonMessage(hwnd, *d, message, wparam, lparam, &out)) {
        // The font is already stored at this point. Before WM_CREATE the field height is 0 and
        // Create does the measuring; an owner-drawn box keeps the heights its owner gave.
        if (message == WM_SETFONT && !OwnerDrawn(hwnd) && d->field) {
            d->list.SetItemHeight(FontHeight(hwnd, d->font));
            d->field = d->list.itemHeight() + 6;
            Resize(hwnd, *d);
        }
        return out;
    }
    switch (message) {
        case WM_CREATE:
            Create(hwnd, *d);
            return 0;
        case WM_GETDLGCODE:
            return DialogCode(hwnd, *d, lparam);
        case WM_COMMAND:
            // UserSelect sends this message to the box itself; a subclass that holds it back also
            // keeps the parent from being told.
            if (LOWORD(wparam) == kComboListId && HIWORD(wparam) == LBN_SELCHANGE)
                NotifyParent(hwnd, CBN_SELCHANGE);
            return 0;
        case WM_SETTEXT: {
            const std::string text = lparam ? reinterpret_cast<LPCSTR>(lparam) : "";
            if (Editable(hwnd)) {
                d->edit.Set(text);
                d->list.Select(d->list.Find(-1, text, true));
                Redraw(hwnd, *d);
                return TRUE;
            }
            // A drop-down list can only show one of its items, so text that matches none is
            // refused and the selection stays.
            const int found = d->list.Find(-1, text, true);
            if (found < 0) return CB_ERR;
            d->list.Select(found);
            Redraw(hwnd, *d);
            return TRUE;
        }
        case WM_GETTEXT:
            return CopyText(TextOf(hwnd, *d), wparam, lparam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(TextOf(hwnd, *d).size());
        case CB_GETEDITSEL:
            if (!Editable(hwnd)) return CB_ERR;
            // Both pointers are optional. The return value has only 16 bits for each end, while
            // the pointers receive full values.
            if (wparam) *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(d->edit.selStart());
            if (lparam) *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(d->edit.selEnd());
            return MAKELONG(d->edit.selStart(), d->edit.selEnd());
        case CB_SETEDITSEL:
            if (!Editable(hwnd)) return CB_ERR;
            // The sign must survive the cast: an end of 0xFFFF becomes -1, which selects to the
            // end of the text.
            d->edit.SetSelection(static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam)));
            return TRUE;
        case CB_LIMITTEXT:
            if (!Editable(hwnd)) return CB_ERR;
            // The bound keeps a very large limit from becoming negative in the cast to int.
            d->edit.SetLimit(static_cast<int>(std::min<WPARAM>(wparam, 0x7FFFFFFE)));
            return TRUE;
        case CB_GETTOPINDEX:
            return d->list.top();
        case CB_SETTOPINDEX:
            if (static_cast<INT_PTR>(wparam) < 0 || static_cast<INT_PTR>(wparam) >= d->list.Count())
                return CB_ERR;
            d->list.SetTop(static_cast<int>(wparam));
            Redraw(hwnd, *d);
            return CB_OKAY;
        case CB_SHOWDROPDOWN:
            Drop(hwnd, *d, wparam != 0);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return d->dropped ? TRUE : FALSE;
        case CB_GETDROPPEDCONTROLRECT: {
            if (!lparam) return CB_ERR;
            *reinterpret_cast<RECT*>(lparam) = ListPlace(hwnd, *d);
            return CB_OKAY;
        }
        case CB_SETITEMHEIGHT: {
            const int h = LOWORD(lparam);
            if (h <= 0 || h > 255) return CB_ERR;
            // The field height is set apart from the item height; either way the box and an open
            // list are laid out again.
            if (static_cast<INT_PTR>(wparam) == -1)
                d->field = h + 6;
            else
                d->list.SetItemHeight(h);
            Resize(hwnd, *d);
            return CB_OKAY;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            Key(hwnd, *d, wparam);
            return 0;
        case WM_CHAR:
            Char(hwnd, *d, static_cast<char>(wparam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            SetFocus(hwnd);
            // Taking the focus notifies the parent, which may destroy the box before the click is
            // handled.
            if (IsWindow(hwnd))
                Click(hwnd, *d, lparam, message == WM_LBUTTONDBLCLK, (wparam & MK_SHIFT) != 0);
            return 0;
        case WM_MOUSEMOVE:
            if (GetCapture() != hwnd || !(wparam & MK_LBUTTON) || !Editable(hwnd)) return 0;
            d->edit.Place(FieldPos(hwnd, *d, static_cast<SHORT>(LOWORD(lparam))), true);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == hwnd) ReleaseCapture();
            return 0;
        case WM_PAINT:
            Paint(hwnd, *d);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

}  // namespace pl::user

// Owner-drawn list items and the drawing of list items.
#include "platform/user/control_base_p.h"
#include "platform/user/list_paint_p.h"

namespace pl::user {

namespace {

// Asks the parent of a list control to measure, compare and draw items, and draws the items itself
// when the list is not owner-drawn. SetUpItems runs first and fixes the sorting, the strings and
// the item height; PaintItems then walks the visible rows and hands each one to PaintItem. The
// parent's answer to WM_MEASUREITEM starts out as the font's height, and an answer of 0 or above
// 255 falls back to it.
int MeasureItems(HWND control, UINT type, int fallback) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = type;
    mis.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    mis.itemHeight = static_cast<UINT>(fallback);
    SendMessageA(GetParent(control), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return mis.itemHeight > 0 && mis.itemHeight <= 255 ? static_cast<int>(mis.itemHeight) : fallback;
}

// The comparison keeps only the window and the type, and looks up the parent each time it is
// called. The parent gets the items' data, not their texts.
ItemList::Compare CompareThroughParent(HWND control, UINT type) {
    return [control, type](const ListItem& a, const ListItem& b) {
        COMPAREITEMSTRUCT cis{};
        cis.CtlType = type;
        cis.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
        cis.hwndItem = control;
        cis.itemData1 = a.data;
        cis.itemData2 = b.data;
        return static_cast<int>(
            SendMessageA(GetParent(control), WM_COMPAREITEM, cis.CtlID, reinterpret_cast<LPARAM>(&cis)));
    };
}

}  // namespace

void SetUpItems(HWND control, ItemList& list, HFONT font, bool sorted, bool ownerDrawn, bool hasStrings,
                UINT type) {
    list.Configure(sorted, !ownerDrawn || hasStrings, CompareThroughParent(control, type));
    // The font's height serves as the item height or, for an owner-drawn list, as the value the
    // parent may leave or replace.
    const int height = FontHeight(control, font);
    list.SetItemHeight(ownerDrawn ? MeasureItems(control, type, height) : height);
}

void PaintItem(HWND control, HDC dc, const RECT& r, const ItemList& list, int index, bool ownerDrawn,
               UINT type, UINT state, HBRUSH background) {
    // May be null, as for index -1; the background and the focus rectangle are still drawn then.
    const ListItem* item = list.At(index);
    if (ownerDrawn) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = type;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
        // An item ID of -1 tells the owner that there is no item to draw, only an empty field.
        dis.itemID = index >= 0 ? static_cast<UINT>(index) : static_cast<UINT>(-1);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = state | (IsWindowEnabled(control) ? 0 : ODS_DISABLED);
        dis.hwndItem = control;
        dis.hDC = dc;
        dis.rcItem = r;
        dis.itemData = item ? item->data : 0;
        SendMessageA(GetParent(control), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return;
    }
    const bool selected = (state & ODS_SELECTED) != 0;
    // Fills the row even without text, so an old highlight does not remain.
    FillRect(dc, &r, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : background);
    if (item && list.hasStrings()) {
        // The parent's colour is put back after each item, or the highlight's text colour would
        // carry over to the next one.
        const COLORREF old = GetTextColor(dc);
        if (!IsWindowEnabled(control))
            SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        else if (selected)
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        RECT t{r.left + 2, r.top, r.right - 2, r.bottom};
        // DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
        DrawTextA(dc, item->text.c_str(), -1, &t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SetTextColor(dc, old);
    }
    // Drawn last, as the fill above would cover it.
    if (state & ODS_FOCUS) DrawFocusRect(dc, &r);
}

void PaintItems(HWND control, HDC dc, const RECT& area, const ItemList& list, bool ownerDrawn, UINT type,
                bool focused, HBRUSH background) {
    const int h = list.itemHeight();
    const int saved = SaveDC(dc);
    // The last row may be only partly visible; clipping keeps it off the border and the bar, even
    // when the parent draws it. RestoreDC lifts the clip again.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    // With an area 76 high and items of 16, rows start at 0, 16, 32, 48 and 64, the fifth being
    // cut off.
    for (int i = list.top(), y = area.top; i < list.Count() && y < area.bottom; ++i, y += h) {
        UINT state = i == list.selection() ? ODS_SELECTED : 0;
        if (focused && i == list.caret()) state |= ODS_FOCUS;
        PaintItem(control, dc, RECT{area.left, y, area.right, y + h}, list, i, ownerDrawn, type, state,
                  background);
        if (!IsWindow(control)) break;  // its owner destroyed it while drawing
    }
    RestoreDC(dc, saved);
}

}  // namespace pl::user

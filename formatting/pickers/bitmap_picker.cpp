/*
 * Shows a combo box whose items are pictures, cut from one bitmap that stacks them vertically. The
 * constructor works out the size of a row, FillList adds blank items, and DrawItem centres a cell
 * and has DrawBitmapItem copy the row with the item's index. Colours come from GetForeColor and
 * GetBackColor; the line style pickers put the line's colour in place of the window text colour.
 */
#include <algorithm>

#include "formatting/pickers/bitmap_picker_p.h"
#include "formatting/pickers/picker_draw_p.h"
#include "zcchart/zcchart.h"

namespace {

constexpr UINT kStyleStrip = 104;
constexpr int16_t kStyles = 9;

}  // namespace

CBitmapPicker::CBitmapPicker(UINT bitmapId, int16_t count, int16_t rows) : itemCount(count) {
    BITMAP info{};
    // If the bitmap does not load or `rows` is not positive, both sizes keep their initial values;
    // the test also guards the division. A strip 117 pixels high with 9 rows gives rows of 13.
    if (bitmap_.LoadBitmap(bitmapId) && bitmap_.GetBitmap(&info) && rows > 0) {
        bitmapWidth = info.bmWidth;
        rowHeight = info.bmHeight / rows;
    }
}

void CBitmapPicker::FillList() {
    // The items carry no text or data, since drawing goes by index; their number is what counts.
    for (int16_t i = 0; i < itemCount; ++i) SendMessage(CB_ADDSTRING, 0, 0);
    SetCurSel(0);
}

void CBitmapPicker::MeasureItem(LPMEASUREITEMSTRUCT item) {
    // The 4 extra pixels become a margin of 2 above and 2 below once DrawItem centres the row.
    item->itemHeight = static_cast<UINT>(rowHeight + 4);
}

void CBitmapPicker::DrawItem(LPDRAWITEMSTRUCT item) {
    const int index = static_cast<int>(item->itemID);
    // An empty combo box sends item id -1, which the cast turns into a negative index.
    if (index < 0 || index >= itemCount) return;
    const RECT& box = item->rcItem;
    const int left = box.left + ((box.right - box.left) - bitmapWidth) / 2;
    const int top = box.top + ((box.bottom - box.top) - rowHeight) / 2;
    // A picture larger than the box is clipped to it. With a box 100 wide and a picture 120 wide,
    // left is -10 and is raised to 0, and the right edge is cut to 100; the copy starts at source
    // column 0, so the picture loses its right end.
    const RECT cell{std::max<LONG>(left, box.left), std::max<LONG>(top, box.top),
                    std::min<LONG>(left + bitmapWidth, box.right),
                    std::min<LONG>(top + rowHeight, box.bottom)};
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const bool whole = (item->itemAction & ODA_DRAWENTIRE) != 0,
               select = (item->itemAction & ODA_SELECT) != 0;
    if (selected && (whole || select)) {
        zc::pickers::FillColor(item->hDC, box, GetBackColor(TRUE));
        DrawBitmapItem(item->hDC, cell, index, TRUE);
        // Comes last, because the focus frame is drawn by inverting pixels and the fill would wipe
        // it out.
        if (item->itemState & ODS_FOCUS) DrawFocusRect(item->hDC, &box);
    } else if (select) {
        // The item has just lost the selection, so the whole box is refilled to remove the
        // highlight around the picture.
        zc::pickers::FillColor(item->hDC, box, GetBackColor(FALSE));
        DrawBitmapItem(item->hDC, cell, index, FALSE);
    } else if (whole) {
        DrawBitmapItem(item->hDC, cell, index, FALSE);
    }
}

void CBitmapPicker::DrawBitmapItem(HDC dc, const RECT& cell, int index, BOOL selected) {
    if (!bitmap_.GetSafeHandle()) return;
    const HDC strip = CreateCompatibleDC(dc);
    if (!strip) return;
    const HGDIOBJ old = SelectObject(strip, bitmap_);
    const int oldRop = SetROP2(dc, R2_COPYPEN);
    const int oldMode = SetBkMode(dc, OPAQUE);
    // When the source is monochrome, BitBlt turns its 0 bits into the text colour and its 1 bits
    // into the background colour, so these two calls colour the picture.
    const COLORREF oldText = SetTextColor(dc, GetForeColor());
    const COLORREF oldBack = SetBkColor(dc, GetBackColor(selected));
    BitBlt(dc, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top, strip, 0,
           rowHeight * index, SRCCOPY);
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
    SetBkMode(dc, oldMode);
    SetROP2(dc, oldRop);
    // The bitmap has to leave the memory DC before that is deleted, so that it can be selected
    // again for the next item.
    SelectObject(strip, old);
    DeleteDC(strip);
}

COLORREF CBitmapPicker::GetForeColor() {
    return GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF CBitmapPicker::GetBackColor(BOOL selected) {
    // The highlight appears only while the list is dropped; the closed box keeps the window colour
    // though its item is selected.
    return selected && GetDroppedState() ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW);
}

CLineStylePicker::CLineStylePicker() : CBitmapPicker(kStyleStrip, kStyles, kStyles) {}

// A shorter list still divides the strip by its full 9 rows, so the row height does not change
// with `count`.
CLineStylePicker::CLineStylePicker(int16_t count) : CBitmapPicker(kStyleStrip, count, kStyles) {}

COLORREF CLineStylePicker::GetForeColor() {
    // Starts as black, which stays if the conversion writes nothing.
    COLORREF ref = 0;
    ZkChGetColorRef(&lineColor, &ref);
    return ref;
}

// Offers just the first two rows of the strip.
CLineOnOffPicker::CLineOnOffPicker() : CLineStylePicker(2) {}

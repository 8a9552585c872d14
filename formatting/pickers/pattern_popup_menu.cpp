/*
 * Builds the grid as a menu of owner-drawn items and paints them so that they look like one panel.
 * The constructor lays out six columns and marks two items of the last column through their item
 * data. DrawItem reads that mark to paint the bars across the separator rows, and it stretches the
 * top items into two wide buttons. Command ids carry the pattern index throughout.
 */
#include "formatting/pickers/pattern_fill_p.h"
#include "formatting/pickers/pattern_popup_menu_p.h"
#include "formatting/pickers/picker_draw_p.h"

namespace {

constexpr UINT kNone = CPatternPopupMenu::kFirstId;
constexpr UINT kSolid = CPatternPopupMenu::kFirstId + 1;
constexpr int32_t kBarHeight = 6;

// An owner-drawn item's data travels where a text item's text would.
LPCSTR BarData(bool bar) {
    // The value comes back as itemData in DrawItem, which compares it with 1; it is never read as
    // a string.
    return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(bar ? 1 : 0));
}

}  // namespace

CPatternPopupMenu::CPatternPopupMenu(const ZcChColor* fill, const ZcChColor* pattern)
    : fillColor(fill ? *fill : ZcChColor{255, 255, 255, 0}),
      patternColor(pattern ? *pattern : ZcChColor{0, 0, 0, 0}) {
    if (!CreatePopupMenu()) return;
    for (int32_t column = 0; column < kColumns; ++column) {
        // Columns 0-2 repeat the "None" id and columns 3-5 the solid one, so a click anywhere on a
        // wide button gives the same command.
        const UINT first = column < kColumns / 2 ? kNone : kSolid;
        AppendMenu(MF_OWNERDRAW | (column > 0 ? MF_MENUBREAK : 0), first);
        AppendMenu(MF_SEPARATOR);
        for (int32_t row = 0; row < 3; ++row) {
            // Patterns run down each column: column 2, row 1 gives 2000 + 2 + 7 = 2009.
            const UINT id = kFirstId + kZcFirstBitmapPattern + static_cast<UINT>(3 * column + row);
            // The last column's first pattern and hatch carry 1: they draw the bars over the separators.
            AppendMenu(MF_OWNERDRAW, id, BarData(column == kColumns - 1 && row == 0));
        }
        AppendMenu(MF_SEPARATOR);
        AppendMenu(MF_OWNERDRAW, kFirstId + kZcFirstHatchPattern + static_cast<UINT>(column),
                   BarData(column == kColumns - 1));
    }
}

void CPatternPopupMenu::MeasureItem(LPMEASUREITEMSTRUCT item) {
    item->itemWidth = 6;  // the menu adds the check-mark width
    item->itemHeight = 20;
}

void CPatternPopupMenu::DrawItem(LPDRAWITEMSTRUCT item) {
    using namespace zc::pickers;
    const HDC dc = item->hDC;
    RECT r = item->rcItem;
    if (item->itemData == 1) {
        // The bar lies above the item's own rectangle and reaches back to the grid's left edge, so
        // only an item of the last column spans the full width.
        const RECT bar{1, r.top - kBarHeight, r.right, r.top};
        FillSysColor(dc, bar, COLOR_BTNFACE);
        DrawEdge3d(dc, RECT{bar.left + 2, bar.top + 2, bar.right - 3, bar.bottom - 3}, true);
    }
    if (item->itemID == kNone || item->itemID == kSolid) {
        // Each repeated item draws its whole button, whichever column it is in. With items 20
        // pixels wide u is 63: "None" covers 1 to 63 and solid 64 to 126.
        const LONG u = 3 * (r.right - r.left) + 3;
        r.left = item->itemID == kNone ? 1 : u + 1;
        r.right = item->itemID == kNone ? u : 2 * u;
    }
    DrawPatternSample(dc, r, static_cast<int32_t>(item->itemID - kFirstId), fillColor, patternColor);
    const RECT edge{r.left, r.top, r.right - 1, r.bottom - 1};
    DrawEdge3d(dc, edge, true);
    if (item->itemState & (ODS_SELECTED | ODS_FOCUS))
        DrawFrame(dc, RECT{edge.left + 1, edge.top + 1, edge.right - 1, edge.bottom - 1},
                  GetSysColor(COLOR_HIGHLIGHT), 2);
}

// What list boxes and combo boxes share beyond their items: owner-drawn measuring, comparing and drawing,
// and the drawing of the items themselves.
#pragma once

#include "platform/user/item_list_p.h"

namespace pl::user {

// Sets a new list up: sorted or not, strings kept unless owner-drawn without `hasStrings` (sorted then
// through WM_COMPAREITEM to the parent), items as high as the font, or as WM_MEASUREITEM to the parent
// answers for an owner-drawn list.
void SetUpItems(HWND control, ItemList& list, HFONT font, bool sorted, bool ownerDrawn, bool hasStrings,
                UINT type);
// Draws the items from the list's top in `area` (the selection highlighted, the caret's focus rectangle
// when `focused`), through WM_DRAWITEM when `ownerDrawn`. Other items stand on `background` in the DC's
// text colour (as the parent answered).
void PaintItems(HWND control, HDC dc, const RECT& area, const ItemList& list, bool ownerDrawn, UINT type,
                bool focused, HBRUSH background);
// One item (or, index -1, an empty one) in `r`: the combo box's own field shows its selection this way.
void PaintItem(HWND control, HDC dc, const RECT& r, const ItemList& list, int index, bool ownerDrawn,
               UINT type, UINT state, HBRUSH background);

}  // namespace pl::user

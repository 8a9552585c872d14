// CPatternPopupMenu: the pattern picker's grid of the 26 fills in six columns: "None" and the solid fill
// as two wide buttons on top, the eighteen pattern bitmaps running down the columns, the six hatches at
// the bottom, the separator rows between drawn as bars across the grid.
#pragma once

#include <cstdint>

#include "platform/mfc/menu.h"
#include "zcchart/zc_records.h"

class CPatternPopupMenu : public CMenu {
  public:
    static constexpr UINT kFirstId = 2000;  // + the pattern index
    static constexpr int32_t kColumns = 6;

    // White and black when no colour is given.
    CPatternPopupMenu(const ZcChColor* fill, const ZcChColor* pattern);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

    ZcChColor fillColor;
    ZcChColor patternColor;
};

// CColorPopupMenu: the colour picker's grid, 7 columns of owner-drawn menu items: an optional
// "Automatic" button row, 63 palette cells in 9 rows, a "Custom..." button row.
#pragma once

#include <cstdint>
#include <string>

#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/menu.h"

class CColorPopupMenu : public CMenu {
  public:
    static constexpr UINT kFirstAutomatic = 1001;
    static constexpr UINT kFirstCustom = 1008;
    static constexpr UINT kFirstPalette = 1015;
    static constexpr int32_t kColumns = 7;
    static constexpr int32_t kRows = 9;
    static constexpr int32_t kCells = kColumns * kRows;

    // The texts are borrowed: they must outlive the grid.
    CColorPopupMenu(const std::string& automaticText, const std::string& customText, int32_t showAutomatic);

    // The palette cell of an item id 1015-1077 (column + 7 x row); CLR_INVALID for any other id.
    static COLORREF PaletteColor(UINT id);
    // The column of any grid item id; -1 for an id of none.
    static int32_t ColumnOf(UINT id);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

  private:
    void DrawTextButton(LPDRAWITEMSTRUCT item, const std::string& text, bool custom);
    void DrawCell(LPDRAWITEMSTRUCT item);

    const std::string& automaticText_;
    const std::string& customText_;
    CFont font_;
};

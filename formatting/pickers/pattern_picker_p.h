// CPatternPicker: the fill control of the formatting pages: it shows one fill pattern in the fill and
// pattern colours and opens the grid of the 26 fills in place of its list; a choice ends in
// SelectPattern, which tells the parent CBN_SELCHANGE.
#pragma once

#include <cstdint>
#include <memory>

#include "formatting/pickers/grid_picker.h"
#include "formatting/pickers/pattern_popup_menu_p.h"
#include "zcchart/zc_records.h"

class CPatternPicker : public ZcGridPicker {
  public:
    CPatternPicker();
    ~CPatternPicker() override;

    // Stores the index 0-25, shows it and posts CBN_SELCHANGE to the parent; other indices are refused.
    void SelectPattern(int32_t index);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

    // Written directly by the fill group.
    ZcChColor fillColor{255, 255, 255, 0};
    ZcChColor patternColor{0, 0, 0, 0};
    int16_t pattern = 0;

  protected:
    CMenu* PrepareGrid() override;
    int32_t GridHeight() const override;
    void OnGridDone() override;

  private:
    std::unique_ptr<CPatternPopupMenu> grid_;  // from a press until the grid's closing is handled
};

// CColorPicker: the colour control of the formatting pages. A page's attribute group subclasses an
// owner-drawn drop-down list of its template with it; it shows one chart colour (or the automatic text)
// and opens the colour grid in place of its list. Every choice ends in SelectColor, which tells the
// parent CBN_SELCHANGE like any combo box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "formatting/pickers/color_popup_menu.h"
#include "formatting/pickers/grid_picker.h"
#include "zcchart/zc_records.h"

class CColorPicker : public ZcGridPicker {
  public:
    static constexpr int32_t kCustomTemplate = 200;

    // Null texts take "Automatic" and "Custom..." from the resources; `showAutomatic` non-zero gives the
    // grid its "Automatic" row.
    CColorPicker(CWnd* parent, int32_t customTemplate, const char* automaticText, const char* customText,
                 int32_t showAutomatic);
    ~CColorPicker() override;

    // Shows the colour and posts CBN_SELCHANGE to the parent.
    void SelectColor(const ZcChColor& colour);
    // The grid's choices.
    void OnAutomatic();
    void OnCustomColor();
    void OnPaletteColor(UINT id);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

    CWnd* parentWnd;
    // The colour shown; pages read and write it directly (invalidating the control, telling no one).
    ZcChColor color{};
    int32_t customTemplate;
    std::string automaticText;
    std::string customText;
    int32_t showAutomatic;

  protected:
    CMenu* PrepareGrid() override;
    int32_t GridHeight() const override;

  private:
    std::unique_ptr<CColorPopupMenu> grid_;  // made at the first opening, kept
};

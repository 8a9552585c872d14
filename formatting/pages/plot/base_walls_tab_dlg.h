// ZcChBaseAndWallsTabDlg: the "Base and Walls" page of Format Plot: fill, outline and size of the base
// slab and of the two walls. The fills and outlines are written into the manager's records at every
// transfer from the controls; the two lengths (twips) stay in the page for the manager to collect.
#pragma once

#include <memory>

#include "formatting/pickers/attr_groups.h"
#include "interaction/dialogs/tab_dlg.h"

class ZcChBaseAndWallsTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 170;
    enum : int {
        kIdBasePattern = 2081,
        kIdBaseFillColor = 2082,
        kIdBasePatternColor = 2083,
        kIdBaseWidth = 2084,
        kIdBaseColor = 2085,
        kIdBaseHeight = 2086,
        kIdWallPattern = 2087,
        kIdWallFillColor = 2088,
        kIdWallPatternColor = 2089,
        kIdWallWidth = 2090,
        kIdWallColor = 2091,
        kIdWallLineWidth = 2092,
        kIdBaseStyle = 2242,
        kIdWallStyle = 2243,
    };

    ZcChBaseAndWallsTabDlg(CTabDlgMgr* manager, ZcChBrush& baseBrush, ZcChPen& basePen, float baseHeight,
                           ZcChBrush& wallBrush, ZcChPen& wallPen, float wallWidth);
    ~ZcChBaseAndWallsTabDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

    // Twips.
    float baseHeight;
    float wallWidth;

  private:
    ZcChBrush& baseBrush_;
    ZcChPen& basePen_;
    ZcChBrush& wallBrush_;
    ZcChPen& wallPen_;
    std::unique_ptr<ZcFillAttrGroup> baseFill_, wallFill_;
    std::unique_ptr<ZcLineAttrGroup> baseLine_, wallLine_;
};

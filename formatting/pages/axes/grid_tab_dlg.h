// ZcChGridTabDlg: the "Grid" page of Format Axis: the pens of the major and the minor grid lines.
#pragma once

#include "formatting/pages/axes/axis_tab_dlg.h"
#include "formatting/pickers/attr_groups.h"
#include "zcchart/zcchart.h"

class ZcChGridTabDlg : public ZcChAxisTabDlg {
  public:
    static constexpr UINT kTemplateId = 159;
    enum : int {
        kIdMajorWidth = 2000,
        kIdMajorColor = 2001,
        kIdMinorWidth = 2002,
        kIdMinorColor = 2003,
        kIdMajorStyle = 2004,
        kIdMinorStyle = 2007,
    };

    explicit ZcChGridTabDlg(CTabDlgMgr* manager);
    ~ZcChGridTabDlg() override;

    void SetMajorPen(const ZcChPen& pen);
    void GetMajorPen(ZcChPen* pen) const;
    void SetMinorPen(const ZcChPen& pen);
    void GetMinorPen(ZcChPen* pen) const;

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;
    BOOL OnInitDialog() override;

    // Tells a category axis, whose minor grid has no style of its own; set by the manager.
    ZcChHandle chart = 0;

  private:
    ZcLineAttrGroup major_;
    ZcLineAttrGroup minor_;
};

// ZcChAxisOptionsTabDlg: the "Options" page of Format Axis: the width and colour of the axis line.
#pragma once

#include "formatting/pages/axes/axis_tab_dlg.h"
#include "formatting/pickers/attr_groups.h"

class ZcChAxisOptionsTabDlg : public ZcChAxisTabDlg {
  public:
    static constexpr UINT kTemplateId = 160;
    enum : int { kIdWidth = 2008, kIdColor = 2009 };

    explicit ZcChAxisOptionsTabDlg(CTabDlgMgr* manager);
    ~ZcChAxisOptionsTabDlg() override;

    void SetPen(const ZcChPen& pen);
    void GetPen(ZcChPen* pen) const;

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;
    BOOL OnInitDialog() override;

  private:
    ZcLineAttrGroup pen_;
};

// ZcChDataPointOptionsTabDlg: the options page of Format Data Point: whether the point keeps its series'
// defaults, in which case the dialog's other tabs have nothing to format.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcChDataPointOptionsTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 182;
    static constexpr int kIdUseDefaults = 2014;

    // `seriesDefault`: the dialog edits the series-wide default, not one point.
    ZcChDataPointOptionsTabDlg(CTabDlgMgr* manager, int32_t seriesDefault);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    virtual void UpdateOtherTabs();

    int32_t useSeriesDefaults = 0;

  private:
    int32_t seriesDefault_;
};

// ZcChDataPointLabelOptionsTabDlg: the options page of Format Data Point Label: where the label stands
// by its point (the places the series type allows) and the line that leads to it, or the series' defaults.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcChDataPointLabelOptionsTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 166;
    static constexpr int kIdUseDefaults = 2014;
    // The location buttons in their group's order; a button's place is its location word.
    static constexpr int kLocationIds[] = {2219, 2213, 2214, 2215, 2216, 2217, 2218, 2224, 2223};
    static constexpr int kLineStyleIds[] = {2220, 2221, 2222};

    ZcChDataPointLabelOptionsTabDlg(CTabDlgMgr* manager, int32_t seriesDefault);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;
    virtual void UpdateOtherTabs();

    // The edited series' type, which decides the places a label may take; the manager sets it.
    void SetSeriesType(int32_t type) { seriesType_ = type; }

    int32_t lineStyle = 0;
    int32_t location = 0;
    int32_t useSeriesDefaults = 0;

  private:
    // The page edits: the series default, or a point that does not use it.
    bool Editable() const;

    int32_t seriesDefault_;
    int32_t seriesType_ = 0;
    int locationButton_ = -1;
    int lineStyleButton_ = -1;
};

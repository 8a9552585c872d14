// The "Scale" pages of the angle axis of circular charts. ZcChRadarScaleTabDlg: whether a radar chart's
// scale shows. ZcChPolarScaleTabDlg: whether a polar chart's shows, and its divisions around the circle.
#pragma once

#include <cstdint>

#include "formatting/pages/axes/axis_tab_dlg.h"

class ZcChRadarScaleTabDlg : public ZcChAxisTabDlg {
  public:
    static constexpr UINT kTemplateId = 187;
    static constexpr int kIdShow = 2010;

    explicit ZcChRadarScaleTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;

    int32_t showScale = 1;
};

class ZcChPolarScaleTabDlg : public ZcChAxisTabDlg {
  public:
    static constexpr UINT kTemplateId = 188;
    enum : int { kIdShow = 2010, kIdAutomatic = 2014, kIdMajor = 2017, kIdMinor = 2018 };

    explicit ZcChPolarScaleTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;

    int32_t showScale = 1;
    int32_t automaticScale = 1;
    int32_t majorDivisions = 1;
    int32_t minorDivisions = 1;
};

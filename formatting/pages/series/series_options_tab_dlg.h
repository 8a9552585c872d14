// ZcChSeriesOptionsTabDlg: the Options page of Format Series: hiding, excluding and the second axis,
// the bar sides and top ratio, the smoothing of lines and the hi-lo gain and loss colours, each offered
// only where the chart and series types use it.
#pragma once

#include <cstdint>

#include "formatting/pickers/attr_groups.h"
#include "interaction/dialogs/tab_dlg.h"

class ZcChSeriesOptionsTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 164;
    enum : int {
        kIdHide = 2182,
        kIdExclude = 2183,
        kIdSecondAxis = 2184,
        kIdSides = 2049,
        kIdTopRatio = 2050
    };
    enum : int { kIdFunction = 2051, kIdFactor = 2052, kIdGainColor = 2037, kIdLossColor = 2209 };

    explicit ZcChSeriesOptionsTabDlg(CTabDlgMgr* manager);

    // The chart type and the series' type under it, which decide what the page offers.
    void SetTypes(int32_t chartType, int32_t seriesType);
    void SetGainColor(const ZcChColor& colour) { gain_.SetColorAndControl(colour); }
    void SetLossColor(const ZcChColor& colour) { loss_.SetColorAndControl(colour); }
    // A negative function becomes "None"; the factor is kept within 2-50.
    void SetSmoothing(int32_t function, int32_t factor);
    void GetGainColor(ZcChColor* colour) const { gain_.GetControlColor(colour); }
    void GetLossColor(ZcChColor* colour) const { loss_.GetControlColor(colour); }
    void GetSmoothing(int32_t* function, int32_t* factor) const;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

    int32_t sides = 4;
    float topRatio = 1.0f;  // a fraction, shown as a percentage
    int32_t excluded = 0;
    int32_t hidden = 0;
    int32_t secondAxis = 0;

  private:
    ZcColorAttrGroup gain_;
    ZcColorAttrGroup loss_;
    int32_t smoothingFactor_ = 2;
    int32_t smoothingFunction_ = -1;
    int32_t chartType_ = 0;
    int32_t seriesType_ = 0;
};

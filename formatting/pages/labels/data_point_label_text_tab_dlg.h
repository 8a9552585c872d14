// ZcChDataPointLabelTextTabDlg: the text page of Format Data Point Label: an automatic text made of the
// value, percent, series name and point name, or (for one point) a custom text, and its alignment and
// orientation.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/data_exchange.h"
#include "zcchart/zcchart.h"

class ZcChDataPointLabelTextTabDlg : public CTabDlg {
  public:
    enum : int { kIdLeft = 2123, kIdRight = 2125, kIdCenter = 2124 };
    enum : int { kIdTop = 2128, kIdBottom = 2130, kIdMiddle = 2129 };
    enum : int { kIdHorizontal = 2132, kIdVertical = 2133, kIdUp = 2134, kIdDown = 2135 };
    enum : int { kIdAutomatic = 2256, kIdCustom = 2255, kIdText = 2137 };
    enum : int { kIdValue = 2060, kIdPercent = 2061, kIdSeriesName = 2070, kIdPointName = 2071 };
    // What an automatic label shows.
    enum Contents : int32_t { kValue = 1, kPercent = 2, kSeriesName = 4, kPointName = 8 };

    ZcChDataPointLabelTextTabDlg(CTabDlgMgr* manager, UINT templateId);

    void SetTextLayout(const ZcChTextLayout& layout, const char* text);
    void GetTextLayout(ZcChTextLayout* layout, CString* text) const;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

    int32_t contents = 0;
    int32_t pointIndex = -1;  // -1: the series-wide default
    int32_t custom = 0;

  private:
    int horizontal_ = -1;
    int vertical_ = -1;
    int orientation_ = -1;
    int32_t wrap_ = 0;
    CString text_;
    int seriesName_ = 0, value_ = 0, percent_ = 0, pointName_ = 0;
};

// ZcChDateScaleTabDlg: the "Scale" page of a date axis: the date range, the major and minor intervals,
// the label formats of each step, of a new month and of a new year, skipped weekends and the crossing.
#pragma once

#include <cstdint>

#include "formatting/pages/axes/axis_tab_dlg.h"
#include "platform/mfc/data_exchange.h"

class ZcChDateScaleTabDlg : public ZcChAxisTabDlg {
  public:
    static constexpr UINT kTemplateId = 184;
    enum : int {
        kIdShow = 2010,
        kIdAutomatic = 2014,
        kIdMinimum = 2015,
        kIdMaximum = 2016,
        kIdMajorUnit = 2019,
        kIdMajorCount = 2020,
        kIdMinorUnit = 2021,
        kIdMinorCount = 2022,
        kIdSkipWeekends = 2025,
        kIdMajorFormat = 2027,
        kIdMonthFormat = 2029,
        kIdYearFormat = 2031,
        kIdCrossAt = 2240,
        kIdLabelsInside = 2241,
        kIdAutoIntersection = 2242,
    };

    explicit ZcChDateScaleTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;

    int32_t showScale = 1;
    int32_t automaticScale = 1;
    double maximum = 0;  // serial dates
    double minimum = 0;
    int32_t majorUnit = 0;  // 0 none, 1 days, 2 weeks, 3 semi-months, 4 months, 5 years
    int32_t majorCount = 1;
    int32_t minorUnit = 0;
    int32_t minorCount = 1;
    // Empty (or the "<None>" a new page starts with) for no format; saving gives empty for none.
    CString majorFormat = "<None>";
    CString monthFormat = "<None>";
    CString yearFormat = "<None>";
    int32_t skipWeekends = 0;
    int32_t automaticIntersection = 1;
    double crossAt = 0;
    int32_t labelsInsidePlot = 0;
};

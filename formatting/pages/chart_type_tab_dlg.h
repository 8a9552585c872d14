// ZcChChartTypeTabDlg: the "Type" page of Format Plot. It edits the manager's copies of the chart type,
// the 2D/3D choice, the percent-axis state and the series records: each series' type in the chart type,
// its lines and markers, and whether the series stack.
#pragma once

#include <cstdint>

#include "formatting/pages/series_data.h"
#include "interaction/dialogs/tab_dlg.h"

class ZcChChartTypeTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 173;
    enum : int {
        kIdTwoD = 2104,
        kIdThreeD = 2105,
        kIdChartTypes = 2106,
        kIdSeriesNames = 2107,
        kIdLines = 2151,
        kIdMarkers = 2152,
        kIdStacked = 2153,
        kIdSeriesTypes = 2154,
        kIdPercentAxis = 2155,
    };

    ZcChChartTypeTabDlg(CTabDlgMgr* manager, int32_t chart, int32_t& chartType, int32_t percentState,
                        int32_t seriesCount, ZcArray& series, int32_t& is3d);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnApply() override;

    // What the manager takes back besides the chart type it shares.
    int32_t GetPercentAxisState() const { return percentState_; }
    int32_t GetSelectedSeries() const { return selectedSeries_; }
    int32_t GetChart() const { return chart_; }

  private:
    void OnTwoD();
    void OnThreeD();
    void OnChartTypeChosen();
    void OnSeriesChosen();
    LRESULT OnSeriesKey(WPARAM wparam);
    void OnSeriesTypeChosen();
    void OnStacked();
    void OnPercentAxis();
    void OnLinesOrMarkers(int32_t& state);

    void FillChartTypes();
    void FillSeriesTypes();
    void FillSeriesNames();
    void FillAllLists();
    // The controls' values and enables from the records (before a transfer into the controls).
    void ShowRecords();
    void ApplyToSelection();
    ZcSeriesData* Record(int32_t index) const;
    bool ShowsNoSeries() const;

    int32_t chart_;
    int32_t& chartType_;
    int32_t seriesCount_;
    ZcArray& series_;
    int32_t seriesType_ = 0;
    int32_t& is3d_;
    int32_t selectedSeries_ = -1;
    int32_t seriesTypeIndex_ = -1;
    int32_t chartTypeIndex_ = -1;
    int32_t stackedState_ = -1;
    int32_t percentState_;
    int32_t linesState_ = 0;
    int32_t markersState_ = 0;
};

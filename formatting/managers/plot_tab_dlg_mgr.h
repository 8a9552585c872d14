// ZcChPlotTabDlgMgr: Format Plot: chart type and series records, location, backdrop, order, the per-type
// options, the 3D view and lighting, base and walls, and the surface and contour settings. The Type page
// edits the manager's chart type and 3D flag, which the other pages read for their enables.
#pragma once

#include <cstdint>

#include "formatting/managers/ch_tab_dlg_mgr.h"
#include "formatting/pages/backdrop/plot_location_tab_dlg.h"
#include "formatting/pages/plot/plot_page_state.h"
#include "framework/objects/array.h"

class ZcLight3;

class ZcChPlotTabDlgMgr : public ZcChTabDlgMgr, public ZcPlotPageState {
  public:
    // Percent-axis states: no percent axis; every allowed axis a percent axis on the default basis;
    // anything else, which OK leaves alone.
    enum : int32_t { kNoPercentAxes = 0, kPercentAxes = 1, kMixedAxes = 2 };

    ZcChPlotTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage);
    ~ZcChPlotTabDlgMgr() override;

    int32_t Load() override;
    int32_t Store() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void OnInitPage(TabPageRow* row, CTabDlg* page) override;
    void PutPageData(TabPageRow* row, CTabDlg* page) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;

    int32_t PlotChartType() const override { return chartType_; }
    int32_t PlotIs3D() const override { return is3d_; }

    int32_t percentState() const { return percentState_; }
    int32_t seriesCount() const { return seriesCount_; }
    const ZcArray& series() const { return series_; }
    float rotation() const { return rotation_; }

  private:
    int32_t LoadPercentState();
    void StorePercentAxes();
    void StoreSeries(bool toXyz);
    void LoadSurface();
    void StoreSurface();
    int32_t CopyLightsFromPlot();
    int32_t CopyLightsToPlot();

    TabPageRow table_[11];
    ZcArray series_;
    int32_t seriesCount_ = 0;
    int32_t percentState_ = kNoPercentAxes;
    ZcChBackdrop backdrop_{};
    int32_t customLocation_ = 0;
    ZcChRectF location_{};
    float gaps_[3] = {};
    int32_t clockwise_ = 0;
    float startingAngle_ = 0;  // degrees, as the other angles
    int32_t labelPosition_ = 0;
    int32_t sort_ = 0;
    float pieRatio_ = 0, pieValue2_ = 0;
    int32_t weighting1_ = 0, weighting2_ = 0;
    float doughnutRatio_ = 0;
    int32_t doughnutWord_ = 0;
    int32_t angleUnit_ = 0;
    float scaleAngle_ = 0;
    float bubbleRatio_ = 0;
    float ratio1_ = 0, ratio2_ = 0;
    int32_t projection_ = 0;
    float rotation_ = 0, elevation_ = 0;
    float perspective_[3] = {};
    ZcLight3* lights_;
    ZcChBrush baseBrush_{}, wallBrush_{}, surfaceBrush_{};
    ZcChPen basePen_{}, wallPen_{}, surfacePen_{};  // widths in twips
    float baseThickness_ = 0, wallThickness_ = 0;   // twips
    int32_t contourDisplay_ = 0, colorMode_ = 0, automaticValues_ = 0;
    // Base, projection, surface style and the wireframe of rows and columns alike.
    int32_t surfaceOptions_[4] = {};
    int32_t smoothing_ = 0;
    int32_t separateContourData_ = 0;
    bool holdsContouring_ = false;
};

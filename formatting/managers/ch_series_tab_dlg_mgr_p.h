// ZcChSeriesTabDlgMgr: Format Series: the series' options, the fill, line and markers of its default
// point, its statistic lines and guide lines. Which tabs are offered follows the series type.
#pragma once

#include <array>
#include <cstdint>

#include "formatting/managers/ch_series_key_p.h"
#include "formatting/managers/ch_tab_dlg_mgr.h"

class ZcChSeriesTabDlgMgr : public ZcChTabDlgMgr {
  public:
    static constexpr UINT kCaption = 8085;
    enum : int32_t {
        kOptionsTab = 8006,
        kFillTab = 8007,
        kLineTab = 8008,
        kMarkersTab = 8005,
        kStatisticsTab = 8009,
        kGuidelinesTab = 8010
    };

    // `series` is the engine's 0-based number.
    ZcChSeriesTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t series, int32_t startPage);
    ~ZcChSeriesTabDlgMgr() override;

    int32_t Load() override;
    int32_t Store() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void PutPageData(TabPageRow* row, CTabDlg* page) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;
    void OnInitPage(TabPageRow* row, CTabDlg* page) override;

    const ZcChSeriesKey& key() const { return key_; }

  private:
    void Exchange(TabPageRow* row, CTabDlg* page, bool put);
    int32_t Api() const { return key_.series + 1; }

    ZcChSeriesKey key_;
    int32_t requestedPage_;
    int32_t hidden_ = 0, excluded_ = 0, secondAxis_ = 0;
    // The flags as the chart last had them: the getter also reports a series that
    // the chart type's method leaves out as excluded, which must not become the series' own flag.
    int32_t chartHidden_ = 0, chartExcluded_ = 0;
    int32_t sides_ = 4;
    float ratio_ = 1;
    int32_t smoothing_ = 0, smoothingFactor_ = 2;
    ZcChColor gain_{}, loss_{};
    ZcChBrush brush_{};
    ZcChPen edge_{};
    ZcChMarker marker_{};
    ZcChPicture picture_{};
    ZcChPen pen_{};
    int32_t autoMarker_ = -1, showLines_ = -1;
    int32_t statFlags_ = 0;
    std::array<int32_t, 5> statStyles_{};
    ZcChColor statColor_{};
    float statWidth_ = 0;              // twips
    std::array<int32_t, 3> guides_{};  // towards X, Y and Z
    ZcChPen guidePen_{};
    TabPageRow table_[7];
};

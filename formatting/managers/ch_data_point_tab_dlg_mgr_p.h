// ZcChDataPointTabDlgMgr: Format Data Point, for one point or (point -1) the series default: whether the
// point follows its series, and its fill and markers. Load chooses the first page.
#pragma once

#include <cstdint>

#include "formatting/managers/ch_series_key_p.h"
#include "formatting/managers/ch_tab_dlg_mgr.h"

class ZcChDataPointTabDlgMgr : public ZcChTabDlgMgr {
  public:
    static constexpr UINT kCaption = 8086;
    enum : int32_t { kOptionsTab = 8033, kFillTab = 8007, kMarkersTab = 8005 };

    // `series` and `point` are the engine's 0-based numbers; point -1 is the series default.
    ZcChDataPointTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t series, int32_t point, int32_t startPage);
    ~ZcChDataPointTabDlgMgr() override;

    int32_t Load() override;
    int32_t Store() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void PutPageData(TabPageRow* row, CTabDlg* page) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;
    void OnInitPage(TabPageRow* row, CTabDlg* page) override;

    const ZcChSeriesKey& key() const { return key_; }

  private:
    void Exchange(TabPageRow* row, CTabDlg* page, bool put);
    bool RealPoint() const { return point_ >= 0; }
    bool TabEnabled(CTabDlg* page, int32_t caption) const;

    ZcChSeriesKey key_;
    int32_t point_;
    int32_t useDefaults_ = 0;
    ZcChBrush brush_{};
    ZcChPen edge_{};
    ZcChMarker marker_{};
    ZcChPicture picture_{};
    int32_t autoMarker_ = -1;
    TabPageRow table_[4];
};

// ZcChDataPointLabelTabDlgMgr: Format Data Point Label, for one point's label or (point -1) the series'
// default label: where it stands, its text, font, backdrop and its value and percent format codes.
#pragma once

#include <cstdint>
#include <string>

#include "formatting/managers/ch_series_key_p.h"
#include "formatting/managers/ch_tab_dlg_mgr.h"

class ZcChDataPointLabelTabDlgMgr : public ZcChTabDlgMgr {
  public:
    static constexpr UINT kCaption = 8095;
    enum : int32_t { kValueFormatTab = 8020, kPercentFormatTab = 8021 };

    // `series` and `point` are the engine's 0-based numbers; point -1 is the series default.
    ZcChDataPointLabelTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t series, int32_t point,
                                int32_t startPage);
    ~ZcChDataPointLabelTabDlgMgr() override;

    int32_t Load() override;
    int32_t Store() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void PutPageData(TabPageRow* row, CTabDlg* page) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;
    void OnInitPage(TabPageRow* row, CTabDlg* page) override;

    const std::string& valueFormat() const { return valueFormat_; }
    const std::string& percentFormat() const { return percentFormat_; }

  private:
    void LoadFormats();
    bool RealPoint() const { return point_ >= 0; }

    ZcChSeriesKey key_;
    int32_t point_;
    int32_t useDefaults_ = 0;
    int32_t location_ = 0, custom_ = 0, contents_ = 0, lineStyle_ = 0;
    ZcChBackdrop backdrop_{};
    ZcChFont font_{};
    std::string text_;
    ZcChTextLayout layout_{};
    std::string valueFormat_, percentFormat_;
    TabPageRow table_[7];
};

// ZcChSeriesLabelTabDlgMgr: Format Series Label: where the series' label stands, its text and layout,
// font and backdrop.
#pragma once

#include <cstdint>
#include <string>

#include "formatting/managers/ch_series_key_p.h"
#include "formatting/managers/ch_tab_dlg_mgr.h"

class ZcChSeriesLabelTabDlgMgr : public ZcChTabDlgMgr {
  public:
    static constexpr UINT kCaption = 8090;

    // `series` is the engine's 0-based number.
    ZcChSeriesLabelTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t series, int32_t startPage);
    ~ZcChSeriesLabelTabDlgMgr() override;

    int32_t Load() override;
    int32_t Store() override;
    // Load and the dialog; a label the user placed nowhere is gone, so the whole chart is selected.
    int32_t Run() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void PutPageData(TabPageRow* row, CTabDlg* page) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;

  private:
    int32_t Api() const { return key_.series + 1; }

    ZcChSeriesKey key_;
    int32_t location_ = 0, lineStyle_ = 0;
    float offset_[2] = {0, 0};  // written back as read
    ZcChBackdrop backdrop_{};
    ZcChFont font_{};
    ZcChTextLayout layout_{};
    std::string text_;
    TabPageRow table_[5];
};

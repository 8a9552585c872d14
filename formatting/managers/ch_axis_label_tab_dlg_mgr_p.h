// ZcChAxisLabelTabDlgMgr: Format Axis Label, for one label level of an axis: the labels' backdrop, text
// layout, font and format code.
#pragma once

#include <cstdint>
#include <string>

#include "formatting/managers/ch_tab_dlg_mgr.h"

class ZcChAxisLabelTabDlgMgr : public ZcChTabDlgMgr {
  public:
    static constexpr UINT kCaption = 8089;

    // `level` is 0-based; the exports get it plus 1.
    ZcChAxisLabelTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t axis, int32_t level, int32_t fourth,
                           int32_t startPage);
    ~ZcChAxisLabelTabDlgMgr() override;

    int32_t Load() override;
    int32_t Store() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void PutPageData(TabPageRow* row, CTabDlg* page) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;

  private:
    int32_t axis_, level_;
    [[maybe_unused]] int32_t fourth_;  // the selection's fourth index, kept as the entry gives it
    int32_t autoLayout_ = -1, text3d_ = 0;
    ZcChTextLayout layout_{};
    ZcChFont font_{};
    std::string format_;
    ZcChBackdrop backdrop_{};
    TabPageRow table_[5];
};

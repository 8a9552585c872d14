// ZcChAxisTitleTabDlgMgr: Format Axis Title: whether the title shows, its text and layout, backdrop and
// font. A hidden title leaves only its Text tab usable.
#pragma once

#include <cstdint>
#include <string>

#include "formatting/managers/ch_tab_dlg_mgr.h"

class ZcChAxisTitleTabDlgMgr : public ZcChTabDlgMgr {
  public:
    static constexpr UINT kCaption = 8088;
    static constexpr int32_t kTextTab = 8002;

    ZcChAxisTitleTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t axis, int32_t startPage);
    ~ZcChAxisTitleTabDlgMgr() override;

    int32_t Load() override;
    int32_t Store() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void PutPageData(TabPageRow* row, CTabDlg* page) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;
    void OnInitPage(TabPageRow* row, CTabDlg* page) override;

  private:
    int32_t axis_;
    int32_t visible_ = 0;
    ZcChBackdrop backdrop_{};
    ZcChFont font_{};
    ZcChTextLayout layout_{};
    std::string text_;
    TabPageRow table_[4];
};

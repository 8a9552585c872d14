// A tab dialog of one page for the pages' tests: the page is made by the test, and the dialog runs
// modally with the scripted steps the test installs.
#pragma once

#include <functional>
#include <utility>

#include "interaction/dialogs/tab_dlg.h"
#include "interaction/dialogs/tab_dlg_mgr.h"

namespace zc::testing {

class PageHost : public CTabDlgMgr {
  public:
    using MakePage = std::function<CTabDlg*(CTabDlgMgr*)>;

    // The two-row "Format" frame, as Format Plot and the axis dialogs use it.
    explicit PageHost(int templateId, MakePage make, UINT frame = 155)
        : CTabDlgMgr(frame, 8081, 8504, nullptr, table_, 0, 1), make_(std::move(make)) {
        table_[0] = TabPageRow{8022, templateId, 8505, 0};
        table_[1] = TabPageRow{0, 0, 0, 0};
    }

    CTabDlg* CreatePage(TabPageRow*) override { return make_(this); }
    void GetPageData(TabPageRow*, CTabDlg*) override { ++taken; }
    void Apply(TabPageRow*, CTabDlg*) override { ++applied; }

    int taken = 0;
    int applied = 0;

  private:
    TabPageRow table_[2];
    MakePage make_;
};

}  // namespace zc::testing

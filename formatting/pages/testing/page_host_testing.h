// A tab dialog for the pages' tests: the page under test is made by the test, and a second tab
// ("Backdrop", never opened) shows what the page enables of the other tabs. The dialog runs modally with
// the scripted steps the test installs.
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
        table_[1] = TabPageRow{8000, kOtherTemplate, 8508, 0};
        table_[2] = TabPageRow{0, 0, 0, 0};
    }

    CTabDlg* CreatePage(TabPageRow*) override { return make_(this); }
    // OK and Apply take the page's values: `onTake` sees the page then, while it still lives.
    void GetPageData(TabPageRow*, CTabDlg* page) override {
        ++taken;
        if (onTake) onTake(page);
    }
    void Apply(TabPageRow*, CTabDlg*) override { ++applied; }

    // The second tab's button on a page.
    static HWND OtherTab(HWND page) { return ::GetDlgItem(page, CTabDlgMgr::kFirstTabId + 1); }

    std::function<void(CTabDlg*)> onTake;
    int taken = 0;
    int applied = 0;

  private:
    static constexpr int kOtherTemplate = 163;
    TabPageRow table_[3];
    MakePage make_;
};

}  // namespace zc::testing

// The one-page test host as Format Plot's manager: it keeps the chart type and 3D flag the plot pages
// read for their enables, and runs the page with the scripted steps given.
#pragma once

#include <functional>
#include <utility>

#include "formatting/pages/plot/plot_page_state.h"
#include "formatting/pages/testing/page_host_testing.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/dialog_testhooks.h"

namespace zc::testing {

class PlotPageHost : public PageHost, public ZcPlotPageState {
  public:
    PlotPageHost(int templateId, MakePage make, int32_t chartType, int32_t is3d)
        : PageHost(templateId, std::move(make)), chartType_(chartType), is3d_(is3d) {}
    int32_t PlotChartType() const override { return chartType_; }
    int32_t PlotIs3D() const override { return is3d_; }

  private:
    int32_t chartType_, is3d_;
};

// Runs a page on the chart type given with the steps, then presses `end`; `onTake` sees the page on OK.
inline void RunPlotPage(int templateId, const PageHost::MakePage& make, int32_t chartType, int32_t is3d,
                        pl::testing::Steps& steps, int end = IDCANCEL,
                        std::function<void(CTabDlg*)> onTake = {}) {
    PlotPageHost host(templateId, make, chartType, is3d);
    host.onTake = std::move(onTake);
    steps.Then([end](HWND p) { pl::testing::ClickControl(p, end); });
    steps.Install();
    host.DoModal();
    pl::testing::SetDialogScript({});
}

// Presses OK; a refused value shows a message, which the script closes, and the page stays.
inline void PressOk(pl::testing::Steps& steps, UINT templateId) {
    steps.Then([](HWND p) { pl::testing::ClickControl(p, IDOK); }).Repeat([templateId](HWND d) {
        if (pl::testing::DialogTemplateId(d) == templateId) return false;
        PostMessageA(d, WM_COMMAND, IDOK, 0);
        return true;
    });
}

inline bool Enabled(HWND page, int id) {
    return ::IsWindowEnabled(::GetDlgItem(page, id)) != FALSE;
}

}  // namespace zc::testing

/*
 * Finds the plot state behind a page by casting its manager across to ZcPlotPageState, so a
 * manager serves by deriving from both; a null page, null manager or unrelated manager reads as 0.
 */
#include "formatting/pages/plot/plot_page_state.h"

#include "interaction/dialogs/tab_dlg.h"
#include "interaction/dialogs/tab_dlg_mgr.h"

namespace {

const ZcPlotPageState* StateOf(const CTabDlg* page) {
    return page ? dynamic_cast<const ZcPlotPageState*>(page->m_pManager) : nullptr;
}

}  // namespace

int32_t ZcPlotChartType(const CTabDlg* page) {
    const ZcPlotPageState* state = StateOf(page);
    return state ? state->PlotChartType() : 0;
}

int32_t ZcPlotIs3D(const CTabDlg* page) {
    const ZcPlotPageState* state = StateOf(page);
    return state ? state->PlotIs3D() : 0;
}

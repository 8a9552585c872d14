#include "formatting/pages/text/chart_options_tab_dlg.h"

#include "platform/mfc/data_exchange.h"

ZcChChartOptionsTabDlg::ZcChChartOptionsTabDlg(CTabDlgMgr* manager) : CTabDlg(manager, kTemplateId) {
    MapCommand(kIdReset, BN_CLICKED, [this] {
        UpdateData(TRUE);
        reset = -1;
        // The manager puts every setting back, keeps the chart type and reloads this page's values.
        CTabDlg::OnApply();
        UpdateData(FALSE);
    });
}

void ZcChChartOptionsTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, kIdTitle, titleVisible);
    DDX_Check(dx, kIdFootnote, footnoteVisible);
    DDX_Check(dx, kIdLegend, legendVisible);
    DDX_Check(dx, kIdSecondY, secondYShown);
    DDX_Radio(dx, kIdPrinting, textLengthType);
    DDX_Check(dx, kIdSeriesInRows, seriesInRows);
}

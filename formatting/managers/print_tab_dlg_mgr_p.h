// ZcChPrintTabDlgMgr: the Print dialog: copies and layout, page setup (size, centring, margins) and the
// printer's orientation, edited on a copy of the chart's print record that goes back only through the
// dialog's entry. It neither loads from nor stores into the chart.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg_mgr.h"
#include "zcchart/zcchart.h"

class ZcChPrintTabDlgMgr : public CTabDlgMgr {
  public:
    static constexpr int kPrintTemplate = 179;
    static constexpr int kPageSetupTemplate = 180;
    static constexpr int kPrintSetupTemplate = 1539;

    // The record's margins are in the regional default length unit.
    ZcChPrintTabDlgMgr(CWnd* parent, ZcChHandle chart, const ZcChPrintInformation& record, int startPage);

    CTabDlg* CreatePage(TabPageRow* row) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;
    // The record reaches the chart through the entry, not here.
    void Apply(TabPageRow*, CTabDlg*) override {}

    ZcChHandle chart() const { return chart_; }
    const ZcChPrintInformation& record() const { return record_; }
    int32_t printRequest() const { return printRequest_; }
    int32_t copies() const { return copies_; }

  private:
    ZcChHandle chart_;
    ZcChPrintInformation record_;
    int32_t printRequest_ = 0;
    int32_t copies_ = 1;
    TabPageRow table_[4];
};

// A margin of the regional default unit as the Page Setup page holds it: whole twips, 0 to ten inches.
float ZcMarginToTwips(float margin);
float ZcMarginFromTwips(float twips);

// ZcChSeriesLabelTabDlg: the options page of Format Series Label: where the label stands along its series
// and the line that leads to it. A label that stands nowhere has nothing else to format.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcChSeriesLabelTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 175;
    enum : int { kIdNone = 2219, kIdFirst = 2224, kIdCenter = 2215, kIdLast = 2223 };
    enum : int { kIdNoLine = 2220, kIdLine = 2221, kIdAngleLine = 2222 };

    explicit ZcChSeriesLabelTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;
    // The dialog's other tabs follow whether the label stands anywhere.
    virtual void UpdateOtherTabs();

    int32_t location = 0;   // 0 none, 7 first (left), 3 centre, 8 last (right)
    int32_t lineStyle = 0;  // 0 none, 1 line, 2 angle line

  private:
    int locationButton_ = -1;
    int lineStyleButton_ = -1;
};

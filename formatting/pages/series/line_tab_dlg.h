// ZcChLineTabDlg: the Line page of Format Series: whether the series' lines show, and their pen; and
// the base it shares with the Guidelines page. Pen widths are twips.
#pragma once

#include <cstdint>

#include "formatting/pickers/attr_groups.h"
#include "interaction/dialogs/tab_dlg.h"

// The pen of a page whose style follows one check box; what the Line and Guidelines pages share.
class ZcChShownPenTabDlg : public CTabDlg {
  public:
    enum : int { kIdStyle = 2053, kIdWidth = 2054, kIdColor = 2172, kIdJoin = 2055, kIdCap = 2056 };

    void SetPen(const ZcChPen& pen) { line_.LoadPen(pen); }
    void GetPen(ZcChPen* pen) const {
        if (pen) line_.StorePen(*pen);
    }

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    int32_t show = 0;

  protected:
    ZcChShownPenTabDlg(CTabDlgMgr* manager, UINT templateId, int showId, int joinId);

    ZcLineAttrGroup line_;
    int showId_;
};

class ZcChLineTabDlg : public ZcChShownPenTabDlg {
  public:
    static constexpr UINT kTemplateId = 151;
    static constexpr int kIdShowLines = 2174;

    explicit ZcChLineTabDlg(CTabDlgMgr* manager);
    void SetChartType(int32_t chartType) { chartType_ = chartType; }
    BOOL OnInitDialog() override;
    void UpdateControls() override;

  private:
    int32_t chartType_ = 0;
};

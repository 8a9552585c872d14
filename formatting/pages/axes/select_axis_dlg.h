// The select-axis dialogs: which axis a Format command is for, and (for an axis label) which label level.
#pragma once

#include <cstdint>

#include "platform/mfc/dialog.h"
#include "zcchart/zcchart.h"

class ZcChSelectAxisDlg : public CDialog {
  public:
    static constexpr UINT kTemplateId = 158;
    static constexpr int kIdList = 2149;

    ZcChSelectAxisDlg(CWnd* parent, ZcChHandle chart);

    // `axis` (-1 for none) presets the choice and gets the chosen axis on Select. A chart with one axis
    // answers it without asking. 2000 when the user cancels, which leaves `axis` as it was; else 0.
    int32_t DoModalSelect(int32_t& axis);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

  private:
    ZcChHandle chart_;
    int selected_ = -1;
};

class ZcChSelectAxisLabelDlg : public CDialog {
  public:
    static constexpr UINT kTemplateId = 186;
    static constexpr int kIdList = 2244;
    static constexpr int kIdLevel = 2245;

    ZcChSelectAxisLabelDlg(CWnd* parent, ZcChHandle chart);

    // `axis` and `level` (0-based; -1 for none) preset the choice and get it on Select. 2000 when the
    // user cancels, which leaves both as they were; else 0.
    int32_t DoModalSelect(int32_t& axis, int32_t& level);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

  private:
    ZcChHandle chart_;
    int selected_ = -1;
    int labelIndex_ = 1;  // 1-based
};

// ZcChStatisticsTabDlg: the Statistics page of Format Series: which statistic lines show (minimum,
// maximum, mean, standard deviation, regression), the style of each and the pen they share.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "formatting/pickers/attr_groups.h"
#include "interaction/dialogs/tab_dlg.h"

class ZcChStatisticsTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 152;
    static constexpr int kLines = 5;
    // Per line, in flag-bit order: its check box and its style control.
    static constexpr int kCheckIds[kLines] = {2175, 2176, 2177, 2178, 2179};
    static constexpr int kStyleIds[kLines] = {2190, 2191, 2192, 2193, 2194};
    enum : int { kIdWidth = 2196, kIdColor = 2197 };

    explicit ZcChStatisticsTabDlg(CTabDlgMgr* manager);
    ~ZcChStatisticsTabDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;
    // The common colour to every line's style sample.
    virtual void OnColorChanged();

    int32_t flags = 0;  // bit 1 minimum, 2 maximum, 4 mean, 8 standard deviation, 16 regression
    ZcChPen pen{};
    std::array<int32_t, kLines> styles{};
    std::array<int32_t, kLines> shown{};

  private:
    ZcLineAttrGroup common_;
    std::array<std::unique_ptr<ZcLineAttrGroup>, kLines> styleGroups_;
};

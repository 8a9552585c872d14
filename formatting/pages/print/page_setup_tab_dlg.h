// ZcChPageSetupTabDlg: the "Page Setup" page of the print dialog: how the chart fills the page, whether
// it is centred, and the four margins in the regional length unit.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcChPageSetupTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 180;
    // The size radios in their order: a radio's index is the size mode.
    static constexpr int kSizeIds[] = {2226, 2229, 2227};
    enum : int {
        kIdActualSize = 2226,
        kIdCenterVertically = 2233,
        kIdCenterHorizontally = 2234,
        kIdTop = 2144,
        kIdLeft = 2145,
        kIdBottom = 2237,
        kIdRight = 2238,
    };
    static constexpr float kMaxMargin = 14400;  // twips: ten inches

    explicit ZcChPageSetupTabDlg(CTabDlgMgr* manager, UINT templateId = kTemplateId);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    int32_t centerHorizontally = 0;
    int32_t centerVertically = 0;
    int32_t sizeMode = -1;  // 0 actual size, 1 best fit, 2 stretch to fit
    // Twips.
    float bottomMargin = 0;
    float leftMargin = 0;
    float rightMargin = 0;
    float topMargin = 0;

  private:
    static constexpr UINT kCheckMargins = WM_USER + 0x100;
    void OnMarginLeft();

    bool checking_ = false;
    bool pending_ = false;
};

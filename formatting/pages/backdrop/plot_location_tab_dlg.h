// ZcChPlotLocationTabDlg: the Location page of Format Plot: the plot rectangle in the regional length
// unit, kept where the user puts it only with "Custom Location".
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"
#include "zcchart/zcchart.h"

struct ZcChRectF {
    float x1, y1, x2, y2;
};

class ZcChPlotLocationTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 156;
    enum : int { kIdCustom = 2162, kIdTop = 2144, kIdLeft = 2145, kIdHeight = 2146, kIdWidth = 2147 };

    ZcChPlotLocationTabDlg(CTabDlgMgr* manager, ZcChHandle chart, const ZcChRectF& rect, int32_t custom);

    void SetLocation(const ZcChRectF& rect, int32_t custom);
    void GetLocation(ZcChRectF* rect, int32_t* custom) const;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

  private:
    void OnCustom();

    int exchanging_ = 0;  // the edit being exchanged
    ZcChHandle chart_;
    float height_ = 0, left_ = 0, top_ = 0, width_ = 0;
    int32_t custom_ = 0;
};

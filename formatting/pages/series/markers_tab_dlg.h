// ZcChMarkersTabDlg: the Markers page of Format Series and Format Data Point: whether markers show, the
// series' automatic markers, and the style, size and pen of its own. The size is twips.
#pragma once

#include <cstdint>

#include "formatting/pickers/attr_groups.h"
#include "interaction/dialogs/tab_dlg.h"
#include "zcchart/zc_records_marker.h"

class ZcChMarkersTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 167;
    enum : int { kIdShow = 2067, kIdAutomatic = 2068, kIdStyle = 2069, kIdColor = 2070 };
    enum : int { kIdSize = 2071, kIdWidth = 2054 };

    ZcChMarkersTabDlg(CTabDlgMgr* manager, int32_t forDataPoint);

    // The size kept within 0-7200 twips.
    void SetMarker(const ZcChMarker& marker);
    void GetMarker(ZcChMarker* marker) const;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

    int32_t automatic = 1;

  private:
    ZcLineAttrGroup pen_;
    int32_t forDataPoint_;
    int32_t show_ = 0;
    int32_t style_ = -1;
    float size_ = 0;
};

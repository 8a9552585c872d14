// ZcChFillTabDlg: the Fill page of Format Series and Format Data Point: the fill, the edge pen and, for
// the 2D bar types, a picture stacked or stretched in the bars. Pen widths are twips.
#pragma once

#include <cstdint>

#include "formatting/pages/backdrop/picture_page.h"
#include "formatting/pickers/attr_groups.h"

class ZcChFillTabDlg : public ZcPicturePage {
  public:
    static constexpr UINT kTemplateId = 165;
    enum : int { kIdPattern = 2034, kIdFillColor = 2031, kIdPatternColor = 2036 };
    enum : int { kIdEdgeStyle = 2060, kIdEdgeWidth = 2057, kIdEdgeColor = 2058 };
    enum : int { kIdStacked = 2059, kIdStretch = 2040 };

    explicit ZcChFillTabDlg(CTabDlgMgr* manager);
    ~ZcChFillTabDlg() override;

    void SetTypes(int32_t chartType, int32_t seriesType);
    void SetBrush(const ZcChBrush& brush) { fill_.LoadBrush(brush); }
    void SetEdgePen(const ZcChPen& pen) { edge_.LoadPen(pen); }
    // The manager's record, kept: the page reads pictures into it.
    void SetPicture(ZcChPicture* picture);
    void GetBrush(ZcChBrush* brush) const;
    void GetEdgePen(ZcChPen* pen) const;
    // The layout and embed words into the record.
    void GetPictureOptions() const;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

  private:
    // Nothing (0) for a series type without pictures.
    int32_t UpdatePicture(bool fromClipboard) override;
    bool TakesPictures() const;

    ZcFillAttrGroup fill_;
    ZcLineAttrGroup edge_;
    int32_t layout_ = -1;  // 0 stacked, 1 stretched
    int32_t seriesType_ = 0;
};

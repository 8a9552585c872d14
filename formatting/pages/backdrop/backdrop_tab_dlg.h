// ZcChBackdropTabDlg: the Backdrop page of most formatting dialogs: the fill (a pattern or a gradient),
// the frame, the shadow and a picture of a chart part's backdrop. Lengths are twips.
#pragma once

#include <cstdint>
#include <memory>

#include "formatting/pages/backdrop/picture_page.h"
#include "formatting/pickers/attr_groups.h"
#include "zcchart/zcchart.h"

class CColorPicker;

class ZcChBackdropTabDlg : public ZcPicturePage {
  public:
    static constexpr UINT kTemplateId = 163;
    enum : int { kIdNoFill = 2138, kIdPatternFill = 2032, kIdGradientFill = 2033 };
    enum : int { kIdFillColor = 2031, kIdPattern = 2034, kIdGradient = 2035, kIdPatternColor = 2036 };
    enum : int { kIdFrameStyle = 2041, kIdFrameWidth = 2042, kIdFrameColor = 2043 };
    enum : int { kIdShadow = 2044, kIdShadowOffset = 2045 };
    enum : int { kIdActualSize = 2038, kIdBestFit = 2039, kIdStretch = 2040 };
    enum : int { kIdTiled = 2046, kIdCropFitted = 2047 };

    ZcChBackdropTabDlg(CTabDlgMgr* manager, ZcChBackdrop* backdrop);
    ~ZcChBackdropTabDlg() override;

    void SetBackdrop(ZcChBackdrop* backdrop);
    void GetBackdrop(ZcChBackdrop* backdrop);
    // What decides whether the part may take a picture: the chart (its selected part), its type and
    // whether it is drawn in 3D. The manager sets them; without a chart pictures are allowed.
    void SetChart(ZcChHandle chart, int32_t chartType, int32_t is3d);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;

  private:
    bool PicturesAllowed() const;
    // Takes the other controls without range checks first.
    int32_t UpdatePicture(bool fromClipboard) override;

    ZcFillAttrGroup fill_;
    std::unique_ptr<CColorPicker> frameColorPicker_;
    ZcChColor frameColor_{};
    int32_t fullExchange_ = -1;
    int32_t shadow_ = 0;
    int32_t frameStyle_ = -1;
    int32_t gradientStyle_ = -1;
    int32_t fillKind_ = 0;
    int32_t layout_ = -1;
    float frameWidth_ = 0;
    float shadowOffset_ = 0;
    ZcChHandle chart_ = 0;
    int32_t chartType_ = 0;
    int32_t is3d_ = 0;
};

/*
 * Edits a backdrop record: frame, shadow, fill and picture. SetBackdrop unpacks the record into
 * members, DoDataExchange carries those to and from the controls, and GetBackdrop packs them
 * again. Colours live in the pickers once these exist. UpdateControls derives what is enabled from
 * the controls and the loaded picture, so it runs after a load. While fullExchange_ is 0, an
 * exchange skips the picture fields and the range checks, which UpdatePicture relies on.
 */
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"

#include <algorithm>
#include <initializer_list>

#include "formatting/pages/page_list.h"
#include "formatting/pickers/color_picker.h"
#include "formatting/pickers/dialog_data.h"
#include "framework/app/units.h"
#include "zcchart/zc_status.h"
#include "zcchart/zcchart_picture.h"

namespace {

// One inch: 1440 twips, or 72pt.
constexpr float kMaxTwips = 1440.0f;
constexpr int32_t kPointLabelPart = 8;
constexpr int32_t k3dPie = 13;
constexpr int32_t k3dDoughnut = 15;
constexpr int32_t kMetafile = 4;

float Clamped(float twips) {
    return std::clamp(twips, 0.0f, kMaxTwips);
}

}  // namespace

// The record is loaded before any window exists, so the frame colour waits in frameColor_ until
// OnInitDialog creates its picker.
ZcChBackdropTabDlg::ZcChBackdropTabDlg(CTabDlgMgr* manager, ZcChBackdrop* backdrop)
    : ZcPicturePage(manager, kTemplateId), fill_(this, kIdFillColor, kIdPattern, kIdPatternColor, 0) {
    SetBackdrop(backdrop);
    MapCommand(kIdShadow, BN_CLICKED, [this] {
        Refresh();
        // After Refresh, because the offset edit must be enabled before it can take the focus.
        if (ZcIsChecked(m_hWnd, kIdShadow)) ::SetFocus(::GetDlgItem(m_hWnd, kIdShadowOffset));
    });
    for (int id : std::initializer_list<int>{kIdNoFill, kIdPatternFill, kIdGradientFill})
        MapCommand(id, BN_CLICKED, [this] { Refresh(); });
    for (int id : std::initializer_list<int>{kIdPattern, kIdFillColor, kIdPatternColor, kIdFrameStyle})
        MapCommand(id, CBN_SELCHANGE, [this] { Refresh(); });
}

// Defined here, where CColorPicker is a complete type that the smart pointer can delete.
ZcChBackdropTabDlg::~ZcChBackdropTabDlg() = default;

// Only stores the values; PicturesAllowed uses them the next time UpdateControls runs.
void ZcChBackdropTabDlg::SetChart(ZcChHandle chart, int32_t chartType, int32_t is3d) {
    chart_ = chart;
    chartType_ = chartType;
    is3d_ = is3d;
}

void ZcChBackdropTabDlg::SetBackdrop(ZcChBackdrop* backdrop) {
    // A null record leaves the page's values as they are.
    if (!backdrop) return;
    frameColor_ = backdrop->frame.color;
    if (frameColorPicker_) {
        frameColorPicker_->color = frameColor_;
        frameColorPicker_->Invalidate(FALSE);
    }
    frameWidth_ = Clamped(backdrop->frame.width);
    frameStyle_ = backdrop->frame.style;
    fillKind_ = backdrop->fill.style;
    gradientStyle_ = backdrop->fill.gradient.style;
    ZcChBrush brush = backdrop->fill.brush;
    // The two colour pickers show a gradient's colours.
    if (fillKind_ == 2) {
        brush.fillColor = backdrop->fill.gradient.firstColor;
        brush.patternColor = backdrop->fill.gradient.secondColor;
    }
    fill_.LoadBrush(brush);
    picture_.Load(&backdrop->fill.picture);
    layout_ = backdrop->fill.picture.option;
    // Any non-zero style ticks the box, so the particular style is not kept.
    shadow_ = backdrop->shadow.style != 0 ? 1 : 0;
    // Copies: the packed record's floats may be unaligned, and std::max takes references.
    const float offsetX = backdrop->shadow.offsetX, offsetY = backdrop->shadow.offsetY;
    // Offsets of 50 and 120 give 120; two negative offsets give 0.
    shadowOffset_ = Clamped(std::max(offsetX, offsetY));
}

void ZcChBackdropTabDlg::GetBackdrop(ZcChBackdrop* backdrop) {
    if (!backdrop) return;
    // There is no picker before OnInitDialog or when the control could not be subclassed; the
    // loaded colour is returned then.
    backdrop->frame.color = frameColorPicker_ ? frameColorPicker_->color : frameColor_;
    backdrop->frame.width = frameWidth_;
    backdrop->frame.style = frameStyle_;
    fill_.StoreBrush(backdrop->fill.brush);
    backdrop->fill.style = fillKind_;
    backdrop->fill.gradient.style = gradientStyle_;
    // Needs StoreBrush to have run, as the gradient takes its colours from the brush just stored.
    // This happens for every fill kind, because both fills share the two pickers.
    backdrop->fill.gradient.firstColor = backdrop->fill.brush.fillColor;
    backdrop->fill.gradient.secondColor = backdrop->fill.brush.patternColor;
    // The page may be working on the very record being filled, in which case there is nothing to
    // copy.
    if (picture_.record && picture_.record != &backdrop->fill.picture)
        backdrop->fill.picture = *picture_.record;
    // A layout or embed flag of -1 means undecided and leaves the record's own value in place.
    if (layout_ != -1) backdrop->fill.picture.option = layout_;
    if (picture_.embedFlag != -1) backdrop->fill.picture.embedded = picture_.embedFlag ? -1 : 0;
    backdrop->shadow.style = shadow_ ? 1 : 0;
    backdrop->shadow.offsetX = shadowOffset_;
    backdrop->shadow.offsetY = shadowOffset_;
}

void ZcChBackdropTabDlg::DoDataExchange(CDataExchange* dx) {
    CTabDlg::DoDataExchange(dx);
    const bool saving = dx->m_bSaveAndValidate;
    DDX_Check(dx, kIdShadow, shadow_);
    DDX_CBIndex(dx, kIdFrameStyle, frameStyle_);
    DDX_CBIndex(dx, kIdGradient, gradientStyle_);
    DDX_Radio(dx, kIdNoFill, fillKind_);
    (void)DDX_Length(dx, kIdFrameWidth, frameWidth_, ZcLengthPoint, -1, ZcLengthTwip);
    // The width matters only when a frame is drawn, so with style 0 a value out of range does not
    // block the page.
    if (fullExchange_ && frameStyle_ > 0)
        DDV_Length(dx, frameWidth_, 0, kMaxTwips, ZcLengthPoint, -1, ZcLengthTwip);
    (void)DDX_Length(dx, kIdShadowOffset, shadowOffset_, ZcLengthPoint, -1, ZcLengthTwip);
    if (fullExchange_ && saving && shadow_)
        DDV_Length(dx, shadowOffset_, -kMaxTwips, kMaxTwips, ZcLengthPoint, -1, ZcLengthTwip);
    if (fullExchange_) {
        DDX_Text(dx, kIdFile, picture_.fileName);
        // Exchanged through copies: a save that finds no radio chosen gives -1, which must not
        // replace the layout already held. The embed flag is guarded the same way.
        int layout = layout_, embed = picture_.embedFlag;
        DDX_RadioWithDisabled(this, dx, layout, kIdActualSize, kIdBestFit, kIdStretch, kIdTiled,
                              kIdCropFitted, -1);
        DDX_Check(dx, kIdEmbed, embed);
        if (saving && layout != -1) layout_ = layout;
        if (saving && embed != -1) picture_.embedFlag = embed;
    }
    fill_.Exchange(dx);
    // Only after a successful load do the controls hold the values that UpdateControls reads back
    // from them.
    if (!saving && !dx->m_bFailed) UpdateControls();
}

BOOL ZcChBackdropTabDlg::OnInitDialog() {
    // Before the base call, since an MFC dialog loads its controls during OnInitDialog and that
    // load reaches fill_.Exchange.
    fill_.Create();
    const BOOL answer = CTabDlg::OnInitDialog();
    frameColorPicker_ =
        std::make_unique<CColorPicker>(this, CColorPicker::kCustomTemplate, nullptr, nullptr, 0);
    if (frameColorPicker_->SubclassDlgItem(kIdFrameColor, this))
        frameColorPicker_->color = frameColor_;
    else
        frameColorPicker_.reset();
    InitPicture();
    return answer;
}

// Pictures are refused in one case: a 3D chart other than pie or doughnut, with the part
// kPointLabelPart selected. Without a chart, or when the selection cannot be read, they are
// allowed.
bool ZcChBackdropTabDlg::PicturesAllowed() const {
    if (!chart_ || !is3d_ || chartType_ == k3dPie || chartType_ == k3dDoughnut) return true;
    int32_t part = -1, i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    return ZcChGetSelectedPart(chart_, &part, &i1, &i2, &i3, &i4) != ZC_OK || part != kPointLabelPart;
}

void ZcChBackdropTabDlg::UpdateControls() {
    const bool allowed = PicturesAllowed();
    EnableControl(kIdPicture, allowed);
    EnableControls(allowed, kIdPicture, kIdPaste, kIdBrowse, kIdFile, -1);
    EnableControls(picture_.HasPicture(), kIdFile, kIdClear, kIdEmbed, kIdActualSize, kIdBestFit, kIdStretch,
                   kIdCropFitted, -1);
    const bool metafile = picture_.record && picture_.record->kind == kMetafile;
    EnableControls(!metafile, kIdClear, kIdTiled, -1);
    // These two have rules of their own that refine the general enabling above, so they come
    // later. When pictures are not allowed they are skipped, so as not to enable the controls
    // again.
    if (allowed) {
        EnableControl(kIdEmbed, picture_.EmbedChangeable());
        EnableControl(kIdFile, picture_.FileEditable());
    }
    const bool gradient = ZcIsChecked(m_hWnd, kIdGradientFill);
    EnableControl(kIdPattern, ZcIsChecked(m_hWnd, kIdPatternFill));
    EnableControl(kIdGradient, gradient);
    fill_.UpdateControls();
    // Has to follow fill_.UpdateControls, which also sets the state of these pickers; a gradient
    // needs both colours.
    if (gradient) {
        EnableControl(kIdFillColor, TRUE);
        EnableControl(kIdPatternColor, TRUE);
    }
    // The first entry is 0 and no selection is -1; either way there is no frame to set a width or
    // colour for.
    const auto frame = ::SendDlgItemMessageA(m_hWnd, kIdFrameStyle, CB_GETCURSEL, 0, 0);
    EnableControl(kIdFrameWidth, frame > 0);
    EnableControl(kIdFrameColor, frame > 0);
    EnableControl(kIdShadowOffset, ZcIsChecked(m_hWnd, kIdShadow));
}

// The first exchange saves the other controls, so that the reload at the end does not lose edits
// in progress. Running it reduced leaves picture_ untouched and lets an unfinished number pass
// without a range message. The flag is restored before the reload, which then shows the new file
// name, layout and embed state. The reload and redraw happen whatever the status is.
int32_t ZcChBackdropTabDlg::UpdatePicture(bool fromClipboard) {
    fullExchange_ = 0;
    (void)UpdateData(TRUE);
    fullExchange_ = -1;
    const int32_t status = picture_.Update(m_hWnd, fromClipboard);
    (void)UpdateData(FALSE);
    ShowPicture();
    return status;
}

/*
 * Edits a pen width held in whole points through a length field that works in twips.
 * DoDataExchange converts in both directions, and OnInitDialog centres the window.
 */
#include "formatting/pickers/dialog_data.h"
#include "formatting/pickers/pen_width_dlg_p.h"
#include "framework/app/units.h"

namespace {

constexpr float kMostTwips = 480;  // 24 points
constexpr int32_t kTwipsPerPoint = 20;

}  // namespace

ZcChPenWidthDlg::ZcChPenWidthDlg(int32_t points, CWnd* parent) : CDialog(kTemplate, parent), width(points) {}

void ZcChPenWidthDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // 12 points become 240 twips, and the limit of 480 twips is 24 points.
    float twips = static_cast<float>(width) * kTwipsPerPoint;
    DDX_Length(dx, kWidthEdit, twips, ZcLengthPoint, -1, ZcLengthTwip);
    DDV_Length(dx, twips, 0, kMostTwips, ZcLengthPoint, -1, ZcLengthTwip);
    // Written only after a save that passed validation, so a refused entry keeps the old width.
    // Fractions of a point are dropped: 1.5 points are 30 twips, and 30 / 20 gives 1.
    if (dx->m_bSaveAndValidate && !dx->m_bFailed) width = static_cast<int32_t>(twips) / kTwipsPerPoint;
}

BOOL ZcChPenWidthDlg::OnInitDialog() {
    const BOOL answer = CDialog::OnInitDialog();
    RECT r{}, desk{};
    GetWindowRect(&r);
    ::GetClientRect(GetDesktopWindow(), &desk);
    const int w = r.right - r.left, h = r.bottom - r.top;
    const int left = (desk.right - desk.left - w) / 2, top = (desk.bottom - desk.top - h) / 2;
    ::MoveWindow(m_hWnd, left, top, w, h, TRUE);
    return answer;
}

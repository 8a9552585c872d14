/*
 * Edits a series' fill, edge and bar picture. Two attribute groups hold the brush and pen and
 * exchange their own controls, while the picture works on the manager's record, into which
 * GetPictureOptions writes the layout and embed choices. The series type decides whether the
 * picture controls take part, so SetTypes has to come before the dialog is shown.
 */
#include "formatting/pages/series/fill_tab_dlg.h"

#include <initializer_list>

#include "formatting/pages/series/series_kinds_p.h"
#include "platform/mfc/data_exchange.h"
#include "zcchart/zc_status.h"

namespace {

// The words kept in the picture record, which differ from the radio indexes: stretched is radio 1
// but word 2, stacked is radio 0 but word 1.
constexpr int32_t kStretchWord = 2;
constexpr int32_t kStackWord = 1;

}  // namespace

ZcChFillTabDlg::ZcChFillTabDlg(CTabDlgMgr* manager)
    : ZcPicturePage(manager, kTemplateId),
      fill_(this, kIdFillColor, kIdPattern, kIdPatternColor, 0),
      edge_(this, kIdEdgeColor, kIdEdgeWidth, kIdEdgeStyle, 0, 0, 1) {
    edge_.noneOrSolid = 1;
    for (int id :
         std::initializer_list<int>{kIdEdgeStyle, kIdEdgeColor, kIdPattern, kIdFillColor, kIdPatternColor})
        MapCommand(id, CBN_SELCHANGE, [this] { Refresh(); });
}

ZcChFillTabDlg::~ZcChFillTabDlg() = default;

void ZcChFillTabDlg::SetTypes(int32_t, int32_t seriesType) {
    seriesType_ = seriesType;
}

// Any word other than the stretch word loads as stacked. A null picture leaves layout_ as it was,
// which is -1 on a new page.
void ZcChFillTabDlg::SetPicture(ZcChPicture* picture) {
    picture_.Load(picture);
    if (picture) layout_ = picture->option == kStretchWord ? 1 : 0;
}

void ZcChFillTabDlg::GetBrush(ZcChBrush* brush) const {
    if (brush) fill_.StoreBrush(*brush);
}

void ZcChFillTabDlg::GetEdgePen(ZcChPen* pen) const {
    if (pen) edge_.StorePen(*pen);
}

void ZcChFillTabDlg::GetPictureOptions() const {
    if (!picture_.record) return;
    // A layout of -1 means none was chosen or loaded, and the record then keeps its word.
    if (layout_ != -1) picture_.record->option = layout_ == 1 ? kStretchWord : kStackWord;
    picture_.StoreEmbed();
}

bool ZcChFillTabDlg::TakesPictures() const {
    return ZcIsPictureSeries(seriesType_);
}

void ZcChFillTabDlg::DoDataExchange(CDataExchange* dx) {
    CTabDlg::DoDataExchange(dx);
    if (TakesPictures()) {
        DDX_Text(dx, kIdFile, picture_.fileName);
        // Exchanged through copies, because a radio group with nothing checked yields -1 on
        // saving, and that must not replace a known layout.
        int layout = layout_, embed = picture_.embedFlag;
        DDX_Radio(dx, kIdStacked, layout);
        DDX_Check(dx, kIdEmbed, embed);
        if (dx->m_bSaveAndValidate && layout != -1) layout_ = layout;
        if (dx->m_bSaveAndValidate && embed != -1) picture_.embedFlag = embed;
    }
    fill_.Exchange(dx);
    edge_.Exchange(dx);
    // Enables are refreshed only after a load that succeeded, when the groups and the picture hold
    // what the controls show.
    if (!dx->m_bSaveAndValidate && !dx->m_bFailed) UpdateControls();
}

BOOL ZcChFillTabDlg::OnInitDialog() {
    // The groups create their parts before the base call, since in MFC's scheme that call makes
    // the first transfer, which goes through both groups.
    fill_.Create();
    edge_.Create();
    const BOOL answer = CTabDlg::OnInitDialog();
    InitPicture();
    return answer;
}

void ZcChFillTabDlg::UpdateControls() {
    EnableControl(kIdPattern, !ZcIsHiLoMarkSeries(seriesType_));
    fill_.UpdateControls();
    edge_.UpdateControls();
    const bool pictures = TakesPictures();
    EnableControl(kIdPicture, pictures);
    // The order matters, as the last call for a control wins: the file edit is set here by series
    // type, then by whether there is a picture, and finally, for picture types, by whether its
    // name may be edited. The -1 ends each list.
    EnableControls(pictures, kIdPicture, kIdPaste, kIdBrowse, kIdFile, -1);
    EnableControls(picture_.HasPicture(), kIdFile, kIdStacked, kIdStretch, kIdClear, kIdEmbed, -1);
    if (pictures) {
        EnableControl(kIdEmbed, picture_.EmbedChangeable());
        EnableControl(kIdFile, picture_.FileEditable());
    }
}

int32_t ZcChFillTabDlg::UpdatePicture(bool fromClipboard) {
    if (!TakesPictures()) return ZC_OK;
    // The other controls into the fields; the name stays the one the caller chose.
    const CString name = picture_.fileName;
    (void)UpdateData(TRUE);
    picture_.fileName = name;
    // Whatever the status, the controls are then reloaded and the picture is shown again, so the
    // page follows picture_ even after a failure, which the caller learns from the result.
    const int32_t status = picture_.Update(m_hWnd, fromClipboard);
    (void)UpdateData(FALSE);
    ShowPicture();
    return status;
}

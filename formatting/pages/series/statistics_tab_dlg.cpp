/*
 * Unpacks a flag word and a style array into five check boxes and five style groups, and packs
 * them again on saving. Colour and width belong to one shared pen; each group gets a copy of it
 * carrying its own line's style. Packing waits until the whole exchange has succeeded, so a failed
 * save leaves flags, styles and pen as they were.
 */
#include "formatting/pages/series/statistics_tab_dlg.h"

#include "formatting/pages/page_list.h"
#include "platform/mfc/data_exchange.h"

ZcChStatisticsTabDlg::ZcChStatisticsTabDlg(CTabDlgMgr* manager)
    : CTabDlg(manager, kTemplateId), common_(this, kIdColor, kIdWidth, 0, 0, 0, 0) {
    for (int i = 0; i < kLines; ++i) {
        styleGroups_[static_cast<size_t>(i)] =
            std::make_unique<ZcLineAttrGroup>(this, 0, 0, kStyleIds[i], 0, 0, 0);
        // The click handler runs long after this loop, so it captures the control id by value.
        const int style = kStyleIds[i];
        MapCommand(kCheckIds[i], BN_CLICKED, [this, style] {
            Refresh();
            ::SetFocus(::GetDlgItem(m_hWnd, style));
        });
        MapCommand(style, CBN_SELCHANGE, [this] { Refresh(); });
    }
    MapCommand(kIdColor, CBN_SELCHANGE, [this] { OnColorChanged(); });
}

ZcChStatisticsTabDlg::~ZcChStatisticsTabDlg() = default;

void ZcChStatisticsTabDlg::DoDataExchange(CDataExchange* dx) {
    CTabDlg::DoDataExchange(dx);
    const bool saving = dx->m_bSaveAndValidate;
    if (!saving) {
        common_.LoadPen(pen);
        for (size_t i = 0; i < kLines; ++i) {
            shown[i] = (flags >> i) & 1;
            ZcChPen line = pen;
            line.style = styles[i];
            styleGroups_[i]->LoadPen(line);
        }
    }
    for (size_t i = 0; i < kLines; ++i) DDX_Check(dx, kCheckIds[i], shown[i]);
    common_.Exchange(dx);
    for (auto& group : styleGroups_) group->Exchange(dx);
    if (dx->m_bFailed) return;
    if (!saving) return UpdateControls();
    flags = 0;
    for (size_t i = 0; i < kLines; ++i) {
        // Ticked third and fifth lines give 4 + 16 = 20.
        if (shown[i]) flags |= 1 << i;
        styles[i] = styleGroups_[i]->pen().style;
    }
    common_.StorePen(pen);
}

BOOL ZcChStatisticsTabDlg::OnInitDialog() {
    common_.Create();
    for (auto& group : styleGroups_) group->Create();
    return CTabDlg::OnInitDialog();
}

void ZcChStatisticsTabDlg::UpdateControls() {
    bool anyDrawn = false;
    for (size_t i = 0; i < kLines; ++i) {
        const bool on = ZcIsChecked(m_hWnd, kCheckIds[i]);
        EnableControl(kStyleIds[i], on);
        // A ticked line whose style is none draws nothing, so it does not make the shared width
        // and colour useful.
        if (on && !styleGroups_[i]->IsNone()) anyDrawn = true;
    }
    common_.UpdateControls();
    for (auto& group : styleGroups_) group->UpdateControls();
    // These follow the groups' own updates so that this answer is the one that stands.
    EnableControl(kIdWidth, anyDrawn);
    EnableControl(kIdColor, anyDrawn);
}

void ZcChStatisticsTabDlg::OnColorChanged() {
    (void)UpdateData(TRUE);
    ZcChColor colour{};
    common_.GetColor(&colour);
    // A successful save has already put the new colour in pen, and the load below rebuilds each
    // line's pen from it.
    for (auto& group : styleGroups_) group->SetColor(colour);
    (void)UpdateData(FALSE);
}

/*
 * Binds the section manager to the footnote by passing it a table of the footnote's getters and
 * setters; all dialog behaviour comes from that base.
 */
#include "formatting/managers/footnote_tab_dlg_mgr_p.h"

namespace {

constexpr int32_t kFootnoteText = 2;

// Designated initialisers must keep the order in which the struct declares its members.
const ZcSectionExports kFootnote{
    .getBackdrop = ZcChGetFootnoteBackdrop,
    .setBackdrop = ZcChSetFootnoteBackdrop,
    .getFont = ZcChGetFootnoteFont,
    .setFont = ZcChSetFootnoteFont,
    .getLocation = ZcChGetFootnoteLocation,
    .setLocation = ZcChSetFootnoteLocation,
    .textPart = kFootnoteText,
    .getText = ZcChGetFootnote,
    .setText = ZcChSetFootnote,
    .getLayout = ZcChGetFootnoteTextLayout,
    .setLayout = ZcChSetFootnoteTextLayout,
};

}  // namespace

ZcChFootnoteTabDlgMgr::ZcChFootnoteTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage)
    : ZcChSectionTabDlgMgr(parent, chart, startPage, 8084, 8551, kFootnote) {}

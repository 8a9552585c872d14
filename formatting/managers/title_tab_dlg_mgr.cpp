/*
 * Ties the general section manager to the chart's title: the table names the title's getters and
 * setters, and the constructor hands it to the base, which does all the work with no override
 * here.
 */
#include "formatting/managers/title_tab_dlg_mgr_p.h"

namespace {

constexpr int32_t kTitleText = 1;

const ZcSectionExports kTitle{
    .getBackdrop = ZcChGetTitleBackdrop,
    .setBackdrop = ZcChSetTitleBackdrop,
    .getFont = ZcChGetTitleFont,
    .setFont = ZcChSetTitleFont,
    .getLocation = ZcChGetTitleLocation,
    .setLocation = ZcChSetTitleLocation,
    .textPart = kTitleText,
    .getText = ZcChGetTitle,
    .setText = ZcChSetTitle,
    .getLayout = ZcChGetTitleTextLayout,
    .setLayout = ZcChSetTitleTextLayout,
};

}  // namespace

ZcChTitleTabDlgMgr::ZcChTitleTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage)
    : ZcChSectionTabDlgMgr(parent, chart, startPage, 8083, 8550, kTitle) {}

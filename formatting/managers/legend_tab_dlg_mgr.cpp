/*
 * Binds the shared section manager to the legend through a table of its backdrop, font and
 * location calls, so the inherited code never names the legend.
 */
#include "formatting/managers/legend_tab_dlg_mgr_p.h"

namespace {

const ZcSectionExports kLegend{
    .getBackdrop = ZcChGetLegendBackdrop,
    .setBackdrop = ZcChSetLegendBackdrop,
    .getFont = ZcChGetLegendFont,
    .setFont = ZcChSetLegendFont,
    .getLocation = ZcChGetLegendLocation,
    .setLocation = ZcChSetLegendLocation,
};

}  // namespace

ZcChLegendTabDlgMgr::ZcChLegendTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage)
    : ZcChSectionTabDlgMgr(parent, chart, startPage, 8082, 8549, kLegend) {}

/*
 * Builds the pages that managers share and moves records in and out of them. A made page is
 * allocated with new and returned as a plain CTabDlg. The exchange and take functions cast it back
 * without a check, so they must be given a page of exactly that kind.
 */
#include "formatting/managers/shared_pages_p.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/format/font_tab_dlg.h"
#include "formatting/pages/series/fill_tab_dlg.h"

namespace {
// Screen fonts, TrueType only, effects and the library's template.
constexpr DWORD kFontDialogFlags = 0x40111;
}  // namespace

CTabDlg* ZcMakeBackdropPage(ZcChTabDlgMgr* manager, ZcChBackdrop* backdrop) {
    auto* page = new ZcChBackdropTabDlg(manager, backdrop);
    page->SetChart(manager->chart(), manager->chartType(), manager->is3d());
    return page;
}

void ZcExchangeFillPage(CTabDlg* page, bool put, ZcChBrush& brush, ZcChPen& edge, ZcChPicture& picture) {
    auto* p = static_cast<ZcChFillTabDlg*>(page);
    if (put) {
        p->SetBrush(brush);
        p->SetEdgePen(edge);
        // Passed by address because the page keeps it: the record must outlive the page.
        p->SetPicture(&picture);
    } else {
        p->GetBrush(&brush);
        p->GetEdgePen(&edge);
        p->GetPictureOptions();
    }
}

CTabDlg* ZcMakeFontPage(ZcChTabDlgMgr* manager, const ZcChFont& font) {
    return new CFontTabDlg(manager, manager->chart(), font, 0, nullptr, kFontDialogFlags, nullptr);
}

void ZcTakeFontPage(CTabDlg* page, ZcChFont* font) {
    static_cast<CFontTabDlg*>(page)->GetFontRecord(font);
}

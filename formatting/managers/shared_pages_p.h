// The pages that many managers show alike: the Backdrop page over the manager's record, told the chart
// so that it knows where pictures are allowed, and the Font page.
#pragma once

#include "formatting/managers/ch_tab_dlg_mgr.h"

CTabDlg* ZcMakeBackdropPage(ZcChTabDlgMgr* manager, ZcChBackdrop* backdrop);

// The Fill page of Format Series and Format Data Point, for the point's records: `put` into the page,
// else back (the page kept the picture record and writes its options into it).
void ZcExchangeFillPage(CTabDlg* page, bool put, ZcChBrush& brush, ZcChPen& edge, ZcChPicture& picture);

// The Font page (the font dialog as a tab page), with the flags every text dialog opens it with.
CTabDlg* ZcMakeFontPage(ZcChTabDlgMgr* manager, const ZcChFont& font);
// Takes the Font page's record back.
void ZcTakeFontPage(CTabDlg* page, ZcChFont* font);

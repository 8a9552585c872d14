/*
 * Runs the Print dialog on a private copy of the chart's print record. The constructor copies the
 * record, CreatePage fills a new page from that copy, and GetPageData moves a page's values back
 * into it. Margins pass through twips on the way to a page and through the regional unit on the
 * way back. The caller reads the results through the accessors, since no code here writes to the
 * chart.
 */
#include <algorithm>
#include <cmath>
#include <new>

#include "formatting/managers/ch_tab_dlg_mgr.h"
#include "formatting/managers/print_tab_dlg_mgr_p.h"
#include "formatting/pages/format/print_setup_tab_dlg.h"
#include "formatting/pages/print/page_setup_tab_dlg.h"
#include "formatting/pages/print/print_tab_dlg.h"
#include "framework/app/units.h"

namespace {

constexpr UINT kFrame = 181;
constexpr UINT kCaption = 8030;
constexpr UINT kHelp = 8552;
constexpr int32_t kPrintSetupCaption = 8032;
// Copies come from the Print page; no selection, page numbers or printing to a file.
constexpr DWORD kPrintSetupFlags = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;

}  // namespace

float ZcMarginToTwips(float margin) {
    // The product stays in double until it is cut to whole twips: 0.0007 inch gives 1.008 and ends
    // as 1.
    const double twips = ZcUnits::ToTwips(margin, ZcLengthDefault);
    // NaN and negative margins show as 0.
    if (!(twips > 0)) return 0;
    // The cap comes before the cut, so an 11-inch margin, 15840 twips, is held at the page's
    // maximum.
    return static_cast<float>(std::trunc(std::min<double>(twips, ZcChPageSetupTabDlg::kMaxMargin)));
}

float ZcMarginFromTwips(float twips) {
    return static_cast<float>(ZcUnits::FromTwips(twips, ZcLengthDefault));
}

// The base class gets the address of table_ before its rows are filled in, so it must not read
// them during its own construction. The row of zeros ends the table.
ZcChPrintTabDlgMgr::ZcChPrintTabDlgMgr(CWnd* parent, ZcChHandle chart, const ZcChPrintInformation& record,
                                       int startPage)
    : CTabDlgMgr(kFrame, kCaption, kHelp, parent, table_, startPage, 1),
      chart_(chart),
      record_(record),
      table_{{kCaption, kPrintTemplate, 8553, 0},
             {8031, kPageSetupTemplate, 8554, 0},
             {kPrintSetupCaption, kPrintSetupTemplate, 8555, 0},
             {0, 0, 0, 0}} {}

CTabDlg* ZcChPrintTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case kPrintTemplate: {
            auto* page = new (std::nothrow) ZcChPrintTabDlg(this);
            if (!page) return nullptr;
            // At least one copy is shown, and the signed count cannot turn into a huge unsigned
            // one.
            page->copies = static_cast<unsigned>(std::max(copies_, 1));
            // The page only carries this value, so that GetPageData can put it back in the record.
            page->carried = record_.spare;
            page->layoutIndex = record_.layOutToPage ? 1 : 0;
            return page;
        }
        case kPageSetupTemplate: {
            auto* page = new (std::nothrow) ZcChPageSetupTabDlg(this);
            if (!page) return nullptr;
            // A size mode outside 0 to 2 has no choice on the page and shows as 0.
            page->sizeMode = record_.sizeMode >= 0 && record_.sizeMode <= 2 ? record_.sizeMode : 0;
            page->topMargin = ZcMarginToTwips(record_.topMargin);
            page->bottomMargin = ZcMarginToTwips(record_.bottomMargin);
            page->leftMargin = ZcMarginToTwips(record_.leftMargin);
            page->rightMargin = ZcMarginToTwips(record_.rightMargin);
            page->centerHorizontally = ZcPageFlag(record_.centerHorizontally);
            page->centerVertically = ZcPageFlag(record_.centerVertically);
            return page;
        }
        case ZcPrintSetupTabDlg::kTemplateId: {
            auto* page = new (std::nothrow) ZcPrintSetupTabDlg(this, kPrintSetupFlags, 0);
            if (page) page->orientation = record_.orientation;
            return page;
        }
        default:
            return nullptr;
    }
}

// Each page writes only its own fields, so reading one page leaves the others' values in the
// record alone.
void ZcChPrintTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    if (row->templateId == kPrintTemplate) {
        const auto& print = *static_cast<ZcChPrintTabDlg*>(page);
        copies_ = static_cast<int32_t>(print.copies);
        // The page's index of 0 or 1 goes back as the chart's form of a flag, as the centring
        // checks below do.
        record_.layOutToPage = ZcChartFlag(print.layoutIndex);
        record_.spare = print.carried;
        printRequest_ = print.printRequest;
    } else if (row->templateId == kPageSetupTemplate) {
        const auto& setup = *static_cast<ZcChPageSetupTabDlg*>(page);
        record_.sizeMode = setup.sizeMode;
        record_.topMargin = ZcMarginFromTwips(setup.topMargin);
        record_.bottomMargin = ZcMarginFromTwips(setup.bottomMargin);
        record_.leftMargin = ZcMarginFromTwips(setup.leftMargin);
        record_.rightMargin = ZcMarginFromTwips(setup.rightMargin);
        record_.centerHorizontally = ZcChartFlag(setup.centerHorizontally);
        record_.centerVertically = ZcChartFlag(setup.centerVertically);
    } else if (row->templateId == ZcPrintSetupTabDlg::kTemplateId) {
        record_.orientation = static_cast<ZcPrintSetupTabDlg*>(page)->orientation;
    }
}

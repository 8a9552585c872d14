/*
 * Edits a chart section through a table of export functions, so the same code serves sections with
 * and without text. Load reads the section into members, the pages edit those members, and Store
 * writes them back. Backdrop lengths are in twips in between and in points at the exports. A
 * nonzero text part adds the text page and the reading and writing of text and layout.
 */
#include <new>
#include <vector>

#include "formatting/managers/section_tab_dlg_mgr_p.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/format/font_tab_dlg.h"
#include "formatting/pages/text/location_tab_dlg.h"
#include "formatting/pages/text/text_tab_dlg.h"

namespace {

constexpr UINT kFrame = 168;
constexpr int32_t kTextTemplate = 174;
constexpr int32_t kFontCaption = 8001;
// Screen and TrueType fonts with their effects, on the library's template.
constexpr DWORD kFontDialogFlags = 0x40111;

// Asks for the length first, then reads into a buffer of that size. A failed or negative length
// counts as 0, which still leaves room for the terminator, and a failed read gives an empty
// string.
std::string ReadText(ZcChHandle chart, const ZcSectionExports& e) {
    int32_t size = 0;
    if (ZcChGetTextLength(chart, e.textPart, 0, 0, 0, 0, &size) != ZC_OK || size < 0) size = 0;
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    if (e.getText(chart, text.data(), size + 1) != ZC_OK) return {};
    return text.data();
}

}  // namespace

// The rows are filled in the body because the text row is optional. HasText can be used here since
// exports_ is already initialised. With text there are four rows and the closing zeros, which fill
// table_ exactly; any further row needs a larger array.
ZcChSectionTabDlgMgr::ZcChSectionTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage, UINT captionId,
                                           UINT helpId, const ZcSectionExports& exports)
    : ZcChTabDlgMgr(kFrame, captionId, helpId, parent, chart, table_, startPage, 1), exports_(exports) {
    int n = 0;
    table_[n++] = {8000, ZcChBackdropTabDlg::kTemplateId, 8508, 0};
    if (HasText()) table_[n++] = {8002, kTextTemplate, 8526, 0};
    table_[n++] = {kFontCaption, CFontTabDlg::kTemplateId, 8524, 0};
    table_[n++] = {8003, ZcChLocationTabDlg::kTemplateId, 8506, 0};
    table_[n] = {0, 0, 0, 0};
}

ZcChSectionTabDlgMgr::~ZcChSectionTabDlgMgr() {
    (void)ZkChReleasePicture(&backdrop_.fill.picture);  // none registered answers not found
}

int32_t ZcChSectionTabDlgMgr::Load() {
    (void)exports_.getBackdrop(chart_, &backdrop_);
    // From here until Store the member is in twips: a 2-point frame is held as 40.
    ZcRecordToTwips(backdrop_);
    (void)exports_.getFont(chart_, &font_);
    (void)exports_.getLocation(chart_, &visible_, &locationType_, rect_);
    if (HasText()) {
        text_ = ReadText(chart_, exports_);
        (void)exports_.getLayout(chart_, &layout_);
    }
    // A hidden section opens where it can be shown.
    if (!visible_) SetStartPage(ZcChLocationTabDlg::kTemplateId);
    return ZC_OK;
}

int32_t ZcChSectionTabDlgMgr::Store() {
    // The conversion works on a copy, so backdrop_ stays in twips and another Store would not
    // scale it twice.
    ZcChBackdrop backdrop = backdrop_;
    ZcRecordToPoints(backdrop);
    (void)exports_.setBackdrop(chart_, &backdrop);
    ZcChFont font = font_;
    (void)exports_.setFont(chart_, &font);
    int32_t status = exports_.setLocation(chart_, visible_, locationType_, rect_);
    if (HasText()) {
        (void)exports_.setText(chart_, text_.c_str());
        ZcChTextLayout layout = layout_;
        status = exports_.setLayout(chart_, &layout);
    }
    return status;
}

// The backdrop and font pages get their data as they are created, which is why PutPageData has no
// case for them.
CTabDlg* ZcChSectionTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case ZcChBackdropTabDlg::kTemplateId: {
            auto* page = new (std::nothrow) ZcChBackdropTabDlg(this, &backdrop_);
            if (page) page->SetChart(chart_, chartType_, is3d_);
            return page;
        }
        case kTextTemplate:
            return new (std::nothrow) ZcChTextTabDlg(this, kTextTemplate);
        case ZcChLocationTabDlg::kTemplateId:
            return new (std::nothrow) ZcChLocationTabDlg(this, chart_);
        case CFontTabDlg::kTemplateId:
            return new (std::nothrow) CFontTabDlg(this, chart_, font_, 0, nullptr, kFontDialogFlags, nullptr);
        default:
            return nullptr;
    }
}

// The other tabs follow the section's visibility as soon as the location page is set up, not only
// after a click.
void ZcChSectionTabDlgMgr::OnInitPage(TabPageRow* row, CTabDlg* page) {
    if (row->templateId == ZcChLocationTabDlg::kTemplateId)
        static_cast<ZcChLocationTabDlg*>(page)->EnableTabsByVisibility();
}

void ZcChSectionTabDlgMgr::PutPageData(TabPageRow* row, CTabDlg* page) {
    if (row->templateId == kTextTemplate) {
        // Only the copy gets the page's form of the wrap flag; layout_ keeps the chart's.
        ZcChTextLayout shown = layout_;
        shown.wrap = ZcPageFlag(layout_.wrap);
        static_cast<ZcChTextTabDlg*>(page)->SetLayout(shown, text_.c_str());
    } else if (row->templateId == ZcChLocationTabDlg::kTemplateId)
        static_cast<ZcChLocationTabDlg*>(page)->SetLocation(visible_, locationType_, rect_);
}

void ZcChSectionTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    switch (row->templateId) {
        case ZcChBackdropTabDlg::kTemplateId:
            static_cast<ZcChBackdropTabDlg*>(page)->GetBackdrop(&backdrop_);
            break;
        case kTextTemplate: {
            // GetLayout overwrites the wrap flag with the page's form, so the earlier value is
            // saved first. The conversion back takes both, which lets a flag such as -1 survive an
            // OK without edits.
            const int32_t wrap = layout_.wrap;
            static_cast<ZcChTextTabDlg*>(page)->GetLayout(&layout_, &text_);
            layout_.wrap = ZcChartFlagKeeping(layout_.wrap, wrap);
            break;
        }
        case ZcChLocationTabDlg::kTemplateId:
            static_cast<ZcChLocationTabDlg*>(page)->GetLocation(&visible_, &locationType_, rect_);
            break;
        case CFontTabDlg::kTemplateId:
            static_cast<CFontTabDlg*>(page)->GetFontRecord(&font_);
            break;
        default:
            break;
    }
}

/*
 * Connects the selections of the whole chart, title, footnote and legend to the model: part ids,
 * clipboard pastes and dialogs. The three sections share their click, paste and id code in one
 * base and differ here only in the bridge entry they open. Both Paste methods go through one
 * helper, which edits a copy of the backdrop and hands it to a callback that writes it into the
 * model.
 */
#include "graphics/decorations/backdrop.h"
#include "graphics/pictures/pict.h"
#include "graphics/render/render_driver_base.h"
#include "interaction/selections/section_selections_p.h"
#include "model/chart/chart.h"
#include "model/chart/chart_section.h"
#include "model/libraries/chart_ui_dll.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartSelection, 1, ZcMakeDefault<ZcChartSelection>, &ZcChItemSelection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChSectionSelection, 1, nullptr, &ZcChItemSelection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChTitleSelection, 1, ZcMakeDefault<ZcChTitleSelection>, &ZcChSectionSelection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChFootnoteSelection, 1, ZcMakeDefault<ZcChFootnoteSelection>,
                   &ZcChSectionSelection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChLegendSelection, 1, ZcMakeDefault<ZcChLegendSelection>,
                   &ZcChSectionSelection::ClassInfo)

namespace {

constexpr int32_t kChartInset = 3;

// These parts carry no series or point number, so all four indices answer -1; either output
// pointer may be null.
int32_t AnswerPart(int32_t code, int32_t* partCode, int32_t indices[4]) {
    if (partCode) *partCode = code;
    if (indices)
        for (int32_t i = 0; i < 4; ++i) indices[i] = -1;
    return ZC_OK;
}

}  // namespace

// A failed clipboard read returns its status before `store` or `done` is touched, so the part
// keeps its old backdrop. On success `done` becomes -1, after the store.
int32_t ZcPasteIntoBackdrop(ZcWindow& window, const ZcBackdrop& backdrop, int32_t* done,
                            const std::function<void(const ZcBackdrop&)>& store) {
    ZcPict* pict = nullptr;
    if (const int32_t status = window.PasteFromClipboard(&pict); status != ZC_OK) return status;
    ZcBackdrop copy;
    copy = backdrop;
    // The picture goes in without a name; the fill's style stays as the part had it.
    copy.Fill().Picture().SetPict(nullptr, 0, pict);
    pict->Release();
    store(copy);
    if (done) *done = -1;
    return ZC_OK;
}

// The whole chart.

int32_t ZcChartSelection::GetPartId(int32_t* partCode, int32_t indices[4]) const {
    return AnswerPart(ZcPartChart, partCode, indices);
}

ZcRect ZcChartSelection::GetBounds() {
    ZcChart* chart = GetChart();
    if (!chart) return ZcRect();
    const ZcRectF& r = chart->GetBounds();
    ZcRect out(chart->ChartToWindowPoint(r.p1), chart->ChartToWindowPoint(r.p2));
    // Chart twips grow upward and window units downward, so the converted corners come out with y
    // swapped. The inset needs them ordered: (0,0)-(400,300) becomes (3,3)-(397,297).
    out.Normalize();
    out.p1 += ZcPoint(kChartInset, kChartInset);
    out.p2 -= ZcPoint(kChartInset, kChartInset);
    return out;
}

void ZcChartSelection::DrawPart(ZcRenderDriverBase& driver) {
    if (ZcChart* chart = GetChart()) chart->PrepareDriver(driver);
}

int32_t ZcChartSelection::Paste(int32_t* done) {
    ZcChart* chart = GetChart();
    if (!chart) return ZcError(ZC_E_DEVICE);
    // The new backdrop is assigned in place, so Update has to follow with the invalidate change.
    return ZcPasteIntoBackdrop(*chart, chart->Backdrop(), done, [chart](const ZcBackdrop& b) {
        chart->Backdrop() = b;
        chart->Update(chart, ZcChangeInvalidate, 0);
    });
}

int32_t ZcChartSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    return bridge.UiChartTabDlgMgr(parent, chart, subPart);
}

// Sections.

int32_t ZcChSectionSelection::GetPartId(int32_t* partCode, int32_t indices[4]) const {
    return AnswerPart(GetPartCode(), partCode, indices);
}

// Tracking starts only after the base click succeeded; any other status goes straight back. With
// user changes off the section stays selected, cannot be dragged, and the answer is still ZC_OK.
int32_t ZcChSectionSelection::OnClick() {
    const int32_t status = ZcChItemSelection::OnClick();
    if (status != ZC_OK) return status;
    ZcChart* chart = GetChart();
    return chart && chart->allowUserChanges ? BeginTracking() : ZC_OK;
}

// The window supplies the clipboard picture and the section the backdrop; if either is gone, this
// fails before the clipboard is read.
int32_t ZcChSectionSelection::Paste(int32_t* done) {
    ZcChartSection* section = GetSection();
    ZcWindow* window = GetOwner();
    if (!section || !window) return ZcError(ZC_E_DEVICE);
    return ZcPasteIntoBackdrop(*window, section->Backdrop(), done,
                               [section](const ZcBackdrop& b) { section->SetBackdrop(b); });
}

// `subPart` tells the dialog which page to open; a pick on the title's text passes 174.
int32_t ZcChTitleSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    return bridge.UiChTitleTabDlgMgr(parent, chart, subPart);
}

int32_t ZcChFootnoteSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    return bridge.UiChFootnoteTabDlgMgr(parent, chart, subPart);
}

int32_t ZcChLegendSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    return bridge.UiChLegendTabDlgMgr(parent, chart, subPart);
}

/*
 * Gives chart parts a plain selection and routes the creation of richer ones through one shared
 * table of function pointers. The maker functions read their pointer at call time, so an installed
 * hook takes effect from the next call. While a pointer is null, callers get the plain selection,
 * the default manager or null.
 */
#include "model/parts/chart_item_selection.h"

#include "graphics/window/select_manager.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartItemSelection, 1, &ZcMakeDefault<ZcChartItemSelection>, &ZcSelection::ClassInfo)

ZcObject* ZcChartItemSelection::NewInstance() const {
    return new (std::nothrow) ZcChartItemSelection(partCode_);
}

int32_t ZcChartItemSelection::IsEqual(const ZcObject* other) const {
    return Compare(other) == 0 ? 1 : 0;
}

// Null sorts below any selection. Class order is settled first, since the cast relies on it; then
// the part object's address decides, so the order can differ between runs.
int32_t ZcChartItemSelection::Compare(const ZcObject* other) const {
    if (!other) return 1;
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    const ZcObject* theirs = static_cast<const ZcChartItemSelection*>(other)->partObject_;
    if (partObject_ == theirs) return 0;
    return partObject_ < theirs ? -1 : 1;
}

int32_t ZcChartItemSelection::GetPartId(int32_t*, int32_t*) const {
    return ZcError(ZC_E_STATE);
}

int32_t ZcChartItemSelection::ResolvePart() {
    return ZC_OK;
}

// Built on the first call, so hooks can be installed even during static initialization.
ZcChartInteraction& ZcTheChartInteraction() {
    static ZcChartInteraction hooks;
    return hooks;
}

ZcChartItemSelection* ZcMakePartSelection(int32_t partCode) {
    if (auto make = ZcTheChartInteraction().makeSelection) return make(partCode);
    return new (std::nothrow) ZcChartItemSelection(partCode);
}

ZcChartItemSelection* ZcMakeChartPart(ZcChart& chart, int32_t partCode, const int32_t indices[4]) {
    auto make = ZcTheChartInteraction().makePart;
    return make ? make(chart, partCode, indices) : nullptr;
}

CWnd* ZcMakeChartCommandWindow(ZcChart& chart) {
    auto make = ZcTheChartInteraction().makeCommandWindow;
    return make ? make(chart) : nullptr;
}

ZcMouseManager* ZcChartSelectManager() {
    if (auto manager = ZcTheChartInteraction().selectManager) return manager();
    return ZcTheSelectManager();
}

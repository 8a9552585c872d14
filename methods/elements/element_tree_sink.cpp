/*
 * Turns the parts an axis reports into axis elements and adds them to the chart's tree. Each part
 * first needs the plot's view of its axis; without one the call answers ZC_E_RANGE and allocates
 * nothing. All parts then pass through File, which handles a failed allocation and the reference
 * count in one place.
 */
#include <new>

#include "framework/objects/btree.h"
#include "framework/objects/string.h"
#include "methods/elements/axis_element_p.h"
#include "methods/elements/element_tree_sink_p.h"
#include "model/axis/axis.h"
#include "model/chart/plot_method_views.h"
#include "zcchart/zc_status.h"

ZcMethodAxis* ZcElementTreeSink::ViewOf(const ZcAxis& axis) const {
    return views_.AxisView(axis.GetAxisId());
}

int32_t ZcElementTreeSink::File(ZcChartElement* element) {
    if (!element) return ZC_E_NOMEMORY;
    const int32_t status = tree_.Add(element, nullptr);
    // Released whether or not Add succeeded: the tree's own reference keeps an accepted element,
    // and a refused one is given up.
    element->Release();
    return status;
}

int32_t ZcElementTreeSink::AddAxis(ZcAxis& axis, ZcChartDataSource*) {
    ZcMethodAxis* view = ViewOf(axis);
    if (!view) return ZC_E_RANGE;
    return File(new (std::nothrow) ZcAxisElement(view, 0));
}

int32_t ZcElementTreeSink::AddLine(ZcAxis& axis, float depth, const ZcBox3D& box) {
    ZcMethodAxis* view = ViewOf(axis);
    if (!view) return ZC_E_RANGE;
    return File(new (std::nothrow) ZcAxisLineElement(view, box, depth));
}

int32_t ZcElementTreeSink::AddLabel(ZcAxis& axis, ZcValue* value, int32_t level, const ZcPoint3D& anchor,
                                    int32_t directionA, int32_t directionB, float depth) {
    ZcMethodAxis* view = ViewOf(axis);
    if (!view) return ZC_E_RANGE;
    // Only a text can stand as a label element.
    auto* text = value && value->IsKindOf(&ZcString::ClassInfo) ? static_cast<ZcString*>(value) : nullptr;
    // A null value ends here as well as one of another class.
    if (!text) return ZC_E_RANGE;
    return File(new (std::nothrow)
                    ZcAxisLabelElement(view, text, level, anchor, directionA, directionB, depth));
}

int32_t ZcElementTreeSink::AddTitle(ZcAxis& axis, const ZcPoint3D& anchor, int32_t direction,
                                    int32_t crossDirection) {
    ZcMethodAxis* view = ViewOf(axis);
    if (!view) return ZC_E_RANGE;
    // Titles have no depth parameter and get 0, while lines and labels carry the caller's depth.
    return File(new (std::nothrow) ZcAxisTitleElement(view, anchor, direction, crossDirection, 0.0f));
}

/*
 * Decides where chart elements stand in the drawing order. Both Compare methods first rule out the
 * object itself, then narrow the other object through AsElement, and leave a foreign object to the
 * class order. Plain elements go by depth, then by the number taken at construction; the
 * background looks at the other element's kind instead and takes a fixed side of data and axes.
 */
#include "methods/elements/chart_element.h"

#include <atomic>

#include "methods/elements/axis_element_p.h"
#include "methods/elements/data_element.h"
#include "model/series/method_views.h"

ZC_IMPLEMENT_CLASS(ZcChartElement, 1, &ZcMakeDefault<ZcChartElement>, &ZcObject::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcBaseElement, 1, &ZcMakeDefault<ZcBaseElement>, &ZcChartElement::ClassInfo)

namespace {

uint64_t NextSerial() {
    static std::atomic<uint64_t> next{0};
    // Numbers start at 1, and the atomic step keeps them distinct even when elements are made on
    // several threads.
    return ++next;
}

}  // namespace

ZcChartElement::ZcChartElement(float depth) : depth_(depth), serial_(NextSerial()) {}

ZcObject* ZcChartElement::NewInstance() const {
    return new (std::nothrow) ZcChartElement;
}

const ZcChartElement* ZcChartElement::AsElement(const ZcObject* other) {
    return other && other->IsKindOf(&ZcChartElement::ClassInfo) ? static_cast<const ZcChartElement*>(other)
                                                                : nullptr;
}

int32_t ZcChartElement::CompareSerial(const ZcChartElement& other) const {
    return serial_ < other.serial_ ? -1 : (serial_ > other.serial_ ? 1 : 0);
}

int32_t ZcChartElement::CompareDepth(const ZcChartElement& other) const {
    if (&other == this) return 0;
    // The sign is turned round so that the larger depth sorts first: 5 against 3 gives a
    // difference of 2, and the result is -1.
    const int32_t byDepth = -ZcSignOf(ZcOrderable(depth_) - ZcOrderable(other.depth_));
    return byDepth != 0 ? byDepth : CompareSerial(other);
}

int32_t ZcChartElement::Compare(const ZcObject* other) const {
    if (other == this) return 0;
    const ZcChartElement* e = AsElement(other);
    // The families (base, axis, data) order themselves; a plain element goes by depth with any other.
    return e ? CompareDepth(*e) : GetClass()->Compare(other->GetClass());
}

ZcObject* ZcBaseElement::NewInstance() const {
    return new (std::nothrow) ZcBaseElement;
}

int32_t ZcBaseElement::Compare(const ZcObject* other) const {
    if (other == this) return 0;
    const ZcChartElement* e = AsElement(other);
    if (!e) return GetClass()->Compare(other->GetClass());
    const ZcClassInfo* kind = e->GetKindClass();
    // An axis facing away belongs behind the background, so the background returns 1 and is drawn
    // after it; otherwise it is drawn before the axis.
    if (kind == &ZcAxisElement::ClassInfo) return static_cast<const ZcAxisElement*>(e)->FacesAway() ? 1 : -1;
    if (kind == &ZcDataElement::ClassInfo) return -1;
    if (kind == &ZcBaseElement::ClassInfo) {
        const int32_t byClass = GetClass()->Compare(e->GetClass());
        return byClass != 0 ? byClass : CompareBase(*static_cast<const ZcBaseElement*>(e));
    }
    return CompareDepth(*e);
}

void ZcBaseElement::Draw(ZcDisplayDriver& driver, const ZcRectF&) {
    if (plot_ && chart_) plot_->DrawPlotArea(driver, *chart_);
}

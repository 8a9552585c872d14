/*
 * Makes the plot centre the base point of polar and radar lines, and gives both element classes
 * their runtime class records and instance factories.
 */
#include <new>

#include "methods/lines/polar2d_element_p.h"

ZC_IMPLEMENT_CLASS(ZcPolar2dElement, 1, &ZcMakeDefault<ZcPolar2dElement>, &ZcXY2dElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRadar2dElement, 1, &ZcMakeDefault<ZcRadar2dElement>, &ZcPolygon2dElement::ClassInfo)

namespace {
// The -1 counts as success: DrawGuideLines skips a point whose base call returns 0.
int32_t Centre(ZcPointF& out) {
    out = ZcPointF(0.0f, 0.0f);
    return -1;
}
}  // namespace

ZcObject* ZcPolar2dElement::NewInstance() const {
    return new (std::nothrow) ZcPolar2dElement;
}

ZcObject* ZcRadar2dElement::NewInstance() const {
    return new (std::nothrow) ZcRadar2dElement;
}

int32_t ZcPolar2dElement::GetPointBase(int32_t point, ZcPointF& out) const {
    return Centre(out);
}

int32_t ZcRadar2dElement::GetPointBase(int32_t point, ZcPointF& out) const {
    return Centre(out);
}

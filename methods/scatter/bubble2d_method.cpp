#include "methods/scatter/bubble2d_method.h"

ZC_IMPLEMENT_CLASS(ZcBubble2dMethod, 1, &ZcMakeDefault<ZcBubble2dMethod>, &ZcChartMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcXYZ3dMethod, 1, &ZcMakeDefault<ZcXYZ3dMethod>, &ZcChartMethod::ClassInfo)

ZcObject* ZcBubble2dMethod::NewInstance() const {
    return new (std::nothrow) ZcBubble2dMethod;
}

ZcObject* ZcXYZ3dMethod::NewInstance() const {
    return new (std::nothrow) ZcXYZ3dMethod;
}

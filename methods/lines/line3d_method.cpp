#include "methods/lines/line3d_method.h"

ZC_IMPLEMENT_CLASS(ZcLine3dMethod, 1, &ZcMakeDefault<ZcLine3dMethod>, &ZcChartMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcLine2dMethod, 1, &ZcMakeDefault<ZcLine2dMethod>, &ZcLine3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcXYMethod, 1, &ZcMakeDefault<ZcXYMethod>, &ZcLine2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcPolar2dMethod, 1, &ZcMakeDefault<ZcPolar2dMethod>, &ZcXYMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRadarLine2dMethod, 1, &ZcMakeDefault<ZcRadarLine2dMethod>, &ZcPolar2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRadarArea2dMethod, 1, &ZcMakeDefault<ZcRadarArea2dMethod>,
                   &ZcRadarLine2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRefLine2dMethod, 1, &ZcMakeDefault<ZcRefLine2dMethod>, &ZcLine2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcArea3dMethod, 1, &ZcMakeDefault<ZcArea3dMethod>, &ZcLine3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcArea2dMethod, 1, &ZcMakeDefault<ZcArea2dMethod>, &ZcArea3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcStep3dMethod, 1, &ZcMakeDefault<ZcStep3dMethod>, &ZcArea3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcStep2dMethod, 1, &ZcMakeDefault<ZcStep2dMethod>, &ZcStep3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRefLine3dMethod, 1, &ZcMakeDefault<ZcRefLine3dMethod>, &ZcLine3dMethod::ClassInfo)

ZcObject* ZcLine3dMethod::NewInstance() const {
    return new (std::nothrow) ZcLine3dMethod;
}

ZcObject* ZcLine2dMethod::NewInstance() const {
    return new (std::nothrow) ZcLine2dMethod;
}

ZcObject* ZcXYMethod::NewInstance() const {
    return new (std::nothrow) ZcXYMethod;
}

ZcObject* ZcPolar2dMethod::NewInstance() const {
    return new (std::nothrow) ZcPolar2dMethod;
}

ZcObject* ZcRadarLine2dMethod::NewInstance() const {
    return new (std::nothrow) ZcRadarLine2dMethod;
}

ZcObject* ZcRadarArea2dMethod::NewInstance() const {
    return new (std::nothrow) ZcRadarArea2dMethod;
}

ZcObject* ZcRefLine2dMethod::NewInstance() const {
    return new (std::nothrow) ZcRefLine2dMethod;
}

ZcObject* ZcArea3dMethod::NewInstance() const {
    return new (std::nothrow) ZcArea3dMethod;
}

ZcObject* ZcArea2dMethod::NewInstance() const {
    return new (std::nothrow) ZcArea2dMethod;
}

ZcObject* ZcStep3dMethod::NewInstance() const {
    return new (std::nothrow) ZcStep3dMethod;
}

ZcObject* ZcStep2dMethod::NewInstance() const {
    return new (std::nothrow) ZcStep2dMethod;
}

ZcObject* ZcRefLine3dMethod::NewInstance() const {
    return new (std::nothrow) ZcRefLine3dMethod;
}

/*
 * Registers the hi-lo chart methods with the class system and lets each create a fresh object of
 * its own class.
 */
#include "methods/hilo/hilo2d_method.h"

// The base named in each entry has to match the C++ base in the header.
ZC_IMPLEMENT_CLASS(ZcHiLo2dMethod, 1, &ZcMakeDefault<ZcHiLo2dMethod>, &ZcChartMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcHLC2dMethod, 1, &ZcMakeDefault<ZcHLC2dMethod>, &ZcHiLo2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcHLCRight2dMethod, 1, &ZcMakeDefault<ZcHLCRight2dMethod>, &ZcHLC2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcOHLC2dMethod, 1, &ZcMakeDefault<ZcOHLC2dMethod>, &ZcHLC2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcOHLCBar2dMethod, 1, &ZcMakeDefault<ZcOHLCBar2dMethod>, &ZcOHLC2dMethod::ClassInfo)

ZcObject* ZcHiLo2dMethod::NewInstance() const {
    return new (std::nothrow) ZcHiLo2dMethod;
}

ZcObject* ZcHLC2dMethod::NewInstance() const {
    return new (std::nothrow) ZcHLC2dMethod;
}

ZcObject* ZcHLCRight2dMethod::NewInstance() const {
    return new (std::nothrow) ZcHLCRight2dMethod;
}

ZcObject* ZcOHLC2dMethod::NewInstance() const {
    // Base constructors run first, so valuesPerPoint goes 2, 3, then 4; ZcOHLCBar2dMethod inherits
    // the 4.
    return new (std::nothrow) ZcOHLC2dMethod;
}

ZcObject* ZcOHLCBar2dMethod::NewInstance() const {
    return new (std::nothrow) ZcOHLCBar2dMethod;
}

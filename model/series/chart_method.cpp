#include "model/series/chart_method.h"

ZC_IMPLEMENT_CLASS(ZcChartMethod, 1, &ZcMakeDefault<ZcChartMethod>, &ZcObject::ClassInfo)

ZcObject* ZcChartMethod::NewInstance() const {
    return new (std::nothrow) ZcChartMethod;
}

ZcChartMethod* ZcChartMethod::CreateForSeriesType(int32_t seriesType) {
    if (ZcTheChartMethodMaker().make) return ZcTheChartMethodMaker().make(seriesType);
    return new (std::nothrow) ZcChartMethod;
}

ZcChartMethodMaker& ZcTheChartMethodMaker() {
    static ZcChartMethodMaker maker;
    return maker;
}

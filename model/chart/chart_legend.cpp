#include "model/chart/chart_legend.h"

#include "model/parts/chart_item_selection.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartLegend, 1, &ZcMakeDefault<ZcChartLegend>, &ZcChartSection::ClassInfo)

ZcObject* ZcChartLegend::NewInstance() const {
    return new (std::nothrow) ZcChartLegend;
}

ZcObject* ZcChartLegend::Clone() const {
    auto* copy = static_cast<ZcChartLegend*>(NewInstance());
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcChartItemSelection* ZcChartLegend::CreateSelection() {
    return ZcMakePartSelection(ZcPartLegend);
}

int32_t ZcChartLegend::SetToDefaults() {
    const int32_t status = ZcChartSection::SetToDefaults();
    if (status != ZC_OK) return status;
    Location().type = ZcLocationRight;
    Location().visible = 0;
    return ZC_OK;
}

int32_t ZcChartLegend::CopyFrom(const ZcChartLegend& other) {
    const int32_t status = ZcChartSection::CopyFrom(other);
    if (status != ZC_OK) return status;
    layout_ = other.layout_;
    return font_.CopyFrom(other.font_);
}

// ZcChartLegend: the legend section: the entry font and text layout; its entries come from the series.
#pragma once

#include "graphics/attributes/font.h"
#include "graphics/text/text_layout.h"
#include "model/chart/chart_section.h"

class ZcChartLegend : public ZcChartSection {
    ZC_DECLARE_CLASS(ZcChartLegend)

  public:
    ZcChartLegend() = default;

    ZcObject* NewInstance() const override;
    ZcObject* Clone() const override;
    ZcChartItemSelection* CreateSelection() override;
    // The section defaults, then right centred and hidden; font and layout keep their values.
    int32_t SetToDefaults() override;

    int32_t CopyFrom(const ZcChartLegend& other);

    ZcFont& Font() { return font_; }
    ZcTextLayout& Layout() { return layout_; }

  private:
    ZcFont font_;
    ZcTextLayout layout_;
};

// ZcElementTreeSink: the chart's element tree as the place where the plot's axes file their parts. Each
// part becomes an axis element over the plot's view of that axis.
#pragma once

#include <cstdint>

#include "model/axis/axis_element_sink.h"

class ZcBtree;
class ZcChartElement;
class ZcMethodAxis;
class ZcPlotMethodViews;

class ZcElementTreeSink : public ZcAxisElementSink {
  public:
    ZcElementTreeSink(ZcBtree& tree, ZcPlotMethodViews& views) : tree_(tree), views_(views) {}

    [[nodiscard]] int32_t AddAxis(ZcAxis& axis, ZcChartDataSource* source) override;
    [[nodiscard]] int32_t AddLine(ZcAxis& axis, float depth, const ZcBox3D& box) override;
    [[nodiscard]] int32_t AddLabel(ZcAxis& axis, ZcValue* value, int32_t level, const ZcPoint3D& anchor,
                                   int32_t directionA, int32_t directionB, float depth) override;
    [[nodiscard]] int32_t AddTitle(ZcAxis& axis, const ZcPoint3D& anchor, int32_t direction,
                                   int32_t crossDirection) override;

  private:
    ZcMethodAxis* ViewOf(const ZcAxis& axis) const;
    // The tree takes the new element (count 0); 1100 when there is none.
    [[nodiscard]] int32_t File(ZcChartElement* element);

    ZcBtree& tree_;
    ZcPlotMethodViews& views_;
};

// ZcPieList: the pie painter's pies, one per data row in row order, with the largest room any pie's slices
// and labels take below and above its centre. It lays out every pie, sizes them by their weights, and
// lays them out again without labels when a pie would come out too small.
#pragma once

#include <cstdint>

#include "framework/objects/array.h"
#include "painters/plots/pie_layout.h"

class ZcPie2D;

class ZcPieList : public ZcPieLayout {
  public:
    ZcPieList() = default;
    ZcPieList(const ZcPieList&) = delete;
    ZcPieList& operator=(const ZcPieList&) = delete;

    // Grows (with the painter's new pies) or cuts the list to the painter's pie count; 1100 empties it.
    [[nodiscard]] int32_t SyncPieCount(ZcPie2dPlot& painter);
    [[nodiscard]] int32_t BuildPies(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                                    ZcPie2dPlot& painter, int32_t labelsOff) override;
    [[nodiscard]] int32_t Draw(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPie2dPlot& painter) override;
    ZcPointF GetPieRadius(int32_t pie) const override;
    ZcRectF GetPieBounds(int32_t pie, int32_t centred) const override;
    [[nodiscard]] int32_t FindSlice(const ZcSeries& series, int32_t pie, ZcSliceShape& out) const override;
    [[nodiscard]] int32_t GetPieCount() const override { return pies_.GetSize(); }

    ZcPie2D* GetPie(int32_t i) const;

    float LabelRoomBelow = 0.0f;
    float LabelRoomAbove = 0.0f;

  private:
    // One pass of the layout; -1 when a pie came out below the least radius.
    [[nodiscard]] int32_t BuildOnce(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                                    ZcPie2dPlot& painter, int32_t labelsOff, int32_t& status);

    ZcArray pies_;
};

// Makes the pie painter's list and pies these classes.
void ZcInstallPieMakers();

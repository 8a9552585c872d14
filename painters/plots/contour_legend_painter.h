// The legends of the surface and contour charts: one entry per contour level of the plot's surface
// settings instead of one per series. ZcCLineLegendPainter lists the contour lines, each a short line in
// the level's pen beside its label; ZcCBandLegendPainter draws the colour bands as one continuous scale
// with the level labels at the band boundaries.
#pragma once

#include <cstdint>

#include "framework/objects/double.h"
#include "graphics/text/text_block.h"
#include "model/axis/value_block.h"
#include "model/chart/chart_legend_painter.h"

class ZcAxis;
class ZcChartPlot;
class ZcScaleInterval;
class ZcSurfaceDesc;

class ZcCLineLegendPainter : public ZcChartLegendPainter {
    ZC_DECLARE_CLASS(ZcCLineLegendPainter)

  public:
    ZcCLineLegendPainter() = default;
    ~ZcCLineLegendPainter() override;
    ZcObject* NewInstance() const override;

    // The line levels less one; automatic levels follow the data while the entries are measured.
    void CountEntries(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend) override;
    void DrawKey(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend, uint32_t entry,
                 const ZcRectF& key, const ZcRectF& text) override;
    [[nodiscard]] int32_t MeasureEntry(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend,
                                       uint32_t entry, ZcPointF& key, ZcPointF& text) override;
    // 20 for a change of the plot's contour levels, else 64.
    [[nodiscard]] int32_t MapChangeCode(const ZcObject* sender, int32_t code) const override;
    void DrawEntries(ZcRenderDriverBase& driver, const ZcRectF& content, ZcChart& chart,
                     ZcChartLegend& legend) override;
    void GetEntryHandlePoints(ZcRenderDriverBase&, ZcChart&, ZcChartLegend&, const ZcSeries&,
                              ZcPointFList&) override {}
    void MeasureEntries(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend) override;

    const ZcScaleInterval* GetContourInterval() const { return interval_; }

  protected:
    // Blocks set up for legend text, the contour interval made anew, the value format from the axis.
    void Prepare(ZcChart& chart, ZcChartLegend& legend);
    // The measured label of line level j: its own text, else its value in the contour axis's format.
    ZcTextBlock* MakeLabel(ZcRenderDriverBase& driver, ZcChart& chart, size_t level);
    static ZcSurfaceDesc* DescOf(ZcChart& chart);
    static ZcAxis* SelectAxis(ZcChart& chart);
    // The line level an entry shows: the highest first in a legend at the left, right or a custom place.
    static size_t LevelOfEntry(const ZcChartLegend& legend, uint32_t entry, size_t levels);

    ZcTextBlock labelBlock_;
    ZcValueBlock valueBlock_;
    ZcScaleInterval* interval_ = nullptr;
    int32_t measuring_ = 0;
};

class ZcCBandLegendPainter : public ZcCLineLegendPainter {
    ZC_DECLARE_CLASS(ZcCBandLegendPainter)

  public:
    ZcObject* NewInstance() const override;
    // The size of the band scale: vertical at the left, right or a tall custom place, else horizontal.
    [[nodiscard]] int32_t Layout(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend,
                                 const ZcPointF& room, ZcPointF& size) override;
    void DrawEntries(ZcRenderDriverBase& driver, const ZcRectF& content, ZcChart& chart,
                     ZcChartLegend& legend) override;

    [[nodiscard]] int32_t GetTurnedLabels() const { return turned_; }

  private:
    static bool IsVertical(const ZcChartLegend& legend, const ZcPointF& room);

    int32_t turned_ = 0;
};

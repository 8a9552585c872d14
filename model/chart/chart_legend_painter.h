// ZcChartLegendPainter: the strategy that counts, measures, lays out and draws the legend's entries and
// translates the changes that reach the legend: it lists the chart's series that are not hidden, has each
// measure and draw its own entry, and arranges the entries in a grid. Everything it counts and measures
// is kept in the legend. It lives with the legend, which holds it and calls it.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/rect.h"
#include "model/chart/legend_grid.h"
#include "support/constants.h"

class ZcChart;
class ZcChartLegend;
class ZcRenderDriverBase;
class ZcSeries;

class ZcChartLegendPainter : public ZcObject {
    ZC_DECLARE_CLASS(ZcChartLegendPainter)

  public:
    ZcChartLegendPainter() = default;
    ZcChartLegendPainter(const ZcChartLegendPainter&) = delete;
    ZcChartLegendPainter& operator=(const ZcChartLegendPainter&) = delete;

    // Stores nothing; painters are neither stored, compared nor copied.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override { return 0; }
    int32_t WriteBody(ZcArchive& ar) override { return 0; }
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override { return other == this ? 1 : 0; }
    ZcObject* Clone() const override { return nullptr; }
    ZcObject* NewInstance() const override;

    // The legend's grid as the last layout left it.
    static ZcLegendGrid GridOf(const ZcChartLegend& legend);

    // Slots after ZcObject's.
    virtual void CountEntries(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend);
    virtual void DrawKey(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend, uint32_t entry,
                         const ZcRectF& key, const ZcRectF& text);
    // The entry's key and text sizes; 1104 when there is no such entry.
    [[nodiscard]] virtual int32_t MeasureEntry(ZcRenderDriverBase& driver, ZcChart& chart,
                                               ZcChartLegend& legend, uint32_t entry, ZcPointF& key,
                                               ZcPointF& text);
    [[nodiscard]] virtual int32_t MapChangeCode(const ZcObject* sender, int32_t code) const;
    // -1 when it laid the grid out for the room (size written), 0 when it was laid out already.
    [[nodiscard]] virtual int32_t Layout(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend,
                                         const ZcPointF& room, ZcPointF& size);
    virtual void DrawEntries(ZcRenderDriverBase& driver, const ZcRectF& content, ZcChart& chart,
                             ZcChartLegend& legend);
    // Appends the window position of the series' key centre while it lies in the legend.
    virtual void GetEntryHandlePoints(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend,
                                      const ZcSeries& series, ZcPointFList& out);
    // Counts and measures every entry of a visible legend; the grid must be laid out again.
    virtual void MeasureEntries(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend);

    // The series of entry i: the (i + 1)-th series in collection order that is not hidden; or none.
    static ZcSeries* GetEntrySeries(const ZcChart& chart, uint32_t entry);

  private:
    // While a pass walks the entries in order, each entry's series is found from the place of the one
    // before, so a pass over n entries reads the series list once.
    struct Walk {
        const ZcChart* chart = nullptr;
        uint32_t next = 0;
        int32_t place = -1;
    };
    class WalkScope;
    ZcSeries* EntrySeries(const ZcChart& chart, uint32_t entry);

    Walk walk_;
};

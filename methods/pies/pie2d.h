// ZcPie2D: one flat pie: the slices of one data row, their angles, the pie's rectangle, radius and size
// weight, its drawing as wedges, and the placing, measuring and drawing of its slice labels.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/rect.h"
#include "methods/pies/slice.h"

class ZcChart;
class ZcChartPlot;
class ZcGraphicsDriver;
class ZcPie2dPlot;
class ZcRenderDriverBase;
struct ZcTransform3D;

class ZcPie2D : public ZcObject {
    ZC_DECLARE_CLASS(ZcPie2D)

  public:
    // Gap codes of the labels: the anchor's distance beyond the edge, where a leader starts beyond the
    // edge, an elbow leader's run, and how far short of the label a leader ends.
    enum Gap : int32_t { kAnchorGap = 0, kLeaderStart = 1, kElbowRun = 2, kLeaderEnd = 3 };

    ZcPie2D() = default;
    ZcPie2D(const ZcPie2D&) = delete;
    ZcPie2D& operator=(const ZcPie2D&) = delete;

    ZcObject* NewInstance() const override;
    // Pies have no order or copy: they are rebuilt at every layout.
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override { return 0; }
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override { return other == this ? 0 : 1; }
    ZcObject* Clone() const override { return nullptr; }

    // The drawing position of a point of the pie's plane: the point itself for the flat pie.
    virtual ZcPointF MapPoint(const ZcPointF& p, float height, int32_t align, const ZcTransform3D* t) const;
    // 0, or 1500 when a slice could not be made or kept (the angles and radius are set up regardless).
    [[nodiscard]] virtual int32_t BuildSlices(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                                              ZcPie2dPlot& painter, int32_t row);
    // 0, or 1500 when a wedge failed (then no labels are drawn).
    [[nodiscard]] virtual int32_t Draw(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPie2dPlot& painter);

    // Labels.
    static float GetLabelGap(const ZcChartPlot& plot, int32_t row, int32_t code);
    // The anchor's distance from the centre and the block's alignment; 1 for the right half, else 0.
    [[nodiscard]] int32_t GetLabelPlacement(const ZcSlice& slice, float gap, float& distance,
                                            int32_t& align) const;
    // x: how far below the centre the slices and labels reach, y: how far above.
    ZcPointF MeasureLabelExtents(ZcGraphicsDriver& driver, ZcChartPlot& plot, ZcChart& chart);
    [[nodiscard]] int32_t DrawLabels(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPie2dPlot& painter,
                                     const ZcPointF& centre, float height, const ZcTransform3D* t);

    ZcRectF Bounds;
    int32_t Row = 0;
    float Radius = 0.0f;
    float Total = 0.0f;
    float Weight = 0.0f;
    // Where an inside label lies, as a share of the radius.
    float InsideLabelAt = 0.6f;
    ZcSliceTree Slices;
    int32_t LabelsOff = 0;
};

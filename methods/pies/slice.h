// ZcSlice: one slice of a pie: the series whose point it shows, its value and angles, which radial faces a
// solid pie draws, and how it fits, explodes and labels itself. ZcSliceTree keeps a pie's slices in slice
// order; the order reads the one library-wide sort mode.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/objects/object.h"
#include "graphics/geometry/point.h"

class ZcChart;
class ZcChartPlot;
class ZcGraphicsDriver;
class ZcPie2D;
class ZcRenderDriverBase;
class ZcSeries;

// 1 value ascending, 2 value descending, 3 depth key ascending (the back of a solid pie first); any other
// value keeps the series order.
enum ZcSliceSort : int32_t { ZcSliceByValueUp = 1, ZcSliceByValueDown = 2, ZcSliceByDepth = 3 };
extern int32_t ZcSliceSortMode;

// Label location codes of a slice.
enum ZcSliceLabel : int32_t { ZcSliceNoLabel = 0, ZcSliceLabelCentred = 5, ZcSliceLabelOutside = 6 };

class ZcSlice : public ZcObject {
    ZC_DECLARE_CLASS(ZcSlice)

  public:
    ZcSlice() = default;
    ZcSlice(const ZcSlice&) = delete;
    ZcSlice& operator=(const ZcSlice&) = delete;

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    // -1, 0 or 1 by the sort mode, then by the series position; two slices are never equal.
    [[nodiscard]] virtual int32_t CompareOrder(const ZcSlice& other) const;

    // The largest angular distance from the back (90 degrees); 180 for a slice round the front (270).
    float GetDepthKey() const;
    [[nodiscard]] int32_t CopyFrom(const ZcSlice& other);
    // The point's explosion as a fraction of the radius; 0 for a whole pie.
    float GetExplosion(const ZcPie2D& pie) const;
    // The largest radius at which the slice, exploded and labelled, stays in the half size about the centre.
    float FitRadius(ZcGraphicsDriver& driver, ZcChartPlot& plot, ZcChart& chart, ZcPie2D& pie,
                    const ZcPointF& half, float start, float mid, int32_t swap);

    [[nodiscard]] int32_t GetLabelLocation(const ZcPie2D& pie) const;
    [[nodiscard]] int32_t GetLabelFlags(const ZcPie2D& pie) const;
    // The label's width and height once its text is built; (0, 0) without a label.
    ZcPointF GetLabelExtent(ZcGraphicsDriver& driver, const ZcPie2D& pie, ZcChart& chart) const;
    // Places the label block by the alignment code at the anchor and paints it; the paint status.
    [[nodiscard]] int32_t DrawLabel(ZcGraphicsDriver& driver, const ZcPie2D& pie, const ZcPointF& anchor,
                                    int32_t align) const;

    int32_t Index = 0;
    float Value = 0.0f;
    float Fraction = 0.0f;
    int32_t StartFace = -1;
    int32_t EndFace = -1;
    ZcSeries* Series = nullptr;  // not counted: the chart owns its series
    float StartAngle = 0.0f;
    float Sweep = 0.0f;
    float MidAngle = 0.0f;

  private:
    // The bound an outside label sets on the candidate radii (rx, ry) in the frame FitRadius turned.
    void BoundOutsideLabel(ZcGraphicsDriver& driver, ZcChartPlot& plot, ZcChart& chart, ZcPie2D& pie,
                           ZcPointF box, float mid, int32_t swap, float& rx, float& ry) const;
};

// Slices in slice order, one counted reference each.
class ZcSliceTree {
  public:
    ZcSliceTree() = default;
    ZcSliceTree(const ZcSliceTree&) = delete;
    ZcSliceTree& operator=(const ZcSliceTree&) = delete;
    ~ZcSliceTree() { RemoveAll(); }

    // Inserted after every slice that does not order after it; 0, or 1100 without memory.
    [[nodiscard]] int32_t Add(ZcSlice* slice);
    // Takes the slice out and releases the tree's reference.
    void Remove(ZcSlice* slice);
    void RemoveAll();
    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(slices_.size()); }
    ZcSlice* GetAt(int32_t i) const { return slices_[static_cast<size_t>(i)]; }
    auto begin() const { return slices_.begin(); }
    auto end() const { return slices_.end(); }

  private:
    std::vector<ZcSlice*> slices_;
};

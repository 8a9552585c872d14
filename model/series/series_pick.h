// Which of a series' selections a hit on its drawing takes, and the vertex of the hit shape nearest to
// the mouse.
#pragma once

#include <cstdint>

#include "graphics/drivers/part_tag_object.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/transform3d.h"

// What the chart's current selection is, seen from one series.
struct ZcSeriesPickContext {
    int32_t allowSeriesSelection = -1;
    int32_t selectedPart = 12;  // the part code of the current selection; 12 when nothing is selected
    int32_t selectedIsThisSeries = 0;
    ZcPointF mouse;  // the chart's last mouse position, device points
};

struct ZcSeriesPickChoice {
    int32_t dataPoint = 0;  // non-zero: the data-point selection; else the series selection
    int32_t pointMode = 0;  // the series selection's point mode
};

// The legend key always names the whole series; with series selection on, a hit on the selected series
// turns it to point mode and one on its selected point keeps the point; off, data points are picked.
ZcSeriesPickChoice ZcChooseSeriesSelection(const ZcSeriesPickContext& context, int32_t legendKey);

// The index of the list point nearest to the mouse once mapped through the transform; the first of equally
// near points; -1 for an empty list.
[[nodiscard]] int32_t ZcNearestVertex(const ZcPointFList& points, const ZcTransform3D& transform,
                                      const ZcPointF& mouse);

class ZcGraphicsDriver;
class ZcSeries;

// The series' four selections, by their place in the series.
enum ZcSeriesSelectionKind : int32_t {
    ZcSeriesPickPoint = 0,
    ZcSeriesPickPointLabel = 1,
    ZcSeriesPickSeries = 2,
    ZcSeriesPickSeriesLabel = 3,
};

// What a hit on a series' drawing binds into the selection it names.
struct ZcSeriesPartBinding {
    ZcSeries* series = nullptr;
    int32_t point = -1;  // -1: the whole series, or a point not known from the drawing
    int32_t page = 0;    // the pick code: the page the part's dialog opens on
    int32_t legendKey = 0;
    int32_t hasView = 0;  // -1: `view` is the transform the part was drawn under
    ZcTransform3D view;
};

// A series' selection as its pick records bind it. Binding may pass the hit on to another selection of
// the series (a press on a series whose point is selected goes to the point): the one bound is answered.
class ZcSeriesPartSelection {
  public:
    virtual ZcPartSelection* BindSeriesPart(const ZcSeriesPartBinding& binding) = 0;

  protected:
    ~ZcSeriesPartSelection() = default;
};

// The record a series hands the pick driver before it draws a point, a label or its legend key. One
// record per series view, set again before each tag: a hit binds at once.
class ZcSeriesPickRecord : public ZcPickTagRecord {
  public:
    void BindSelection() override;
    // Fills the record for the series' selection of that kind and opens the part tag; false (nothing
    // tagged) when the series has no such selection. With `keepView`, the record keeps the view the
    // driver draws under (a render driver's), for the selection to keep.
    bool Tag(ZcGraphicsDriver& driver, ZcSeries& series, int32_t kind, int32_t point, int32_t page,
             bool keepView = false);
    // Fills the record and binds at once: the selection bound, or none.
    ZcPartSelection* Bind(ZcSeries& series, int32_t kind, int32_t point, int32_t page);

    ZcSeries* series = nullptr;
    int32_t kind = ZcSeriesPickSeries;
    ZcSeriesPartBinding binding;
};

// ZcChartItemSelection: what the chart model knows of the selection that stands for one chart part (the
// chart, a section, a series, an axis): its owner window, the part object, the sub-part that the last
// hit named and the outline points kept for the handles. The selections that handle clicks, handles
// and events derive from it in the interaction layer, which installs their makers here.
#pragma once

#include <cstdint>

#include "graphics/drivers/part_tag_object.h"
#include "graphics/geometry/point_list.h"
#include "graphics/window/selection.h"
#include "support/constants.h"

class CWnd;
class ZcChart;
class ZcMouseManager;

enum ZcChartPartCode : int32_t {
    ZcPartChart = 0,
    ZcPartTitle = 1,
    ZcPartFootnote = 2,
    ZcPartLegend = 3,
    ZcPartPlot = 4,
    ZcPartSeries = 5,
    ZcPartSeriesLabel = 6,
    ZcPartDataPoint = 7,
    ZcPartDataPointLabel = 8,
    ZcPartAxis = 9,
    ZcPartAxisLabel = 10,
    ZcPartAxisTitle = 11,
    ZcPartNone = 12,
};

class ZcChartItemSelection : public ZcSelection, public ZcPartSelection {
    ZC_DECLARE_CLASS(ZcChartItemSelection)

  public:
    ZcChartItemSelection() = default;
    explicit ZcChartItemSelection(int32_t partCode) : partCode_(partCode) {}

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }
    // Equal when of one class, standing for one part object.
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;

    // The part code and four indices (-1 where one does not apply); 1104 here.
    [[nodiscard]] virtual int32_t GetPartId(int32_t* partCode, int32_t indices[4]) const;
    // 0 once the part is complete.
    [[nodiscard]] virtual int32_t ResolvePart();
    // The window's selection being drawn takes its bounds: nothing here.
    void UpdateBounds() override {}
    // A copy of this selection framed by its part, which a Control press starts from; none here.
    virtual ZcChartItemSelection* GetFramingSelection() { return nullptr; }

    [[nodiscard]] int32_t GetPartCode() const { return partCode_; }
    ZcObject* GetPartObject() const { return partObject_; }
    void SetPartObject(ZcObject* part) { partObject_ = part; }

    int32_t subPart = 0;   // the pick code of the last hit: the page the part's dialog opens on
    int32_t partWord = 0;  // free for the part classes; copied with the selection
    ZcPointFList outline;  // handle points, emptied when the part's contents are laid out again

  private:
    int32_t partCode_ = ZcPartNone;
    ZcObject* partObject_ = nullptr;  // not counted: the part owns its selection
};

// What a part hands the driver before it draws, so that a hit names its selection and its sub-part.
class ZcPickTag : public ZcPickTagRecord {
  public:
    ZcPickTag(ZcChartItemSelection* part, int32_t code) : part_(part), pickCode(code) { selection = part; }
    // The hit's sub-part is the pick code.
    void BindSelection() override {
        if (part_) part_->subPart = pickCode;
    }

  private:
    ZcChartItemSelection* part_;

  public:
    int32_t pickCode;
};

// The makers the interaction layer installs at load. Until it does, parts get a plain
// ZcChartItemSelection and charts the window's default mouse manager.
struct ZcChartInteraction {
    // A new selection for a part code (count 0), or null.
    ZcChartItemSelection* (*makeSelection)(int32_t partCode) = nullptr;
    // The mouse manager every chart starts with.
    ZcMouseManager* (*selectManager)() = nullptr;
    // A new selection (count 1) of a chart's part with its indices (0-based, -1 where one does not apply),
    // or null when that part cannot be made.
    ZcChartItemSelection* (*makePart)(ZcChart& chart, int32_t partCode, const int32_t indices[4]) = nullptr;
    // The hidden window a chart makes at construction for its menu commands, or null.
    CWnd* (*makeCommandWindow)(ZcChart& chart) = nullptr;
};

ZcChartInteraction& ZcTheChartInteraction();

// A new selection for the part from the installed maker or the plain one; null when out of memory.
ZcChartItemSelection* ZcMakePartSelection(int32_t partCode);
// The installed maker's selection of a chart's part; null without one.
ZcChartItemSelection* ZcMakeChartPart(ZcChart& chart, int32_t partCode, const int32_t indices[4]);
CWnd* ZcMakeChartCommandWindow(ZcChart& chart);
// The installed manager, else the window layer's select manager.
ZcMouseManager* ZcChartSelectManager();

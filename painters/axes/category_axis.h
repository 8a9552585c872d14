// ZcCategoryAxis: the painter of an axis whose positions are category numbers (the data rows, or the
// series on a 3D plot's depth axis). It counts the label levels and categories of the data, places each
// category in the middle of its division (or on a tick), thins labels out by a label frequency when they
// do not fit, and keeps the largest label extents per level. ZcZClusteredAxis is the depth axis of the
// z-clustered 3D bar plot: one level of series labels.
#pragma once

#include <cstdint>
#include <vector>

#include "model/axis/axis_painter.h"

class ZcAxisScaleBlock;
class ZcValue;
struct ZcAxisGeometry;

class ZcCategoryAxis : public ZcAxisPainter {
    ZC_DECLARE_CLASS(ZcCategoryAxis)

  public:
    static constexpr int32_t kCategoryLabels = 0;
    static constexpr int32_t kSeriesLabels = 1;
    static constexpr float kLabelGap = 60.0f;  // twips between packed labels
    static constexpr int32_t kTypeNameId = 5486;

    ZcCategoryAxis() = default;

    // ZcObject
    ZcObject* Clone() const override;  // its own copy of the extents and the display order
    ZcObject* NewInstance() const override;

    // ZcAxisPainter
    void DrawGridLine(ZcAxisTick& tick) override;
    void DrawLineAndTicks(ZcRenderDriverBase&, ZcAxis&) override {}
    void DrawLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) override;
    [[nodiscard]] int32_t GetTypeNameId(int32_t axisId, int32_t& id) const override;
    [[nodiscard]] int32_t GetScaleKind() const override { return kCategory; }
    [[nodiscard]] int32_t GetDefaultTickStyle() const override { return 3; }
    [[nodiscard]] int32_t GetLabelLevelCount(const ZcAxis& axis,
                                             const ZcChartDataSource* source) const override;
    float ValueToPosition(const ZcAxis& axis, double value) const override;
    float CategoryToPosition(const ZcAxis& axis, double category) const override;
    void CommitScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                     ZcAxisPlace& place) override;
    void SetMinorCount(int32_t) override;
    [[nodiscard]] int32_t SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) override;
    [[nodiscard]] int32_t LayoutLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                       ZcAxisPlace& place, int32_t grow) override;

    using ZcAxisPainter::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcCategoryAxis&) const { return 0; }

    // Categories sit on the ticks when the axis asks for it and every series' method allows it.
    static bool OnTickMode(const ZcAxis& axis);
    // Labels per division so that labels of the unit extent fit the length with the gap between them.
    [[nodiscard]] static int32_t LabelFrequency(float length, float unitExtent, float gap, int32_t divisions);

    [[nodiscard]] int32_t GetLabelKind() const { return labelKind_; }
    void SetLabelKind(int32_t kind) { labelKind_ = kind; }
    // The painter keeps its own copy: the plot remakes its order at every grouping.
    void SetDisplayOrder(const int32_t* order, int32_t count);
    // The data index shown at a display position.
    [[nodiscard]] int32_t DisplayIndex(int32_t position) const;
    [[nodiscard]] int32_t GetLevelCount() const { return levelCount_; }
    [[nodiscard]] int32_t IsShown() const { return shown_; }

    // The largest label width and height of a level, and per category spanned; none before the set-up.
    const std::vector<float>& GetWidths() const { return widths_; }
    const std::vector<float>& GetUnitWidths() const { return unitWidths_; }
    const std::vector<float>& GetUnitHeights() const { return unitHeights_; }

  protected:
    [[nodiscard]] virtual int32_t ItemCount(const ZcChartDataSource* source) const;
    // The division count the data asks for, and the level count.
    [[nodiscard]] int32_t CountLevels(const ZcAxis& axis, const ZcChartDataSource* source,
                                      int32_t& divisions) const;
    // The label at a display position, or the nearest earlier one when a display order leaves it empty.
    ZcValue* LabelAt(const ZcChartDataSource* source, int32_t position, int32_t level) const;
    [[nodiscard]] int32_t SpanAt(const ZcChartDataSource* source, int32_t position, int32_t level) const;
    [[nodiscard]] int32_t DivisionCount() const;
    void MeasureLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source);
    void ClearLabelSizes();
    // The first row's labels on the end ticks: every how many positions a label is drawn, the last
    // position drawn, the division's length, the row's widest extent along the axis, the axis's direction.
    struct EndLabels {
        int32_t every;
        int32_t last;
        float division;
        float alongMost;
        bool vertical;
    };
    EndLabels EndLabelsOf(int32_t labelEvery, float division, float alongMost, bool vertical) const;
    // The block's measured extent along the axis, for the value it holds.
    static float AlongExtent(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, bool vertical);
    // How far the label at the end position c may reach along the axis and keep clear of the next label
    // drawn: that one centred on its tick, or moved inward too when it is the other end's; a lone label
    // reaches without bound. The block is left holding the label at c.
    float EndLabelReach(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, ZcChartDataSource* source,
                        const EndLabels& ends, int32_t c) const;
    // Whether an end label of the extent moves inward: it fits both the axis and the reach.
    static bool MovesInside(const ZcAxisGeometry& g, float extent, float reach);
    // Where a label's cell of the length starts along the axis so that the label, centred on it, stays
    // within the axis's span: a label on the end tick would reach past the corner into the other axis's.
    // A label that does not move inside keeps its cell.
    static float KeepInsideSpan(const ZcAxisGeometry& g, float start, float length, float extent,
                                float reach);
    // Whether the end label at position c (none counts as inside) moves inward; the block is left holding it.
    bool EndInside(ZcRenderDriverBase& driver, const ZcAxisGeometry& g, ZcAxisScaleBlock& block,
                   ZcChartDataSource* source, const EndLabels& ends, int32_t c) const;
    // How far the end labels reach past the axis's ends once those that fit have moved inward: the room
    // an axis of labels on the ticks asks beyond its ends.
    float EndOverhang(ZcRenderDriverBase& driver, const ZcAxisGeometry& g, ZcAxisScaleBlock& block,
                      ZcChartDataSource* source, const EndLabels& ends) const;
    // The label rows and the ticks between (or on) the categories.
    void DrawLevel(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source, int32_t level,
                   float& tickEnd, float& rowStart);

    int32_t labelKind_ = kCategoryLabels;
    mutable int32_t levelCount_ = 1;
    int32_t shown_ = -1;
    std::vector<int32_t> order_;
    std::vector<float> widths_, heights_, unitWidths_, unitHeights_;
    std::vector<float> across_;  // each level's row depth from the last layout
};

class ZcZClusteredAxis : public ZcCategoryAxis {
    ZC_DECLARE_CLASS(ZcZClusteredAxis)

  public:
    ZcZClusteredAxis() { labelKind_ = kSeriesLabels; }

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetLabelLevelCount(const ZcAxis& axis,
                                             const ZcChartDataSource* source) const override;
    [[nodiscard]] int32_t SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) override;
};

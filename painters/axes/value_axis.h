// ZcValueAxis: the painter of an axis whose positions come from numbers. It fits the number of major
// divisions to the size of the labels, draws one label per major tick with the axis's label blocks and
// asks the plot for the room the labels need beside the axis.
#pragma once

#include <cstdint>

#include "model/axis/axis_painter.h"

class ZcAxisScaleBlock;
class ZcValue;

class ZcValueAxis : public ZcAxisPainter {
    ZC_DECLARE_CLASS(ZcValueAxis)

  public:
    static constexpr int32_t kLevels = 3;
    static constexpr float kLabelGap = 100.0f;  // twips between tick reach and label, and between levels
    static constexpr int32_t kMaxFitDivisions = 10;

    ZcValueAxis() = default;
    ~ZcValueAxis() override;

    // ZcObject
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;  // with the label extents; none when they cannot be copied
    ZcObject* NewInstance() const override;

    // ZcAxisPainter
    void DrawTickLabel(ZcAxisTick& tick) override;
    void DrawTickMark(ZcAxisTick& tick) override;
    [[nodiscard]] int32_t GetTypeNameId(int32_t axisId, int32_t& id) const override;
    [[nodiscard]] int32_t GetScaleKind() const override;
    void CommitScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                     ZcAxisPlace& place) override;
    void ResetScale(ZcRenderDriverBase* driver, ZcAxis& axis) override;
    // Makes the label extents anew from the sample label "0" (1100 when they cannot be made).
    [[nodiscard]] int32_t SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) override;
    [[nodiscard]] int32_t LayoutLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                       ZcAxisPlace& place, int32_t grow) override;

    using ZcAxisPainter::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcValueAxis& other) const { return 0; }
    // The most divisions, at most 10, whose labels fit along the axis; 0.
    [[nodiscard]] virtual int32_t FitDivisions(ZcRenderDriverBase& driver, ZcAxis& axis,
                                               ZcAxisScaleBlock& block);
    // A new value for the tick's label at the level (level 0 only), or none.
    virtual ZcValue* GetLevelValue(const ZcAxisTick& tick, int32_t level) const;

    // The largest label extents per level (twips), or none before the set-up.
    const float* GetLabelWidths() const { return widths_; }
    const float* GetLabelHeights() const { return heights_; }

  protected:
    // Along and across the axis of the level's extents.
    float ExtentAlong(const ZcAxis& axis, int32_t level) const;
    float ExtentAcross(const ZcAxis& axis, int32_t level) const;
    void SetDivisionLength(ZcAxis& axis);
    // Every how many major ticks a label is drawn: labels longer than a division, on a scale whose
    // nice steps cannot get fewer, would overprint their neighbours.
    [[nodiscard]] int32_t LabelEvery(const ZcAxis& axis) const;
    // The label extents made anew at 1.0 on every level; 1100 when they cannot be made.
    [[nodiscard]] int32_t NewLabelExtents();
    void SetLabelExtent(int32_t level, float width, float height);
    // Every major tick's label measured into the level-0 extents.
    void MeasureLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcAxisScaleBlock& block);
    void FreeExtents();

  private:
    // The scale whose labels were measured last, so that a layout pass over the same scale measures
    // nothing again; forgotten with the extents (a new set-up may bring another font).
    struct Measured {
        const ZcAxisScaleBlock* block = nullptr;
        const ZcScaleInterval* interval = nullptr;
        double minimum = 0.0, maximum = 0.0;
        int32_t divisions = -1, decimals = 0;
        float width = 0.0f, height = 0.0f;
    };

    float* widths_ = nullptr;
    float* heights_ = nullptr;
    Measured measured_;
};

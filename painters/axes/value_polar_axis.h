// ZcValuePolarAxis: the radius painter of a polar plot: the radius drawn as a spoke at every major angle,
// a ring at every tick and the value labels beside the radius along the scale angle; negative radii count
// by their size. ZcValueRadarAxis: the radius painter of a radar plot: signed values and its own label
// placement.
#pragma once

#include <cstdint>

#include "graphics/geometry/point.h"
#include "painters/axes/value_axis.h"

struct ZcTextLayout;

class ZcValuePolarAxis : public ZcValueAxis {
    ZC_DECLARE_CLASS(ZcValuePolarAxis)

  public:
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* NewInstance() const override;

    // ZcAxisPainter
    void DrawGridLine(ZcAxisTick& tick) override;
    void DrawTickLabel(ZcAxisTick& tick) override;
    void DrawTickMark(ZcAxisTick& tick) override;
    void AddValue(int32_t series, int32_t point, double value) override;
    void DrawLineAndTicks(ZcRenderDriverBase& driver, ZcAxis& axis) override;
    void DrawLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) override;
    void GetGridPoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) override;
    void GetOutlinePoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) override;
    float ValueToPosition(const ZcAxis& axis, double value) const override;
    float CategoryToPosition(const ZcAxis& axis, double category) const override;
    [[nodiscard]] int32_t ShowsTitle() const override { return 0; }
    // The scale starts at 0 at least, then as the value painter's.
    [[nodiscard]] int32_t SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) override;

    using ZcValueAxis::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcValuePolarAxis&) const { return 0; }

    // Plain link to the plot's angle axis; the plot outlives its painters.
    ZcAxis* GetAngleAxis() const { return angle_; }
    void SetAngleAxis(ZcAxis* axis) { angle_ = axis; }

  protected:
    // The label's offset from its tick point, with its alignment set.
    virtual ZcPointF LabelOffset(const ZcAxis& axis, ZcTextLayout& layout, float w, float h) const;

  private:
    ZcAxis* angle_ = nullptr;
};

class ZcValueRadarAxis : public ZcValuePolarAxis {
    ZC_DECLARE_CLASS(ZcValueRadarAxis)

  public:
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* NewInstance() const override;

    void AddValue(int32_t series, int32_t point, double value) override;
    float ValueToPosition(const ZcAxis& axis, double value) const override;
    float CategoryToPosition(const ZcAxis& axis, double category) const override;
    [[nodiscard]] int32_t SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) override;

    using ZcValuePolarAxis::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcValueRadarAxis&) const { return 0; }

  protected:
    ZcPointF LabelOffset(const ZcAxis& axis, ZcTextLayout& layout, float w, float h) const override;
};

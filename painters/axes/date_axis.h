// ZcDateAxis: the painter of an axis of serial dates over a ZcDateInterval. It picks the major and minor
// date units and the label format that suit the span (unless the scale is fixed), draws ticks, grid lines
// and labels only on the days that begin a unit, and adds the month and year labels of the higher label
// levels where months and years begin.
#pragma once

#include <cstdint>

#include "painters/axes/value_axis.h"

class ZcDateInterval;
class ZcDateTime;

class ZcDateAxis : public ZcValueAxis {
    ZC_DECLARE_CLASS(ZcDateAxis)

  public:
    static constexpr int32_t kFormatMax = 128;  // characters of a format code from the string table

    // The units an automatic axis takes for a span of days.
    struct Units {
        int32_t major, majorCount, minor, minorCount, formatId;
    };
    static Units ChooseUnits(int32_t days);

    ZcDateAxis() = default;

    // ZcObject
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    // ZcAxisPainter
    void DrawGridLine(ZcAxisTick& tick) override;
    void DrawTickMark(ZcAxisTick& tick) override;
    [[nodiscard]] int32_t AcceptsInterval(int32_t kind) const override;
    [[nodiscard]] int32_t GetTypeNameId(int32_t axisId, int32_t& id) const override;
    [[nodiscard]] int32_t GetScaleKind() const override;
    [[nodiscard]] int32_t GetLabelLevelCount(const ZcAxis&, const ZcChartDataSource*) const override {
        return kLevels;
    }
    [[nodiscard]] int32_t SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) override;
    [[nodiscard]] int32_t LayoutLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                       ZcAxisPlace& place, int32_t grow) override;
    ZcValue* GetLevelValue(const ZcAxisTick& tick, int32_t level) const override;

    using ZcValueAxis::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcDateAxis& other) const { return 0; }

    float GetFirstOverhang() const { return firstOverhang_; }
    float GetLastOverhang() const { return lastOverhang_; }
    float GetLabelDepth() const { return labelDepth_; }

  private:
    ZcDateInterval* GetDateInterval() const;
    // The overhang of a label shown at the date, beyond the axis end that lies days of division away.
    float Overhang(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, ZcDateTime* date, int32_t days);
    // On an automatic scale, a major step long enough for the widest label of the first level.
    void SpaceMajorTicks(ZcAxis& axis);

    float firstOverhang_ = 0.0f;
    float lastOverhang_ = 0.0f;
    float labelDepth_ = 0.0f;
};

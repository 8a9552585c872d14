// ZcScaleInterval: the linear numeric scale of one axis. It collects the range of the plotted data, rounds
// it to whole steps of 1, 2 or 5 times a power of ten, maps data values to positions along the axis and
// walks the major and minor ticks. Derived intervals (logarithmic, percent, date) override single steps.
// Intervals live at run time only and are never stored.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "model/scale/tick_record.h"
#include "support/constants.h"

class ZcChartDataSource;

class ZcScaleInterval : public ZcObject {
    ZC_DECLARE_CLASS(ZcScaleInterval)

  public:
    // Kind codes of GetKind.
    static constexpr int32_t kLinear = 1;
    static constexpr int32_t kLogarithmic = 2;
    static constexpr int32_t kPercent = 3;
    static constexpr int32_t kDate = 4;

    ZcScaleInterval() = default;
    ZcScaleInterval(const ZcScaleInterval&) = delete;
    ZcScaleInterval& operator=(const ZcScaleInterval&) = delete;

    // ZcObject: not stored, so the bodies do nothing.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }
    ZcObject* NewInstance() const override;

    [[nodiscard]] virtual int32_t CompareTo(const ZcScaleInterval& other) const;  // 17: 0
    virtual void SetTickPosition(ZcTickRecord& tick) const;
    virtual void AdvanceTick(ZcTickRecord& tick) const;
    // The nice-scale search over the interval's own range; answers the division count it settled on.
    [[nodiscard]] virtual int32_t SetDivisions(int32_t count);
    virtual void ExtendRange(int32_t first, int32_t second, double value);
    virtual void BeginScaling(const ZcChartDataSource* source);
    [[nodiscard]] virtual int32_t GetKind() const { return kLinear; }
    // The source's value at (point, series) as a number (0.0 without one), also into copy when given;
    // kZcTrue when there is a value there, else kZcFalse.
    [[nodiscard]] virtual int32_t GetDataValue(const ZcChartDataSource* source, int32_t point, int32_t series,
                                               double& value, double* copy) const;
    virtual double Transform(double value) const { return value; }
    virtual float ValueToPosition(double value) const;
    virtual double ScaleUnits(double count) const;
    virtual double InverseTransform(double value) const { return value; }
    virtual void IncludeZero(int32_t flag);
    virtual void ComputeStep();
    virtual void Recalculate() { ComputeStep(); }
    virtual void SetMax(double value) {
        maximum_ = Transform(value);
        fitted_ = kZcFalse;
    }
    virtual void SetMin(double value) {
        minimum_ = Transform(value);
        fitted_ = kZcFalse;
    }

    // The first tick of a walk; the record comes back.
    ZcTickRecord* BeginTicks(ZcTickRecord& tick, int32_t minor) const;
    // The next tick, or null when the walk is over. A walk is bounded by the axis's clamps on both counts
    // (at most 4000 divisions of 4000 minor steps, some 16 million ticks), so it needs no cap of its own.
    ZcTickRecord* NextTicks(ZcTickRecord& tick, int32_t minor) const;

    // The search behind SetDivisions; all four values in-out. -1 when it changed them, 0 when the range is
    // empty, reversed or not finite, or the count is below 1.
    [[nodiscard]] static int32_t FindNiceScale(double& lo, double& hi, int32_t& n, double& step,
                                               int32_t adjust);

    [[nodiscard]] int32_t CopyFrom(const ZcScaleInterval& other);

    // Back to no data: the range-empty mark set and the range 0 to 0.
    void ResetRange();

    double GetMinimum() const { return minimum_; }
    double GetMaximum() const { return maximum_; }
    double GetStep() const { return step_; }
    [[nodiscard]] int32_t GetDivisionCount() const { return divisions_; }
    void SetDivisionCount(int32_t count) { divisions_ = count; }
    [[nodiscard]] int32_t GetMinorCount() const { return minorCount_; }
    void SetMinorCount(int32_t count) { minorCount_ = count; }
    float GetDivisionLength() const { return divisionLength_; }
    void SetDivisionLength(float length) { divisionLength_ = length; }
    [[nodiscard]] int32_t GetDecimals() const { return decimals_; }
    void SetDecimals(int32_t places) { decimals_ = places; }  // -1: the format chooses
    [[nodiscard]] int32_t IsRangeEmpty() const { return rangeEmpty_; }

  protected:
    // Set by the searches; a derived interval that sets the range itself clears it.
    int32_t fitted_ = kZcFalse;
    double minimum_ = 0.0;
    double maximum_ = 1.0;
    double step_ = 1.0;
    int32_t divisions_ = 1;
    int32_t minorCount_ = 1;
    float divisionLength_ = 0.0f;
    int32_t decimals_ = -1;
    int32_t rangeEmpty_ = kZcTrue;

  private:
    // The range the last SetDivisions started from and the one it left.
    double dataMinimum_ = 0.0, dataMaximum_ = 0.0;
    double fittedMinimum_ = 0.0, fittedMaximum_ = 0.0;
};

// ZcLogInterval: a logarithmic scale. The range is kept in exponents of the base and the ticks are walked
// decade by decade, with minor ticks at whole multiples of each decade's unit (at the decades themselves
// when one step spans several).
#pragma once

#include <cstdint>

#include "model/scale/scale_interval.h"

class ZcLogInterval : public ZcScaleInterval {
    ZC_DECLARE_CLASS(ZcLogInterval)

  public:
    static constexpr double kMinBase = 2.0;
    static constexpr double kMaxBase = 100.0;

    ZcLogInterval() = default;

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    void AdvanceTick(ZcTickRecord& tick) const override;
    [[nodiscard]] int32_t SetDivisions(
        int32_t count) override;  // the count is ignored: one division per decade
    // Values at or below 0 have no logarithm: they are skipped and never widen the range.
    void ExtendRange(int32_t first, int32_t second, double value) override;
    [[nodiscard]] int32_t GetKind() const override { return kLogarithmic; }
    double Transform(double value) const override;
    float ValueToPosition(double value) const override;
    double InverseTransform(double value) const override;
    void IncludeZero(int32_t flag) override;
    void ComputeStep() override {}
    void Recalculate() override;
    using ZcScaleInterval::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcLogInterval& other) const;

    // The base, clamped to 2-100 (10 when not a number).
    void SetBase(double base);
    double GetBase() const;
    double GetLogOfBase() const { return logOfBase_; }
    [[nodiscard]] int32_t GetDecadesPerStep() const { return decadesPerStep_; }
    void SetDecadesPerStep(int32_t decades) { decadesPerStep_ = decades > 0 ? decades : 1; }

  private:
    // The walk of a step of several decades: majors at every step-th decade, a minor tick at each decade
    // between them.
    void AdvanceDecadeSteps(ZcTickRecord& tick) const;

    double logOfBase_ = 1.0;  // log10 of the base
    int32_t decadesPerStep_ = 1;
};

// ZcDateInterval: a scale of serial dates counted in days, or in working days when the axis skips
// weekends. Its divisions are the days of the scale, so a tick walk visits every (working) day; the date
// axis painter decides which of them begin a unit. Limits are kept to the serial range of ZcDateTime and
// to at most kMaxSpan days.
#pragma once

#include <cstdint>

#include "framework/format/date_time.h"
#include "model/scale/scale_interval.h"

class ZcDateInterval : public ZcScaleInterval {
    ZC_DECLARE_CLASS(ZcDateInterval)

  public:
    static constexpr double kFirstSerial = 1.0;
    static constexpr double kLastSerial = ZcDateTime::kLastSerial;
    static constexpr int32_t kMaxSpan = 32000;  // days

    // Date units of the axis's major and minor date settings.
    enum Unit : int32_t { kNone = 0, kDay = 1, kWeek = 2, kHalfMonth = 3, kMonth = 4, kYear = 5 };

    ZcDateInterval();

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    // ZcScaleInterval
    void AdvanceTick(ZcTickRecord& tick) const override;
    // The count is ignored: one division per (working) day between the clamped limits.
    [[nodiscard]] int32_t SetDivisions(int32_t count) override;
    [[nodiscard]] int32_t GetKind() const override { return kDate; }
    [[nodiscard]] int32_t GetDataValue(const ZcChartDataSource* source, int32_t point, int32_t series,
                                       double& value, double* copy) const override;
    float ValueToPosition(double value) const override;
    void SetMax(double value) override { maximum_ = SkipWeekend(value); }
    void SetMin(double value) override { minimum_ = SkipWeekend(value); }
    using ZcScaleInterval::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcDateInterval& other) const;

    // (Working) days from the base date to the date.
    [[nodiscard]] int32_t ToWorkdayNumber(double serial) const;
    // The serial date of working day k of the scale.
    double DayToSerial(int32_t k) const;
    // With weekends skipped, a Saturday or Sunday moves on to the Monday.
    double SkipWeekend(double serial) const;
    // 1 when the date begins a unit of the count, else 0 (also for unit kNone, a count below 1 or a date
    // the calendar does not hold).
    [[nodiscard]] int32_t IsTickAt(int32_t unit, int32_t count, double serial) const;
    // The first tick of the unit from the minimum on (the last from the maximum back), one calendar day at
    // a time; none when the other end comes first. The caller releases the answer.
    ZcDateTime* FirstTickDate(int32_t unit, int32_t count) const;
    ZcDateTime* LastTickDate(int32_t unit, int32_t count) const;

    void SetSkipWeekends(int32_t skip) { skipWeekends_ = skip; }
    [[nodiscard]] int32_t GetSkipWeekends() const { return skipWeekends_; }
    const ZcDateTime& GetBaseDate() const { return baseDate_; }

  private:
    ZcDateTime* FindTick(int32_t unit, int32_t count, int32_t direction) const;

    ZcDateTime baseDate_;
    int32_t skipWeekends_ = 0;
    // The calendar fields of the day IsTickAt read last.
    mutable ZcDateTime fields_;
    mutable double fieldsSerial_ = -1.0;
};

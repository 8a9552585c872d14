// Dates and times as serial day numbers from 1 January 1900 (every fourth year a leap year, 1900
// included), with the calendar fields derived from the serial, and the month and day name lists.
#pragma once

#include <cstdint>

#include "framework/objects/value.h"

class ZcDateTime : public ZcValue {
    ZC_DECLARE_CLASS(ZcDateTime)

  public:
    static constexpr int32_t kFirstYear = 1900;
    static constexpr int32_t kLastYear = 2078;
    static constexpr double kLastSerial = 65380.0;
    static constexpr double kHalfSecond = 5.787037037037037e-6;
    static constexpr double kSecond = 1.1574074074074073e-5;

    ZcDateTime();
    ZcDateTime(const ZcDateTime& other);
    ZcDateTime& operator=(const ZcDateTime& other);

    // Validates the fields (normalising months and days) and computes the serial and the weekday.
    [[nodiscard]] int32_t ComputeSerial();
    // Computes the fields from the serial; 1101 unless 0 <= serial < 65381.
    [[nodiscard]] int32_t SetSerial();
    [[nodiscard]] int32_t SetSerial(double serial);

    // A date and an optional time from text; 1101 when no date or time pattern reads it.
    [[nodiscard]] int32_t Parse(const char* text);
    // One pattern (a list of element codes ended by 11) from *pos.
    [[nodiscard]] int32_t ParseDate(const char** pos, const uint8_t* pattern);
    [[nodiscard]] int32_t ParseTime(const char** pos, const uint8_t* pattern);

    [[nodiscard]] int32_t SetToday();
    [[nodiscard]] int32_t SetNow();
    [[nodiscard]] static int32_t CurrentYear();

    // Days of the month in that year (February has 29 in every year divisible by 4).
    [[nodiscard]] static int32_t DaysInMonth(int32_t month, int32_t year);

    // The serial plus half a second, truncated.
    [[nodiscard]] int32_t DayNumber() const;
    [[nodiscard]] int32_t DaysBetween(const ZcDateTime& other) const {
        return other.DayNumber() - DayNumber();
    }

    // Entry i of a name list; an empty text when there is none.
    static const char* GetMonthName(int32_t i);
    static const char* GetMonthAbbrev(int32_t i);
    static const char* GetDayName(int32_t i);
    static const char* GetDayAbbrev(int32_t i);
    // Fills the four lists from the string table once.
    static void LoadNames();

    // Sets the fields without computing anything (ComputeSerial validates them).
    void SetFields(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                   int32_t second = 0);

    double GetSerial() const { return serial_; }
    [[nodiscard]] int32_t Year() const { return year_; }
    [[nodiscard]] int32_t Month() const { return month_; }
    [[nodiscard]] int32_t Day() const { return day_; }
    [[nodiscard]] int32_t Weekday() const { return weekday_; }
    [[nodiscard]] int32_t Hour() const { return hour_; }
    [[nodiscard]] int32_t Hour12() const { return hour12_; }
    [[nodiscard]] int32_t Minute() const { return minute_; }
    [[nodiscard]] int32_t Second() const { return second_; }

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;

    // ZcValue
    const void* GetData() const override { return nullptr; }
    [[nodiscard]] int32_t GetDataSize() const override { return 0; }
    [[nodiscard]] int32_t GetNumber(double& number) const override;
    [[nodiscard]] int32_t ToString(ZcString& text) const override;
    [[nodiscard]] int32_t GetText(char* buffer, int32_t& size) const override;
    [[nodiscard]] int32_t IsDate() const override { return -1; }
    // Slot 27: the first non-zero difference of year, month, day, hour, minute, second.
    [[nodiscard]] virtual int32_t CompareValue(const ZcDateTime* other) const;

  private:
    [[nodiscard]] int32_t RunPattern(const char** pos, const uint8_t* pattern);
    void SetHour(int32_t hour);

    double serial_ = 0.0;
    int32_t year_ = 0;
    int32_t month_ = 0;
    int32_t day_ = 0;
    int32_t weekday_ = 0;
    int32_t hour_ = 0;
    int32_t hour12_ = 0;
    int32_t minute_ = 0;
    int32_t second_ = 0;
};

// ZcSeriesData: the formatting dialogs' record of one data series (its name, the series type it takes in
// each chart type, its place in the plot order and stack, its lines, markers and axis), and the stack
// renumbering that the Type and Order pages run over a list of them. Records are never stored.
#pragma once

#include <cstdint>

#include "framework/objects/array.h"
#include "framework/objects/object.h"

class ZcString;

class ZcSeriesData : public ZcObject {
    ZC_DECLARE_CLASS(ZcSeriesData)

  public:
    static constexpr int32_t kChartTypes = 27;

    // How RenumberStacks treats the stacks it finds.
    enum StackMode : int32_t { kUnstackAll = 0, kStackAll = 1, kKeepStacks = 2 };

    ZcSeriesData() = default;
    ZcSeriesData(const ZcSeriesData&) = delete;
    ZcSeriesData& operator=(const ZcSeriesData&) = delete;
    ~ZcSeriesData() override;

    int32_t IsEqual(const ZcObject* other) const override;
    int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;

    // Order, then stack order, then series number.
    virtual int32_t CompareOrder(const ZcSeriesData* other) const;  // 17

    // Renumbers the orders and stack orders of the records (mode: StackMode) for chart type `chartType`
    // and sets every record's owner. 1100 when the ordering tree cannot be filled.
    static int32_t RenumberStacks(ZcArray& series, int32_t mode, int32_t chartType);

    ZcString* GetName() const { return name_; }
    // Takes one more reference on the name (null clears it).
    void SetName(ZcString* name);
    // The name as text; an empty text without a name.
    const char* GetNameText() const;

    // The series type for a chart type; 0 for a code outside 0-26.
    int32_t GetType(int32_t chartType) const;
    void SetType(int32_t chartType, int32_t seriesType);

    int32_t seriesNumber = 0;  // 1-based
    int32_t types[kChartTypes] = {};
    ZcSeriesData* owner = nullptr;  // not counted: the record that starts this record's group
    int32_t order = 0;              // 0-based; equal orders stand in one stack
    int32_t stackOrder = 0;         // 0-based layer within the stack
    int32_t showLines = 0;          // -1 or 0
    int32_t showMarkers = 0;        // -1 or 0
    int32_t secondaryAxis = 0;      // non-zero on the secondary Y axis

  private:
    ZcString* name_ = nullptr;
};

// The record at `index` of a list of records, or null.
ZcSeriesData* ZcSeriesRecordAt(const ZcArray& series, int32_t index);
// Columns of the record's group in a chart type: a type the chart type does not offer stands alone.
int32_t ZcSeriesGroupColumns(int32_t chartType, const ZcSeriesData& record);

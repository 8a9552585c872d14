// ZcSeriesOrderInfo: one entry of the Order page's list of stacks: a series' name and number, its axis
// and whether its type stacks. Entries never compare unequal: their place in the stacks is their order.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"

class ZcString;

class ZcSeriesOrderInfo : public ZcObject {
    ZC_DECLARE_CLASS(ZcSeriesOrderInfo)

  public:
    ZcSeriesOrderInfo() = default;
    ZcSeriesOrderInfo(const ZcSeriesOrderInfo&) = delete;
    ZcSeriesOrderInfo& operator=(const ZcSeriesOrderInfo&) = delete;
    ~ZcSeriesOrderInfo() override;

    int32_t IsEqual(const ZcObject* other) const override;
    int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    virtual int32_t CompareOrder(const ZcSeriesOrderInfo* other) const;  // 17

    ZcString* GetName() const { return name_; }
    void SetName(ZcString* name);
    const char* GetNameText() const;

    int32_t seriesNumber = 0;  // 1-based
    int32_t secondaryAxis = 0;
    int32_t stackable = 0;  // -1 or 0

  private:
    ZcString* name_ = nullptr;
};

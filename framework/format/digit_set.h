// The digit placeholders of one part of a format section: integer part, fraction or numerator,
// exponent or denominator.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"

class ZcDigitSet : public ZcObject {
    ZC_DECLARE_CLASS(ZcDigitSet)

  public:
    ZcDigitSet() = default;

    [[nodiscard]] int32_t Assign(const ZcDigitSet& other);
    void Reset();

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    // Slot 17: this placeholder count minus the other's.
    [[nodiscard]] virtual int32_t CompareContents(const ZcDigitSet& other) const;

    int32_t count = 0;      // '0', '#' and '?' placeholders of the part
    int32_t leftAlign = 0;  // -1 when digits fill placeholders from the left
    int32_t grouping = 0;   // -1 when a thousands separator stood between two placeholders
};

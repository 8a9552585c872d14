// A guarded vector of counted references, shared by the dense containers (ZcMatrix, ZcMdArray): a
// position is a slot's address, an empty slot is null, and `count` follows the non-empty slots.
#pragma once

#include <cstdint>

#include "framework/objects/collection.h"

struct ZcSlotVector {
    ZcObject** slots = nullptr;
    int32_t size = 0;

    // The slot a position designates; null for a position outside the vector.
    ZcObject** SlotOf(ZcPosition pos) const;
    ZcPosition PositionOf(int32_t index) const;
    // The object at an index and its position; null and position 0 outside.
    ZcObject* Locate(int32_t index, ZcPosition* pos) const;
    // The object one slot before (delta -1) or after (+1) *pos; null and position 0 past either end.
    ZcObject* Step(ZcPosition* pos, int32_t delta) const;

    // The lowest empty slot takes the object: 0, or `whenNoneFound` when every slot is full.
    [[nodiscard]] int32_t AddToFirstEmpty(ZcObject* object, ZcPosition* pos, int32_t& count,
                                          int32_t whenNoneFound);
    // Clears every slot holding the object; -1 when one did. The cleared references go to *out
    // (released when out is null).
    bool RemoveEvery(ZcObject* object, ZcObject** out, int32_t& count);
    [[nodiscard]] int32_t RemoveAt(ZcPosition pos, ZcObject** out, int32_t& count);
    [[nodiscard]] int32_t SetAt(int32_t index, ZcObject* object, int32_t& count);

    // Cell order: a missing or empty slot after a filled one orders after it (see ZcMatrix::CompareCells).
    [[nodiscard]] int32_t Compare(const ZcSlotVector& other) const;
    bool Equal(const ZcSlotVector& other) const;

    // A new vector of n empty slots; false without memory (the vector unchanged).
    bool Allocate(int32_t n);
    // Releases every object and frees the vector.
    void Free();
    // Hands the vector over, leaving this one empty.
    ZcSlotVector Take();
};

// The growable array behind every point-list block and path sub-path: four entries inline, then a heap
// array. A bounded array grows 32 entries at a time up to a fixed logical limit (the size a 64 KiB guarded
// block allowed); an unbounded one (MaxCount kZcUnboundedCount) grows by at least half its size, up to what
// 32-bit counts and the address space hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "framework/objects/new_guarded.h"
#include "zcchart/zc_status.h"

inline constexpr uint32_t kZcUnboundedCount = std::numeric_limits<uint32_t>::max();

template <class T, uint32_t MaxCount>
class ZcBlockArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static constexpr bool kUnbounded = MaxCount == kZcUnboundedCount;
    static_assert(kUnbounded || MaxCount * sizeof(T) <= kZcGuardedMaxBytes);

  public:
    static constexpr uint32_t kInline = 4;
    static constexpr uint32_t kGrowth = 32;
    static constexpr uint32_t kMaxCount =
        kUnbounded
            ? uint32_t(std::min<uint64_t>(MaxCount, std::numeric_limits<std::size_t>::max() / sizeof(T)))
            : MaxCount;

    ZcBlockArray() = default;
    ZcBlockArray(const ZcBlockArray&) = delete;
    ZcBlockArray& operator=(const ZcBlockArray&) = delete;
    ~ZcBlockArray() { ZcFreeGuarded(heap_); }

    T* Data() { return heap_ ? heap_ : inline_; }
    const T* Data() const { return heap_ ? heap_ : inline_; }
    uint32_t Count() const { return count_; }
    uint32_t Capacity() const { return capacity_; }
    bool UsesHeap() const { return heap_ != nullptr; }
    T& operator[](uint32_t i) { return Data()[i]; }
    const T& operator[](uint32_t i) const { return Data()[i]; }

    // 0, or ZC_E_NOMEMORY with the array unchanged.
    [[nodiscard]] int32_t Append(const T& v) {
        if (count_ == capacity_) {
            if (capacity_ >= kMaxCount) return ZC_E_NOMEMORY;
            const uint64_t step = kUnbounded ? std::max<uint64_t>(kGrowth, capacity_ / 2) : kGrowth;
            const uint64_t grown = std::min<uint64_t>(uint64_t(capacity_) + step, kMaxCount);
            if (!kUnbounded && grown < uint64_t(capacity_) + step) return ZC_E_NOMEMORY;
            const int32_t st = Grow(uint32_t(grown));
            if (st != ZC_OK) return st;
        }
        Data()[count_++] = v;
        return ZC_OK;
    }

    // Room for at least n entries (capped at the limit), in whole growth steps; 0 or ZC_E_NOMEMORY.
    [[nodiscard]] int32_t Reserve(uint32_t n) {
        if (n > kMaxCount) n = kMaxCount;
        if (n <= capacity_) return ZC_OK;
        if (kUnbounded) return Grow(n);
        const uint32_t grown = capacity_ + (n - capacity_ + kGrowth - 1) / kGrowth * kGrowth;
        return Grow(grown > kMaxCount ? capacity_ + (kMaxCount - capacity_) / kGrowth * kGrowth : grown);
    }

    // The entries of o, with room for `extra` more (within the limit); 0, or ZC_E_NOMEMORY unchanged.
    [[nodiscard]] int32_t CopyFrom(const ZcBlockArray& o, uint32_t extra) {
        const uint64_t room = uint64_t(o.count_) + extra;
        if (const int32_t st = Reserve(room > kMaxCount ? kMaxCount : uint32_t(room)); st != ZC_OK) return st;
        std::copy(o.Data(), o.Data() + o.count_, Data());
        count_ = o.count_;
        return ZC_OK;
    }

    // Count 0, keeping a heap array for reuse.
    void Empty() { count_ = 0; }

    // Back to the inline room.
    void Clear() {
        ZcFreeGuarded(heap_);
        heap_ = nullptr;
        capacity_ = kInline;
        count_ = 0;
    }

    void RemoveAt(uint32_t index) {
        T* d = Data();
        for (uint32_t i = index; i + 1 < count_; ++i) d[i] = d[i + 1];
        --count_;
    }

    // Inline entries are copied across, a heap array changes owner.
    void SwapWith(ZcBlockArray& o) {
        for (uint32_t i = 0; i < kInline; ++i) std::swap(inline_[i], o.inline_[i]);
        std::swap(heap_, o.heap_);
        std::swap(capacity_, o.capacity_);
        std::swap(count_, o.count_);
    }

  private:
    [[nodiscard]] int32_t Grow(uint32_t grown) {
        if (grown <= capacity_) return ZC_OK;
        const std::size_t bytes = std::size_t(grown) * sizeof(T);
        void* block = kUnbounded ? ZcNewUnbounded(bytes) : ZcNewGuarded(bytes);
        if (!block) return ZC_E_NOMEMORY;
        // Only the entries held are copied: the rest of the room is touched when it is filled, so a large
        // reservation costs address space, not memory.
        T* fresh = static_cast<T*>(block);
        std::uninitialized_copy(Data(), Data() + count_, fresh);
        ZcFreeGuarded(heap_);
        heap_ = fresh;
        capacity_ = grown;
        return ZC_OK;
    }

    T inline_[kInline]{};
    T* heap_ = nullptr;
    uint32_t capacity_ = kInline;
    uint32_t count_ = 0;
};

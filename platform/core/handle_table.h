// Tables of platform objects behind 32-bit handle values.
//
// A handle value is kind (5 bits) | generation (11 bits) | slot + 1 (16 bits). A handle of another
// kind, a freed slot or a slot reused since (its generation differs) is refused, never dereferenced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace pl {

enum class HandleKind : uint32_t {
    GdiObject = 1,
    Dc = 2,
    Global = 3,
    Window = 4,
    Metafile = 5,
    Menu = 6,
    Cursor = 7,
    Module = 8,
    Timer = 9,
    Region = 10,
};

// Live-object counts of every table, for tests that prove nothing leaks.
std::size_t LiveCount(HandleKind kind);
void RegisterLiveCounter(HandleKind kind, std::size_t (*counter)());

template <class T>
class HandleTable {
  public:
    explicit HandleTable(HandleKind kind) : kind_(static_cast<uint32_t>(kind)) {}

    // Takes ownership; answers 0 when the table is full.
    uint32_t Add(std::unique_ptr<T> object) {
        if (!object) return 0;
        std::size_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            if (entries_.size() >= kMaxSlots) return 0;
            slot = entries_.size();
            // A free list that can hold every slot lets Remove run without allocating.
            if (free_.capacity() <= slot) free_.reserve(2 * slot + 8);
            entries_.push_back(Entry{});
        }
        Entry& e = entries_[slot];
        e.generation = (e.generation + 1) & kGenerationMask;
        if (e.generation == 0) e.generation = 1;
        e.object = std::move(object);
        ++live_;
        return (kind_ << 27) | (e.generation << 16) | static_cast<uint32_t>(slot + 1);
    }

    T* Get(uint32_t handle) const {
        const Entry* e = Find(handle);
        return e ? e->object.get() : nullptr;
    }
    template <class H>
    T* Get(H* handle) const {
        return Get(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle)));
    }

    // Hands the object back to the caller and frees the slot; null for a refused handle.
    std::unique_ptr<T> Remove(uint32_t handle) {
        Entry* e = const_cast<Entry*>(Find(handle));
        if (!e) return nullptr;
        std::unique_ptr<T> object = std::move(e->object);
        free_.push_back(static_cast<std::size_t>(e - entries_.data()));
        --live_;
        return object;
    }
    template <class H>
    std::unique_ptr<T> Remove(H* handle) {
        return Remove(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle)));
    }

    std::size_t Live() const { return live_; }

    // Visits every live object with its handle value.
    template <class F>
    void ForEach(F&& f) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.object) f((kind_ << 27) | (e.generation << 16) | static_cast<uint32_t>(i + 1), *e.object);
        }
    }

  private:
    static constexpr std::size_t kMaxSlots = 0xFFFF;
    static constexpr uint32_t kGenerationMask = 0x7FF;

    struct Entry {
        uint32_t generation = 0;
        std::unique_ptr<T> object;
    };

    const Entry* Find(uint32_t handle) const {
        if ((handle >> 27) != kind_) return nullptr;
        const uint32_t slot = handle & 0xFFFF;
        if (slot == 0 || slot > entries_.size()) return nullptr;
        const Entry& e = entries_[slot - 1];
        if (!e.object || e.generation != ((handle >> 16) & kGenerationMask)) return nullptr;
        return &e;
    }

    uint32_t kind_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> free_;
    std::size_t live_ = 0;
};

template <class H>
inline H ToHandle(uint32_t value) {
    return reinterpret_cast<H>(static_cast<uintptr_t>(value));
}
template <class H>
inline uint32_t HandleValue(H* handle) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
}

}  // namespace pl

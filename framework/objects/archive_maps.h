// The archive's identity maps. Saving keys objects and classes by their full address in an open
// hash table (no allocation per entry); loading keeps the ids and tags a valid stream numbers
// 0, 1, 2 ... in a vector and any other in a hash map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zc::detail {

// Pointer -> int32, open addressing with linear probing. Insert answers false without memory.
template <class Key>
class AddressMap {
  public:
    const int32_t* Find(Key key) const {
        if (slots_.empty()) return nullptr;
        for (size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i].first == key) return &slots_[i].second;
            if (!slots_[i].first) return nullptr;
        }
    }
    bool Insert(Key key, int32_t value) {
        try {
            if ((count_ + 1) * 2 > slots_.size()) Grow();
        } catch (const std::bad_alloc&) {
            return false;
        }
        size_t i = Hash(key) & mask_;
        while (slots_[i].first) i = (i + 1) & mask_;
        slots_[i] = {key, value};
        ++count_;
        return true;
    }
    size_t Size() const { return count_; }
    void Clear() {
        slots_.clear();
        slots_.shrink_to_fit();
        count_ = 0;
        mask_ = 0;
    }

  private:
    static size_t Hash(Key key) {
        // Objects are aligned: mix the high bits down so neighbours spread.
        uint64_t h = reinterpret_cast<uintptr_t>(key);
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<size_t>(h);
    }
    void Grow() {
        std::vector<std::pair<Key, int32_t>> old(slots_.empty() ? 16 : slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const auto& [key, value] : old) {
            if (!key) continue;
            size_t i = Hash(key) & mask_;
            while (slots_[i].first) i = (i + 1) & mask_;
            slots_[i] = {key, value};
        }
    }

    std::vector<std::pair<Key, int32_t>> slots_;
    size_t count_ = 0;
    size_t mask_ = 0;
};

// int32 id -> T: the next id in order goes to the vector, any other to the map.
template <class T>
class IdTable {
  public:
    T* Find(int32_t id) {
        if (id >= 0 && static_cast<size_t>(id) < dense_.size()) return &dense_[static_cast<size_t>(id)];
        if (sparse_.empty()) return nullptr;
        auto found = sparse_.find(id);
        return found == sparse_.end() ? nullptr : &found->second;
    }
    // The id must not be present. False without memory.
    bool Insert(int32_t id, const T& value) {
        try {
            if (id >= 0 && static_cast<size_t>(id) == dense_.size() && !sparse_.count(id)) {
                dense_.push_back(value);
            } else {
                sparse_.emplace(id, value);
            }
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    // Empties the table first, then hands each former entry to visit (which may reenter).
    template <class Visit>
    void Clear(Visit visit) {
        std::vector<T> dense;
        dense.swap(dense_);
        std::unordered_map<int32_t, T> sparse;
        sparse.swap(sparse_);
        for (auto& entry : dense) visit(entry);
        for (auto& [id, entry] : sparse) visit(entry);
    }
    void Clear() {
        dense_.clear();
        sparse_.clear();
    }

  private:
    std::vector<T> dense_;
    std::unordered_map<int32_t, T> sparse_;
};

}  // namespace zc::detail

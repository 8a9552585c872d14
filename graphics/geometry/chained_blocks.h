// The chain behind point lists, paths and 3D point lists: the object is the head block and owns the
// chain; a new block is linked right after the head, so the chain runs head, newest, ..., oldest, and
// appends go to the newest block.
#pragma once

#include <cstdint>
#include <new>

#include "zcchart/zc_status.h"

template <class Derived>
class ZcChainedBlocks {
  public:
    Derived* Next() { return next_; }
    const Derived* Next() const { return next_; }
    [[nodiscard]] int32_t CountBlocks() const {
        int32_t n = 1;
        for (const Derived* b = next_; b; b = b->next_) ++n;
        return n;
    }

  protected:
    ZcChainedBlocks() = default;
    ZcChainedBlocks(const ZcChainedBlocks&) = delete;
    ZcChainedBlocks& operator=(const ZcChainedBlocks&) = delete;
    ~ZcChainedBlocks() = default;

    Derived* Self() { return static_cast<Derived*>(this); }
    Derived* Newest() { return next_ ? next_ : Self(); }
    Derived* Last() {
        Derived* b = Self();
        while (b->next_) b = b->next_;
        return b;
    }

    // A new empty block right after the head; ZC_E_NOMEMORY when it cannot be made.
    [[nodiscard]] int32_t LinkNewBlock() {
        auto* b = new (std::nothrow) Derived;
        if (!b) return ZC_E_NOMEMORY;
        b->next_ = next_;
        next_ = b;
        return ZC_OK;
    }

    // Deletes every chained block, one by one, so a long chain cannot exhaust the stack.
    void DeleteChain() {
        Derived* b = next_;
        next_ = nullptr;
        while (b) {
            Derived* after = b->next_;
            b->next_ = nullptr;
            delete b;
            b = after;
        }
    }

    Derived* next_ = nullptr;
};

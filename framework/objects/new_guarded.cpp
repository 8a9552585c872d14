/*
 * Hands out raw memory and turns a failed request into null, with a countdown that tests can set
 * to force a failure. The allocating functions share one helper and therefore one countdown; a
 * size or slot count refused beforehand does not use up a step.
 */
#include "framework/objects/new_guarded.h"

#include <cstring>
#include <new>

#include "framework/objects/new_guarded_testhooks.h"

namespace {
int32_t& FailCountdown() {
    static int32_t countdown = 0;
    return countdown;
}
bool InjectedFailure() {
    int32_t& n = FailCountdown();
    if (n <= 0) return false;
    // Set to 2, the first request leaves 1 and passes, the second reaches 0 and fails, and later
    // ones pass again.
    return --n == 0;
}
void* Allocate(std::size_t bytes) {
    if (InjectedFailure()) return nullptr;
    try {
        return ::operator new(bytes == 0 ? 1 : bytes, std::nothrow);
    } catch (...) {
        return nullptr;
    }
}
}  // namespace

void* ZcNewGuarded(std::size_t bytes) {
    if (bytes > kZcGuardedMaxBytes) return nullptr;
    return Allocate(bytes);
}

void* ZcNewUnbounded(std::size_t bytes) {
    return Allocate(bytes);
}

void ZcFreeGuarded(void* block) {
    ::operator delete(block);
}

void** ZcNewGuardedSlots(int32_t slots) {
    if (slots < 0 || slots > kZcMaxSlots) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(slots) * sizeof(void*);
    void* block = Allocate(bytes);
    if (block) std::memset(block, 0, bytes);
    return static_cast<void**>(block);
}

namespace zc::testing {
void FailGuardedAllocation(int32_t nth) {
    FailCountdown() = nth < 0 ? 0 : nth;
}
}  // namespace zc::testing

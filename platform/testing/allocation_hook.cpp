// The hook's operator new: every unaligned form, so that each delete meets its own new.
#include "platform/testing/allocation_hook.h"

#include <cstdlib>
#include <new>

namespace {

int64_t failAt = 0;      // the allocation that fails alone; 0: none
int64_t refuseFrom = 0;  // the first of those that all fail; 0: none
int64_t counted = 0;
bool failed = false;

// Every failed allocation passes here: a breakpoint shows who asked.
__attribute__((noinline)) void* Refuse() noexcept {
    failed = true;
    return nullptr;
}

void* Allocate(std::size_t size) noexcept {
    ++counted;
    if ((failAt != 0 && counted == failAt) || (refuseFrom != 0 && counted >= refuseFrom)) return Refuse();
    return std::malloc(size ? size : 1);
}

}  // namespace

namespace pl::testing {
void FailAllocation(int64_t nth) {
    counted = 0;
    failed = false;
    refuseFrom = 0;
    failAt = nth < 0 ? 0 : nth;
}
void RefuseAllocationsAfter(int64_t n) {
    counted = 0;
    failed = false;
    failAt = 0;
    refuseFrom = n < 0 ? 0 : n + 1;
}
int64_t Allocations() {
    return counted;
}
bool AllocationFailed() {
    return failed;
}
}  // namespace pl::testing

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

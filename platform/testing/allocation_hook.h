// Test hook of every allocation through operator new, for the binaries that link the hook's operator new
// (the engine's guarded allocator comes through it too): counts them, and fails one or all from a given
// one on, as an exhausted heap would (std::bad_alloc, null from the nothrow forms).
#pragma once

#include <cstdint>

namespace pl::testing {

// Makes the n-th allocation from now fail alone (1 = the next one); 0 turns the failure off.
void FailAllocation(int64_t nth);
// Lets n more allocations through, then fails every one after them; a negative n turns it off.
void RefuseAllocationsAfter(int64_t n);
// Allocations since the last FailAllocation or RefuseAllocationsAfter, and whether one was failed.
int64_t Allocations();
bool AllocationFailed();

}  // namespace pl::testing

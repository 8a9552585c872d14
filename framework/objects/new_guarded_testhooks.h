// Test hook of the guarded allocations.
#pragma once

#include <cstdint>

namespace zc::testing {
// Makes the n-th guarded allocation from now fail (1 = the next one); 0 turns the injection off.
void FailGuardedAllocation(int32_t nth);
}  // namespace zc::testing

// Test hook of the global memory blocks.
#pragma once

#include <cstddef>

namespace pl::testing {
// The largest global memory block asked for since the last call.
std::size_t TakeLargestGlobalBlock();
}  // namespace pl::testing

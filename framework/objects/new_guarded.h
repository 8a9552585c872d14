// Bounded allocation: requests above 65535 bytes, or any failure of the allocator, answer null.
#pragma once

#include <cstddef>
#include <cstdint>

// Largest block ZcNewGuarded hands out.
inline constexpr std::size_t kZcGuardedMaxBytes = 65535;
// The slot limit that the 64 KB block gives a vector of 4-byte item pointers; kept as a logical limit
// although our pointers are wider.
inline constexpr int32_t kZcMaxSlots = 16383;

void* ZcNewGuarded(std::size_t bytes);
// A block of any size for the containers that may outgrow the guarded limit; null on failure (the same
// failure injection as ZcNewGuarded). Freed with ZcFreeGuarded.
void* ZcNewUnbounded(std::size_t bytes);
void ZcFreeGuarded(void* block);

// A vector of item pointers of at most kZcMaxSlots entries (zeroed), or null.
void** ZcNewGuardedSlots(int32_t slots);

// What a test compares before and after a run: the platform objects alive and the resident size.
#pragma once

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdio>

#include "platform/testhooks.h"

namespace pl::testing {

// The kinds a host's drawing and saving make and must give back.
inline constexpr std::array kCountedKinds = {pl::HandleKind::GdiObject, pl::HandleKind::Dc,
                                             pl::HandleKind::Global,    pl::HandleKind::Window,
                                             pl::HandleKind::Metafile,  pl::HandleKind::Timer};

inline std::array<std::size_t, kCountedKinds.size()> LiveCounts() {
    std::array<std::size_t, kCountedKinds.size()> counts{};
    for (std::size_t i = 0; i < kCountedKinds.size(); ++i)
        counts[i] = pl::testing::LiveCount(kCountedKinds[i]);
    return counts;
}

// The resident set in bytes as the kernel counts it; -1 when it cannot be read.
inline long ResidentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long pages = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

}  // namespace pl::testing

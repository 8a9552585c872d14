// Hooks for tests: what the platform layer recorded and how many of its objects are alive.
// Not part of what a host needs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/handle_table.h"

namespace pl::testing {

const std::vector<std::string>& DebugOutput();
void ClearDebugOutput();
bool DebugOutputContains(const char* text);

inline std::size_t LiveCount(HandleKind kind) {
    return pl::LiveCount(kind);
}

}  // namespace pl::testing

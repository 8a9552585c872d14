// Test hook of the string resources.
#pragma once

#include <vector>

#include "zcwin/windef.h"

namespace pl::testing {
// Ids that appear more than once in the string table.
std::vector<UINT> DuplicateStringIds();
}  // namespace pl::testing

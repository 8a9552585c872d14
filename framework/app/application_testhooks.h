// Test hook of the application object.
#pragma once

namespace zc::testing {
// Frees the default-printer blocks so the next query asks the system again.
void ResetDefaultPrinter();
}  // namespace zc::testing

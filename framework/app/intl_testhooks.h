// Test hook of the regional settings.
#pragma once

namespace zc::testing {
// Puts every setting back to its value before Load, so a test can load another profile.
void ResetIntl();
}  // namespace zc::testing

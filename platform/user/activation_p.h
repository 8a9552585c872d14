// The active top-level window.
#pragma once

namespace pl::user {
// Forgets the active window.
void ResetActivation();
}  // namespace pl::user

// Message boxes' record and scripted answers.
#pragma once

namespace pl::user {
void ResetMessageBoxes();
}  // namespace pl::user

// Shared by the chart tests: a host window's pixels against a stored PNG, rewritten first when
// ZC_UPDATE_GOLDEN is set.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/user/user_testhooks.h"
#include "platform/user/window_picture_testing.h"

namespace charttest {

using pl::testing::DifferingPixels;

// The window's pixels against the golden image at path: how many differ.
inline int32_t DifferFromGolden(HWND hwnd, const std::string& path) {
    return pl::testing::DifferFromGolden(pl::testing::WindowSurface(hwnd), path);
}

}  // namespace charttest

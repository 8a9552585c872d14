// Input steps the window fuzz targets share, read from their input as the system would deliver it.
#pragma once

#include "fuzz/byte_reader.h"
#include "platform/user/user_testhooks.h"

// One of the first `buttons` mouse buttons (left, right, middle) pressed or released.
inline void FuzzMouseButton(ByteReader& in, int buttons) {
    const auto button = static_cast<pl::testing::MouseButton>(in.U8() % buttons);
    if (in.U8() & 1)
        pl::testing::PressMouse(button);
    else
        pl::testing::ReleaseMouse(button);
}

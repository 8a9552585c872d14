// The picture of a top-level window: its backing surface with the surfaces of its visible children on top.
#pragma once

#include <cairo.h>

#include "zcwin/user.h"

namespace pl::display {

// Draws the part `area` (in the top-level window's client coordinates) of the picture into `target`,
// whose origin stands for the area's top-left corner.
void Compose(HWND top, const cairo_rectangle_int_t& area, cairo_t* target);

}  // namespace pl::display

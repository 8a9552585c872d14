// One sheet of what the drawing layer does, drawn in chart twips through a render driver.
#pragma once

#include "graphics/render/render_driver.h"

// The sheet's size in twips (1440 an inch): 16 by 10.5 inches.
inline constexpr float kSheetWidth = 23040.0f;
inline constexpr float kSheetHeight = 15120.0f;

// Draws the whole sheet; the driver's device mapping puts chart (0, 0) at the sheet's lower left.
void DrawSheet(ZcRenderDriver& driver);

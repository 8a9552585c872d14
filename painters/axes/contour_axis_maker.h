// The surface settings' own contour axis: the model's contour axis painter maker.
#pragma once

// Makes the value axis painter the model's contour axis painter.
void ZcInstallContourAxisPainterMaker();

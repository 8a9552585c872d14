// The element classes as the plot painters' element operations.
#pragma once

// Fills the painters' element drawing table with the element classes' operations.
void ZcInstallElementDrawing();

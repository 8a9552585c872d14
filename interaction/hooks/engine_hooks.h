// The one place where the layers above the chart model answer its calls upward: the chart type entries,
// the painter, method, axis, element, pie and surface makers, the part selections and the command window.
#pragma once

// Installs every hook table. The shared library runs it when it loads (before the application starts), a
// test binary that draws or picks through the model runs it before its tests; calling it again is harmless.
void ZcInstallEngineHooks();

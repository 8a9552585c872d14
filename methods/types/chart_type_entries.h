// The chart type entries of the 27 chart types.
#pragma once

// Makes the entry of every chart type (once; later calls do nothing).
void ZcInstallChartTypeEntries();

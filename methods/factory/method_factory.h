// The factory of the chart methods: the class made for each series type code, the chart method maker.
#pragma once

#include <cstdint>

class ZcChartMethod;

// A new method (count 0) for the code, the plain method for every code the table does not list (negative
// codes included); null when out of memory.
ZcChartMethod* ZcMakeChartMethod(int32_t seriesType);
// Makes ZcMakeChartMethod the chart method maker.
void ZcInstallChartMethodMaker();

// The walk state of one tick walk over a scale interval. The axis painters extend it with their drawing
// fields; the interval reads and writes only these.
#pragma once

#include <cstdint>

struct ZcTickRecord {
    float* along = nullptr;    // receives the position of the current tick
    double value = 0.0;        // data value of the current tick
    double nextValue = 0.0;    // data value of the next major tick
    double minorStep = 0.0;    // data distance between the minor ticks of the current division
    int32_t index = 0;         // major tick number, 0 at the minimum
    int32_t minorCounter = 0;  // 0 at a major tick, then 1 upwards
    // The decade walk of the logarithmic interval only.
    double nextDecade = 0.0;  // the next power of the base
    double decadeStep = 0.0;  // major step inside the current decade
    double pending = 0.0;     // first minor tick after the current major one, 0 once taken
};

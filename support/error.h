// Where every error status starts: raising sites answer ZcError(status), so one breakpoint on ZcError
// catches the first failure before it is passed up.
#pragma once

#include <cstdint>

#include "zcchart/zc_status.h"

// Answers status unchanged.
[[nodiscard]] int32_t ZcError(int32_t status);

// A status deliberately not passed on: the reason says why nothing is lost by dropping it, and names the
// place for whoever greps for waived statuses.
inline void ZcWaive(int32_t /*status*/, const char* /*reason*/) {}

// A piece of a picture that fails to draw or measure: the rest of the picture is still worth drawing.
inline void ZcWaiveDrawing(int32_t status) {
    ZcWaive(status, "drawing goes on past a piece that failed");
}

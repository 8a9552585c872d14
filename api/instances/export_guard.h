// The boundary every export passes: no C++ exception leaves the library. A failed allocation below (a
// std::bad_alloc from a container or a string) answers the export's failure value, 1100 for a status.
#pragma once

#include <cstdint>

#include "support/boundary.h"
#include "support/error.h"

// The body's status, or 1100 when it throws.
template <class Body>
int32_t ZcChGuardStatus(Body&& body) noexcept {
    return ZcGuard<int32_t>(ZC_E_NOMEMORY, body);
}

// The body's answer, or the failure value (a null handle, 0 or FALSE) when it throws.
template <class Value, class Body>
Value ZcChGuardValue(Value failure, Body&& body) noexcept {
    return ZcGuard<Value>(failure, body);
}

// An export answering nothing: a throw is swallowed, the engine's state stays as the body left it.
template <class Body>
void ZcChGuardVoid(Body&& body) noexcept {
    ZcGuardVoid(body);
}

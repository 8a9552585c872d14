#include "support/error.h"

#include "support/boundary.h"

// Never inlined, so a breakpoint here always stops.
__attribute__((noinline)) int32_t ZcError(int32_t status) {
    return status;
}

__attribute__((noinline)) void ZcBoundaryCaught() noexcept {}

#include "support/error.h"

// Never inlined, so a breakpoint here always stops.
__attribute__((noinline)) int32_t ZcError(int32_t status) {
    return status;
}

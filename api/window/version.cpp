/*
 * Answers the library version, 1 and 10, skipping either output pointer when it is null.
 */
#include "api/instances/export_guard.h"
#include "zcchart/zcchart.h"

extern "C" int32_t WINAPI ZcChGetDLLVersion(int32_t* major, int32_t* minor) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (major) *major = 1;
        if (minor) *minor = 10;
        return ZC_OK;
    });
}

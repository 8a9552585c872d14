// Module handle and string resources of the engine. The strings are compiled in from
// resources/strings.inc; the engine's own module is the only one that holds resources.
#pragma once

#include "zcwin/windef.h"

#ifdef __cplusplus
extern "C" {
#endif

// Null or the engine library's own name answers the engine's module; any other name null.
HMODULE WINAPI GetModuleHandleA(LPCSTR name);
// Copies string `id` of `module` into `buffer` (at most max - 1 bytes, cut on a character boundary, and
// a zero); answers the bytes copied, 0 when there is no such string (the buffer then holds "").
int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int max);

#ifdef __cplusplus
}
#endif

namespace pl {
// The engine's module handle (never null, never a value a handle table hands out).
HMODULE EngineModule();
}  // namespace pl

#include <vector>
namespace pl::testing {
// Ids that appear more than once in the string table.
std::vector<UINT> DuplicateStringIds();
}  // namespace pl::testing

// Module handle and string resources of the engine. The strings are compiled in from
// resources/strings.inc; the engine's own module is the only one that holds resources.
#pragma once

#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace pl {
// The engine's module handle (never null, never a value a handle table hands out).
HMODULE EngineModule();
}  // namespace pl

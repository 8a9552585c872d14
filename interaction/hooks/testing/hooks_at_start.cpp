// Linked into a test binary whose tests draw or pick through the chart model, and into the tools over the
// engine's libraries: the hooks are in before main, as in the shared library.
#include "interaction/hooks/engine_hooks.h"

namespace {
const bool kHooksInstalled = (ZcInstallEngineHooks(), true);
}  // namespace

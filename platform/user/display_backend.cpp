// The display backend in use.
#include "platform/user/display_backend.h"

#include "platform/user/timer.h"

namespace pl::user {
namespace {
DisplayBackend*& Active() {
    static DisplayBackend* backend = nullptr;
    return backend;
}
}  // namespace

void SetDisplayBackend(DisplayBackend* backend) {
    Active() = backend;
    UseRealClock(backend != nullptr);
}

DisplayBackend* ActiveDisplay() {
    return Active();
}

}  // namespace pl::user

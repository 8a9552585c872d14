// A tag object for picking tests: the identity is the record itself, and the last delivered one is kept.
#pragma once

#include "graphics/drivers/graphics_driver.h"

namespace zc_test {

struct EchoTag : ZcTagObject {
    int32_t MakeIdentity(void* record, void** identity) override {
        *identity = record;
        return 0;
    }
    void ReleaseIdentity(void*) override {}
    void DeliverIdentity(void* identity) override { delivered = identity; }
    void* delivered = nullptr;
};

}  // namespace zc_test

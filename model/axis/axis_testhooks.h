// Hook for tests of the label layout: it sees every axis label as it is drawn. Not part of what a host
// needs.
#pragma once

#include <cstdint>
#include <functional>

class ZcAxis;
class ZcRenderDriverBase;
class ZcTextBlock;

namespace zc_testing {

// Called with the label's block placed where it is drawn, in the driver's current plane; an empty
// function removes the hook.
using ZcAxisLabelHook =
    std::function<void(const ZcAxis&, ZcRenderDriverBase&, const ZcTextBlock&, int32_t level)>;
void SetAxisLabelHook(ZcAxisLabelHook hook);

}  // namespace zc_testing

// Stored plot sections on arbitrary bytes. A read answers a status and never crashes, hangs, leaks or
// reads out of bounds; what was read is then used: its settings are kept in range, it is copied, cloned
// and stored again.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/objects/archive.h"
#include "framework/streams/memory_stream.h"
#include "model/axis/axis.h"
#include "model/chart/chart_plot.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void UsePlot(ZcChartPlot& plot) {
    Check(plot.baseThickness >= 0.0f && plot.baseThickness <= ZcChartPlot::kMaxBaseThickness);
    Check(plot.bubbleRatio >= ZcChartPlot::kMinBubbleRatio &&
          plot.bubbleRatio <= ZcChartPlot::kMaxBubbleRatio);
    Check(plot.doughnutWord >= ZcChartPlot::kMinDoughnutWord &&
          plot.doughnutWord <= ZcChartPlot::kMaxDoughnutWord);
    for (int32_t key = -1; key < 4; ++key) (void)plot.GetSubPlotSpacing(key);
    const float r = plot.NormalizeRotation(plot.View().rotation);
    Check(std::isnan(r) || (r >= 0.0f && r < 360.0f));
    ZcChartPlot copy;
    (void)copy.CopyFrom(plot);
    if (ZcObject* clone = plot.Clone()) clone->Release();
    ZcMemoryStream out;
    ZcDataArchive bytes(&out);
    ZcArchive ar(&bytes, true);
    ar.WriteObject(&plot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZcMemoryStream stream(const_cast<uint8_t*>(data), size);
    ZcDataArchive bytes(&stream);
    ZcArchive ar(&bytes, false);
    auto* plot = static_cast<ZcChartPlot*>(ar.ReadRoot(nullptr, &ZcChartPlot::ClassInfo));
    if (plot) {
        UsePlot(*plot);
        plot->Release();
    }
    return 0;
}

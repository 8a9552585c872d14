// Chart files on arbitrary bytes: a load answers a status and never crashes, hangs, leaks or reads out of
// bounds; a failed one leaves a default chart. What loaded is laid out, drawn off-screen at a small size,
// saved and loaded again.
#include <cstdint>

#include "framework/data/data_grid.h"
#include "framework/objects/archive.h"
#include "framework/streams/memory_stream.h"
#include "graphics/pictures/pict.h"
#include "graphics/pictures/picture.h"
#include "model/chart/chart.h"
#include "support/error.h"

namespace {

int32_t LoadInto(ZcChart& chart, const uint8_t* data, size_t size) {
    ZcMemoryStream stream(data, size);
    ZcDataArchive bytes(&stream);
    ZcArchive ar(&bytes, false);
    return chart.Load(ar);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* chart = new ZcChart;
    auto* grid = new ZcDataGrid;
    if (grid->SetDimensions(1, 1, 3, 2) == ZC_OK && chart->CreateSections() == ZC_OK) {
        chart->SetDataGrid(grid);
        ZcWaive(chart->SetToDefaults(), "a damaged input may be refused");
        const int32_t status = LoadInto(*chart, data, size);
        if (status != ZC_OK && chart->GetChartType() != ZcChartBar2D) __builtin_trap();
        chart->SetBounds(ZcRectF({0, 0}, {1440, 1080}));
        ZcWaive(chart->Layout(), "a damaged input may be refused");
        ZcPict* picture = nullptr;
        if (chart->RenderPicture(&picture, 1, 0) == ZC_OK && picture) picture->Release();
        ZcMemoryStream out;
        ZcDataArchive outBytes(&out);
        ZcArchive writer(&outBytes, true);
        writer.WriteObject(chart);
        if (status == ZC_OK && writer.GetResult() == ZC_OK) LoadInto(*chart, out.GetData(), out.GetSize());
    }
    grid->Release();
    chart->ReleaseParts();
    chart->Release();
    ZcPictureList().RemoveAll();
    return 0;
}

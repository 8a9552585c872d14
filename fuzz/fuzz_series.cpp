// Stored series on arbitrary bytes: a read answers a status and never crashes, hangs, leaks or reads out
// of bounds. What was read is then walked point by point, copied and stored again.
#include <cstdint>
#include <cstdlib>

#include "framework/objects/archive.h"
#include "framework/objects/list.h"
#include "framework/streams/memory_stream.h"
#include "graphics/pictures/picture.h"
#include "model/series/series.h"
#include "model/series/series_point.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZcMemoryStream stream(const_cast<uint8_t*>(data), size);
    ZcDataArchive bytes(&stream);
    ZcArchive ar(&bytes, false);
    auto* series = static_cast<ZcSeries*>(ar.ReadRoot(nullptr, &ZcSeries::ClassInfo));
    if (!series) return 0;
    for (int32_t n = -1; n <= series->Points().GetSize(); ++n) {
        series->GetPointFill(n);
        series->GetPointPen(n);
        series->GetPointMarker(n);
        series->GetPointPicture(n);
        series->GetPointOffset(n);
    }
    for (int32_t t = -1; t <= ZcSeries::kChartTypes; ++t) series->UpdateMethod(t);
    if (ZcObject* copy = series->Clone()) copy->Release();
    ZcMemoryStream out;
    ZcDataArchive outBytes(&out);
    ZcArchive writer(&outBytes, true);
    writer.WriteObject(series);
    series->ResetCustomPoint(-1);
    series->Release();
    ZcPictureList().RemoveAll();
    return 0;
}

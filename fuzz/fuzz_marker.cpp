// Stored markers on arbitrary bytes: a read answers a status and never crashes, hangs, leaks or reads out
// of bounds; what was read is then drawn on a recorder in both y directions and exported.
#include <cstdint>
#include <cstdlib>

#include "framework/objects/archive.h"
#include "framework/objects/list.h"
#include "framework/streams/memory_stream.h"
#include "graphics/decorations/point_attributes.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/pictures/picture.h"

namespace {

class Device : public zc_test::RecordingDisplayDriver {
  public:
    int32_t IsYDown() override { return yDown; }
    int32_t DrawPoly(const ZcPointFList&, const ZcBrush&, const ZcPen&, int32_t) override { return 1; }
    int32_t DrawEllipse(const ZcEllipseF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawRectangle(const ZcRectF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t yDown = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        // The marker outlives the archive, which holds a reference to its embedded picture holder.
        ZcPointAttributes marker;
        {
            ZcMemoryStream stream(const_cast<uint8_t*>(data), size);
            ZcDataArchive bytes(&stream);
            ZcArchive ar(&bytes, false);
            ar >> marker;
        }
        Device device;
        device.resolution = {600, 600};
        for (int32_t yDown : {0, -1}) {
            device.yDown = yDown;
            ZcWaive(marker.DrawMarker(&device, {100, 100}, -1), "a damaged input may be refused");
        }
        ZcChMarkerEx record{};
        marker.GetExportedEx(&record);
        ZcPointAttributes copy(marker);
        copy.SetExported(record.marker);
    }
    ZcPictureList().RemoveAll();  // exported pictures are listed; the next input starts afresh
    return 0;
}

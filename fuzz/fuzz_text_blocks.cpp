// Stored text blocks and backdrops on arbitrary bytes: the first byte picks the class, the rest is the
// archive. A read answers a status and never crashes, hangs, leaks or reads out of bounds; what was read
// is then painted from its stored caches, measured again and painted once more through a recorder.
#include <cstdint>
#include <cstdlib>

#include "framework/objects/archive.h"
#include "framework/objects/list.h"
#include "framework/streams/memory_stream.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/drivers/testing/fill_recorder.h"
#include "graphics/pictures/picture.h"
#include "graphics/text/text_block.h"
#include "support/error.h"

namespace {

// Calls kept short: only that each one ends and stays in bounds matters here.
class QuietRecorder : public zc_test::FillRecorder {
  public:
    int32_t DrawRectangle(const ZcRectF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawEllipse(const ZcEllipseF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawText(const char*, const ZcPointF&, int32_t, int32_t) override {
        return ++texts < 100000 ? 1 : 0;
    }
    int32_t DrawPicture(ZcPict*, int32_t, const ZcRect&) override { return 1; }
    int64_t texts = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    ZcMemoryStream stream(const_cast<uint8_t*>(data + 1), size - 1);
    ZcDataArchive bytes(&stream);
    ZcArchive ar(&bytes, false);
    QuietRecorder driver;
    driver.yDown = (data[0] & 2) != 0;
    if (data[0] & 1) {
        // As a load does it: the archive's maps are emptied before the object may go.
        auto* backdrop = static_cast<ZcBackdrop*>(ar.ReadRoot(nullptr, &ZcBackdrop::ClassInfo));
        if (backdrop) {
            backdrop->GetInsets(driver);
            ZcWaive(backdrop->Draw(driver, {{-1000, -1000}, {1000, 1000}}), "a damaged input may be refused");
            ZcChBackdrop record{};
            backdrop->GetExported(&record);
            backdrop->Release();
        }
    } else {
        auto* block = static_cast<ZcTextBlock*>(ar.ReadRoot(nullptr, &ZcTextBlock::ClassInfo));
        if (block) {
            ZcWaive(block->Paint(driver), "a damaged input may be refused");
            block->Invalidate();
            ZcWaive(block->Measure(driver), "a damaged input may be refused");
            ZcWaive(block->Paint(driver), "a damaged input may be refused");
            block->Release();
        }
    }
    ZcPictureList().RemoveAll();  // exported pictures are listed; the next input starts afresh
    return 0;
}

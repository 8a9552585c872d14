// Stored axes and axis label blocks on arbitrary bytes: the first byte picks the class, the rest is the
// archive. A read answers a status and never crashes, hangs, leaks or reads out of bounds; what was read
// is then used: label blocks switch format kinds, are measured (formatting, fill to width) and painted;
// an axis takes a painter, makes its label blocks, measures them and is cloned.
#include <cstdint>
#include <cstdlib>

#include "framework/format/testing/format_tables.h"
#include "framework/objects/archive.h"
#include "framework/objects/string.h"
#include "framework/streams/memory_stream.h"
#include "graphics/drivers/testing/fill_recorder.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_scale_block.h"
#include "model/data/chart_data_source.h"
#include "model/scale/scale_interval.h"
#include "support/error.h"

namespace {

class QuietRecorder : public zc_test::FillRecorder {
  public:
    int32_t DrawRectangle(const ZcRectF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawEllipse(const ZcEllipseF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawText(const char*, const ZcPointF&, int32_t, int32_t) override { return 1; }
    int32_t DrawPicture(ZcPict*, int32_t, const ZcRect&) override { return 1; }
};

void UseBlock(ZcValueBlock& block, ZcGraphicsDriver& driver, int32_t kind) {
    ZcWaive(block.Paint(driver), "a damaged input may be refused");
    if (block.IsKindOf(&ZcAxisScaleBlock::ClassInfo))
        static_cast<ZcAxisScaleBlock&>(block).SetFormatKind(kind);
    ZcWaive(block.Measure(driver), "a damaged input may be refused");
    ZcWaive(block.Paint(driver), "a damaged input may be refused");
    if (ZcObject* copy = block.Clone()) copy->Release();
}

void UseAxis(ZcAxis& axis, ZcGraphicsDriver& driver, int32_t kind) {
    auto* painter = new ZcAxisPainter();
    auto* interval = new ZcScaleInterval();
    painter->SetInterval(interval);
    interval->Release();
    axis.SetPainter(painter);
    painter->Release();
    ZcWaive(axis.SetDivisions(kind * 700), "a damaged input may be refused");
    static ZcChartDataSource source;
    for (int32_t level = 0; level < 3; ++level)
        if (ZcAxisScaleBlock* block = axis.GetLabelBlock(&source, level)) UseBlock(*block, driver, kind);
    ZcString name;
    ZcWaive(axis.GetTypeName(name), "a damaged input may be refused");
    if (ZcObject* copy = axis.Clone()) copy->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool loaded = (ZcLoadFormatTablesForTest(), true);
    (void)loaded;
    if (size < 1) return 0;
    ZcMemoryStream stream(const_cast<uint8_t*>(data + 1), size - 1);
    ZcDataArchive bytes(&stream);
    ZcArchive ar(&bytes, false);
    QuietRecorder driver;
    driver.charWidth = data[0] >> 4;  // 0 too: a character that measures nothing
    const int32_t kind = (data[0] >> 1) % 6;
    if (data[0] & 1) {
        auto* axis = static_cast<ZcAxis*>(ar.ReadRoot(nullptr, &ZcAxis::ClassInfo));
        if (axis) {
            UseAxis(*axis, driver, kind);
            axis->Release();
        }
    } else {
        auto* block = static_cast<ZcValueBlock*>(ar.ReadRoot(nullptr, &ZcValueBlock::ClassInfo));
        if (block) {
            UseBlock(*block, driver, kind);
            block->Release();
        }
    }
    return 0;
}

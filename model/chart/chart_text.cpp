/*
 * Gives a chart section a single text block as its contents and derives the title and footnote
 * from it. Layout asks GetPreferredSize how much room the text wants, and DrawContents later fits
 * the block to the rectangle it is given. Both set the auto-size flag and invalidate the block
 * before using it, so neither depends on the state the other left. Defaults, copying and storing
 * treat the section level and the block as two steps, and a failure in the first skips the second.
 */
#include "model/chart/chart_text.h"

#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "graphics/render/render_driver_base.h"
#include "model/chart/chart.h"
#include "model/parts/chart_item_selection.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// The parent named in each entry has to match the C++ base class: ZcChart::Update recognises a
// changed title or footnote by asking IsKindOf for the section class.
ZC_IMPLEMENT_CLASS(ZcChartText, 1, &ZcMakeDefault<ZcChartText>, &ZcChartSection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChartTitle, 1, &ZcMakeDefault<ZcChartTitle>, &ZcChartText::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChartFootnote, 1, &ZcMakeDefault<ZcChartFootnote>, &ZcChartText::ClassInfo)

namespace {
constexpr int32_t kMaxDefaultText = 128;
}

ZcObject* ZcChartText::NewInstance() const {
    return new (std::nothrow) ZcChartText;
}

ZcObject* ZcChartText::Clone() const {
    // NewInstance is virtual, so a title or footnote clones to its own class without an override
    // of Clone. A copy that fails halfway is released and the caller gets null.
    auto* copy = static_cast<ZcChartText*>(NewInstance());
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

int32_t ZcChartText::CopyFrom(const ZcChartText& other) {
    const int32_t status = ZcChartSection::CopyFrom(other);
    return status != ZC_OK ? status : block_.Assign(other.block_);
}

int32_t ZcChartText::SetToDefaults() {
    int32_t status = ZcChartSection::SetToDefaults();
    if (status != ZC_OK) return status;
    // Assigning a fresh block resets the member in place, so references handed out by Block() stay
    // valid.
    const ZcTextBlock fresh;
    status = block_.Assign(fresh);
    if (status != ZC_OK) return status;
    Unplace();
    spacing = kTextSpacing;
    NotifyDependents(1, 0);
    return ZC_OK;
}

// Measures once at natural size and, if the text is too long for the room along its lines, a
// second time with that side fixed. A horizontal text of 5000 by 300 in a room 3000 wide is laid
// out 3000 wide, and the height then measured, say 600, replaces the 300. A failed measurement
// still returns ZC_OK with whatever extent the block reports.
int32_t ZcChartText::GetPreferredSize(ZcRenderDriverBase& driver, const ZcPointF& largest, ZcChart& chart,
                                      ZcPointF& size) {
    block_.Invalidate();
    block_.SetAutoSize(kZcTrue);
    block_.SetTextLength(chart.textLengthType);
    block_.NotifyDependents(0, 0);
    ZcWaive(block_.Measure(driver), "drawing goes on past a piece that failed");
    ZcPoint extent = block_.GetExtent();
    float w = static_cast<float>(extent.x), h = static_cast<float>(extent.y);
    const int32_t orientation = block_.Layout().orientation;
    // Too wide (too tall when turned): the text is laid out inside the room and measured again.
    const bool wide = w > largest.x && orientation == ZcTextHorizontal;
    // Only the side the lines run along is limited; a horizontal text that is too high keeps its
    // height and may exceed the room.
    const bool tall = !wide && h > largest.y && orientation != ZcTextHorizontal;
    if (wide || tall) {
        if (wide) w = largest.x;
        if (tall) h = largest.y;
        ZcRect& r = block_.Rect();
        r.p2 = {r.p1.x + ZcTruncToInt32(w), r.p1.y + ZcTruncToInt32(h)};
        // With auto-size off the rectangle just set acts as the limit for the second measurement.
        block_.SetAutoSize(0);
        block_.Invalidate();
        block_.NotifyDependents(0, 0);
        ZcWaive(block_.Measure(driver), "drawing goes on past a piece that failed");
        const ZcPoint measured = block_.GetTextSize();
        if (wide)
            h = static_cast<float>(measured.y);
        else
            w = static_cast<float>(orientation == ZcTextStacked ? measured.x : measured.y);
    }
    size = {w, h};
    return ZC_OK;
}

void ZcChartText::DrawContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart&) {
    driver.LeaveAll3D();
    // The size is truncated on its own and added to the whole-unit origin, so the fraction of the
    // origin cannot change it: 10.6 to 20.2 is 9 wide.
    const ZcPoint first(inner.p1);
    block_.Rect() = {first,
                     {first.x + ZcTruncToInt32(inner.p2.x - inner.p1.x),
                      first.y + ZcTruncToInt32(inner.p2.y - inner.p1.y)}};
    block_.SetAutoSize(0);
    block_.Invalidate();
    block_.NotifyDependents(0, 0);
    ZcWaive(block_.Paint(driver), "drawing goes on past a piece that failed");
}

int32_t ZcChartText::SetTextDefaults(int32_t stringId, int32_t locationType) {
    // The qualified name matters: a virtual call would reach the title's or footnote's
    // SetToDefaults, which calls this method again without end.
    const int32_t status = ZcChartText::SetToDefaults();
    if (status != ZC_OK) return status;
    auto* text = new (std::nothrow) ZcString;
    if (!text) return ZcError(ZC_E_NOMEMORY);
    ZcWaive(text->LoadString(stringId, kMaxDefaultText),
            "a text missing from the resources stays empty");  // a missing resource leaves the text empty
    block_.SetText(text);
    // Gives up the reference that came from new; the pointer must not be used here afterwards.
    text->Release();
    Location().type = locationType;
    Location().visible = 0;
    return ZC_OK;
}

ZcObject* ZcChartTitle::NewInstance() const {
    return new (std::nothrow) ZcChartTitle;
}

ZcChartItemSelection* ZcChartTitle::CreateSelection() {
    return ZcMakePartSelection(ZcPartTitle);
}

ZcObject* ZcChartFootnote::NewInstance() const {
    return new (std::nothrow) ZcChartFootnote;
}

ZcChartItemSelection* ZcChartFootnote::CreateSelection() {
    return ZcMakePartSelection(ZcPartFootnote);
}

// Stored forms: each level writes the level below it as its class header and body.

int32_t ZcChartText::ReadBody(ZcArchive& ar, int32_t) {
    // The block comes before the section level, as in WriteBody; changing the order in one of them
    // alone breaks reading.
    if (ar.IsHealthy()) ar >> block_;
    return ar.IsHealthy() ? ZcReadLevel<ZcChartSection>(ar, *this) : ar.GetResult();
}

int32_t ZcChartText::WriteBody(ZcArchive& ar) {
    ar.WriteObject(&block_);
    return ar.IsHealthy() ? ZcWriteLevel<ZcChartSection>(ar, *this) : ar.GetResult();
}

int32_t ZcChartText::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcChartText::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcChartTitle::ReadBody(ZcArchive& ar, int32_t) {
    // A title stores no fields of its own, so its body is just the text level.
    return ZcReadLevel<ZcChartText>(ar, *this);
}

int32_t ZcChartTitle::WriteBody(ZcArchive& ar) {
    return ZcWriteLevel<ZcChartText>(ar, *this);
}

int32_t ZcChartTitle::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcChartTitle::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcChartFootnote::ReadBody(ZcArchive& ar, int32_t) {
    return ZcReadLevel<ZcChartText>(ar, *this);
}

int32_t ZcChartFootnote::WriteBody(ZcArchive& ar) {
    return ZcWriteLevel<ZcChartText>(ar, *this);
}

int32_t ZcChartFootnote::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcChartFootnote::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

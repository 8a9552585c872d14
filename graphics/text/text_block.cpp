/*
 * Measures, places, stores and copies a text block. Measure works in two stages: measured_ guards
 * the text size, layoutValid_ the rectangles derived from it, so a moved block can be placed again
 * without measuring its lines. Paint measures if needed, then draws the backdrop and the lines.
 * MeasureLines splits the text with the same NextLine that drawing uses, so both see the same
 * breaks as long as font, layout and rectangle stay unchanged.
 */
#include "graphics/text/text_block.h"

#include <algorithm>
#include <new>

#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/drivers/graphics_driver.h"
#include "graphics/geometry/member_compare.h"
#include "graphics/geometry/store.h"
#include "support/sat_math.h"

ZC_IMPLEMENT_CLASS(ZcTextBlock, 2, &ZcMakeDefault<ZcTextBlock>, &ZcObject::ClassInfo)

ZcTextBlock::~ZcTextBlock() {
    ZcReleaseAndNull(backdrop_);
    ZcReleaseAndNull(text_);
}

void ZcTextBlock::SetBackdrop(ZcBackdrop* backdrop) {
    // Unlike SetText this leaves the caches alone. The text rectangle depends on the backdrop's
    // insets, so it keeps its old place until the caller invalidates it.
    ZcReplaceRef(backdrop_, backdrop);
}

void ZcTextBlock::SetText(ZcString* text) {
    ZcReplaceRef(text_, text);
    // The caches are cleared before dependents hear of the change, so one that measures in
    // response gets the new text's size.
    Invalidate();
    NotifyDependents(0, 0);
}

bool ZcTextBlock::HasText() const {
    // A font without a face name counts as no text: Measure settles on size zero and Draw succeeds
    // without drawing.
    return text_ && !text_->IsEmpty() && font_.GetFaceName();
}

ZcRect ZcTextBlock::Insets(ZcGraphicsDriver& driver) const {
    // The margin belongs to the backdrop: without a visible one the text fills the whole
    // rectangle. With backdrop insets of 20 and the default margin of 100, each side gives up 120.
    if (!backdrop_ || !backdrop_->IsVisible()) return {};
    ZcRect in = backdrop_->GetInsets(driver);
    in.p1 = ZcSatAdd(in.p1, {margin_, margin_});
    in.p2 = ZcSatAdd(in.p2, {margin_, margin_});
    return in;
}

void ZcTextBlock::FitTextRect(const ZcRect& insets) {
    // Nothing keeps the corners in order: a width of 200 with insets of 120 runs from 120 to 80.
    // The room is then negative, and wrapped text breaks at every blank.
    textRect_ = {ZcSatAdd(rect_.p1, insets.p1), ZcSatSub(rect_.p2, insets.p2)};
}

// Steps 2-5 of measuring: the size of all lines with the font already set.
int32_t ZcTextBlock::MeasureLines(ZcGraphicsDriver& driver) {
    LineBuffer buffer;
    if (buffer.Prepare(text_->GetLength()) != ZC_OK) return ZC_E_NOMEMORY;
    if (Wrapping()) {
        // NextLine reads the wrapping width from textRect_, so the rectangle must be fitted before
        // the first line is split. Wrapping implies a fixed rectangle, so this placement is
        // already final and Measure skips its own.
        FitTextRect(Insets(driver));
        layoutValid_ = -1;
    }
    const ZcTextMetrics m = driver.GetTextMetrics();
    int64_t lines = 0, widest = 0, tallest = 0;
    int32_t pos = 0;
    while (const char* line = NextLine(text_->CStr(), pos, buffer, driver)) {
        ++lines;
        if (layout_.orientation == ZcTextStacked) {
            tallest = std::max<int64_t>(tallest, ZcCountCharacters(line) * static_cast<int64_t>(m.height));
        } else {
            const int32_t length = layout_.orientation == ZcTextHorizontal ? textLength_ : 0;
            widest = std::max<int64_t>(widest, driver.MeasureText(line, length));
        }
    }
    // The floor of one keeps lines - 1 below from going negative.
    lines = std::max<int64_t>(lines, 1);
    // Stacked text puts each line in a column of its own, letters centred in it one above the other; a
    // column is half as wide again as an "M", so the widest letters of two columns never touch.
    if (layout_.orientation == ZcTextStacked) {
        const double m1 = driver.MeasureText("M", textLength_);
        textSize_ = {ZcTruncToInt32(m1 * static_cast<double>(lines) * 1.5), ZcSat32(tallest)};
    } else {
        // Draw's steps between lines (a line height plus the gap each), two descents and the typographic
        // ascent; Draw starts its first line from this height, so the two must change together. In 64
        // bits: a tall font times many lines overflows before it is saturated.
        const int64_t height = (static_cast<int64_t>(m.ascent) + m.lineGap) * (lines - 1) +
                               static_cast<int64_t>(m.descent) * (lines + 1) + m.typoAscent;
        // With ascent 160, descent 40, gap 10, typographic ascent 150 and three lines: 170 * 2 +
        // 40 * 4 + 150 = 650. If the line height is 200, DrawLines starts at 650 - 150 - 40 = 460
        // and steps by 210 to 250 and 40, leaving the last line one descent from the edge.
        textSize_ = {ZcSat32(widest), ZcSat32(height)};
    }
    return ZC_OK;
}

int32_t ZcTextBlock::Measure(ZcGraphicsDriver& driver) {
    int32_t status = ZC_OK;
    if (!measured_) {
        textSize_ = {};
        layoutValid_ = 0;
        if (!HasText()) {
            // An empty block counts as measured, so it is still placed, around a text of size
            // zero.
            measured_ = 1;
        } else {
            // When the font cannot be set, measured_ stays 0: placing is skipped, the call returns
            // ZC_E_DEVICE and the next one tries again.
            measured_ = driver.SetFont(font_) == ZC_OK ? 1 : 0;
            if (measured_) status = MeasureLines(driver);
        }
    }
    if (!layoutValid_ && measured_) {
        const ZcRect insets = Insets(driver);
        if (autoSize_ == 0) {
            FitTextRect(insets);
        } else {
            const bool turned = layout_.orientation == ZcTextUp || layout_.orientation == ZcTextDown;
            // textSize_ is kept as if the text ran horizontally; a turned text of 3000 by 650
            // takes up 650 by 3000.
            const ZcPoint size = turned ? ZcPoint{textSize_.y, textSize_.x} : textSize_;
            textRect_.p1 = ZcSatAdd(rect_.p1, insets.p1);
            textRect_.p2 = ZcSatAdd(textRect_.p1, size);
            // The first corner stays and the second follows the text: from (1000, 1000) with
            // insets of 120 and a text of 3000 by 650, textRect_ ends at (4120, 1770) and rect_ at
            // (4240, 1890).
            rect_.p2 = ZcSatAdd(textRect_.p2, insets.p2);
        }
        layoutValid_ = -1;
    }
    if (status != ZC_OK) return status;
    return layoutValid_ ? ZC_OK : ZC_E_DEVICE;
}

int32_t ZcTextBlock::Paint(ZcGraphicsDriver& driver) {
    int32_t status = layoutValid_ ? ZC_OK : Measure(driver);
    // The backdrop fills rect_, which is final only after measuring, and goes first so that the
    // lines lie on top.
    if (backdrop_ && status == ZC_OK) status = backdrop_->Draw(driver, rect_);
    if (status == ZC_OK) status = Draw(driver);
    return status;
}

int32_t ZcTextBlock::Assign(const ZcTextBlock& other) {
    if (this == &other) return ZC_OK;
    if (other.backdrop_ && !backdrop_ && !(backdrop_ = new (std::nothrow) ZcBackdrop())) return ZC_E_NOMEMORY;
    if (other.text_ && !text_ && !(text_ = new (std::nothrow) ZcString())) return ZC_E_NOMEMORY;
    // Contents are copied into this block's own backdrop and text, where SetBackdrop and SetText
    // share the object. The caches come along below, so the copy need not be measured again.
    if (other.backdrop_) *backdrop_ = *other.backdrop_;
    if (other.text_) {
        if (const int32_t status = text_->Assign(*other.text_); status != ZC_OK) return status;
    }
    if (const int32_t status = font_.CopyFrom(other.font_); status != ZC_OK) return status;
    layout_ = other.layout_;
    autoSize_ = other.autoSize_;
    layoutValid_ = other.layoutValid_;
    margin_ = other.margin_;
    rect_ = other.rect_;
    measured_ = other.measured_;
    textSize_ = other.textSize_;
    textRect_ = other.textRect_;
    return ZC_OK;
}

int32_t ZcTextBlock::WriteBody(ZcArchive& ar) {
    // The order of these writes is the stored format; ReadBody must read the same fields in the
    // same order.
    layout_.Write(ar);
    ar.WriteInt16(autoSize_);
    ar.WriteObject(backdrop_);
    ar.WriteObject(&font_);
    ar.WriteInt16(layoutValid_).Write4(margin_);
    rect_.Write(ar);
    ar.WriteInt16(measured_);
    ar.WriteObject(text_);
    textSize_.Write(ar);
    textRect_.Write(ar);
    ar.WriteInt16(textLength_);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcTextBlock::ReadBody(ZcArchive& ar, int32_t schema) {
    if (ar.IsHealthy()) layout_.Read(ar);
    ZcReadField16(ar, autoSize_);
    if (ar.IsHealthy()) ar >> backdrop_;
    if (ar.IsHealthy()) ar >> font_;
    ZcReadField16(ar, layoutValid_);
    ZcReadField(ar, margin_);
    if (ar.IsHealthy()) rect_.Read(ar);
    ZcReadField16(ar, measured_);
    if (ar.IsHealthy()) ar >> text_;
    if (ar.IsHealthy()) textSize_.Read(ar);
    if (ar.IsHealthy()) textRect_.Read(ar);
    // Data stored before schema 2 has no text length, so it reads as 0.
    textLength_ = 0;
    if (schema >= 2) ZcReadField16(ar, textLength_);
    if (ar.IsHealthy()) ZcObject::Read(ar);
    return ar.GetResult();
}

int32_t ZcTextBlock::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcTextBlock::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcTextBlock::IsEqual(const ZcObject*) const {
    return 0;
}

int32_t ZcTextBlock::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    // The cast relies on the class comparison having returned 0. Two text blocks then tie, as
    // CompareTo ignores their contents.
    return byClass != 0 ? byClass : CompareTo(*static_cast<const ZcTextBlock*>(other));
}

ZcObject* ZcTextBlock::Clone() const {
    return ZcCloneChecked<ZcTextBlock>([this](ZcTextBlock& c) { return c.Assign(*this); });
}

ZcObject* ZcTextBlock::NewInstance() const {
    return new (std::nothrow) ZcTextBlock();
}
int32_t ZcTextBlock::CompareTo(const ZcTextBlock&) const {
    return 0;
}

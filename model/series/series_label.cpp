/*
 * Copies, stores and clones a series label by leaning on its text block. The body methods hand
 * over to the text block's own Write and Read, so reading leaves the shift, text colour, outline
 * and anchors of the receiving label untouched.
 */
#include "model/series/series_label.h"

#include "framework/objects/stored_level.h"
#include "graphics/geometry/member_compare.h"

ZC_IMPLEMENT_CLASS(ZcSeriesLabel, 1, &ZcMakeDefault<ZcSeriesLabel>, &ZcTextBlock::ClassInfo)

int32_t ZcSeriesLabel::CopyFrom(const ZcSeriesLabel& other) {
    if (const int32_t status = Assign(other); status != ZC_OK) return status;
    // Reached only once the text block is copied; the outline and anchors stay this label's own
    // until its next draw.
    shift = other.shift;
    textColour = other.textColour;
    return ZC_OK;
}

int32_t ZcSeriesLabel::WriteBody(ZcArchive& ar) {
    return ZcTextBlock::Write(ar);
}

int32_t ZcSeriesLabel::ReadBody(ZcArchive& ar, int32_t) {
    return ZcTextBlock::Read(ar);
}

int32_t ZcSeriesLabel::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcSeriesLabel::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcSeriesLabel::IsEqual(const ZcObject* other) const {
    return other && other->GetClass() == &ClassInfo ? 1 : 0;
}

ZcObject* ZcSeriesLabel::Clone() const {
    return ZcCloneChecked<ZcSeriesLabel>([this](ZcSeriesLabel& c) { return c.CopyFrom(*this); });
}

ZcObject* ZcSeriesLabel::NewInstance() const {
    return new (std::nothrow) ZcSeriesLabel;
}

// ZcChBaseLabelSelection: what the series-label and point-label selections share: a press selects and,
// while the chart allows user changes, starts a drag of the labels' outline; the drag stays inside the
// plot rectangle and its end stores the label's new offset in the label's own twips.
#pragma once

#include "interaction/selections/item_selection.h"

class ZcSeriesLabel;

class ZcChBaseLabelSelection : public ZcChItemSelection {
    ZC_DECLARE_CLASS(ZcChBaseLabelSelection)

  public:
    using ZcChItemSelection::ZcChItemSelection;

    // The class order first, then CompareLabelTo.
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    [[nodiscard]] virtual int32_t CompareLabelTo(const ZcChBaseLabelSelection& other) const;

    [[nodiscard]] int32_t OnClick() override;
    // The plot section's rectangle in window device units.
    void SetTrackingLimits() override;
    // The label outline moved by the limited offset, in the not-xor mode; nothing without an outline.
    void DrawMoveFeedback(const ZcRect& r, const ZcPoint& offset) override;
    // A drag that moved stores the label's new offset; the mouse goes back to the select manager.
    void EndMove() override;

    // The offset cut so that each of the outline's first four corners (taken modulo its length) moved by
    // it stays inside the limits. An empty outline leaves it as it is.
    ZcPoint LimitOffset(const ZcPointFList& corners, ZcPoint offset) const;
    // The label's whole new offset from its anchor (the drag plus where the outline's first corner lies
    // from the anchor), turned from device units into the label's twips axes by the outline's
    // directions and the display's resolution. 0 for a zero offset or axes that cannot be inverted.
    [[nodiscard]] int32_t OffsetToTwips(const ZcSeriesLabel& label, const ZcPointFList& corners,
                                        ZcPointF& offset) const;

    ZcRect limits;

  protected:
    void CopyLabelInto(ZcChBaseLabelSelection& copy) const;
    // The outline points of the labels being dragged (device units).
    virtual void CollectOutline(ZcPointFList& out) {}
    // The block whose anchor the offset is measured from; none stores nothing.
    virtual ZcSeriesLabel* GetLabelBlock() { return nullptr; }
    virtual void StoreOffset(const ZcPoint& twips) {}
};

// ZcLineHitTag: the pick tag that goes with a line-family series' outlines into its stack group, where the
// top element draws the whole stack. A hit outline names itself by its fill; the tag finds the series of
// that fill among the element it was given and the elements that one adopted from the stack, and binds
// that series' selection with the view the element was drawn under.
#pragma once

#include "graphics/drivers/graphics_driver.h"
#include "graphics/geometry/transform3d.h"

struct ZcBrush;
class ZcMethodSeries;
class ZcPolyline3dElement;

class ZcLineHitTag final : public ZcTagObject {
  public:
    // The element is not counted: the tree owns it, and the stack group's outlines, which carry the tag,
    // are drawn only from that tree.
    void Set(ZcPolyline3dElement* element, const ZcTransform3D& view) {
        element_ = element;
        view_ = view;
    }
    // The series whose series-wide fill is `fill`: the element's own, else the first one found depth
    // first among the line elements it adopted; null for none.
    ZcMethodSeries* FindSeries(const ZcBrush& fill) const;

    // The record is the hit outline's brush; the identity is the bound selection, or null.
    [[nodiscard]] int32_t MakeIdentity(void* record, void** identity) override;
    void ReleaseIdentity(void*) override {}
    // The bound selection becomes the one drawn.
    void DeliverIdentity(void* identity) override;

  private:
    ZcPolyline3dElement* element_ = nullptr;
    ZcTransform3D view_;
};

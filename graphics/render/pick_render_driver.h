// ZcPickRenderDriver: a 3D render driver whose target is its own pick driver, so 3D primitives are
// projected exactly as on screen and then hit-tested in device units.
#pragma once

#include "graphics/drivers/pick_driver.h"
#include "graphics/render/render_driver.h"

namespace zc_detail {
// Holds the pick driver so that it is made before the render part that targets it.
struct PickDriverHolder {
    PickDriverHolder(ZcTextDriver* textDriver, ZcGraphicsDriver* reference) : pick(textDriver, reference) {}
    ZcPickDriver pick;
};
}  // namespace zc_detail

class ZcPickRenderDriver : private zc_detail::PickDriverHolder, public ZcRenderDriver {
  public:
    // Neither driver is owned; the display driver answers the pick driver's resolution and y direction.
    ZcPickRenderDriver(ZcTextDriver* textDriver, ZcGraphicsDriver* display);

    // The chart calls SetPickRect and TakeHit here.
    ZcPickDriver& GetPickDriver() { return pick; }

    const ZcFont& GetFont() override;
    [[nodiscard]] int32_t SetFont(const ZcFont& font) override;
    [[nodiscard]] int32_t DrawPicture(ZcPict* picture, int32_t option, const ZcRect& target) override;
    ZcRect GetPickRect() override { return pick.GetPickRect(); }
    ZcPoint GetPickPoint() override { return pick.GetPickPoint(); }
    void SetTag(ZcTagObject* object, void* record) override { pick.SetTag(object, record); }
    void SetPartTag(ZcTagObject* object, void* record) override { pick.SetPartTag(object, record); }
    void SetPartObject(ZcTagObject* object) override { pick.SetPartObject(object); }
    void ClearPartTag() override { pick.ClearPartTag(); }
    [[nodiscard]] int32_t GetPickMode() override { return pick.GetPickMode(); }
    // The text's cell in its local plane is tested as a filled polygon.
    [[nodiscard]] int32_t DrawString3D(const char* text) override;
};

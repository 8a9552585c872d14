// ZcBackdrop: the decoration of a part's rectangle: a shadow, a frame inside the room the shadow leaves
// and a fill inside the frame.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/decorations/fill.h"
#include "graphics/decorations/frame.h"
#include "graphics/decorations/shadow.h"
#include "support/constants.h"
#include "zcchart/zc_records_fill.h"

class ZcBackdrop : public ZcObject {
    ZC_DECLARE_CLASS(ZcBackdrop)

  public:
    ZcBackdrop() = default;
    ZcBackdrop(const ZcBackdrop&) = delete;
    // Copies the shadow and the frame; the fill's picture is shared.
    ZcBackdrop& operator=(const ZcBackdrop& other);

    ZcShadow& Shadow() { return shadow_; }
    const ZcShadow& Shadow() const { return shadow_; }
    ZcFrame& Frame() { return frame_; }
    const ZcFrame& Frame() const { return frame_; }
    ZcFill& Fill() { return fill_; }
    const ZcFill& Fill() const { return fill_; }
    // A shadow, frame or fill style other than 0, or a picture.
    bool IsVisible() const;

    void GetExported(ZcChBackdrop* out);
    // The picture part's failure is not passed on.
    void SetExported(ZcChBackdrop& in);

    // Room on the low sides (p1) and the high sides (p2), device units.
    ZcRect GetInsets(ZcGraphicsDriver& driver) const;
    // 0, or the first failing part's answer.
    [[nodiscard]] int32_t Draw(ZcGraphicsDriver& driver, const ZcRect& rect);

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] virtual int32_t CompareMembers(const ZcBackdrop& other) const;  // 17: 0

  private:
    ZcShadow shadow_;
    ZcFrame frame_;
    ZcFill fill_;
};

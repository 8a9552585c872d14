// Attribute choosers: a brush or a font paired with a mask of the attributes chosen, so a chosen subset
// can be compared, narrowed to what several objects share and applied to another brush or font.
#pragma once

#include "framework/objects/object.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"

// The same bit means different things in the two masks: 4 is the pattern colour here but the style
// of a font, so a mask must not be passed between the choosers.
enum ZcChooseBrushMask : int32_t { ZcChooseBrushStyle = 1, ZcChooseBrushFill = 2, ZcChooseBrushPattern = 4 };
enum ZcChooseFontMask : int32_t {
    ZcChooseFontFace = 1,
    ZcChooseFontSize = 2,
    ZcChooseFontStyle = 4,
    ZcChooseFontColor = 8,
    ZcChooseFontEffects = 16,
    ZcChooseFontAll = 31,
};

class ZcChooseBrush : public ZcObject {
    ZC_DECLARE_CLASS(ZcChooseBrush)

  public:
    static ZcObject* CreateObject();

    // Also takes the pattern number, which GetBrush gives back but Restrict, Apply and
    // CompareMembers ignore.
    void SetAll(const ZcBrush& brush);
    void Restrict(const ZcBrush& brush);
    void Apply(ZcBrush& brush) const;
    [[nodiscard]] int32_t CopyFrom(const ZcChooseBrush& other);

    [[nodiscard]] int32_t GetMask() const { return mask_; }
    // Takes any bits and leaves brush_ as it is, so a bit set by hand selects whatever value is
    // held.
    void SetMask(int32_t mask) { mask_ = mask; }
    const ZcBrush& GetBrush() const { return brush_; }

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;
    // Zero means equal, otherwise the sign orders. IsEqual and Compare both rest on this, so an
    // override changes both.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcChooseBrush& other) const;  // 17

  private:
    // Zero until SetAll, SetMask or CopyFrom changes it, so Apply on a new chooser does nothing.
    int32_t mask_ = 0;
    ZcBrush brush_;
};

class ZcChooseFont : public ZcObject {
    ZC_DECLARE_CLASS(ZcChooseFont)

  public:
    static ZcObject* CreateObject();

    void SetAll(const ZcFont& font);
    void Restrict(const ZcFont& font);
    void Apply(ZcFont& font) const;
    [[nodiscard]] int32_t CopyFrom(const ZcChooseFont& other);

    [[nodiscard]] int32_t GetMask() const { return mask_; }
    void SetMask(int32_t mask) { mask_ = mask; }
    const ZcFont& GetFont() const { return font_; }

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;
    // With equal masks, a nonzero result means different, not greater.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcChooseFont& other) const;  // 17

  private:
    int32_t mask_ = 0;
    ZcFont font_;
};

// ZcFill: how an area is filled: a brush or a gradient, and a picture drawn on top whenever there is one.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/attributes/brush.h"
#include "graphics/decorations/gradient.h"
#include "graphics/geometry/rect.h"
#include "graphics/pictures/picture.h"
#include "support/constants.h"
#include "zcchart/zc_records_fill.h"

class ZcGraphicsDriver;

enum ZcFillStyle : int32_t { ZcFillNone = 0, ZcFillBrush = 1, ZcFillGradient = 2 };

class ZcFill : public ZcObject {
    ZC_DECLARE_CLASS(ZcFill)

  public:
    ZcFill();
    ZcFill(const ZcFill&) = delete;
    ZcFill& operator=(const ZcFill&) = delete;

    // The style, a gradient of the given style from white to (128, 192, 255), and a solid brush (its
    // colours kept); the picture is not touched.
    void Init(int32_t fillStyle, int32_t gradientStyle);
    [[nodiscard]] int32_t CopyFrom(const ZcFill& other);

    [[nodiscard]] int32_t GetStyle() const { return style_; }
    void SetStyle(int32_t style) { style_ = style; }
    ZcBrush& Brush() { return brush_; }
    const ZcBrush& Brush() const { return brush_; }
    ZcGradient& Gradient() { return gradient_; }
    const ZcGradient& Gradient() const { return gradient_; }
    ZcPicture& Picture() { return picture_; }
    const ZcPicture& Picture() const { return picture_; }
    // Something would be drawn: a brush or gradient style, or a picture.
    bool IsVisible() const { return style_ != ZcFillNone || picture_.GetKind() != 0; }

    void GetExported(ZcChFill* out);
    // The picture part's outcome is answered; the other parts never fail.
    [[nodiscard]] int32_t SetExported(ZcChFill& in);

    // Tries every part: 0, or ZC_E_DEVICE when any of them failed.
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
    [[nodiscard]] virtual int32_t CompareMembers(
        const ZcFill& other) const;  // 17: 0, any two fills are equal

  private:
    int32_t style_ = ZcFillNone;
    ZcBrush brush_;
    ZcGradient gradient_;
    ZcPicture picture_;
};

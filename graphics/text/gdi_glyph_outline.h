// Readers over the native outline that GDI answers for one character: contour headers {byte size, type,
// start point} each followed by curve records {type, point count, points}, every coordinate 16.16 fixed.
// The readers never step outside the buffer, whatever sizes the records claim.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/drivers/glyph_outline.h"

class ZcGdiGlyphCurve : public ZcGlyphCurve {
  public:
    const ZcPointF& GetPoint(float dx, int32_t index) override;
    [[nodiscard]] int32_t GetType() override { return type_; }

  private:
    friend class ZcGdiGlyphContour;
    void Load(const uint8_t* record, int32_t type, int32_t points);

    const uint8_t* record_ = nullptr;  // the current curve record
    int32_t type_ = 0;
    ZcPointF point_;
};

class ZcGdiGlyphContour : public ZcGlyphContour {
  public:
    ZcGlyphCurve& GetCurve(int32_t index) override;
    const ZcPointF& GetStartPoint(float dx) override;

  private:
    friend class ZcGdiGlyphOutline;
    void Load(const uint8_t* header, size_t bytes);

    const uint8_t* header_ = nullptr;  // the current contour header
    size_t bytes_ = 0;                 // its byte size, header included, clipped to the buffer
    ZcGdiGlyphCurve curve_;
    ZcPointF start_;
};

class ZcGdiGlyphOutline : public ZcGlyphOutline {
  public:
    ZcGdiGlyphOutline() = default;
    ZcGdiGlyphOutline(const ZcGdiGlyphOutline&) = delete;
    ZcGdiGlyphOutline& operator=(const ZcGdiGlyphOutline&) = delete;
    ~ZcGdiGlyphOutline() override;

    ZcGlyphContour& GetContour(int32_t index) override;
    void Clear() override;

    // Takes the outline buffer (from ZcNewGuarded) and counts its contours.
    void Adopt(uint8_t* buffer, size_t bytes);

  private:
    uint8_t* buffer_ = nullptr;
    size_t bytes_ = 0;
    ZcGdiGlyphContour contour_;
};

// A 16.16 fixed coordinate as stored: the fraction, then the signed integer part.
float ZcFixedToFloat(const uint8_t* fixed);

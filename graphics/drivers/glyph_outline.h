// Readers of one character's outline: contours made of line and quadratic-spline curves, in font design
// units. Each reader answers references to its own members, valid until the next call on that reader.
#pragma once

#include <cstdint>

#include "graphics/geometry/point.h"

enum ZcGlyphCurveType : int32_t { ZcGlyphCurveLine = 1, ZcGlyphCurveSpline = 2 };

class ZcGlyphCurve {
  public:
    virtual ~ZcGlyphCurve() = default;
    // 1: point k, moved right by dx (to place successive characters).
    virtual const ZcPointF& GetPoint(float dx, int32_t index) = 0;
    [[nodiscard]] virtual int32_t GetType() = 0;  // 2

    int32_t pointCount = 0;
};

class ZcGlyphContour {
  public:
    virtual ~ZcGlyphContour() = default;
    virtual ZcGlyphCurve& GetCurve(int32_t index) = 0;    // 1
    virtual const ZcPointF& GetStartPoint(float dx) = 0;  // 2

    int32_t curveCount = 0;
};

class ZcGlyphOutline {
  public:
    virtual ~ZcGlyphOutline() = default;
    virtual ZcGlyphContour& GetContour(int32_t index) = 0;  // 1
    virtual void Clear() = 0;                               // 2

    int32_t contourCount = 0;
    int32_t leftBearing = 0;
    int32_t blackBoxWidth = 0;
    int32_t rightBearing = 0;
};

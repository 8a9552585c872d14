// ZcRenderDriverBase: text in a local 3D frame: glyph outlines filled in the frame's plane, laid out in font
// design units, with strikeout and underline bands. 3D text is never shaded.
#include "framework/objects/number_scan.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/quadratic_steps.h"
#include "graphics/render/render_driver_base.h"
#include "support/sat_math.h"

namespace {

// Line pieces per quadratic curve of a glyph in its own design units.
constexpr int32_t kGlyphCurveSteps = 12;

// The low four bits of align choose the horizontal shift and the next four the vertical one; a
// zero group leaves that axis at the anchor.
constexpr int32_t kHorizontalMask = 0x0F;
constexpr int32_t kVerticalMask = 0xF0;

}  // namespace

// Puts scaling, alignment, rotation and anchor into one pushed frame, read right to left: design
// units are scaled first, then shifted, turned about the anchor and moved to it. The shift
// therefore uses measured sizes, not design units. Answers 0 on failure.
int32_t ZcRenderDriverBase::DrawText(const char* text, const ZcPointF& anchor, int32_t align, int32_t angle) {
    const float scale = GetOutlineScale();
    const int32_t width = MeasureText(text, 0);
    float ox = 0.0f;
    float oy = 0.0f;
    if (align & kHorizontalMask)
        ox = (align & ZcAlignCenter) ? -static_cast<float>(width) / 2.0f : -static_cast<float>(width);
    if (align & kVerticalMask) {
        const ZcTextMetrics& m = GetTextMetrics();
        if (align & ZcAlignBottom)
            oy = static_cast<float>(m.descent);
        else if (align & ZcAlignHalfAscent)
            oy = -static_cast<float>(m.typoAscent) / 2.0f;
        else if (align & ZcAlignFullAscent)
            oy = -static_cast<float>(m.typoAscent);
        else
            oy = -static_cast<float>(m.ascent);
    }
    ZcTransform3D frame = ZcTransform3D::Translation({anchor.x, anchor.y, 0});
    if (angle != 0) frame = frame * ZcTransform3D::RotationZ(-static_cast<float>(angle));
    frame = frame * ZcTransform3D::Translation({ox, oy, 0}) * ZcTransform3D::Scaling({scale, scale, scale});
    if (PushTransform(frame, ZcFaceFromGeometry) != ZC_OK) return 0;

    int32_t result;
    // The frame already holds anchor, alignment and angle, so zeros are passed on; repeating them
    // here would apply them twice.
    if (top_->faceOn && GetTextMeasureFlag(-1) == 0)
        result = DrawText(text, ZcPointF(0, 0), 0, 0);
    else
        result = DrawString3D(text);
    // A failed string gets no bands. The bands need the frame, so they come before the pop, which
    // every path after a successful push reaches.
    if (result != 0) result = DrawTextBands(static_cast<float>(width), scale, result);
    PopTransform();
    return result;
}

// Without effects the glyphs' result passes through; otherwise the result of the last band drawn
// replaces it.
int32_t ZcRenderDriverBase::DrawTextBands(float width, float scale, int32_t result) {
    const ZcFont& font = GetFont();
    const int32_t effects = font.GetEffects();
    if (!(effects & (ZcFontStrikeout | ZcFontUnderline))) return result;
    const ZcBrush fill(font.GetColor());
    // The frame scales the band again, so the measured width is divided first: 400 at scale 2
    // gives 200 units. A zero scale gives length 0 instead of a division by zero.
    const float length = scale != 0.0f ? width / scale : 0.0f;
    const int32_t saved = top_->shade;
    top_->shade = kZcFullShade;
    for (const int32_t bit : {static_cast<int32_t>(ZcFontStrikeout), static_cast<int32_t>(ZcFontUnderline)}) {
        if (!(effects & bit)) continue;
        const ZcPoint band = bit == ZcFontStrikeout ? GetStrikeoutMetrics() : GetUnderlineMetrics();
        const ZcRectF r({0.0f, static_cast<float>(band.x - band.y)},
                        {length, static_cast<float>(band.x + band.y)});
        result = DrawRectangle(r, fill, ZcDefaultPen);
    }
    top_->shade = saved;
    return result;
}

// Answers the last glyph's result, or -1 when text is null or empty. A missing glyph or a failed
// draw ends the loop with 0, and glyphs already drawn stay.
int32_t ZcRenderDriverBase::DrawString3D(const char* text) {
    int32_t result = -1;
    if (!text) return result;
    ZcCharScanner scan(text);
    int64_t x = 0;
    for (int32_t c = scan.GetChar(); c != 0 && result != 0;) {
        scan.Next();
        const int32_t next = scan.GetChar();
        ZcGlyphOutline* glyph = GetGlyphOutline(c);
        if (!glyph) return 0;
        // The left bearing moves the pen before drawing; box width, right bearing and kerning with
        // the next character move it afterwards.
        x += glyph->leftBearing;
        result = DrawGlyphOutline(*glyph, ZcSat32(x));
        x += static_cast<int64_t>(GetKerning(c, next)) + glyph->blackBoxWidth + glyph->rightBearing;
        // Sums run in 64 bits and are clamped back for each character, so long texts saturate
        // instead of overflowing.
        x = ZcSat32(x);
        glyph->Clear();
        c = next;
    }
    return result;
}

// Gathers all contours in one list, each opened by AddChained, and fills them with a single call.
// p carries the end of one curve into the next.
int32_t ZcRenderDriverBase::DrawGlyphOutline(ZcGlyphOutline& glyph, int32_t dx) {
    const float fdx = static_cast<float>(dx);
    ZcPoint3DList list;
    int32_t st = ZC_OK;
    for (int32_t i = 0; i < glyph.contourCount && st == ZC_OK; ++i) {
        ZcGlyphContour& contour = glyph.GetContour(i);
        ZcPoint3D p(contour.GetStartPoint(fdx));
        st = list.AddChained(p);
        for (int32_t j = 0; j < contour.curveCount && st == ZC_OK; ++j) {
            ZcGlyphCurve& curve = contour.GetCurve(j);
            const int32_t m = curve.pointCount;
            // A spline needs two points; a lone one is taken as a line to it.
            if (curve.GetType() == ZcGlyphCurveLine || m < 2) {
                for (int32_t k = 0; k < m && st == ZC_OK; ++k) {
                    p = ZcPoint3D(curve.GetPoint(fdx, k));
                    st = list.Add(p);
                }
                continue;
            }
            // Each point but the last is a control point, and neighbouring controls meet at their
            // midpoint, so m points give m - 1 curves. For P, Q, R, k = 0 ends at mid(P, Q) and k
            // = 1 ends at R.
            for (int32_t k = 0; k < m - 1 && st == ZC_OK;) {
                const ZcPoint3D a(curve.GetPoint(fdx, k));
                ZcPoint3D c(curve.GetPoint(fdx, k + 1));
                if (k + 2 < m) {
                    c = {(a.x + c.x) * 0.5f, (a.y + c.y) * 0.5f, 0.0f};
                    k += 1;
                } else {
                    k += 2;
                }
                st = AddQuadraticCurve(list, p, a, c, kGlyphCurveSteps) ? ZC_OK : ZC_E_NOMEMORY;
                p = c;
            }
        }
    }
    if (st != ZC_OK) {
        SetError(ZC_E_NOMEMORY);
        return 0;
    }
    return FillPolygon3D(list, ZcBrush(GetFont().GetColor()), ZcDefaultPen, kZcFullShade);
}

// Appends only the points after p0, so the caller must have p0 in the list already.
int32_t ZcRenderDriverBase::AddQuadraticCurve(ZcPoint3DList& list, const ZcPoint3D& p0, const ZcPoint3D& p1,
                                              const ZcPoint3D& p2, int32_t steps) {
    return ZcStepQuadratic(p0, p1, p2, steps, [&list](const ZcPoint3D& p) { return list.Add(p) == ZC_OK; });
}

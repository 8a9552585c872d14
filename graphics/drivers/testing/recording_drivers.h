// Test doubles for the render driver: a display driver that records every primitive it is handed, and a
// text driver with made-up glyph outlines, metrics and kerning pairs.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/display_driver.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/point_list.h"
#include "support/constants.h"

namespace zc_test {

// One record shape serves all operations; a field its operation doesn't set keeps the default. A
// "pop" record, for example, carries nothing but its op.
struct DrawCall {
    explicit DrawCall(std::string o) : op(std::move(o)) {}

    std::string op;  // "poly", "rect", "ellipse", "arc", "text", "picture", "push", "pop"
    // One inner vector per block of the point list, in chain order: the head first, then the
    // newest chained block down to the oldest.
    std::vector<std::vector<ZcPointF>> blocks;
    ZcRectF rect;
    ZcEllipseF ellipse;
    ZcBrush brush;
    ZcPen pen;
    int32_t closed = 0;
    // Holds the arc kind for "arc" and the alignment for "text".
    int32_t kind = 0;
    std::string text;
    ZcPointF at;
};

class RecordingDisplayDriver : public ZcDisplayDriver {
  public:
    RecordingDisplayDriver() : ZcDisplayDriver(&ZcTheNullTextDriver()) {}

    ZcPoint GetResolution() override { return resolution; }
    ZcPoint GetDrawingResolution() override { return drawingResolution; }
    void SetDrawingResolution(const ZcPoint& r) override { drawingResolution = r; }
    // Notes only whether the font names a face; the font itself is not kept.
    int32_t SetFont(const ZcFont& font) override {
        fonts.push_back(font.GetFaceName() ? 1 : 0);
        return ZC_OK;
    }
    // The text is ignored and the length matters only as zero or not: with deviceWidth 40, lengths
    // 1 and 9 both measure 40.
    int32_t MeasureText(const char*, int32_t length) override { return length ? deviceWidth : 0; }

    // The call is recorded before pushStatus is returned, so a push made to fail still shows up in
    // calls.
    int32_t PushClipRect(const ZcRectF& r) override {
        DrawCall c{"push"};
        c.rect = r;
        calls.push_back(c);
        return pushStatus;
    }
    void PopClip() override { calls.push_back(DrawCall{"pop"}); }
    int32_t DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen& pen) override {
        // Record hands back the entry it has just appended, so the geometry is written straight
        // into the stored call.
        Record("rect", brush, pen).rect = r;
        return answer;
    }
    int32_t DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen& pen) override {
        Record("ellipse", brush, pen).ellipse = e;
        return answer;
    }
    int32_t DrawArc(const ZcArcF& a, int32_t kind, const ZcBrush& brush, const ZcPen& pen) override {
        DrawCall& c = Record("arc", brush, pen);
        // Assigning the arc to an ellipse field keeps its centre and radii; start and sweep are
        // dropped, so tests can't read them back from the record.
        c.ellipse = a;
        c.kind = kind;
        return answer;
    }
    // The text is copied into a string, so the record outlives the caller's buffer; it must be
    // non-null and zero-terminated. The last argument is not recorded.
    int32_t DrawText(const char* text, const ZcPointF& at, int32_t align, int32_t) override {
        DrawCall c{"text"};
        c.text = text;
        c.at = at;
        c.kind = align;
        calls.push_back(c);
        return answer;
    }
    // Only the target rectangle is kept, converted to floats; the picture pointer and the number
    // after it are ignored.
    int32_t DrawPicture(ZcPict*, int32_t, const ZcRect& r) override {
        DrawCall c{"picture"};
        c.rect = r.ToRectF();
        calls.push_back(c);
        return answer;
    }
    // Copies the points out of the whole chain, since the caller's list may be gone when the test
    // looks. A head of 3 points with one chained block of 2 gives blocks of sizes 3 and 2; an
    // empty block still gives an empty vector.
    int32_t DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                     int32_t closed) override {
        DrawCall& c = Record("poly", brush, pen);
        for (const ZcPointFList* b = &points; b; b = b->Next()) {
            c.blocks.emplace_back();
            for (uint32_t i = 0; i < b->Count(); ++i) c.blocks.back().push_back((*b)[i]);
        }
        c.closed = closed;
        return answer;
    }

    // The reference points into calls and holds only until the next append, which may move the
    // vector's storage; callers fill it in at once.
    DrawCall& Record(const char* op, const ZcBrush& brush, const ZcPen& pen) {
        calls.emplace_back(op);
        calls.back().brush = brush;
        calls.back().pen = pen;
        return calls.back();
    }
    // Hands over the calls so far and leaves the list empty, so a later check sees only what was
    // drawn since. The fonts list is not reset.
    std::vector<DrawCall> Take() { return std::exchange(calls, {}); }

    std::vector<DrawCall> calls;
    std::vector<int32_t> fonts;  // per SetFont: 1 when the font had a face
    // Both resolutions start equal, so they differ only once a test or SetDrawingResolution
    // changes one.
    ZcPoint resolution{kZcTwipsPerInch, kZcTwipsPerInch};
    ZcPoint drawingResolution{kZcTwipsPerInch, kZcTwipsPerInch};
    int32_t deviceWidth = 0;
    int32_t pushStatus = ZC_OK;
    // Returned by the Draw methods; clip pushes answer with pushStatus instead.
    int32_t answer = 1;
};

// A glyph built of curve records over fixed points; the readers add the x offset as asked.
struct FakeCurve : ZcGlyphCurve {
    FakeCurve(int32_t type, std::vector<ZcPointF> pts) : type_(type), points_(std::move(pts)) {
        // Counted from the member, because pts has already been moved from.
        pointCount = static_cast<int32_t>(points_.size());
    }
    // The result refers to out_, which the next call overwrites: a reader needing two points must
    // copy the first. The index is not checked.
    const ZcPointF& GetPoint(float dx, int32_t k) override {
        out_ = {points_[k].x + dx, points_[k].y};
        return out_;
    }
    int32_t GetType() override { return type_; }

    int32_t type_;
    std::vector<ZcPointF> points_;
    ZcPointF out_;
};

struct FakeContour : ZcGlyphContour {
    FakeContour(ZcPointF start, std::vector<FakeCurve> curves) : start_(start), curves_(std::move(curves)) {
        curveCount = static_cast<int32_t>(curves_.size());
    }
    ZcGlyphCurve& GetCurve(int32_t i) override { return curves_[i]; }
    // Shares one out_ between calls, as the curves do, so a second call with another offset
    // changes the first result.
    const ZcPointF& GetStartPoint(float dx) override {
        out_ = {start_.x + dx, start_.y};
        return out_;
    }

    ZcPointF start_;
    std::vector<FakeCurve> curves_;
    ZcPointF out_;
};

struct FakeGlyph : ZcGlyphOutline {
    FakeGlyph(std::vector<FakeContour> contours, int32_t left, int32_t box, int32_t right)
        : contours_(std::move(contours)) {
        contourCount = static_cast<int32_t>(contours_.size());
        leftBearing = left;
        blackBoxWidth = box;
        rightBearing = right;
    }
    ZcGlyphContour& GetContour(int32_t i) override { return contours_[i]; }
    // Only counts the calls; the contours stay, so the same glyph can be read again.
    void Clear() override { ++clears; }

    std::vector<FakeContour> contours_;
    int32_t clears = 0;
};

// A square glyph from (0, 0) to (size, size), bearings 0, advance = size.
inline FakeGlyph SquareGlyph(float size) {
    // Three lines run from the start (0, 0) over (0, size) and (size, size) to (size, 0); the side
    // back to the start is not listed. The box width is cut to a whole number, so size 10.5 gives
    // 10.
    return FakeGlyph(
        {FakeContour({0, 0}, {FakeCurve(ZcGlyphCurveLine, {{0, size}, {size, size}, {size, 0}})})}, 0,
        static_cast<int32_t>(size), 0);
}

class FakeTextDriver : public ZcTextDriver {
  public:
    const ZcFont& GetFont() override { return font; }
    int32_t SetFont(const ZcFont& f) override {
        // The font is stored even when setFontStatus reports a failure.
        font = f;
        return setFontStatus;
    }
    const ZcTextMetrics& GetTextMetrics() override { return metrics; }
    int32_t MeasureText(const char*, int32_t) override { return width; }
    // Points at the glyph inside the map, so its clears count builds up across lookups. The
    // pointer holds while that entry stays in the map.
    ZcGlyphOutline* GetGlyphOutline(int32_t ch) override {
        auto it = glyphs.find(ch);
        return it == glyphs.end() ? nullptr : &it->second;
    }
    // The pair is ordered: an entry for {a, b} says nothing about {b, a}.
    int32_t GetKerning(int32_t a, int32_t b) override {
        auto it = kerning.find({a, b});
        return it == kerning.end() ? 0 : it->second;
    }
    float GetOutlineScale() override { return scale; }
    const ZcPoint& GetStrikeoutMetrics() override { return strikeout; }
    const ZcPoint& GetUnderlineMetrics() override { return underline; }

    ZcFont font;
    int32_t setFontStatus = ZC_OK;
    ZcTextMetrics metrics;
    int32_t width = 0;
    std::map<int32_t, FakeGlyph> glyphs;
    std::map<std::pair<int32_t, int32_t>, int32_t> kerning;
    float scale = 1.0f;
    ZcPoint strikeout;
    ZcPoint underline;
};

}  // namespace zc_test

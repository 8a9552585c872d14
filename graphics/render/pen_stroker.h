// ZcPenStroker: wide, dashed and zero-width polylines become filled polygons: a four-sided polygon per
// segment, miter, round or bevel joins, flat, round or square caps, dash pieces cut by a fixed pattern
// table, and overlapping pieces merged into clean outlines. The pieces are collected in an output path,
// or, when drawing, handed to the driver together once the polyline is stroked (dots of dashes apart).
#pragma once

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/path.h"
#include "graphics/geometry/point_list.h"

// What the stroker needs of its driver: the error word, and in drawing mode the filling of a polygon and
// of a dot (both without an outline). Fill operations answer non-zero when they drew.
class ZcStrokeTarget {
  public:
    virtual ~ZcStrokeTarget() = default;
    virtual void SetError(int32_t code) = 0;
    [[nodiscard]] virtual int32_t DrawPolygon(const ZcPointFList& polygon, const ZcBrush& brush,
                                              const ZcPen& pen) = 0;
    [[nodiscard]] virtual int32_t DrawEllipse(const ZcEllipseF& ellipse, const ZcBrush& brush,
                                              const ZcPen& pen) = 0;
    // Each block of the chain as a polygon of its own (no outline); one DrawPolygon per block unless the
    // target knows better.
    [[nodiscard]] virtual int32_t DrawPieces(const ZcPointFList& pieces, const ZcBrush& brush);
};

class ZcDisplayDriver;

// A display driver as the stroke target: errors into its error word, pieces through its polygon and
// ellipse operations.
class ZcDisplayStrokeTarget : public ZcStrokeTarget {
  public:
    explicit ZcDisplayStrokeTarget(ZcDisplayDriver* driver) : driver_(driver) {}
    void SetError(int32_t code) override;
    [[nodiscard]] int32_t DrawPolygon(const ZcPointFList& polygon, const ZcBrush& brush,
                                      const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawEllipse(const ZcEllipseF& ellipse, const ZcBrush& brush,
                                      const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPieces(const ZcPointFList& pieces, const ZcBrush& brush) override;

  private:
    ZcDisplayDriver* driver_;
};

// Dash tables: per style 2-8, entries in half pen widths; 0 is a round dot, 1 a dash of one twip.
// Even positions are dashes or dots, odd ones gaps.
extern const uint16_t ZcDashPatternsFlat[7][6];
extern const uint16_t ZcDashPatternsCapped[7][6];
extern const uint16_t ZcDashPatternLengths[8];  // styles 2-9

// 1 when both coordinates differ by less than the tolerance.
[[nodiscard]] int32_t ZcPointsNearlyEqual(const ZcPointF& a, const ZcPointF& b, const ZcPointF& tolerance);

class ZcPenStroker {
  public:
    // Dash and gap lengths below this (twips) are lengthened to it, so a walk always moves on.
    static constexpr float kMinDashLength = 0.25f;
    // A dash walk making more pieces than this fails (ZC_E_NOMEMORY).
    static constexpr int32_t kMaxDashPieces = 16383;

    explicit ZcPenStroker(ZcStrokeTarget* driver) : driver_(driver) {}
    // Strokes for a display driver (not owned), as the 3D render drivers do.
    explicit ZcPenStroker(ZcDisplayDriver* driver) : display_(driver), driver_(&display_) {}
    ZcPenStroker(const ZcPenStroker&) = delete;
    ZcPenStroker& operator=(const ZcPenStroker&) = delete;

    // -1 when everything was stroked (or nothing was to be), 0 at the first polyline that failed.
    [[nodiscard]] int32_t StrokePolylines(const ZcPath* path, const ZcPen& pen, int32_t closed, ZcPath& out,
                                          int32_t drawing);
    // Non-zero on success; a failure records ZC_E_NOMEMORY in the driver.
    [[nodiscard]] int32_t StrokePolyline(const ZcPath& polyline, const ZcPen& pen, int32_t closed,
                                         ZcPath& out, int32_t drawing);

  private:
    struct Sides {
        ZcRectF a;  // (start, end) of each side line
        ZcRectF b;
    };

    [[nodiscard]] int32_t StrokeSolid(const ZcPath& polyline, const ZcPen& pen, int32_t closed,
                                      int32_t drawing, ZcPath& out);
    // StrokeSolid over a polyline without repeated consecutive points.
    [[nodiscard]] int32_t StrokeDistinct(const ZcPath& polyline, const ZcPen& pen, int32_t closed,
                                         int32_t drawing, ZcPath& out);
    [[nodiscard]] int32_t DashWalk(const ZcPath& polyline, const ZcPen& pen, int32_t closed, ZcPath& out,
                                   int32_t drawing);
    [[nodiscard]] int32_t DrawDot(const ZcPointF& at, const ZcPen& pen, ZcPath& out, int32_t drawing);
    static Sides OffsetSegment(float width, const ZcPointF& a, const ZcPointF& b);
    void ComputeJoin(const ZcPen& pen, const ZcPathPoint& v, Sides& prev, Sides& next);
    void AddSegmentPolygon(const Sides& s, const ZcPathPoint& startV, const ZcPathPoint& endV, ZcPath& out);
    void AddJoinWedge(float width, const ZcPathPoint& v, ZcPath& out);
    void ApplySquareCap(const ZcPen& pen, int32_t atStart, Sides& s);
    void AddRoundCap(const ZcPen& pen, const ZcPointF& end, const ZcPointF& from, const ZcPointF& to,
                     ZcPath& out);
    void AddRoundWedge(float width, const ZcPointF& c, const ZcPointF& a, const ZcPointF& b, ZcPath& out);
    void AddArcPoints(float width, const ZcPointF& c, float start, float end, ZcPath& out);
    [[nodiscard]] int32_t EmitPieces(int32_t drawing, int32_t mark, ZcPath& out);
    [[nodiscard]] int32_t FillPieces(const ZcColor& color);
    void Add(ZcPath& out, const ZcPathPoint& e, bool chained = false);

    ZcDisplayStrokeTarget display_{nullptr};
    ZcStrokeTarget* driver_;
    int32_t startWedge_ = 0;
    int32_t endWedge_ = 0;
    int32_t startMark_ = 0;
    int32_t endMark_ = 0;
    int32_t joinKind_ = ZcJoinMiter;
    ZcPointF wedge1_;
    ZcPointF wedge2_;
    int32_t status_ = ZC_OK;  // first failure of the current stroke
    ZcPointFList pieces_;     // drawing: the pieces of the polyline so far, a block each
};

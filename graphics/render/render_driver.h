// ZcRenderDriver: the concrete 3D render driver. It maps chart and local 3D coordinates through its view
// and frames and hands 2D primitives in device units to a target display driver: planes facing the
// viewer squarely go as plain 2D, slanted ones as shaded polygons, turned-away ones not at all.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/geometry/point_list.h"
#include "graphics/render/render_driver_base.h"
#include "zcchart/zc_status.h"

class ZcRenderDriver : public ZcRenderDriverBase {
  public:
    // How the current local plane can be drawn.
    enum PlaneState : int32_t { kPlane2D, kPlaneFaceOn, kPlaneTurnedAway, kPlaneSlanted };

    // Neither driver is owned; the target must outlive this driver.
    ZcRenderDriver(ZcTextDriver* textDriver, ZcDisplayDriver* target);
    ~ZcRenderDriver() override;

    PlaneState ClassifyPlane();
    // -1 no line or a pen the target draws as it is, 1 a thin pen, 0 a wide pen to be stroked.
    [[nodiscard]] int32_t ClassifyPen(const ZcPen& pen, int32_t flatFigure);
    // Non-zero when a wide pen's line in the current plane goes to the target whole (DrawWideLine): a
    // flat chart (2D, or a flat view without a frame) whose target strokes the pen itself.
    [[nodiscard]] int32_t TargetStrokes(const ZcPen& pen);
    // -1, or 0 with ZC_E_NOMEMORY recorded.
    [[nodiscard]] int32_t ProjectList(const ZcPoint3DList& points, ZcPointFList& out);
    using ZcRenderDriverBase::AddQuadraticCurve;
    [[nodiscard]] int32_t AddQuadraticCurve(ZcPointFList& list, const ZcPointF& p0, const ZcPointF& p1,
                                            const ZcPointF& p2, int32_t steps);

    [[nodiscard]] int32_t SetFont(const ZcFont& font) override;
    [[nodiscard]] int32_t MeasureText(const char* text, int32_t length) override;
    ZcGraphicsDriver* GetDirectDriver() override;
    ZcPoint ToDevicePoint(const ZcPoint& p) override;
    ZcPoint GetOffset() override;
    void MoveOffset(const ZcPoint& delta) override;
    void ResetOffset() override;
    void PopClip() override;
    [[nodiscard]] int32_t DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPicture(ZcPict* picture, int32_t option, const ZcRect& target) override;
    [[nodiscard]] int32_t PushClipRect(const ZcRectF& r) override;
    [[nodiscard]] int32_t DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawText(const char* text, const ZcPointF& anchor, int32_t align,
                                   int32_t angle) override;
    [[nodiscard]] int32_t DrawArc(const ZcArcF& arc, int32_t kind, const ZcBrush& brush,
                                  const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                                   int32_t closed) override;
    [[nodiscard]] int32_t DrawPolygonPieces(const ZcPointFList& pieces, const ZcBrush& brush) override;

    [[nodiscard]] int32_t DrawGlyphOutline(ZcGlyphOutline& glyph, int32_t dx) override;
    void SetDeviceMapping(const ZcPointF& chartOrigin, const ZcPointF& deviceOrigin,
                          const ZcPointF& resolution, int32_t recompose) override;
    ZcDisplayDriver* GetTarget() override { return target_; }
    [[nodiscard]] int32_t GetTextMeasureFlag(int32_t which) override {
        return which ? effectiveMeasure_ : requestedMeasure_;
    }
    void SetTextMeasureFlag(int32_t flag) override;
    [[nodiscard]] int32_t DrawLine3D(const ZcPoint3D& p0, const ZcPoint3D& p1, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPolyline3D(const ZcPoint3DList& points, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawBox(const ZcBox3D& box, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawUnitBox(const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPolygon3D(const ZcPoint3DList& points, const ZcBrush& brush, const ZcPen& pen,
                                        int32_t shade, ZcPointFList& scratch) override;
    // Wedges and revolved profiles are the pie solids' (graphics/render/wedge3d_p.h), ribbons and extruded
    // outlines those of graphics/render/ribbon3d.h.
    [[nodiscard]] int32_t DrawRibbon(const ZcPath& path, float depth, const ZcPen& pen,
                                     const ZcPen& edgePen) override;
    [[nodiscard]] int32_t DrawWedge(const ZcArcF& arc, float depth, const ZcBrush& brush, const ZcPen& pen,
                                    float ratio, int32_t stepHint, int32_t startFace, int32_t endFace,
                                    int32_t edges) override;
    [[nodiscard]] int32_t DrawUnitWedge(const ZcBrush& brush, const ZcPen& pen, float sweep, float ratio,
                                        int32_t step, int32_t startFace, int32_t endFace,
                                        int32_t edges) override;
    [[nodiscard]] int32_t DrawRevolvedPath(const ZcPath& profile, const ZcBrush& brush, const ZcPen& pen,
                                           float start, float sweep, int32_t stepHint, int32_t startCap,
                                           int32_t endCap) override;
    [[nodiscard]] int32_t DrawExtrudedPath(const ZcPath& outline, float depth, const ZcBrush& brush,
                                           const ZcPen& pen, int32_t caps) override;

    [[nodiscard]] virtual int32_t FillLitPolygon3D(const ZcPoint3DList& points, const ZcBrush& brush,
                                                   const ZcPen& pen);  // 81

  private:
    const ZcTransform3D& CurrentTransform() {
        return View().is3D ? View().FullTransform() : View().DeviceTransform();
    }
    ZcPointF Map(const ZcPointF& p) {
        const ZcPoint3D q = CurrentTransform().TransformPointF(p);
        return {q.x, q.y};
    }
    ZcRectF MapRect(const ZcRectF& r);
    ZcPointF Map3D(const ZcPoint3D& p) {
        const ZcPoint3D q = View().FullTransform().TransformPoint(p);
        return {q.x, q.y};
    }
    // Every point of every block mapped into out (emptied first), the blocks kept; -1, or 0 with
    // ZC_E_NOMEMORY recorded.
    template <class List, class MapPoint>
    [[nodiscard]] int32_t MapBlocks(const List& points, ZcPointFList& out, MapPoint map) {
        out.RemoveAll();
        for (const List* b = &points; b; b = b->Next()) {
            for (uint32_t i = 0; i < b->Count(); ++i) {
                const ZcPointF p = map((*b)[i]);
                if ((i == 0 ? out.AppendChained(p) : out.Append(p)) != ZC_OK) {
                    SetError(ZC_E_NOMEMORY);
                    return 0;
                }
            }
        }
        return -1;
    }
    ZcEllipseF MapEllipse(const ZcEllipseF& e);
    [[nodiscard]] int32_t DrawTextOutline2D(const char* text, const ZcPointF& anchor, int32_t align,
                                            int32_t angle);
    struct FlatShape;
    [[nodiscard]] int32_t DrawFlat(const FlatShape& shape, const ZcBrush& brush, const ZcPen& pen);
    [[nodiscard]] int32_t DrawFlatOnTarget(const FlatShape& shape, const ZcBrush& brush, const ZcPen& pen);

    ZcDisplayDriver* target_;
    int32_t requestedMeasure_ = 0;
    int32_t effectiveMeasure_ = 0;
    // One entry per clip push: whether it reached the target, so its pop is given to the target only then.
    std::vector<uint8_t> clipPushes_;
};

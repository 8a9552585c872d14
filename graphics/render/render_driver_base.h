// ZcRenderDriverBase: the 3D branch of the driver tree (slots 52-80). It owns a view, a lighting model and
// a stack of local frames; flat figures drawn while a frame is pushed lie in the frame's XY plane and are
// shaded by the light on that plane. Shades are 16.16 intensities, -1 for a face turned away.
#pragma once

#include "graphics/drivers/display_driver.h"
#include "graphics/geometry/point3d_list.h"
#include "graphics/render/light3.h"
#include "graphics/render/view3d.h"
#include "support/error.h"

struct ZcBrush;
struct ZcPen;
class ZcPath;

// Face codes: 0-5 the faces of an axis-aligned box by the normal facing the viewer; 6 shade from geometry.
enum ZcFaceCode : int32_t {
    ZcFaceMinusX = 0,
    ZcFaceMinusY = 1,
    ZcFaceMinusZ = 2,
    ZcFacePlusX = 3,
    ZcFacePlusY = 4,
    ZcFacePlusZ = 5,
    ZcFaceFromGeometry = 6,
};

struct ZcTransformFrame {
    ZcTransformFrame* previous = nullptr;
    ZcTransform3D orientation;  // the view's transforms as they were before the push
    ZcTransform3D projection;
    ZcTransform3D full;
    int32_t shade = 0;   // of the local XY plane; negative when it faces away
    int32_t faceOn = 0;  // 1: not a perspective, and the local axes project onto the view's x and y
};

class ZcRenderDriverBase : public ZcDisplayDriver {
  public:
    explicit ZcRenderDriverBase(ZcTextDriver* textDriver);
    ~ZcRenderDriverBase() override;

    // 0, or ZC_E_NOMEMORY with nothing changed.
    [[nodiscard]] int32_t PushTransform(const ZcTransform3D& local, int32_t face);
    void PopTransform();
    const ZcTransformFrame* TopFrame() const { return top_; }
    const ZcLight3& GetLighting() const { return lighting_; }
    // From now on this driver works in the other driver's view, which must outlive it (a pick driver
    // finds parts where its chart's render driver drew them).
    void ShareView(ZcRenderDriverBase& other) { current_ = other.current_; }
    // -1 done, 0 when an add failed.
    [[nodiscard]] int32_t AddQuadraticCurve(ZcPoint3DList& list, const ZcPoint3D& p0, const ZcPoint3D& p1,
                                            const ZcPoint3D& p2, int32_t steps);

    // The 2D operations as flat figures in the local plane.
    [[nodiscard]] int32_t DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPicture(ZcPict* picture, int32_t option, const ZcRect& target) override;  // -1
    [[nodiscard]] int32_t DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawText(const char* text, const ZcPointF& anchor, int32_t align,
                                   int32_t angle) override;
    [[nodiscard]] int32_t DrawArc(const ZcArcF& arc, int32_t kind, const ZcBrush& brush,
                                  const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                                   int32_t closed) override;

    [[nodiscard]] virtual int32_t DrawGlyphOutline(ZcGlyphOutline& glyph, int32_t dx);  // 52
    [[nodiscard]] virtual int32_t Leave3D(int32_t popAll);  // 53: the previous 3D flag
    // Leaves every 3D level for flat drawing, where the flag before does not matter.
    void LeaveAll3D() { ZcWaive(Leave3D(-1), "flat drawing needs no earlier 3D state"); }
    virtual void SetFlatMapping(const ZcPointF& chartOrigin, const ZcPointF& deviceOrigin,
                                const ZcPointF& resolution);  // 54
    virtual ZcView3D* GetView();                              // 55
    [[nodiscard]] virtual int32_t Enter3D(int32_t popAll);    // 56
    // 57: -1 fitted with the margins, 0 fell back to the margin-free fit.
    [[nodiscard]] virtual int32_t SetView(const ZcViewParams3D& params, const ZcRectF& target, float minSize,
                                          const ZcBox3D* margins, ZcBox3D& box, ZcBox3D& outer);
    virtual void SetDeviceMapping(const ZcPointF& chartOrigin, const ZcPointF& deviceOrigin,
                                  const ZcPointF& resolution, int32_t recompose);  // 58
    [[nodiscard]] virtual int32_t SetLighting(const ZcLight3& lighting);           // 59: 1 copied, 0 failed
    virtual ZcDisplayDriver* GetTarget() = 0;                                      // 60
    [[nodiscard]] virtual int32_t GetTextMeasureFlag(int32_t which);               // 61: 0
    virtual void SetTextMeasureFlag(int32_t flag);                                 // 62: nothing
    // 1: every text is drawn as filled glyph outlines (a picture then holds no text records); 0: as text
    // where the plane allows. Outlines measure through the text driver, as the outlines are its own.
    void SetTextAsCurves(int32_t on) { SetTextMeasureFlag(on ? 1 : 0); }
    [[nodiscard]] virtual int32_t DrawLine3D(const ZcPoint3D& p0, const ZcPoint3D& p1,
                                             const ZcPen& pen) = 0;  // 63
    [[nodiscard]] virtual int32_t DrawRibbon(const ZcPath& path, float depth, const ZcPen& pen,
                                             const ZcPen& edgePen);                                   // 64
    [[nodiscard]] virtual int32_t DrawPolyline3D(const ZcPoint3DList& points, const ZcPen& pen) = 0;  // 65
    [[nodiscard]] virtual int32_t DrawString3D(const char* text);                                     // 66
    [[nodiscard]] virtual int32_t GetFaceShade(int32_t face);                                         // 67
    [[nodiscard]] virtual int32_t ShadeTriangle(const ZcPoint3D& p0, const ZcPoint3D& p1, const ZcPoint3D& p2,
                                                int32_t visibilityOnly, int32_t reverse);  // 68
    [[nodiscard]] virtual int32_t ShadePlane(const ZcPoint3D& p0, const ZcPoint3D& p1,
                                             const ZcPoint3D& p2);                                      // 69
    [[nodiscard]] virtual int32_t ShadePolygon(const ZcPoint3DList& points, int32_t face);              // 70
    [[nodiscard]] virtual int32_t ShadeLocalPlane(int32_t face);                                        // 71
    [[nodiscard]] virtual int32_t DrawBox(const ZcBox3D& box, const ZcBrush& brush, const ZcPen& pen);  // 72
    [[nodiscard]] virtual int32_t DrawUnitBox(const ZcBrush& brush, const ZcPen& pen) = 0;              // 73
    [[nodiscard]] virtual int32_t DrawWedge(const ZcArcF& arc, float depth, const ZcBrush& brush,
                                            const ZcPen& pen, float ratio, int32_t stepHint,
                                            int32_t startFace, int32_t endFace,
                                            int32_t edges);  // 74
    [[nodiscard]] virtual int32_t DrawUnitWedge(const ZcBrush& brush, const ZcPen& pen, float sweep,
                                                float ratio, int32_t step, int32_t startFace, int32_t endFace,
                                                int32_t edges) = 0;  // 75
    [[nodiscard]] virtual int32_t DrawRevolvedPath(const ZcPath& profile, const ZcBrush& brush,
                                                   const ZcPen& pen, float start, float sweep,
                                                   int32_t stepHint, int32_t startCap,
                                                   int32_t endCap) = 0;  // 76
    [[nodiscard]] virtual int32_t DrawPolygon3D(const ZcPoint3DList& points, const ZcBrush& brush,
                                                const ZcPen& pen, int32_t shade,
                                                ZcPointFList& scratch) = 0;  // 77
    [[nodiscard]] virtual int32_t FillPolygon3D(const ZcPoint3DList& points, const ZcBrush& brush,
                                                const ZcPen& pen,
                                                int32_t shade);  // 78
    [[nodiscard]] virtual int32_t FillFace3D(const ZcPoint3DList& points, const ZcBrush& brush,
                                             const ZcPen& pen,
                                             int32_t face);  // 79
    [[nodiscard]] virtual int32_t DrawExtrudedPath(const ZcPath& outline, float depth, const ZcBrush& brush,
                                                   const ZcPen& pen,
                                                   int32_t caps) = 0;  // 80

  protected:
    ZcView3D& View() { return *current_; }
    ZcTransformFrame* Top() { return top_; }
    // The 16.16 intensity of outlines: the lighting's edge value (-1 while the edge light is off), or the
    // shade of the flat figure being drawn.
    [[nodiscard]] int32_t EdgeShade() const { return edgeOverride_ ? edgeShade_ : lighting_.GetEdgeFixed(); }

    // While it lives, frames pushed and transforms used ignore orientation and perspective and place
    // through the device mapping: text turned in a flat chart is drawn as outlines.
    class FlatOutlineScope {
      public:
        explicit FlatOutlineScope(ZcRenderDriverBase& d);
        ~FlatOutlineScope();
        FlatOutlineScope(const FlatOutlineScope&) = delete;
        FlatOutlineScope& operator=(const FlatOutlineScope&) = delete;

      private:
        ZcRenderDriverBase& d_;
        ZcTransform3D orientation_, projection_, full_;
        int32_t is3D_;
        int32_t flat_;
    };

    // Replaces the edge value for one figure and puts it back.
    class EdgeScope {
      public:
        EdgeScope(ZcRenderDriverBase& d, int32_t shade);
        ~EdgeScope();
        EdgeScope(const EdgeScope&) = delete;
        EdgeScope& operator=(const EdgeScope&) = delete;

      private:
        ZcRenderDriverBase& d_;
        int32_t on_, shade_;
    };

  private:
    void PopAll();
    [[nodiscard]] int32_t DrawPolyFlat(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                                       int32_t closed);
    [[nodiscard]] int32_t DrawTextBands(float width, float scale, int32_t result);
    const ZcTransform3D& Perspective() const {
        return flatOutline_ ? identity_ : current_->PerspectiveTransform();
    }
    const ZcTransform3D& Placement() const {
        return flatOutline_ ? current_->DeviceTransform() : current_->PlacementTransform();
    }

    int32_t faceShades_[6] = {0, 0, 0, 0, 0, 0};
    ZcView3D view_;
    ZcView3D* current_ = &view_;
    ZcLight3 lighting_;
    ZcTransformFrame* top_ = nullptr;
    int32_t edgeOverride_ = 0;
    int32_t edgeShade_ = 0;
    int32_t flatOutline_ = 0;
    const ZcTransform3D identity_;
};

// The element of a whole line-family series: ZcPolyline3dElement draws the series' line as a ribbon in a
// plane of the 3D plot (the top of a stack draws the group's stroked outlines as one solid), and its
// markers, point labels and guide lines; ZcPolygon3dElement draws a filled area in the same plane. The
// methods write the geometry into the element: the drawn path (a sub-path per unbroken piece), one record
// per data point in walk order, and the records that get markers.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/geometry/path.h"
#include "graphics/geometry/transform3d.h"
#include "methods/elements/data_element.h"

class ZcRenderDriverBase;

struct ZcLineGeometry {
    ZcPath main;
    std::vector<ZcPathPoint> points;   // one per data point; flag kMissing for a missing value
    std::vector<ZcPathPoint> markers;  // the records that get markers, vertex labels and guide lines
    int32_t hasMissing = 0;            // -1 once a missing point was added

    // Record i, wrapping; a zero point while there is none.
    const ZcPathPoint& PointAt(int32_t i) const;
    void Clear();
};

class ZcPolyline3dElement : public ZcDataElement {
    ZC_DECLARE_CLASS(ZcPolyline3dElement)

  public:
    ZcPolyline3dElement() { labelPass_ = -1; }
    // Point index -1; the order key places the series' row among the other elements.
    ZcPolyline3dElement(ZcObject* owner, ZcMethodSeries* series, float orderKey, float depthWidth);

    ZcObject* NewInstance() const override;
    // A hidden series in a stack still draws its layer.
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    void DrawShape(ZcDisplayDriver& driver) override;
    void DrawParts(ZcDisplayDriver& driver) override;
    // The point labels along each point's guide, then the markers, in the element's plane.
    void DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    void DrawMarkers(ZcDisplayDriver& driver) override;
    // The top of the element beneath, else the origin's level, at the point's x.
    [[nodiscard]] int32_t GetPointBase(int32_t point, ZcPointF& out) const override;
    [[nodiscard]] int32_t GetPointEnd(int32_t point, ZcPointF& out) const override;
    // The point's record, or every vertex of the drawn path for a negative point, projected.
    void GetHandlePoints(ZcDisplayDriver& driver, int32_t point, ZcPointFList& out) override;
    // The data points first, then the vertices of the drawn path.
    [[nodiscard]] int32_t HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                         int32_t tolerance) override;

    virtual void DrawGuideLines(ZcDisplayDriver& driver);  // 35
    virtual void DrawLine(ZcDisplayDriver& driver);        // 36
    virtual void DrawPlaneParts(ZcDisplayDriver& driver);  // 37
    // -1 when the plane transform was pushed (or there is none to push).
    [[nodiscard]] virtual int32_t BeginPlane(ZcDisplayDriver& driver);  // 38
    virtual void EndPlane(ZcDisplayDriver& driver);                     // 39

    // Each shown point's label beside its marker record, the series label on the marker records, then
    // every shown point's marker.
    void DrawVertexLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect);
    // Where point i's handle sits: its record while it shows neither marker nor label, else its marker
    // record; true when that marker record is not missing.
    bool GetHandleAnchor(int32_t point, ZcPointF& out) const;

    ZcLineGeometry& Geometry() { return geometry_; }
    const ZcLineGeometry& Geometry() const { return geometry_; }
    float GetDepthWidth() const { return depthWidth_; }
    const ZcPointF& GetOrigin() const { return origin_; }
    void SetOrigin(const ZcPointF& origin) { origin_ = origin; }
    void SetPlane(const ZcTransform3D& plane, int32_t face) {
        plane_ = plane;
        face_ = face;
    }

  protected:
    // The stack group's collected outlines when this element tops a stack, its own path when it stands
    // alone, none inside a stack.
    const ZcPath* PathToDraw() const;
    // Each point with a label location, between its base and its end.
    void DrawAlongLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect);
    // The series label over its middle (location 3), first (7) or last (8) point, centred above the
    // point's end (on the point buffer) or its marker record; no label for any other location.
    void DrawSeriesLabel(ZcDisplayDriver& driver, int32_t onPointBuffer, const ZcRectF& plotRect);
    ZcRenderDriverBase* Render(ZcDisplayDriver& driver) const;

  private:
    ZcLineGeometry geometry_;
    float depthWidth_ = 0.0f;
    ZcPointF origin_;
    ZcTransform3D plane_;
    int32_t face_ = 2;
};

class ZcPolygon3dElement : public ZcPolyline3dElement {
    ZC_DECLARE_CLASS(ZcPolygon3dElement)

  public:
    ZcPolygon3dElement() = default;
    ZcPolygon3dElement(ZcObject* owner, ZcMethodSeries* series, float orderKey, float depthWidth)
        : ZcPolyline3dElement(owner, series, orderKey, depthWidth) {}

    ZcObject* NewInstance() const override;
    // The area extruded by the depth width with the series' fill and pen.
    void DrawLine(ZcDisplayDriver& driver) override;

    int32_t fill = -1;  // 0: the 2D polygon draws its outline only
};

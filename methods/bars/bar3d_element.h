// Bar elements: the data element of one bar. ZcBar3dElement is a shaded 3D box, ZcWedge3dElement a prism,
// cylinder or frustum drawn as a solid wedge, ZcBar2dElement a rectangle or a picture. Each draws its
// label and markers on one face, answers its base and end to the lines stacked on it and offers two
// selection handles.
#pragma once

#include <cstdint>

#include "graphics/geometry/arc.h"
#include "graphics/geometry/box3d.h"
#include "methods/elements/data_element.h"

class ZcBar3dElement : public ZcDataElement {
    ZC_DECLARE_CLASS(ZcBar3dElement)

  public:
    ZcBar3dElement() = default;
    // The box is copied and normalised; the growth sign is -1 towards the minimum, negated by the flip.
    ZcBar3dElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, float orderKey, float depth,
                   const ZcBox3D& box, int32_t valuesPerPoint, int32_t towardsMinimum, int32_t flip,
                   int32_t horizontal);

    ZcObject* NewInstance() const override;
    // The box with the point's fill and pen, tagged as the data point.
    void DrawShape(ZcDisplayDriver& driver) override;
    // On the front face, or on the side (vertical bars) or top (horizontal bars) once the view turns
    // past 45 degrees.
    void DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    // A stack that grows downwards, or is seen from below, is drawn from its top.
    [[nodiscard]] int32_t GetStackOrder() const override;
    [[nodiscard]] int32_t GetPointBase(int32_t point, ZcPointF& out) const override;
    [[nodiscard]] int32_t GetPointEnd(int32_t point, ZcPointF& out) const override;
    void GetHandlePoints(ZcDisplayDriver& driver, int32_t point, ZcPointFList& out) override;
    // 1 with the point when the mouse is within the tolerance of the base or the end handle.
    [[nodiscard]] int32_t HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                         int32_t tolerance) override;
    // Pushes the transform of a face; -1 when it could be pushed.
    [[nodiscard]] virtual int32_t BeginFace(ZcDisplayDriver& driver, int32_t face);  // 35
    virtual void EndFace(ZcDisplayDriver& driver);                                   // 36

    const ZcBox3D& GetBox() const { return box_; }
    [[nodiscard]] int32_t GetGrowthSign() const { return growthSign_; }
    [[nodiscard]] int32_t GetTowardsMinimum() const { return towardsMinimum_; }
    [[nodiscard]] int32_t GetHorizontal() const { return horizontal_; }

  protected:
    // Label and markers on a face in the face's own coordinates.
    void DrawOnFace(ZcDisplayDriver& driver, int32_t face, const ZcRectF& plotRect);
    // The base and the end handle in device points.
    void GetHandles(ZcDisplayDriver& driver, ZcPointF& base, ZcPointF& end) const;

    ZcBox3D box_;
    int32_t valuesPerPoint_ = 1;
    int32_t growthSign_ = 1;
    int32_t towardsMinimum_ = 0;
    int32_t horizontal_ = 0;
};

class ZcWedge3dElement : public ZcBar3dElement {
    ZC_DECLARE_CLASS(ZcWedge3dElement)

  public:
    ZcWedge3dElement() = default;
    ZcWedge3dElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, float orderKey, float depth,
                     const ZcBox3D& box, int32_t valuesPerPoint, int32_t towardsMinimum, int32_t flip,
                     int32_t horizontal, int32_t alongX);

    ZcObject* NewInstance() const override;
    // The base section extruded along the growth direction, tapering by the series' top ratio.
    void DrawShape(ZcDisplayDriver& driver) override;

    const ZcArcF& GetSection() const { return section_; }
    const ZcPoint3D& GetBaseCentre() const { return baseCentre_; }
    [[nodiscard]] int32_t GetDirection() const { return direction_; }
    float GetLength() const { return length_; }
    // The angle step of the solid: 360 / sides, or the arc step of the larger radius for a cylinder.
    [[nodiscard]] int32_t GetAngleStep() const;

  private:
    ZcArcF section_;
    ZcPoint3D baseCentre_;
    int32_t direction_ = 1;
    float length_ = 0.0f;
};

class ZcBar2dElement : public ZcBar3dElement {
    ZC_DECLARE_CLASS(ZcBar2dElement)

  public:
    ZcBar2dElement() = default;
    ZcBar2dElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, float orderKey, float depth,
                   const ZcBox3D& box, int32_t valuesPerPoint, int32_t towardsMinimum, int32_t flip,
                   int32_t horizontal);

    ZcObject* NewInstance() const override;
    // The point's picture in the rectangle, or the rectangle with the point's fill and pen (always while
    // picking).
    void DrawShape(ZcDisplayDriver& driver) override;
    void DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    [[nodiscard]] int32_t BeginFace(ZcDisplayDriver& driver, int32_t face) override { return -1; }
    void EndFace(ZcDisplayDriver& driver) override {}
};

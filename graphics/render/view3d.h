// The 3D view: the settings a plot keeps (ZcViewParams3D) and the transforms a render driver derives from
// them (ZcView3D): orientation, perspective, fit into the target and the mapping to device units.
#pragma once

#include "graphics/geometry/store.h"
#include "graphics/geometry/transform3d.h"
#include "support/constants.h"

enum ZcViewMode : int32_t {
    ZcViewPerspective = 0,
    ZcViewOblique = 1,
    ZcViewOrthogonal = 2,
    ZcViewFlat = 3,
    ZcViewPlan = 4,
};

class ZcViewParams3D {
  public:
    ZcViewParams3D() = default;
    ZcViewParams3D(int32_t mode, float rotation, float elevation, const ZcPoint3D& perspective,
                   float distance) {
        Init(mode, rotation, elevation, perspective, distance);
    }
    virtual ~ZcViewParams3D() = default;
    ZcViewParams3D(const ZcViewParams3D&) = default;
    ZcViewParams3D& operator=(const ZcViewParams3D&) = default;

    void Init(int32_t mode, float rotation, float elevation, const ZcPoint3D& perspective, float distance);
    ZcPoint3D GetPerspective() const { return perspective; }

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;

    int32_t mode = ZcViewPerspective;  // any value outside 0-4 behaves as orthogonal
    float rotation = 30.0f;            // about the vertical axis, degrees
    float elevation = 30.0f;           // about the horizontal axis, degrees
    ZcPoint3D perspective{0.5f, 0.5f, 2.0f};
    float distance = 0.0f;  // projection distance in box depths; 0: the perspective point's z
};

class ZcView3D : public ZcViewParams3D {
  public:
    // Fitting rounds before giving up with the margin-free fit.
    static constexpr int32_t kMaxFitRounds = 256;

    ZcView3D() = default;
    ZcView3D(int32_t mode, float rotation, float elevation, const ZcPoint3D& perspective, float distance)
        : ZcViewParams3D(mode, rotation, elevation, perspective, distance) {}
    ZcView3D(const ZcView3D&) = default;
    ZcView3D& operator=(const ZcView3D&) = default;

    // Orientation, fit and projection: -1 when the box fits with its margins, 0 when it fell below the
    // minimum size (the view and boxes are then the margin-free fit).
    [[nodiscard]] int32_t SetUp(const ZcPointF& target, float minSize, const ZcBox3D* margins, ZcBox3D& box,
                                ZcBox3D& outer);
    // Perspective set-up and projected rectangle for a box; answers the fit scale.
    float Project(const ZcPointF& target, const ZcBox3D& box);
    void PrepareBoxes(float scale, const ZcBox3D* margins, ZcBox3D& box, ZcBox3D& outer) const;
    static void BoundBox(const ZcTransform3D& t, const ZcBox3D& box, ZcBox3D& out);
    void SetDeviceMapping(const ZcPointF& chartOrigin, const ZcPointF& deviceOrigin,
                          const ZcPointF& resolution, int32_t recompose);
    // Depth of a world point, larger is farther.
    float DistanceTo(const ZcPoint3D& p) const;

    // What a render driver's SetView runs once the parameters are copied in: SetUp for the size of the
    // target rectangle (chart twips), the projection-distance shift, and the fit and placement transforms.
    [[nodiscard]] int32_t FitToTarget(const ZcRectF& target, float minSize, const ZcBox3D* margins,
                                      ZcBox3D& box, ZcBox3D& outer);

    const ZcTransform3D& OrientationTransform() const { return t_[0]; }
    const ZcTransform3D& PerspectiveTransform() const { return t_[1]; }
    const ZcTransform3D& ProjectionTransform() const { return t_[2]; }
    const ZcTransform3D& DeviceTransform() const { return t_[3]; }
    const ZcTransform3D& FitTransform() const { return t_[4]; }
    const ZcTransform3D& PlacementTransform() const { return t_[5]; }
    const ZcTransform3D& FullTransform() const { return t_[6]; }
    // The render driver's transform stack replaces these three.
    void SetOrientationTransform(const ZcTransform3D& t) { t_[0] = t; }
    void SetProjectionTransform(const ZcTransform3D& t) { t_[2] = t; }
    void SetFullTransform(const ZcTransform3D& t) { t_[6] = t; }

    float depthRef = 0.0f;
    ZcRectF projected;
    ZcPointF deviceScale;
    ZcPoint3D eye;
    int32_t is3D = 0;

  private:
    void Orient();

    ZcTransform3D t_[7];
};

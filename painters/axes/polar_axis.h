// ZcPolarAxis: the angle painter of a polar plot: the angles around the circle, labels every smallest step
// outside the outer ring and minor spokes between the radius axis's spokes. ZcRadarAxis: the angle painter
// of a radar plot: one spoke position and one label per category, evenly around the circle.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/geometry/point.h"
#include "model/axis/axis_painter.h"

class ZcAxisScaleBlock;
class ZcString;

class ZcPolarAxis : public ZcAxisPainter {
    ZC_DECLARE_CLASS(ZcPolarAxis)

  public:
    static constexpr int32_t kTypeNameId = 5489;  // "Angle Axis"
    static constexpr float kLabelGap = 100.0f;    // twips between the outer ring and the labels
    static constexpr float kAngleLimit = 32000.0f;

    // The angle steps of the grid: majors sectors of majorAngle degrees, each cut into minors.
    struct Steps {
        int32_t majors = 1;
        int32_t minors = 1;
        float majorAngle = 360.0f;
        float minorAngle = 360.0f;
    };

    // ZcObject
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* NewInstance() const override;

    // ZcAxisPainter
    void DrawLineAndTicks(ZcRenderDriverBase&, ZcAxis&) override {}
    void DrawGridLines(ZcRenderDriverBase& driver, ZcAxis& axis) override;
    void DrawLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) override;
    [[nodiscard]] int32_t GetTypeNameId(int32_t axisId, int32_t& id) const override;
    void GetGridPoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) override;
    void GetOutlinePoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) override;
    // The starting angle plus the value, or minus it when the axis runs clockwise.
    float ValueToPosition(const ZcAxis& axis, double value) const override;
    [[nodiscard]] int32_t ShowsTitle() const override { return 0; }
    // Four sectors of three on an automatic scale; labels measured at every smallest step (1100 when a
    // label value cannot be made).
    [[nodiscard]] int32_t SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) override;
    [[nodiscard]] int32_t LayoutLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                       ZcAxisPlace& place, int32_t grow) override;

    using ZcAxisPainter::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcPolarAxis&) const { return 0; }

    // The angle in degrees where a position value lies: mapped, signed, offset and clamped.
    static float AngleOf(const ZcAxis& axis, double value);
    // The same for a category number.
    static float CategoryAngleOf(const ZcAxis& axis, double category);
    // Into [0, 360).
    static float Reduce(float degrees);
    // Whether a label at the angle is centred above or below the circle.
    static bool Centred(float degrees);
    // Where a label of the extent stands at the angle around the circle of the radius (its lower-left
    // corner) and how its text aligns: the side of the circle it falls on decides.
    struct Anchor {
        ZcPointF at;
        int32_t horizontal = 0;
    };
    static Anchor LabelAnchor(float degrees, float radius, const ZcPointF& extent);
    Steps GetSteps() const;

    // Plain link to the plot's radius axis; the plot outlives its painters.
    ZcAxis* GetRadiusAxis() const { return radius_; }
    void SetRadiusAxis(ZcAxis* axis) { radius_ = axis; }
    const ZcPointF& GetLabelExtent() const { return extent_; }

  protected:
    // The radius of the circle the labels stand around; 0 without the radius axis.
    float LabelRadius() const;
    // Between the outer ring and the labels.
    virtual float LabelGap() const { return kLabelGap; }
    // The block at the point of angle a around the circle, aligned by the quarter it falls in, and drawn
    // in a box of the extent; a cut one is drawn from its beginning and clipped to the box.
    void PlaceLabel(ZcRenderDriverBase& driver, ZcAxis& axis, ZcAxisScaleBlock& block, float angle,
                    const ZcPointF& extent, bool cut = false) const;
    // Saves the block's layout, draws through `draw` and puts a fixed layout back.
    template <class Draw>
    void DrawAround(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source, Draw draw);
    void Raise(const ZcPoint& size);
    // f(angle, first ring, outer circle) for every minor spoke (and major one when asked) until it
    // answers false; nothing with one minor division or without the radius axis.
    template <class F>
    void ForEachSpoke(const ZcAxis& axis, bool withMajors, F f) const;

    ZcAxis* radius_ = nullptr;
    ZcPointF extent_;
};

class ZcRadarAxis : public ZcPolarAxis {
    ZC_DECLARE_CLASS(ZcRadarAxis)

  public:
    static constexpr int32_t kTypeNameId = 5490;  // "Radar Axis"

    ZcRadarAxis() = default;
    ~ZcRadarAxis() override;

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* NewInstance() const override;

    void DrawGridLines(ZcRenderDriverBase&, ZcAxis&) override {}
    void DrawLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) override;
    [[nodiscard]] int32_t GetTypeNameId(int32_t axisId, int32_t& id) const override;
    // The category's share of the circle: number times the step between categories.
    float CategoryToPosition(const ZcAxis& axis, double category) const override;
    void SetMinorCount(int32_t) override { ZcAxisPainter::SetMinorCount(1); }
    // One division per category, always automatic; each category's label measured.
    [[nodiscard]] int32_t SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) override;
    // Beside the circle the room of the widest label standing at its sides (half the widest above or
    // below it), above and below the room of the tallest.
    [[nodiscard]] int32_t LayoutLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                       ZcAxisPlace& place, int32_t grow) override;

    using ZcPolarAxis::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcRadarAxis&) const { return 0; }

    const std::vector<ZcString*>& GetLabels() const { return labels_; }

  protected:
    // Clear of the radius axis's labels too, which stand across the outer ring.
    float LabelGap() const override;

  private:
    void FreeLabels();
    // Label i's measured extent (the largest when it was not measured).
    const ZcPointF& SizeOf(size_t i) const;
    // f(i, angle) for every stored label in drawing order.
    template <class F>
    void ForEachLabel(const ZcAxis& axis, F f) const;
    // The box label i is drawn in around the circle of the radius: its own extent, its text wrapped onto
    // more lines when it is wider than the room the layout gave it.
    ZcPointF FitLabel(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, size_t i, float angle,
                      float radius) const;

    std::vector<ZcString*> labels_;  // one reference each
    std::vector<ZcPointF> sizes_;    // each label's extent
    float room_ = 0.0f;              // beside the circle, from the last layout; 0: none limits
};

/*
 * Places labels and spokes by angle around the circle of a polar or radar plot. SetUpScale comes
 * first: it fixes the angle step, stores it in the axis geometry and the interval, and measures
 * the labels. LayoutLabels then asks the place for room from those sizes, and the drawing methods
 * read the same step and sizes again. Values pass through ValueToPosition and AngleOf to become
 * degrees, and OnCircle turns degrees into points. The radius axis supplies the ring radii, so
 * without it neither labels nor spokes are drawn.
 */
#include "painters/axes/polar_axis.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/app/units.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "graphics/geometry/angle.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/text/text_layout.h"
#include "model/axis/axis.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_plane.h"
#include "model/axis/axis_scale_block.h"
#include "model/data/chart_data_source.h"
#include "model/scale/compare_to.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/value_axis.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcPolarAxis, 1, &ZcMakeDefault<ZcPolarAxis>, &ZcAxisPainter::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRadarAxis, 1, &ZcMakeDefault<ZcRadarAxis>, &ZcPolarAxis::ClassInfo)

namespace {
constexpr float kFullTurn = 360.0f;
constexpr int32_t kAutoDivisions = 4;
constexpr int32_t kAutoMinors = 3;

// A scale counts as fixed when either the axis itself or the axis it shares its scale with is
// fixed.
bool ScaleIsFixed(const ZcAxis& axis) {
    const ZcAxis* shared = axis.GetSharedScaleAxis();
    return axis.GetFixedScale() || (shared && shared->GetFixedScale());
}

// Calls f(k, v) for the label angles v = k step below a full turn; nothing for a step that never gets
// there.
template <class F>
void ForEachLabelAngle(float step, F f) {
    // Written as a negation so that NaN is turned away along with zero and negative steps, which
    // would otherwise loop without reaching a full turn.
    if (!(step > 0.0f) || !std::isfinite(step)) return;
    for (int32_t k = 0;; ++k) {
        // Multiplying instead of adding up keeps rounding errors from growing. A step of 30 gives
        // 0 to 330, twelve angles; 360 is left out because it falls on 0.
        const float v = static_cast<float>(k) * step;
        if (!(std::fabs(v) < kFullTurn)) return;
        f(k, v);
    }
}

// Angle 0 lies on the positive x axis and 90 on the positive y axis, in the plane z = 0.
ZcPoint3D OnCircle(float radius, float degrees) {
    return {radius * ZcCosDeg(degrees), radius * ZcSinDeg(degrees), 0.0f};
}
}  // namespace

int32_t ZcPolarAxis::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcPolarAxis::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcPolarAxis::NewInstance() const {
    return new (std::nothrow) ZcPolarAxis();
}

int32_t ZcPolarAxis::GetTypeNameId(int32_t, int32_t& id) const {
    id = kTypeNameId;
    return ZC_OK;
}

// The result is not reduced to one turn: from a starting angle of 90, the value 120 on a clockwise
// axis gives -30. Callers that compare angles with bounds go through Reduce first.
float ZcPolarAxis::ValueToPosition(const ZcAxis& axis, double value) const {
    const float v = static_cast<float>(value);
    return axis.GetStartingAngle() + (axis.GetClockwise() ? -v : v);
}

// fmod keeps the sign of its argument, so a negative remainder is moved up by one turn: -30
// becomes 330, and 725 becomes 5.
float ZcPolarAxis::Reduce(float degrees) {
    float a = std::fmod(degrees, kFullTurn);
    if (a < 0.0f) a += kFullTurn;
    return a;
}

namespace {
float Mapped(const ZcAxis& axis, float position) {
    const ZcAxisGeometry& g = axis.Geometry();
    float a = position * static_cast<float>(g.signs[2]) + g.originCoordinate;
    // Tested before the clamp, so that an infinite angle becomes 0 and not the limit, and NaN
    // never reaches std::clamp.
    if (!std::isfinite(a)) a = 0.0f;
    return std::clamp(a, -ZcPolarAxis::kAngleLimit, ZcPolarAxis::kAngleLimit);
}
}  // namespace

float ZcPolarAxis::AngleOf(const ZcAxis& axis, double value) {
    const ZcAxisPainter* p = axis.GetPainter();
    // With a division length of 0 there is no step to place values by. The position is then 0, and
    // only the origin coordinate is left in the angle.
    const bool maps = p && axis.Geometry().divisionLength != 0.0f;
    return Mapped(axis, maps ? p->ValueToPosition(axis, value) : 0.0f);
}

// Without a painter the category number itself is taken as the position. Unlike AngleOf, a
// division length of 0 is not treated apart here.
float ZcPolarAxis::CategoryAngleOf(const ZcAxis& axis, double category) {
    const ZcAxisPainter* p = axis.GetPainter();
    return Mapped(axis, p ? p->CategoryToPosition(axis, category) : static_cast<float>(category));
}

// Neither angle goes below one degree, which bounds the number of spokes. 4 majors of 3 minors
// give 90 and 30 degrees; 400 majors would give 0.9, so they become 360 of 1 degree. With 100
// majors of 5 minors, the minor angle of 0.72 becomes 1 and the 3.6 degrees of a major hold 3
// minors, the fraction dropped.
ZcPolarAxis::Steps ZcPolarAxis::GetSteps() const {
    Steps s;
    if (const ZcScaleInterval* interval = GetInterval()) {
        s.majors = std::max(interval->GetDivisionCount(), 1);
        s.minors = std::max(interval->GetMinorCount(), 1);
    }
    s.majorAngle = kFullTurn / static_cast<float>(s.majors);
    if (s.majorAngle < 1.0f) {
        s.majorAngle = 1.0f;
        s.majors = static_cast<int32_t>(kFullTurn);
    }
    s.minorAngle = s.majorAngle / static_cast<float>(s.minors);
    if (s.minorAngle < 1.0f) {
        s.minorAngle = 1.0f;
        s.minors = static_cast<int32_t>(s.majorAngle);
    }
    return s;
}

float ZcPolarAxis::LabelRadius() const {
    if (!radius_) return 0.0f;
    const ZcAxisGeometry& g = radius_->Geometry();
    // The signed length plus the origin is the radius of the outer ring. LabelGap is virtual, so a
    // radar axis stands its labels further out where its gap is larger.
    return g.length * static_cast<float>(g.signs[0]) + g.originCoordinate + LabelGap();
}

// Width and height grow separately, so the extent may join the width of one label to the height of
// another. It never shrinks, which is why SetUpScale clears it before measuring.
void ZcPolarAxis::Raise(const ZcPoint& size) {
    extent_.x = std::max(extent_.x, static_cast<float>(size.x));
    extent_.y = std::max(extent_.y, static_cast<float>(size.y));
}

int32_t ZcPolarAxis::SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                ZcAxisPlace&, int32_t, int32_t) {
    ZcScaleInterval* interval = GetInterval();
    // The automatic counts have to be set before the counts are read below: 4 times 3 gives a step
    // of 30 degrees. A fixed scale keeps the counts it has.
    if (interval && !ScaleIsFixed(axis)) {
        interval->SetDivisionCount(kAutoDivisions);
        SetMinorCount(kAutoMinors);
    }
    ZcAxisGeometry& g = axis.Geometry();
    g.depthGrid = kZcTrue;
    const int32_t majors = interval ? std::max(interval->GetDivisionCount(), 1) : 1;
    const int32_t minors = interval ? std::max(interval->GetMinorCount(), 1) : 1;
    const float step = std::max(kFullTurn / (static_cast<float>(majors) * static_cast<float>(minors)), 1.0f);
    g.divisionLength = step;
    // The geometry keeps the step without a sign, since the label loop needs it positive; the
    // interval's step carries the sign of the axis direction.
    if (interval) interval->SetDivisionLength(static_cast<float>(g.signs[0]) * step);

    extent_ = {};
    ZcAxisScaleBlock* block = axis.GetLabelBlock(source, 0);
    if (!block) return ZC_OK;
    auto* value = new (std::nothrow) ZcDouble;
    if (!value) return ZcError(ZC_E_NOMEMORY);
    // The loop steps in degrees, but the block is given the value in the axis's angle unit, so the
    // text measured here is the text DrawLabels will show.
    ForEachLabelAngle(step, [&](int32_t, float v) {
        value->SetValue(ZcUnits::FromDegrees(v, axis.GetAngleUnit()));
        block->SetValue(value);
        ZcWaiveDrawing(block->Measure(driver));
        Raise(block->GetExtent());
    });
    value->Release();
    return ZC_OK;
}

int32_t ZcPolarAxis::LayoutLabels(ZcRenderDriverBase&, ZcAxis& axis, ZcChartDataSource*, ZcAxisPlace& place,
                                  int32_t grow) {
    if (!grow || axis.GetHidden()) return 0;
    // Both calls are made whatever the first one answers, so one pass asks for room in both
    // directions. The sizes come from the last SetUpScale.
    int32_t grew = place.GrowAfter(extent_.y + kLabelGap);
    grew |= place.GrowBeside(extent_.x + kLabelGap);
    return grew ? kZcTrue : 0;
}

// The corner starts at the point on the circle and moves so that the box lies outside it. With
// radius 1000 and a box of 300 by 200, angle 90 gives (-150, 1000), angle 180 gives (-1300, -100)
// and angle 225 gives about (-1007, -907). Within five degrees of an axis the box is centred on
// it, which keeps labels there from jumping to one side.
ZcPolarAxis::Anchor ZcPolarAxis::LabelAnchor(float degrees, float radius, const ZcPointF& extent) {
    const float a = Reduce(degrees);
    const ZcPoint3D p = OnCircle(radius, a);
    Anchor anchor{{p.x, p.y}, ZcTextLeft};
    const float w = extent.x;
    const float h = extent.y;
    if (Centred(a)) {
        anchor.horizontal = ZcTextHCentre;
        anchor.at.x -= w / 2.0f;
    } else if (a >= 95.0f && a <= 265.0f) {
        anchor.horizontal = ZcTextRight;
        anchor.at.x -= w;
    }
    if (a < 5.0f || a > 355.0f || (a > 175.0f && a < 185.0f))
        anchor.at.y -= h / 2.0f;
    else if (a >= 185.0f && a <= 355.0f)
        anchor.at.y -= h;
    return anchor;
}

void ZcPolarAxis::PlaceLabel(ZcRenderDriverBase& driver, ZcAxis& axis, ZcAxisScaleBlock& block, float angle,
                             const ZcPointF& extent, bool cut) const {
    // The angle must already be mapped by AngleOf; LabelAnchor reduces it to one turn.
    const Anchor anchor = LabelAnchor(angle, LabelRadius(), extent);
    // A text cut to its box shows its beginning and ends at the box, as a legend entry cut to its room.
    block.Layout().horizontal = cut ? ZcTextLeft : anchor.horizontal;
    const ZcPoint at(static_cast<int32_t>(anchor.at.x), static_cast<int32_t>(anchor.at.y));
    block.Rect() = ZcRect(at, at + ZcPoint(static_cast<int32_t>(extent.x), static_cast<int32_t>(extent.y)));
    // The clip is popped only if it was pushed, so the driver's clips stay balanced. When the push
    // fails, the label is drawn without a clip.
    const bool clipped = cut && driver.PushClipRectInt(block.Rect()) == ZC_OK;
    axis.PlaceLabelBlock(driver, block, 0, 0);
    if (clipped) driver.PopClip();
}

template <class Draw>
void ZcPolarAxis::DrawAround(ZcRenderDriverBase&, ZcAxis& axis, ZcChartDataSource* source, Draw draw) {
    if (!radius_) return;
    ZcAxisScaleBlock* block = axis.GetLabelBlock(source, 0);
    if (!block) return;
    ZcTextLayout& layout = block->Layout();
    // A copy, because layout refers to the block's own layout, which the lines below and
    // PlaceLabel change.
    const ZcTextLayout saved = layout;
    layout.orientation = ZcTextHorizontal;
    layout.vertical = ZcTextVCentre;
    draw(*block);
    // On automatic layout the forced orientation and alignment stay in the block. Only these three
    // fields are put back, so a draw function that changes others, such as the wrapping, must
    // restore them itself.
    if (!axis.GetLabelAutoLayout()) {
        layout.orientation = saved.orientation;
        layout.horizontal = saved.horizontal;
        layout.vertical = saved.vertical;
    }
    // Layout and value have changed since the block was last measured, so its stored measurements
    // must not be used again.
    block->Invalidate();
}

void ZcPolarAxis::DrawLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) {
    DrawAround(driver, axis, source, [&](ZcAxisScaleBlock& block) {
        auto* value = new (std::nothrow) ZcDouble;
        if (!value) return;
        ForEachLabelAngle(axis.Geometry().divisionLength, [&](int32_t, float v) {
            value->SetValue(ZcUnits::FromDegrees(v, axis.GetAngleUnit()));
            block.SetValue(value);
            // The position uses the angle in degrees while the text uses the axis's unit. Each
            // label gets the same box, the largest extent found by SetUpScale, and the alignment
            // sets the text against the side facing the circle.
            PlaceLabel(driver, axis, block, AngleOf(axis, v), extent_);
        });
        value->Release();
    });
}

// With 4 majors of 3 minors this visits 8 spokes, or 12 with the majors. Counting from the first
// major makes the last values pass a full turn, as 4 * 90 + 30 = 390, which lies on the same spoke
// as 30. A single minor division stops the majors as well.
template <class F>
void ZcPolarAxis::ForEachSpoke(const ZcAxis& axis, bool withMajors, F f) const {
    const Steps s = GetSteps();
    if (s.minors <= 1 || !radius_) return;
    const ZcAxisGeometry& rg = radius_->Geometry();
    const float inner = rg.divisionLength;  // the first ring
    const float outer = rg.length * static_cast<float>(rg.signs[0]) + rg.originCoordinate;
    for (int32_t i = 1; i <= s.majors; ++i)
        for (int32_t j = withMajors ? 0 : 1; j < s.minors; ++j) {
            const float v = static_cast<float>(i) * s.majorAngle + static_cast<float>(j) * s.minorAngle;
            if (!f(AngleOf(axis, v), inner, outer)) return;
        }
}

void ZcPolarAxis::DrawGridLines(ZcRenderDriverBase& driver, ZcAxis& axis) {
    const ZcAxisGeometry& g = axis.Geometry();
    // When the grid pens are shared, the pen comes from the axis whose scale is shared, if there
    // is one; otherwise from this axis.
    const ZcAxis* owner = g.shareGridPens && axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    const ZcPen& pen = owner->GetMinorGridPen();
    const bool tagged = ZcAxis::TagPart(driver, g.tags.line);
    ForEachSpoke(axis, false, [&](float a, float inner, float outer) {
        DrawGridSegment(driver, OnCircle(inner, a), OnCircle(outer, a), pen);
        return true;
    });
    // Cleared only if TagPart set it.
    if (tagged) driver.ClearPartTag();
}

// Adds two points for each minor spoke, the one on the first ring and then the one on the outer
// circle, in the order DrawGridLines draws them. The first append that fails ends the walk.
void ZcPolarAxis::GetGridPoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) {
    ForEachSpoke(axis, false, [&](float a, float inner, float outer) {
        return out.Append(ZcProjectPoint(driver, OnCircle(inner, a))) == ZC_OK &&
               out.Append(ZcProjectPoint(driver, OnCircle(outer, a))) == ZC_OK;
    });
}

// Takes the majors too, but only their outer ends. 4 majors of 3 minors give 12 points 30 degrees
// apart, and the first is not repeated at the end.
void ZcPolarAxis::GetOutlinePoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) {
    ForEachSpoke(axis, true, [&](float a, float, float outer) {
        return out.Append(ZcProjectPoint(driver, OnCircle(outer, a))) == ZC_OK;
    });
}

// Radar.

ZcRadarAxis::~ZcRadarAxis() {
    FreeLabels();
}

// Each label holds one reference that is given up here. Both lists are cleared together because
// label i and size i belong to the same category.
void ZcRadarAxis::FreeLabels() {
    for (ZcString* s : labels_) s->Release();
    labels_.clear();
    sizes_.clear();
}

// The bounds themselves do not count as centred. LabelAnchor, LayoutLabels and FitLabel share this
// test, so the room asked for a label matches the way it is placed.
bool ZcPolarAxis::Centred(float degrees) {
    const float a = Reduce(degrees);
    return (a > 85.0f && a < 95.0f) || (a > 265.0f && a < 275.0f);
}

template <class F>
void ZcRadarAxis::ForEachLabel(const ZcAxis& axis, F f) const {
    const ZcScaleInterval* interval = GetInterval();
    const int32_t n = interval ? interval->GetDivisionCount() : 0;
    const float step = axis.Geometry().divisionLength;
    float v = 0.0f;
    // Bounded by the stored labels as well as the divisions, since SetUpScale can stop before
    // every category has its label.
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(labels_.size()); ++i) {
        f(static_cast<size_t>(i), AngleOf(axis, v));
        v += step;
    }
}

int32_t ZcRadarAxis::LayoutLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                  ZcAxisPlace& place, int32_t grow) {
    // Cleared before the early return, so that a pass without layout leaves 0, which FitLabel
    // takes as no limit.
    room_ = 0.0f;
    if (!grow || axis.GetHidden()) return 0;
    float beside = 0.0f;
    ForEachLabel(axis, [&](size_t i, float angle) {
        const ZcPointF& size = SizeOf(i);
        // A centred label reaches only half its width to each side of its point.
        beside = std::max(beside, Centred(angle) ? size.x / 2.0f : size.x);
    });
    int32_t grew = place.GrowBeside(beside + LabelGap());
    // The place may give less than asked: labels wider than what it gave wrap onto more lines, and the
    // room above and below the circle is that of the labels as they will be drawn.
    room_ = std::max(place.GetRoomBeside() - LabelGap(), 1.0f);
    const float radius = place.GetLength() + LabelGap();
    float across = extent_.y;
    if (ZcAxisScaleBlock* block = axis.GetLabelBlock(source, 0)) {
        const ZcTextLayout saved = block->Layout();
        const int32_t autoSize = block->GetAutoSize();
        block->Layout().orientation = ZcTextHorizontal;
        ForEachLabel(axis, [&](size_t i, float angle) {
            block->SetValue(labels_[i]);
            const ZcPointF size = FitLabel(driver, *block, i, angle, radius);
            // How far the label's point lies below the top, or above the bottom, of the label
            // circle. At 30 degrees on a radius of 1000 it is 500, so a label 200 high needs no
            // extra room, while a centred label needs its whole height.
            const float rise = Centred(angle) ? 0.0f : radius * (1.0f - std::fabs(ZcSinDeg(Reduce(angle))));
            across = std::max(across, size.y - rise);
            // FitLabel turns automatic sizing off for a label it wraps, which must not carry over
            // to the next one.
            block->SetAutoSize(autoSize);
            block->Layout() = saved;
        });
        block->Invalidate();
    }
    grew |= place.GrowAfter(across + LabelGap());
    return grew ? kZcTrue : 0;
}

// The block must already hold label i, and the caller must put back its automatic sizing and
// wrapping afterwards. With a room of 200 and a radius of 1000, a label at 60 degrees may be 200 +
// 1000 * (1 - 0.5) = 700 wide, and a centred one 2400. A wider label is wrapped at that width and
// measured again for its new height.
ZcPointF ZcRadarAxis::FitLabel(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, size_t i, float angle,
                               float radius) const {
    const ZcPointF size = SizeOf(i);
    if (!(room_ > 0.0f)) return size;
    // From the label's point on its circle to the edge of the room beside the circle.
    const float reach = room_ + radius * (1.0f - std::fabs(ZcCosDeg(Reduce(angle))));
    const float most = Centred(angle) ? 2.0f * (room_ + radius) : reach;
    if (size.x <= most) return size;
    block.SetAutoSize(0);
    block.Layout().wrap = kZcTrue;
    block.Rect() = ZcRect({0, 0}, {static_cast<int32_t>(most), static_cast<int32_t>(size.y)});
    // The block was last measured unwrapped, so it has to be invalidated before the new measure
    // counts.
    block.Invalidate();
    ZcWaiveDrawing(block.Measure(driver));
    return ZcPointF(most, static_cast<float>(block.GetTextSize().y));
}

const ZcPointF& ZcRadarAxis::SizeOf(size_t i) const {
    return i < sizes_.size() ? sizes_[i] : extent_;
}

int32_t ZcRadarAxis::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcRadarAxis::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcRadarAxis::NewInstance() const {
    return new (std::nothrow) ZcRadarAxis();
}

int32_t ZcRadarAxis::GetTypeNameId(int32_t, int32_t& id) const {
    id = kTypeNameId;
    return ZC_OK;
}

// Half the first label height of the radius axis is added when that axis is visible and has a
// value painter: a height of 200 makes the gap 200 instead of 100. Otherwise the plain gap holds.
float ZcRadarAxis::LabelGap() const {
    const auto* values = radius_ ? dynamic_cast<const ZcValueAxis*>(radius_->GetPainter()) : nullptr;
    const float* heights = values && !radius_->GetHidden() ? values->GetLabelHeights() : nullptr;
    return kLabelGap + (heights ? heights[0] / 2.0f : 0.0f);
}

// With 6 categories the step is 60 degrees, so category 2 on a clockwise axis starting at 90 lies
// at 90 - 120 = -30.
float ZcRadarAxis::CategoryToPosition(const ZcAxis& axis, double category) const {
    return ValueToPosition(axis, category * static_cast<double>(axis.Geometry().divisionLength));
}

int32_t ZcRadarAxis::SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                ZcAxisPlace&, int32_t, int32_t) {
    // The divisions have to follow the number of categories, so a fixed scale is turned back to
    // automatic.
    if (axis.GetFixedScale()) axis.SetAutoScale(kZcTrue);
    const int32_t n = source ? std::max(source->GetPointCount(), 0) : 0;
    ZcScaleInterval* interval = GetInterval();
    if (interval) interval->SetDivisionCount(n);
    SetMinorCount(1);
    // Without categories there is no step: no labels, and every angle stays at the start.
    ZcAxisGeometry& g = axis.Geometry();
    const float step = n > 0 ? kFullTurn / static_cast<float>(n) : 0.0f;
    g.divisionLength = step;
    if (interval) interval->SetDivisionLength(static_cast<float>(g.signs[0]) * step);

    FreeLabels();
    extent_ = {};
    ZcAxisScaleBlock* block = axis.GetLabelBlock(source, 0);
    if (!block || !source) return ZC_OK;
    try {
        // Reserved up front, so that adding the sizes in the loop below cannot run out of memory.
        sizes_.reserve(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return ZcError(ZC_E_NOMEMORY);
    }
    int32_t status = ZC_OK;
    for (int32_t i = 0; i < n; ++i) {
        auto* label = new (std::nothrow) ZcString;
        if (!label) return ZcError(ZC_E_NOMEMORY);
        // A name that cannot be read does not end the loop: its label is stored all the same, so
        // that index i remains category i.
        status = source->GetPointName(i, *label, 0);
        // The list takes over the reference from new; FreeLabels gives it up at the next
        // SetUpScale or in the destructor.
        labels_.push_back(label);
        block->SetValue(label);
        ZcWaiveDrawing(block->Measure(driver));
        Raise(block->GetExtent());
        sizes_.push_back(
            ZcPointF(static_cast<float>(block->GetExtent().x), static_cast<float>(block->GetExtent().y)));
    }
    return status;
}

void ZcRadarAxis::DrawLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) {
    if (axis.GetHidden()) return;
    DrawAround(driver, axis, source, [&](ZcAxisScaleBlock& block) {
        // DrawAround does not put these two back, and FitLabel may change both, so they are
        // restored after each label.
        const int32_t autoSize = block.GetAutoSize();
        const int32_t wrap = block.Layout().wrap;
        ForEachLabel(axis, [&](size_t i, float angle) {
            block.SetValue(labels_[i]);
            // Uses the radius the labels are drawn at, and leaves the block measured for this
            // label. The cut test below reads that text size, so nothing may change the block in
            // between.
            const ZcPointF box = FitLabel(driver, block, i, angle, LabelRadius());
            // Wrapped, a word wider than the box still runs past it: the text is cut at the box.
            const bool cut = box.x<SizeOf(i).x&& static_cast<float>(block.GetTextSize().x)> box.x;
            PlaceLabel(driver, axis, block, angle, box, cut);
            block.SetAutoSize(autoSize);
            block.Layout().wrap = wrap;
        });
    });
}

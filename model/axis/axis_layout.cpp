// The axis's set-up from the plot, its extent passes and layout, scale sharing and the crossing rule.
#include <algorithm>
#include <cmath>

#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_element_sink.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_plane.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/scale_interval.h"
#include "support/error.h"

namespace {
// Bound on either side of zero for what GetCrossingPosition returns, so a huge division length
// still gives a usable coordinate.
constexpr float kCrossingLimit = 32000.0f;

float Along(const ZcPoint3D& p, int32_t direction) {
    return ZcAxisPlace::Component(p, direction);
}
}  // namespace

// Copies the plot edge's directions and signs from the place, then prepares the title, label
// blocks, crossing, tick reach and range before the painter's SetUpScale runs. The result is the
// painter's own, so an error can come back although the work before it stands.
int32_t ZcAxis::SetupFromPlot(ZcRenderDriverBase& driver, ZcChartDataSource* source, ZcAxisPlace& place,
                              int32_t firstCount, int32_t secondCount) {
    ZcAxisGeometry& g = geometry_;
    g.laidOut = kZcTrue;
    // The title is turned only on a change of direction; it then has to be invalidated because its
    // orientation differs.
    if (place.GetDirection() != direction_) {
        direction_ = place.GetDirection();
        title_.Layout().orientation = direction_ == 1 ? ZcTextUp : ZcTextHorizontal;
        title_.Invalidate();
        title_.NotifyDependents(0, 0);
    }
    g.edgeDirection = place.GetDirection();
    g.crossDirection = place.GetCrossDirection();
    for (int32_t i = 0; i < 4; ++i) g.signs[i] = place.GetSign(i);
    // 0 only when neither the axis nor the depth runs in direction 0. ComputeDepthGrid picks the
    // plane it tests from this code.
    g.wallCode = place.GetDirection() != 0 && place.GetDepthDirection() != 0 ? 0 : 2;
    // Without a painter only the edge's values are taken: tick reach, crossing and range stay as
    // they were.
    if (!painter_) return ZC_OK;
    place.GetAxisPlane(g.axisMatrix, g.axisPlane);
    // Zero marks this axis as not yet scaled in this layout. An axis that crosses it then uses its
    // start, as GetCrossingPosition explains.
    g.divisionLength = 0.0f;
    g.originCoordinate = place.GetOriginCoordinate();
    ResetLabelBlocks(source);
    title_.Invalidate();
    title_.NotifyDependents(0, 0);
    // Measured here because SetLength and Layout both read the title's extent later without
    // measuring again.
    ZcWaive(title_.Measure(driver), "drawing goes on past a piece that failed");
    // An automatic crossing drops any value and edge left from earlier settings; a fixed one keeps
    // both.
    if (!crossingFixed_) {
        crossingValue_ = 0.0;
        crossingEdge_ = -1;
    }
    // How far ticks stick out on the label side for styles 1 and 3. A length of 120 gives 60 for
    // style 1, 120 for style 3 and 0 for the rest.
    tickReach_ = tickStyle_ == 1 ? tickLength_ / 2.0f : (tickStyle_ == 3 ? tickLength_ : 0.0f);
    // Negated so that a NaN maximum is replaced too. A range of 5 to 5 becomes 5 to 6, which keeps
    // the span from being zero.
    if (!(minimum_ < maximum_)) maximum_ = minimum_ + 1.0;
    return painter_->SetUpScale(driver, *this, source, place, firstCount, secondCount);
}

// Invalidates the label blocks and decides whether the axis files its parts one by one: that needs
// axis plane 4 and at least one block with 3D text. It reads axisPlane, so GetAxisPlane has to run
// first.
int32_t ZcAxis::ResetLabelBlocks(ZcChartDataSource* source) {
    ZcAxisGeometry& g = geometry_;
    g.elementSplit = 0;
    const int32_t levels = painter_ ? painter_->GetLabelLevelCount(*this, source) : 1;
    for (int32_t level = levels - 1; level >= 0; --level) {
        ZcAxisScaleBlock* block = GetLabelBlock(source, level);
        if (!block) continue;
        block->Invalidate();
        block->NotifyDependents(0, 0);
        if (block->Get3DText() && g.axisPlane == 4) g.elementSplit = kZcTrue;
    }
    return kZcTrue;
}

// Starts an extent pass from a label extent of zero and lets the painter lay out the labels. With
// grow zero it also clears laidOut, and SetLength then leaves out the title's room until the mark
// is set again.
int32_t ZcAxis::ComputeExtent(ZcRenderDriverBase& driver, ZcChartDataSource* source, ZcAxisPlace& place,
                              int32_t grow) {
    ZcAxisGeometry& g = geometry_;
    g.labelExtent = 0.0f;
    if (!grow) g.laidOut = 0;
    if (!painter_) {
        g.length = 0.0f;
        return 0;
    }
    // Taken afresh from the place before the labels are laid out, so that the painter works with
    // the current origin and length.
    g.originCoordinate = place.GetOriginCoordinate();
    g.length = place.GetLength();
    return painter_->LayoutLabels(driver, *this, source, place, grow);
}

// Turns the labels' extent across the axis into the room asked of the place, with the plot depth
// and the title added where they apply, and returns what GrowBeside answers. The axis's own length
// is not touched.
int32_t ZcAxis::SetLength(ZcAxisPlace& place, float extent) {
    ZcAxisGeometry& g = geometry_;
    // Where the axis's cross direction is also the depth direction, the plot's depth takes up room
    // before the labels begin.
    const float offset = place.GetCrossDirection() == place.GetDepthDirection() ? g.plotDepth : 0.0f;
    const ZcAxis* c = crossingAxis_;
    const bool elsewhere = crossingFixed_ || (painter_ && !painter_->UsesPlotEdge());
    // An axis that crosses its partner inside the plot needs room beside the plot only for the labels
    // that reach past the edge: the distance from the edge in to the crossing is taken off (measured from
    // the partner's far end when the partner runs backward).
    if (painter_ && elsewhere && c && crossingEdge_ != 0 && c->direction_ == g.crossDirection) {
        // With the partner starting at 100 and the crossing at 400, p is 300. Without an offset, a
        // label extent of 500 then needs 200 beside the plot, and one of 250 needs none.
        float p = GetCrossingPosition() - c->geometry_.originCoordinate;
        const int16_t s = c->geometry_.signs[0];
        // For a partner along x the side matters as well: Y2 measures from the far end when the
        // partner runs forward, Y when it runs backward. On a partner 1000 long, a p of 300
        // becomes 700.
        if ((c->direction_ != 0 && s < 0) || (c->direction_ == 0 && s > 0 && axisId_ == ZcAxisY2) ||
            (c->direction_ == 0 && s < 0 && axisId_ == ZcAxisY))
            p = c->geometry_.length - p;
        extent = std::max(0.0f, extent - (offset + p));
    }
    // Stored before the title's room is added, because Layout places the title just beyond this
    // extent.
    g.labelExtent = extent;
    if (g.laidOut && !hidden_ && TitleShown() && !g.drawnByPartner) {
        // The title was measured at set-up. Its room goes to the edge only: the title stands beyond the
        // labels' extent, inside that room.
        const ZcPoint size = title_.GetExtent();
        // The gap counts twice: Layout puts one between labels and title, and the other stays free
        // outside the title.
        extent += static_cast<float>(direction_ == 1 ? size.x : size.y) + 2.0f * ZcAxisGeometry::kTitleGap;
    }
    const int32_t grew = place.GrowBeside(offset + extent);
    // Read after the request to grow. If 600 was wanted and the place has 450, the shortfall is
    // 150; it never goes below zero.
    g.labelRoomShort = std::max(0.0f, offset + extent - place.GetRoomBeside());
    return grew;
}

// The last step of layout: fixes the origin and plane matrices, places the title, then either
// commits the painter's scale or copies the shared one. It relies on the title measured in
// SetupFromPlot and the label extent left by SetLength.
void ZcAxis::Layout(ZcRenderDriverBase& driver, ZcChartDataSource* source, ZcAxisPlace& place) {
    if (!painter_) return;
    ZcAxisGeometry& g = geometry_;
    g.laidOut = kZcTrue;  // the last extent pass cleared it
    g.originCoordinate = place.GetOriginCoordinate();
    g.origin = place.GetOrigin();
    place.GetAxisPlane(g.axisMatrix, g.axisPlane);
    place.GetGridPlane(g.gridMatrix, g.gridPlane);
    // Needs the origin set just above and the wall code from SetupFromPlot.
    g.depthGrid = ComputeDepthGrid(driver);
    // A plain length without a sign; the painter applies signs[3] when it draws or lists grid
    // lines.
    g.plotAcross = std::fabs(place.GetAcrossHigh() - place.GetAcrossLow());
    if (g.laidOut && !hidden_ && TitleShown() && !g.drawnByPartner) {
        const ZcPoint size = title_.GetExtent();
        // For an axis 1000 long and a title 200 long, the start along the axis is 400. Running
        // backward it is -600, so the title covers -600 to -400.
        const int32_t w = direction_ == 1 ? size.y : size.x;  // along the axis
        const int32_t h = direction_ == 1 ? size.x : size.y;  // across it
        // Centred along the axis, and across it beyond the labels' extent on the side the labels go
        // (signs[1]): the room SetLength reserved.
        const int32_t along = static_cast<int32_t>(g.length * g.signs[0] - static_cast<float>(w)) / 2;
        float across = (static_cast<float>(ZcAxisGeometry::kTitleGap) + g.labelExtent) * g.signs[1];
        // The rectangle is built from its low corner, so on the negative side the title's height
        // comes off as well. Labels reaching 300 and a title 200 high give a start of -500 less
        // the gap.
        if (g.signs[1] < 0) across -= static_cast<float>(h);
        const ZcPointF at = direction_ == 1 ? ZcPointF(across, static_cast<float>(along))
                                            : ZcPointF(static_cast<float>(along), across);
        g.titleRect = ZcRectF(at, {at.x + static_cast<float>(size.x), at.y + static_cast<float>(size.y)});
        title_.Rect() = ZcRect(g.titleRect);
        title_.Invalidate();
        title_.NotifyDependents(0, 0);
        // An axis filed in parts needs its title as a separate element, at the corner carried
        // through the axis matrix.
        if (g.elementSplit && g.elements)
            ZcWaiveDrawing(
                g.elements->AddTitle(*this, g.axisMatrix.TransformPointF(at), direction_, g.crossDirection));
    }
    // An axis that shares another's scale copies the other's range and divisions rather than committing
    // a scale of its own, so both show the same divisions.
    ZcAxis* shared = sharedScale_;
    if (!shared) {
        painter_->CommitScale(driver, *this, source, place);
        return;
    }
    // Copied as they stand now, so the other axis must have committed its scale before this one is
    // laid out.
    minimum_ = shared->minimum_;
    maximum_ = shared->maximum_;
    majorDivisions_ = shared->majorDivisions_;
    minorDivisions_ = shared->minorDivisions_;
    categoryFirst_ = shared->categoryFirst_;
    categorySecond_ = shared->categorySecond_;
    logBase_ = shared->logBase_;
    // A non-zero division length also tells axes that cross this one that it has been scaled.
    g.divisionLength = shared->geometry_.divisionLength;
    dateMajorUnit_ = shared->dateMajorUnit_;
    dateMajorCount_ = shared->dateMajorCount_;
    dateMinorUnit_ = shared->dateMinorUnit_;
    dateMinorCount_ = shared->dateMinorCount_;
    dateThirdUnit_ = shared->dateThirdUnit_;
    dateThirdCount_ = shared->dateThirdCount_;
    if (shared->painter_) {
        // The clone carries its own interval, so the two axes do not share one. If cloning fails,
        // the axis keeps its present painter.
        auto* clone = static_cast<ZcAxisPainter*>(shared->painter_->Clone());
        if (clone) {
            SetPainter(clone);
            clone->Release();
        }
    }
    sharedScale_ = shared;  // SetPainter dropped the link
}

// Non-zero when grid lines also run along the depth. Test it for non-zero only: a flat or missing
// view gives kZcTrue, the other branch a literal 1.
int32_t ZcAxis::ComputeDepthGrid(ZcRenderDriverBase& driver) const {
    const ZcView3D* view = driver.GetView();
    if (!view || view->mode == ZcViewFlat) return kZcTrue;
    const ZcPoint3D o = geometry_.origin;
    // Three points span the tested plane: x-y for wall code 2, otherwise y-z. The oblique view
    // steps the other way in z, which reverses the order in which the points turn.
    const ZcPoint3D second(o.x, o.y + 1.0f, o.z);
    ZcPoint3D third(o.x, o.y + 1.0f, o.z - 1.0f);
    if (geometry_.wallCode == 2)
        third = ZcPoint3D(o.x + 1.0f, o.y + 1.0f, o.z);
    else if (view->mode == ZcViewOblique)
        third = ZcPoint3D(o.x, o.y + 1.0f, o.z + 1.0f);
    return ZcIsPlaneVisible(driver, o, second, third) == kZcTrue ? 0 : 1;
}

// Sets up a bare axis along direction 0 from a start and a length alone, without a place, and has
// the painter reset its scale.
void ZcAxis::InitTransforms(float originCoordinate, float length) {
    ZcAxisGeometry& g = geometry_;
    ZcAxisElementSink* elements = g.elements;
    // The sink and the tags are carried over because the fresh geometry assigned below would wipe
    // them.
    const ZcAxisPartTags tags = g.tags;
    g = ZcAxisGeometry();
    g.elements = elements;
    g.tags = tags;
    g.laidOut = kZcTrue;
    g.originCoordinate = originCoordinate;
    g.axisPlane = g.gridPlane = g.wallCode = 6;
    g.crossDirection = 1;
    g.length = length;
    direction_ = 0;
    crossingFixed_ = 0;
    sharedScale_ = crossingAxis_ = nullptr;
    if (!(minimum_ < maximum_)) maximum_ = minimum_ + 1.0;
    // The driver passed is null, so an override of ResetScale must manage without one.
    if (painter_) painter_->ResetScale(nullptr, *this);
}

// Drops a shared scale even from a fixed axis; only an automatic one also forgets its data range.
// The noData_ mark set here is what ShareScaleFrom asks for.
void ZcAxis::ResetScaleRange() {
    sharedScale_ = nullptr;
    geometry_.shareGridPens = 0;
    if (fixedScale_ || !painter_) return;
    noData_ = kZcTrue;
    if (ZcScaleInterval* interval = painter_->GetInterval()) interval->ResetRange();
}

int32_t ZcAxis::ShareScaleFrom(ZcAxis& other) {
    // Refuses an axis that is fixed or has data of its own, and a source that itself shares, so
    // links never form a chain.
    if (!painter_ || !other.painter_ || fixedScale_ || !noData_ || other.sharedScale_) return 0;
    auto* clone = static_cast<ZcAxisPainter*>(other.painter_->Clone());
    // Tested before anything is changed, so a failed clone leaves the axis as it was.
    if (!clone) return 0;
    scaleType_ = other.scaleType_;
    Notify(ZcAxisChangeScale);
    SetPainter(clone);
    clone->Release();
    minimum_ = other.minimum_;
    maximum_ = other.maximum_;
    majorDivisions_ = other.majorDivisions_;
    minorDivisions_ = other.minorDivisions_;
    categoryFirst_ = other.categoryFirst_;
    categorySecond_ = other.categorySecond_;
    logBase_ = other.logBase_;
    dateMajorUnit_ = other.dateMajorUnit_;
    dateMajorCount_ = other.dateMajorCount_;
    dateMinorUnit_ = other.dateMinorUnit_;
    dateMinorCount_ = other.dateMinorCount_;
    dateThirdUnit_ = other.dateThirdUnit_;
    dateThirdCount_ = other.dateThirdCount_;
    skipWeekends_ = other.skipWeekends_;
    percentBasis_ = other.percentBasis_;
    // Set after SetPainter, which would clear it. Layout copies the values again through this
    // link, as the other's scale may have changed by then.
    sharedScale_ = &other;
    // Its grid lines are the other's: drawn with the other's pens, so that one setting shows or hides both.
    geometry_.shareGridPens = kZcTrue;
    return kZcTrue;
}

// Takes the whole scale with a single notice and checks nothing; PublishScale clamps the counts
// beforehand.
void ZcAxis::TakeScale(double minimum, double maximum, int32_t major, int32_t minor) {
    minimum_ = minimum;
    maximum_ = maximum;
    majorDivisions_ = major;
    minorDivisions_ = minor;
    Notify(ZcAxisChangeScale);
}

// The coordinate, along the partner's direction, at which this axis crosses. The value is first
// pinned to the partner's scale, then turned into a position by the partner's painter.
float ZcAxis::GetCrossingPosition() const {
    const ZcAxis* c = crossingAxis_;
    const bool elsewhere = crossingFixed_ || (painter_ && !painter_->UsesPlotEdge());
    if (!elsewhere || !c) {
        const ZcPoint3D& o = geometry_.origin;
        // At the edge the answer is this axis's own origin: y unless the axis is vertical, else z
        // or x by the partner's direction.
        if (direction_ != 1) return o.y;
        return c && c->direction_ == 2 ? o.z : o.x;
    }
    double v = crossingValue_;
    const ZcAxisPainter* cp = c->painter_;
    const ZcScaleInterval* interval = cp ? cp->GetInterval() : nullptr;
    if (cp && cp->GetScaleKind() == ZcAxisPainter::kCategory) {
        const int32_t n = cp ? (interval ? interval->GetDivisionCount() : 1) : c->majorDivisions_;
        // With 5 categories a value of 7 becomes 4, while 4.5 stays. The test against zero comes
        // second, so a count of 0 ends at 0 and not at -1.
        if (v >= n) v = n - 1;
        if (v < 0.0) v = 0.0;
    } else {
        double lo = cp ? 0.0 : c->minimum_;
        double hi = cp ? 0.0 : c->maximum_;
        if (interval) {
            // The interval's limits are in its own units; InverseTransform makes them values that
            // can be compared with the crossing value.
            lo = interval->InverseTransform(interval->GetMinimum());
            hi = interval->InverseTransform(interval->GetMaximum());
        }
        // Pinned to the values the partner's scale shows, so an axis never crosses outside the plot.
        if (lo > hi) std::swap(lo, hi);
        v = v < lo ? lo : (v > hi ? hi : v);
    }
    // A partner not yet scaled in this layout (no division length) has no position for the value: the
    // crossing is taken at its start, not at a coordinate left from an earlier layout's box.
    float position = c->geometry_.originCoordinate;
    // The sign makes the position follow a partner that runs backward: 250 along a partner
    // starting at 1000 gives 750.
    if (cp && c->geometry_.divisionLength != 0.0f)
        position = cp->ValueToPosition(*c, v) * c->geometry_.signs[2] + c->geometry_.originCoordinate;
    // Has to come before the clamp, which would let a NaN through unchanged.
    if (!std::isfinite(position)) position = 0.0f;
    return std::clamp(position, -kCrossingLimit, kCrossingLimit);
}

// Shifts the axis matrix from the edge to the crossing. The origin itself stays, so a second call
// adds the same shift again; a caller that needs the edge position back must restore the matrix.
void ZcAxis::MoveToCrossing() {
    const ZcAxis* c = crossingAxis_;
    if (!c) return;
    ZcPoint3D shift;
    // The partner's SetCoordinate is used because the shift runs along the partner: an origin at y
    // 0 and a crossing at 300 move the axis by 300 in y.
    c->SetCoordinate(GetCrossingPosition() - Along(geometry_.origin, c->direction_), shift);
    geometry_.axisMatrix = ZcTransform3D::Translation(shift) * geometry_.axisMatrix;
}

void ZcAxis::SetCoordinate(float value, ZcPoint3D& p) const {
    (direction_ == 1 ? p.y : (direction_ == 2 ? p.z : p.x)) = value;
}

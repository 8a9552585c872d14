/*
 * Holds the plot section of a chart: its axes, surface, lights, sub plots and the settings that
 * shape the drawing. Work that depends on the kind of plot is passed to a replaceable painter, and
 * most methods have a fallback for when there is none. Attach has to run before the axes can be
 * used, because it creates them and links them to the chart. Changes in the axes and the surface
 * come back through Update, where the painter translates their codes before the plot's own
 * dependents hear of them.
 */
#include "model/chart/chart_plot.h"

#include <cmath>
#include <new>

#include "graphics/geometry/angle.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/chart/chart.h"
#include "model/chart/plot_method_views.h"
#include "model/parts/chart_item_selection.h"
#include "model/plot/plot_painter.h"
#include "model/plot/sub_plot.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartPlot, 3, &ZcMakeDefault<ZcChartPlot>, &ZcChartSection::ClassInfo)

namespace {
constexpr float kFullTurn = 360.0f;
// The fixed eye point of projection 1.
constexpr ZcPoint3D kFixedEye{10000.0f, 10000.0f, -10000.0f};
}  // namespace

ZcChartPlot::ZcChartPlot() = default;

// The surface is a member and is merely unlinked, while an axis is held by reference and so is
// unlinked first and then released.
ZcChartPlot::~ZcChartPlot() {
    ZcReleaseAndNull(painter_);
    Detach(&surface_);
    for (ZcAxis*& axis : axes_) {
        if (axis) Detach(axis);
        ZcReleaseAndNull(axis);
    }
}

ZcObject* ZcChartPlot::NewInstance() const {
    return new (std::nothrow) ZcChartPlot;
}

// A copy that fails halfway is released, so the caller gets either a complete plot or null.
ZcObject* ZcChartPlot::Clone() const {
    auto* copy = static_cast<ZcChartPlot*>(NewInstance());
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcChartItemSelection* ZcChartPlot::CreateSelection() {
    return ZcMakePartSelection(ZcPartPlot);
}

// Without a painter there is nothing to translate the code, and the notice ends here.
void ZcChartPlot::Update(ZcObject* sender, int32_t code, ZcNoticeData) {
    if (painter_) NotifyDependents(painter_->MapChangeCode(sender, code), 0);
}

int32_t ZcChartPlot::Attach(ZcChart* chart) {
    const int32_t status = ZcChartSection::Attach(chart);
    if (status != ZC_OK) return status;
    // Unlinking first keeps a repeated Attach from linking the surface twice.
    Detach(&surface_);
    // The cast picks the overload that listens to an object, not the one that takes a chart.
    ZcWaive(Attach(static_cast<ZcObject*>(&surface_)), "a link short of memory misses change notices only");
    ZcWaive(surface_.CreateContourAxisPainter(), "drawing goes on past a piece that failed");
    for (int32_t id = 0; id < kAxisCount; ++id) {
        if (!axes_[id]) {
            axes_[id] = new (std::nothrow) ZcAxis;
            // Axes made so far are kept, and a later Attach creates just those still absent.
            if (!axes_[id]) return ZC_E_NOMEMORY;
            ZcWaive(Attach(static_cast<ZcObject*>(axes_[id])),
                    "a link short of memory misses change notices only");
        }
        axes_[id]->Attach(chart, id);
        axes_[id]->MakeSelections(chart, this);
    }
    return ZC_OK;
}

// Axes not yet created are passed over; Attach links them when it makes them.
void ZcChartPlot::ListenToAxes() {
    for (ZcAxis* axis : axes_)
        if (axis)
            ZcWaive(Attach(static_cast<ZcObject*>(axis)),
                    "a link short of memory misses change notices only");
}

// CopyFrom copies these same fields one by one, so a new setting needs a line in both places.
void ZcChartPlot::SetFieldDefaults() {
    ratio1 = ratio2 = 1.0f;
    gap1 = 0.5f;
    gap2 = gap3 = 1.0f;
    baseThickness = 360.0f;
    baseBrush = ZcBrush(ZcColor(255, 255, 255));
    basePen = ZcPen(ZcColor(0, 0, 0));
    wallThickness = 0.0f;
    wallBrush = ZcDefaultBrush;
    wallPen = ZcPen(ZcColor(0, 0, 0));
    uniformAxes = clockwise = kZcTrue;
    startingAngle = 90.0f;
    subPlotLabelPosition = 1;
    sortCode = 0;
    pieRatio = 0.33f;
    pieValue2 = 1.0f;
    weighting1 = weighting2 = 1;
    doughnutRatio = 0.67f;
    doughnutWord = 4;
    angleUnit = 0;
    scaleAngle = 90.0f;
    bubbleRatio = 0.1f;
    xValueColumn = -1;
}

// The order matters: the axes get their defaults before Y2 is hidden, and the painter adjusts them
// last. If the section or the painter fails, the plain fields and the lights keep their old
// values.
int32_t ZcChartPlot::SetToDefaults() {
    int32_t status = ZcChartSection::SetToDefaults();
    if (status != ZC_OK) return status;
    for (ZcAxis* axis : axes_)
        if (axis) axis->SetToDefaults();
    // The secondary Y axis shows once the host asks for it.
    if (ZcAxis* y2 = GetAxis(ZcAxisY2)) y2->SetHidden(kZcTrue);
    surface_.SetDefaults(GetAxis(ZcAxisY));
    if (painter_) status = painter_->ResetAxes(*this);
    if (status != ZC_OK) return status;
    SetFieldDefaults();
    const ZcLight3 fresh;
    // Assigning lights yields a status, not a reference, and that status becomes the result.
    return lights_ = fresh;
}

void ZcChartPlot::PrepareDriver(ZcRenderDriverBase& driver) {
    ZcWaive(driver.Enter3D(kZcTrue), "a plot enters 3D whatever the state was");
    ZcWaive(driver.SetLighting(lights_), "the driver's own lighting stays where the copy fails");
}

int32_t ZcChartPlot::AllowsPointDrag() const {
    return painter_ ? painter_->AllowsPointDrag() : 0;
}

void ZcChartPlot::DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart) {
    if (painter_) painter_->DrawPlotArea(driver, chart, *this);
}

void ZcChartPlot::DrawWallPart(ZcRenderDriverBase& driver, ZcChart& chart) {
    if (painter_) painter_->DrawWallPart(driver, chart, *this);
}

// With no painter the answer is yes, whereas AllowsPointDrag answers no.
int32_t ZcChartPlot::AllowsSeriesInRows() const {
    return painter_ ? painter_->AllowsSeriesInRows() : kZcTrue;
}

// The new painter is referenced before the old one is released, so passing the current painter
// again does not destroy it. The old one stays alive during Attach, which receives it as an
// argument. If Attach fails, the new painter stays in place and the caller gets the status.
int32_t ZcChartPlot::SetPainter(ZcChart& chart, ZcPlotPainter* painter) {
    ZcPlotPainter* previous = painter_;
    painter_ = ZcAddRef(painter);
    const int32_t status = painter_ ? painter_->Attach(chart, *this, previous) : ZC_OK;
    ZcReleaseAndNull(previous);
    return status;
}

void ZcChartPlot::SetAxisScaleType(int32_t axisId, ZcChartPlot& plot, int32_t scaleType) {
    ZcAxis* axis = plot.GetAxis(axisId);
    // An unknown axis or a scale type outside linear to percent is ignored without an error.
    if (!axis || scaleType < ZcAxisScaleLinear || scaleType > ZcAxisScalePercent) return;
    axis->SetScaleType(scaleType);
    if (plot.painter_)
        ZcWaive(plot.painter_->ResetAxes(plot), "an axis without a painter lays out its edge only");
}

// Stops at the first failure, with the parts copied so far already replaced; Clone discards such a
// copy.
int32_t ZcChartPlot::CopyFrom(const ZcChartPlot& other) {
    if (&other == this) return ZC_OK;
    int32_t status = ZcChartSection::CopyFrom(other);
    if (status != ZC_OK) return status;
    subPlots_.RemoveAll();
    for (int32_t i = 0; i < other.subPlots_.GetSize() && status == ZC_OK; ++i)
        if (ZcObject* entry = other.subPlots_.GetAtIndex(i)) status = subPlots_.SetAtIndex(i, entry);
    // Up to here both plots share the same sub plot objects. Cloning them gives this plot its own,
    // so that a change to one does not show in the other.
    if (status == ZC_OK) status = subPlots_.CloneMembers();
    if (status == ZC_OK) status = (lights_ = other.lights_);
    if (status == ZC_OK) status = surface_.CopyFrom(other.surface_);
    // An axis is copied only where both plots already have it; no axis is created here.
    for (int32_t id = 0; id < kAxisCount && status == ZC_OK; ++id)
        if (axes_[id] && other.axes_[id]) status = axes_[id]->CopyFrom(*other.axes_[id]);
    if (status != ZC_OK) return status;
    // The copied contouring would keep the other plot's value axis.
    surface_.SelectContourAxis(GetAxis(ZcAxisY));
    ratio1 = other.ratio1;
    ratio2 = other.ratio2;
    gap1 = other.gap1;
    gap2 = other.gap2;
    gap3 = other.gap3;
    baseThickness = other.baseThickness;
    baseBrush = other.baseBrush;
    basePen = other.basePen;
    wallThickness = other.wallThickness;
    wallBrush = other.wallBrush;
    wallPen = other.wallPen;
    projection = other.projection;
    view_ = other.view_;
    uniformAxes = other.uniformAxes;
    clockwise = other.clockwise;
    startingAngle = other.startingAngle;
    subPlotLabelPosition = other.subPlotLabelPosition;
    sortCode = other.sortCode;
    pieRatio = other.pieRatio;
    pieValue2 = other.pieValue2;
    weighting1 = other.weighting1;
    weighting2 = other.weighting2;
    doughnutRatio = other.doughnutRatio;
    doughnutWord = other.doughnutWord;
    angleUnit = other.angleUnit;
    scaleAngle = other.scaleAngle;
    bubbleRatio = other.bubbleRatio;
    xValueColumn = other.xValueColumn;
    return ZC_OK;
}

// Folds an angle into the range the painter allows. With a largest angle of 90, 300 becomes 120
// after the remainder by 180, and then 30. A limit of zero or less, or of a full turn or more,
// leaves the normalized angle as it is.
float ZcChartPlot::NormalizeRotation(float angle) const {
    float r = ZcNormalizeDegrees(angle);
    const float largest = painter_ ? painter_->GetMaxAngle(*this) : kFullTurn;
    if (largest > 0.0f && largest < kFullTurn) {
        r = std::fmod(r, 2.0f * largest);
        if (r >= largest) r -= largest;
    }
    return r;
}

// A sub plot with an entry of its own uses the value stored there; a key out of range, an empty
// slot or an object of another class falls back to the spacing of the whole plot.
float ZcChartPlot::GetSubPlotSpacing(int32_t key) const {
    const ZcObject* entry = key >= 0 && key < subPlots_.GetSize() ? subPlots_.GetAtIndex(key) : nullptr;
    if (entry && entry->IsKindOf(&ZcChSubPlot::ClassInfo))
        return static_cast<const ZcChSubPlot*>(entry)->value;
    return static_cast<float>(spacing);
}

// For projection 1 the depth is the straight distance to the fixed eye, about 17320.5 for the
// origin. Otherwise the driver's view measures it, and without a view every point gets depth 0.
float ZcChartPlot::GetPointDepth(ZcRenderDriverBase& driver, const ZcPoint3D& p) const {
    if (projection == 1) {
        const ZcPoint3D d = p - kFixedEye;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    ZcView3D* view = driver.GetView();
    return view ? view->DistanceTo(p) : 0.0f;
}

// An id out of range gives null just like an axis not yet made, so callers need a single test.
ZcAxis* ZcChartPlot::GetAxis(int32_t id) const {
    return id >= 0 && id < kAxisCount ? axes_[id] : nullptr;
}

// The axis in the result is null as long as Attach has not created the Y axis.
ZcSurfaceChart ZcChartPlot::SurfaceChart(const ZcChart& chart) const {
    return {GetAxis(ZcAxisY), chart.GetDataGrid()};
}

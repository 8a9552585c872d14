/*
 * Edits a chart's plot settings through ten tabbed pages, working on members rather than on the
 * chart. Load reads the chart, turning angles into degrees and lengths into twips. CreatePage and
 * PutPageData hand the members to the pages, and GetPageData takes the pages' values back. Store
 * converts the units again and writes the chart in an order that matters: type, series, axes,
 * angle unit, angles, surface. Contouring is the exception, as it lives in a working copy kept by
 * the chart, held from Load until Store or the destructor releases it.
 */
#include "formatting/managers/plot_tab_dlg_mgr.h"

#include <new>

#include "api/instances/handle_table.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/chart_type_tab_dlg.h"
#include "formatting/pages/order_tab_dlg.h"
#include "formatting/pages/plot/base_walls_tab_dlg.h"
#include "formatting/pages/plot/contouring_tab_dlg.h"
#include "formatting/pages/plot/elevation_tab_dlg.h"
#include "formatting/pages/plot/lighting3d_tab_dlg.h"
#include "formatting/pages/plot/plot_options_tab_dlg.h"
#include "formatting/pages/plot/view3d_tab_dlg.h"
#include "formatting/pages/series_data.h"
#include "formatting/pages/series_records.h"
#include "framework/app/units.h"
#include "graphics/render/light3.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_type_table.h"

namespace {

constexpr UINT kFrame = 155;
constexpr UINT kCaption = 8081;
constexpr UINT kHelp = 8504;
// These ids serve both the page table and the EnableTab calls in OnInitPage. The backdrop's id
// stands bare in the table because no rule here switches that tab.
enum : int32_t {
    kTypeTab = 8022,
    kLocationTab = 8025,
    kOrderTab = 8024,
    kOptionsTab = 8023,
    kViewTab = 8026,
    kLightingTab = 8028,
    kBaseWallsTab = 8027,
    kElevationTab = 8035,
    kContouringTab = 8036,
};
constexpr int32_t kPercentScale = 2;
constexpr int32_t kLinearScale = 0;
constexpr int32_t kLightsChanged = 1;

// The manager holds its angles in degrees whatever angleUnit_ says. A unit changed on a page
// therefore alters only the numbers written to the chart, not the angles themselves.
float ToDegrees(float angle, int32_t unit) {
    return static_cast<float>(ZcUnits::ToDegrees(angle, unit));
}
float FromDegrees(float degrees, int32_t unit) {
    return static_cast<float>(ZcUnits::FromDegrees(degrees, unit));
}

// The viewing distance as the 3D View page can show it.
float ShownDistance(float z) {
    // The test is written as a negation so that a NaN also lands on 0.5. A distance of 0.3 gives
    // 0.5, 4 stays 4 and 12 gives 10.
    if (!(z > 0.5f)) return 0.5f;
    return z > 10.0f ? 10.0f : z;
}

// One axis's type settings together with the status of the read. The other fields mean something
// only when status is ZC_OK, so callers look at it first.
struct AxisType {
    int32_t hidden = 0, kind = 0, logBase = 0, basis = 0;
    int32_t status = ZC_OK;
};

AxisType ReadAxisType(ZcChHandle chart, int32_t axis) {
    AxisType t;
    t.status = ZcChGetAxisType(chart, axis, 0, &t.hidden, &t.kind, &t.logBase, &t.basis);
    return t;
}

}  // namespace

// The base is constructed before table_ is filled, so its constructor may keep the pointer but
// must not read the rows. The all-zero row closes the table. The light allocation can fail without
// throwing, so lights_ may be null and its users test for that.
ZcChPlotTabDlgMgr::ZcChPlotTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage)
    : ZcChTabDlgMgr(kFrame, kCaption, kHelp, parent, chart, table_, startPage, 2),
      table_{{kTypeTab, ZcChChartTypeTabDlg::kTemplateId, 8505, 0},
             {kLocationTab, ZcChPlotLocationTabDlg::kTemplateId, 8506, 0},
             {8000, ZcChBackdropTabDlg::kTemplateId, 8508, 0},
             {kOrderTab, ZcChOrderTabDlg::kTemplateId, 8510, 0},
             {kOptionsTab, ZcChPlotOptionsTabDlg::kTemplateId, 8511, 0},
             {kViewTab, ZcCh3DViewTabDlg::kTemplateId, 8512, 0},
             {kLightingTab, ZcCh3DLightingTabDlg::kTemplateId, 8513, 0},
             {kBaseWallsTab, ZcChBaseAndWallsTabDlg::kTemplateId, 8514, 0},
             {kElevationTab, ZcChElevationTabDlg::kTemplateId, 0, 0},
             {kContouringTab, ZcChContouringTabDlg::kTemplateId, 0, 0},
             {0, 0, 0, 0}},
      lights_(new (std::nothrow) ZcLight3(0.15f, 0.5f, -1)) {}

// Gives back what the manager still owns. Store clears holdsContouring_ when it releases the
// contouring itself, so a dialog that was stored does not release it a second time here.
ZcChPlotTabDlgMgr::~ZcChPlotTabDlgMgr() {
    // A dialog cancelled after its load still holds the chart's working contouring.
    if (holdsContouring_) (void)ZcChReleaseChartContouring(chart_);
    if (lights_) lights_->Release();
    (void)ZkChReleasePicture(&backdrop_.fill.picture);  // none registered answers not found
}

// Copies the plot's lights into the manager's own object, so edits on the Lighting page leave the
// plot alone until Store. The light's assignment operator returns a status code, not a reference,
// which is why its result is kept.
int32_t ZcChPlotTabDlgMgr::CopyLightsFromPlot() {
    ZcChartDLL* instance = nullptr;
    ZcChart* chart = nullptr;
    ZcChartPlot* plot = nullptr;
    int32_t status = ZcChLookupChartData(chart_, &instance, &chart, &plot);
    if (status == ZC_OK && lights_) status = (*lights_ = plot->Lights());
    return status;
}

int32_t ZcChPlotTabDlgMgr::CopyLightsToPlot() {
    ZcChartDLL* instance = nullptr;
    ZcChart* chart = nullptr;
    ZcChartPlot* plot = nullptr;
    int32_t status = ZcChLookupChartData(chart_, &instance, &chart, &plot);
    // Without a light object the lookup's ZC_OK is returned and the plot is left untouched.
    if (status != ZC_OK || !lights_) return status;
    status = (plot->Lights() = *lights_);
    // The plot is told of the change even when the assignment reports an error; that error is
    // still what the caller gets.
    plot->Update(plot, kLightsChanged, 0);
    return status;
}

// Sums up the axes that may carry percentages in one of three states for the Chart Type page. With
// two such axes, one a percent axis on the default basis and one linear, anyPercent is true and
// allDefault false, so the answer is kMixedAxes.
int32_t ZcChPlotTabDlgMgr::LoadPercentState() {
    (void)ZcChGetChartType(chart_, &chartType_);
    int32_t basis = 0;
    (void)ZcChGetDefaultPercentBasis(chart_, &basis);
    bool anyPercent = false, allDefault = true;
    for (int32_t axis = 0; axis < 4; ++axis) {
        // Axes that can't be percent axes under this chart type are passed over, otherwise they
        // would turn allDefault false and make the state look mixed.
        if (!ZcChartTypeAllowsPercentAxis(chartType_, axis)) continue;
        const AxisType t = ReadAxisType(chart_, axis);
        // An axis whose type can't be read counts as not percent.
        const bool percent = t.status == ZC_OK && t.kind == kPercentScale;
        anyPercent = anyPercent || percent;
        allDefault = allDefault && percent && t.basis == basis;
    }
    // This test has to come first: when no axis allows percentages the loop changes nothing and
    // allDefault is still true.
    if (!anyPercent) return kNoPercentAxes;
    return allDefault ? kPercentAxes : kMixedAxes;
}

// Reads the base, wall, contour and surface settings. The chart measures in points and the pages
// in twips, 20 to the point, so a base 2 points thick is held as 40. Conversion happens in place
// and must follow a fresh read, or the values would be scaled twice.
void ZcChPlotTabDlgMgr::LoadSurface() {
    (void)ZcChGetBaseAttributes(chart_, &baseThickness_, &baseBrush_, &basePen_);
    baseThickness_ = ZcPointsToTwips(baseThickness_);
    ZcRecordToTwips(basePen_);
    (void)ZcChGetWallAttributes(chart_, &wallThickness_, &wallBrush_, &wallPen_);
    wallThickness_ = ZcPointsToTwips(wallThickness_);
    ZcRecordToTwips(wallPen_);
    (void)ZcChGetContourOptions(chart_, &contourDisplay_, &colorMode_, &automaticValues_);
    // The page has one smoothing for rows and columns and one wireframe choice for both.
    int32_t rowSteps = 0;
    (void)ZcChGetElevationOptions(chart_, &separateContourData_, &rowSteps, &smoothing_);
    // Of each pair only the second value is kept, and StoreSurface writes it to both. Smoothing
    // read as 3 and 5 is held as 5 and goes back as 5 and 5.
    int32_t rowWireframe = 0;
    (void)ZcChGetSurfaceOptions(chart_, &surfaceOptions_[0], &surfaceOptions_[1], &surfaceOptions_[2],
                                &rowWireframe, &surfaceOptions_[3]);
    (void)ZcChGetSurfaceAttributes(chart_, &surfaceBrush_, &surfacePen_);
    ZcRecordToTwips(surfacePen_);
    int32_t levels = 0;
    // An earlier hold is given up before a new one is taken, so a repeated load still owes the
    // chart exactly one release. The flag is set only if the chart granted the contouring.
    if (holdsContouring_) (void)ZcChReleaseChartContouring(chart_);
    holdsContouring_ = ZcChGetChartContouring(chart_, &levels) == ZC_OK;
}

// Fills the members from the chart. Only the series records can make it fail; the other reads have
// their status dropped.
int32_t ZcChPlotTabDlgMgr::Load() {
    (void)ZcChGetChartType(chart_, &chartType_);
    (void)ZcChGet3dChart(chart_, &is3d_);
    (void)ZcChGetPlotBackdrop(chart_, &backdrop_);
    ZcRecordToTwips(backdrop_);
    float rect[4] = {};
    (void)ZcChGetPlotLocation(chart_, &customLocation_, rect);
    location_ = {rect[0], rect[1], rect[2], rect[3]};
    // One record per series as the chart counts them, so that record i is series i + 1 in either
    // orientation of the data grid.
    const int32_t status = ZcLoadSeriesRecords(chart_, series_, &seriesCount_);
    if (status != ZC_OK) return status;

    // The percent state and the values below are read only once the series records are in, so a
    // failed load leaves them unread.
    percentState_ = LoadPercentState();
    (void)ZcChGetPlotGaps(chart_, &gaps_[0], &gaps_[1], &gaps_[2]);
    (void)ZcChGetAngleUnits(chart_, &angleUnit_);
    (void)ZcChGetScaleAngle(chart_, &scaleAngle_);
    // The unit has to be read before this line, since the conversion depends on it. The same holds
    // for the starting angle, rotation and elevation.
    scaleAngle_ = ToDegrees(scaleAngle_, angleUnit_);
    (void)ZcChGetPlotClockwise(chart_, &clockwise_);
    (void)ZcChGetStartingAngle(chart_, &startingAngle_);
    startingAngle_ = ToDegrees(startingAngle_, angleUnit_);
    (void)ZcChGetPlotSort(chart_, &sort_);
    (void)ZcChGetPlotWeighting(chart_, &weighting1_, &weighting2_);
    (void)ZcChGetPieAttributes(chart_, &pieRatio_, &pieValue2_);
    (void)ZcChGetDoughnutAttributes(chart_, &doughnutRatio_, &doughnutWord_);
    (void)ZcChGetBubbleAttributes(chart_, &bubbleRatio_);
    (void)ZcChGetSubPlotLabelPosition(chart_, &labelPosition_);
    (void)ZcChGetPlotRatios(chart_, &ratio1_, &ratio2_);
    (void)ZcChGetProjection(chart_, &projection_);
    (void)ZcChGet3DView(chart_, &rotation_, &elevation_);
    rotation_ = ToDegrees(rotation_, angleUnit_);
    elevation_ = ToDegrees(elevation_, angleUnit_);
    (void)ZcChGetPerspective(chart_, perspective_);
    (void)CopyLightsFromPlot();
    // This comes last because it takes the hold on the contouring; a load that fails earlier takes
    // none.
    LoadSurface();
    return ZC_OK;
}

// Writes the series records back, after Store has set the chart type. toXyz forces markers on for
// a chart that has just become a 3D XYZ one, whatever the records say.
void ZcChPlotTabDlgMgr::StoreSeries(bool toXyz) {
    for (int32_t i = 0; i < seriesCount_; ++i) {
        const ZcSeriesData* record = ZcSeriesRecordAt(series_, i);
        if (!record) continue;
        const int32_t n = record->seriesNumber;
        (void)ZcChSetSeriesType(chart_, n, record->GetType(chartType_));
        // The setter takes the automatic marker flag along with the two values the records hold,
        // so it is read and passed back unchanged. The markers and lines read here are dropped.
        int32_t autoMarker = 0, markers = 0, lines = 0;
        (void)ZcChGetSeriesMarkersAndLines(chart_, n, &autoMarker, &markers, &lines);
        // A 3D XYZ chart shows every series' markers.
        (void)ZcChSetSeriesMarkersAndLines(chart_, n, autoMarker, toXyz ? -1 : record->showMarkers,
                                           record->showLines);
        // Excluded and hidden are likewise carried through. The records count order and stacking
        // from 0 and the chart from 1, so the record with order 0 is written as 1.
        int32_t excluded = 0, hidden = 0, order = 0, stackOrder = 0;
        (void)ZcChGetSeriesPosition(chart_, n, &excluded, &hidden, &order, &stackOrder);
        (void)ZcChSetSeriesPosition(chart_, n, excluded, hidden, record->order + 1, record->stackOrder + 1);
    }
}

// Applies the choice made on the Chart Type page. kMixedAxes matches neither branch below, so axes
// that differ from one another keep their settings.
void ZcChPlotTabDlgMgr::StorePercentAxes() {
    // The type is asked of the chart again, because Store has just set it and the axes must suit
    // the type now in force.
    int32_t type = chartType_, basis = 0;
    (void)ZcChGetChartType(chart_, &type);
    (void)ZcChGetDefaultPercentBasis(chart_, &basis);
    for (int32_t axis = 0; axis < 4; ++axis) {
        const AxisType t = ReadAxisType(chart_, axis);
        if (t.status != ZC_OK) continue;
        // Turning percentages off covers the four axes whether or not the type allows them;
        // turning them on covers only those that allow it and resets their basis to the default.
        // Hidden state and log base go back as read.
        if (percentState_ == kNoPercentAxes && t.kind == kPercentScale)
            (void)ZcChSetAxisType(chart_, axis, 0, t.hidden, kLinearScale, t.logBase, t.basis);
        else if (percentState_ == kPercentAxes && ZcChartTypeAllowsPercentAxis(type, axis))
            (void)ZcChSetAxisType(chart_, axis, 0, t.hidden, kPercentScale, t.logBase, basis);
    }
}

// The pens are converted in copies and the thicknesses in passing, so the members stay in twips
// and the method can run again without shrinking them.
void ZcChPlotTabDlgMgr::StoreSurface() {
    ZcChPen basePen = basePen_, wallPen = wallPen_, surfacePen = surfacePen_;
    ZcRecordToPoints(basePen);
    ZcRecordToPoints(wallPen);
    ZcRecordToPoints(surfacePen);
    (void)ZcChSetBaseAttributes(chart_, ZcTwipsToPoints(baseThickness_), &baseBrush_, &basePen);
    (void)ZcChSetWallAttributes(chart_, ZcTwipsToPoints(wallThickness_), &wallBrush_, &wallPen);
    (void)ZcChSetContourOptions(chart_, contourDisplay_, colorMode_, automaticValues_);
    (void)ZcChSetElevationOptions(chart_, separateContourData_, smoothing_, smoothing_);
    (void)ZcChSetSurfaceOptions(chart_, surfaceOptions_[0], surfaceOptions_[1], surfaceOptions_[2],
                                surfaceOptions_[3], surfaceOptions_[3]);
    (void)ZcChSetSurfaceAttributes(chart_, &surfaceBrush_, &surfacePen);
}

// Writes the members to the chart. The setters' results are dropped, and the status returned is
// that of the final contouring release alone.
int32_t ZcChPlotTabDlgMgr::Store() {
    ZcChBackdrop backdrop = backdrop_;
    ZcRecordToPoints(backdrop);
    (void)ZcChSetPlotBackdrop(chart_, &backdrop);
    float rect[4] = {location_.x1, location_.y1, location_.x2, location_.y2};
    (void)ZcChSetPlotLocation(chart_, customLocation_, rect);

    // The old type must be fetched before the new one is set, or the two would always compare
    // equal and a change to 3D XYZ would go unnoticed.
    int32_t oldType = chartType_;
    (void)ZcChGetChartType(chart_, &oldType);
    (void)ZcChSetChartType(chart_, chartType_);
    // Markers are forced only on a change: going from 23 to 25 or from 25 to 26 passes true, while
    // a chart that was 25 and stays 25 keeps the markers its records hold.
    StoreSeries(oldType != chartType_ && (chartType_ == 25 || chartType_ == 26));
    StorePercentAxes();

    (void)ZcChSetPlotGaps(chart_, gaps_[0], gaps_[1], gaps_[2]);
    // The angles go out in the unit just written.
    (void)ZcChSetAngleUnits(chart_, angleUnit_);
    (void)ZcChSetScaleAngle(chart_, FromDegrees(scaleAngle_, angleUnit_));
    (void)ZcChSetPlotClockwise(chart_, clockwise_);
    (void)ZcChSetStartingAngle(chart_, FromDegrees(startingAngle_, angleUnit_));
    (void)ZcChSetPlotSort(chart_, sort_);
    (void)ZcChSetPlotWeighting(chart_, weighting1_, weighting2_);
    (void)ZcChSetPieAttributes(chart_, pieRatio_, pieValue2_);
    (void)ZcChSetDoughnutAttributes(chart_, doughnutRatio_, doughnutWord_);
    (void)ZcChSetBubbleAttributes(chart_, bubbleRatio_);
    (void)ZcChSetSubPlotLabelPosition(chart_, labelPosition_);
    (void)ZcChSetPlotRatios(chart_, ratio1_, ratio2_);
    (void)ZcChSetProjection(chart_, projection_);
    (void)ZcChSet3DView(chart_, FromDegrees(rotation_, angleUnit_), FromDegrees(elevation_, angleUnit_));
    (void)ZcChSetPerspective(chart_, perspective_);
    (void)CopyLightsToPlot();
    // The contour options go out before the working contouring is applied, and the release follows
    // the apply.
    StoreSurface();
    (void)ZcChApplyChartContouring(chart_);
    // Cleared ahead of the release so that the destructor doesn't release again.
    holdsContouring_ = false;
    return ZcChReleaseChartContouring(chart_);
}

// Makes the page for a table row, or returns null for an unknown template or when memory runs out.
// Some pages get their data through the constructor here; the Options, 3D View, Elevation and
// Contouring pages get fields set by PutPageData.
CTabDlg* ZcChPlotTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case ZcChChartTypeTabDlg::kTemplateId:
            return new (std::nothrow)
                ZcChChartTypeTabDlg(this, chart_, chartType_, percentState_, seriesCount_, series_, is3d_);
        case ZcChPlotLocationTabDlg::kTemplateId:
            return new (std::nothrow) ZcChPlotLocationTabDlg(this, chart_, location_, customLocation_);
        case ZcChBackdropTabDlg::kTemplateId: {
            // The page works from the type and 3D flag held in the dialog, which may differ from
            // the chart's until Store.
            auto* page = new (std::nothrow) ZcChBackdropTabDlg(this, &backdrop_);
            if (page) page->SetChart(chart_, chartType_, is3d_);
            return page;
        }
        case ZcChOrderTabDlg::kTemplateId:
            // Whether stacking is offered also follows the type chosen so far, not the one the
            // chart still has.
            return new (std::nothrow)
                ZcChOrderTabDlg(this, series_, chartType_, ZcChartTypeCanStack(chartType_));
        case ZcChPlotOptionsTabDlg::kTemplateId:
            return new (std::nothrow) ZcChPlotOptionsTabDlg(this);
        case ZcCh3DViewTabDlg::kTemplateId:
            return new (std::nothrow) ZcCh3DViewTabDlg(this);
        case ZcCh3DLightingTabDlg::kTemplateId:
            // The page needs a light object to work on, so without one there is no page.
            return lights_ ? new (std::nothrow) ZcCh3DLightingTabDlg(this, *lights_) : nullptr;
        case ZcChBaseAndWallsTabDlg::kTemplateId:
            // GetPageData fetches only the two thicknesses from this page, so changes to the
            // brushes and pens can reach the members only through these arguments.
            return new (std::nothrow) ZcChBaseAndWallsTabDlg(this, baseBrush_, basePen_, baseThickness_,
                                                             wallBrush_, wallPen_, wallThickness_);
        case ZcChElevationTabDlg::kTemplateId:
            return new (std::nothrow) ZcChElevationTabDlg(this);
        case ZcChContouringTabDlg::kTemplateId:
            return new (std::nothrow) ZcChContouringTabDlg(this, chart_);
        default:
            return nullptr;
    }
}

// Switches tabs by the type and 3D flag now held. A flat chart of type 3 loses 3D View, Lighting,
// Options, Elevation and Contouring, leaving five of the ten. A 3D chart of type 23 keeps them
// all.
void ZcChPlotTabDlgMgr::OnInitPage(TabPageRow*, CTabDlg* page) {
    const int32_t c = chartType_;
    EnableTab(page, kViewTab, is3d_ != 0);
    EnableTab(page, kLightingTab, is3d_ != 0);
    EnableTab(page, kOptionsTab, !(c == 3 || c == 5 || c == 7 || c == 16));
    EnableTab(page, kBaseWallsTab, !(c == 13 || c == 14 || c == 15));
    EnableTab(page, kElevationTab, c == 23 || c == 24);
    EnableTab(page, kContouringTab, c == 23 || c == 24);
}

// Fills the pages whose values are plain fields. A field added here needs its partner in
// GetPageData, or the user's change is lost.
void ZcChPlotTabDlgMgr::PutPageData(TabPageRow* row, CTabDlg* page) {
    switch (row->templateId) {
        case ZcChPlotLocationTabDlg::kTemplateId:
            static_cast<ZcChPlotLocationTabDlg*>(page)->SetLocation(location_, customLocation_);
            break;
        case ZcChPlotOptionsTabDlg::kTemplateId: {
            auto& o = *static_cast<ZcChPlotOptionsTabDlg*>(page);
            // The chart's flags are -1 or 0 and the page's 1 or 0, so they are converted here and
            // turned back in GetPageData.
            o.clockwise = ZcPageFlag(clockwise_);
            o.barGap = gaps_[0];
            o.xGap = gaps_[1];
            o.zGap = gaps_[2];
            o.angleUnit = angleUnit_;
            o.scaleAngle = scaleAngle_;
            o.startingAngle = startingAngle_;
            o.sorting = sort_;
            o.thickness = pieRatio_;
            o.topRadius = pieValue2_;
            o.weighting = weighting1_;
            o.weightingBasis = weighting2_;
            o.interior = doughnutRatio_;
            o.sides = static_cast<uint32_t>(doughnutWord_);
            o.largestBubble = bubbleRatio_;
            o.labelPosition = labelPosition_;
            break;
        }
        case ZcCh3DViewTabDlg::kTemplateId: {
            auto& v = *static_cast<ZcCh3DViewTabDlg*>(page);
            v.angleUnit = angleUnit_;
            v.widthToHeight = ratio1_;
            v.depthToHeight = ratio2_;
            v.projection = projection_;
            v.rotation = rotation_;
            v.elevation = elevation_;
            v.perspective[0] = perspective_[0];
            v.perspective[1] = perspective_[1];
            // The page gets the limited distance, and GetPageData reads the page's value back: a
            // chart distance of 12 is shown as 10, and 10 is then held unless the user picks
            // another.
            v.perspective[2] = ShownDistance(perspective_[2]);
            break;
        }
        case ZcChElevationTabDlg::kTemplateId: {
            auto& e = *static_cast<ZcChElevationTabDlg*>(page);
            e.surfaceBrush = surfaceBrush_;
            e.wireframePen = surfacePen_;
            e.contour = contourDisplay_;
            // The places in surfaceOptions_ are fixed as base, projection, surface and wireframe.
            // LoadSurface, StoreSurface and GetPageData rely on the same order.
            e.base = surfaceOptions_[0];
            e.projection = surfaceOptions_[1];
            e.surface = surfaceOptions_[2];
            e.wireframe = surfaceOptions_[3];
            e.smoothing = smoothing_;
            e.separateContourData = separateContourData_;
            break;
        }
        case ZcChContouringTabDlg::kTemplateId: {
            auto& c = *static_cast<ZcChContouringTabDlg*>(page);
            c.colorMode = colorMode_;
            c.automaticValues = ZcPageFlag(automaticValues_);
            break;
        }
        default:
            break;
    }
}

// Takes a page's values into the members; the chart itself is written by Store. The Lighting page
// has no case because it was given the manager's light object.
void ZcChPlotTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    switch (row->templateId) {
        case ZcChChartTypeTabDlg::kTemplateId:
            // The chart type and 3D flag are the page's own references.
            percentState_ = static_cast<ZcChChartTypeTabDlg*>(page)->GetPercentAxisState();
            break;
        case ZcChBackdropTabDlg::kTemplateId:
            static_cast<ZcChBackdropTabDlg*>(page)->GetBackdrop(&backdrop_);
            break;
        case ZcChPlotLocationTabDlg::kTemplateId:
            static_cast<ZcChPlotLocationTabDlg*>(page)->GetLocation(&location_, &customLocation_);
            break;
        case ZcChOrderTabDlg::kTemplateId:
            // The page was handed series_ when it was made, so no member is assigned here;
            // StoreSeries later reads the order from those records.
            static_cast<ZcChOrderTabDlg*>(page)->CommitOrder(chartType_);
            break;
        case ZcChPlotOptionsTabDlg::kTemplateId: {
            const auto& o = *static_cast<ZcChPlotOptionsTabDlg*>(page);
            clockwise_ = ZcChartFlag(o.clockwise);
            gaps_[0] = o.barGap;
            gaps_[1] = o.xGap;
            gaps_[2] = o.zGap;
            // This is the one place where a page changes the unit. The two angles below are still
            // taken as degrees.
            angleUnit_ = o.angleUnit;
            scaleAngle_ = o.scaleAngle;
            startingAngle_ = o.startingAngle;
            sort_ = o.sorting;
            pieRatio_ = o.thickness;
            pieValue2_ = o.topRadius;
            weighting1_ = o.weighting;
            weighting2_ = o.weightingBasis;
            doughnutRatio_ = o.interior;
            doughnutWord_ = static_cast<int32_t>(o.sides);
            bubbleRatio_ = o.largestBubble;
            labelPosition_ = o.labelPosition;
            break;
        }
        case ZcCh3DViewTabDlg::kTemplateId: {
            // The page was given the angle unit for display, but it is not read back; rotation and
            // elevation return in degrees.
            const auto& v = *static_cast<ZcCh3DViewTabDlg*>(page);
            ratio1_ = v.widthToHeight;
            ratio2_ = v.depthToHeight;
            projection_ = v.projection;
            rotation_ = v.rotation;
            elevation_ = v.elevation;
            perspective_[0] = v.perspective[0];
            perspective_[1] = v.perspective[1];
            perspective_[2] = v.perspective[2];
            break;
        }
        case ZcChBaseAndWallsTabDlg::kTemplateId: {
            const auto& b = *static_cast<ZcChBaseAndWallsTabDlg*>(page);
            // Both stay in twips here and become points in StoreSurface.
            baseThickness_ = b.baseHeight;
            wallThickness_ = b.wallWidth;
            break;
        }
        case ZcChElevationTabDlg::kTemplateId: {
            const auto& e = *static_cast<ZcChElevationTabDlg*>(page);
            surfaceBrush_ = e.surfaceBrush;
            surfacePen_ = e.wireframePen;
            contourDisplay_ = e.contour;
            surfaceOptions_[0] = e.base;
            surfaceOptions_[1] = e.projection;
            surfaceOptions_[2] = e.surface;
            surfaceOptions_[3] = e.wireframe;
            smoothing_ = e.smoothing;
            separateContourData_ = e.separateContourData;
            break;
        }
        case ZcChContouringTabDlg::kTemplateId: {
            // Only the colour mode and the automatic flag travel through members. The contouring
            // itself is applied from the chart's working copy in Store.
            const auto& c = *static_cast<ZcChContouringTabDlg*>(page);
            colorMode_ = c.colorMode;
            automaticValues_ = ZcChartFlag(c.automaticValues);
            break;
        }
        default:
            break;
    }
}

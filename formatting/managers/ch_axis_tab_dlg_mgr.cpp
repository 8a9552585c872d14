/*
 * Edits one axis through four tabs: options, grid, scale and ticks. Load copies the chart's
 * settings into members, converts them to the units the pages show, and picks the scale page that
 * suits the chart type and axis kind. CreatePage builds that page, Exchange moves values between
 * members and pages in either direction, and Store converts back and writes to the chart. Load has
 * to run before a page is created, because CreatePage and Exchange both rely on the scalePage_ it
 * sets. Lengths are in twips here and in points in the chart.
 */
#include "formatting/managers/ch_axis_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_series_key_p.h"
#include "formatting/managers/page_exchange_p.h"
#include "formatting/pages/axes/axis_options_tab_dlg.h"
#include "formatting/pages/axes/category_scale_tab_dlg.h"
#include "formatting/pages/axes/circular_scale_tab_dlg.h"
#include "formatting/pages/axes/date_scale_tab_dlg.h"
#include "formatting/pages/axes/grid_tab_dlg.h"
#include "formatting/pages/axes/ticks_tab_dlg.h"
#include "formatting/pages/axes/value_scale_tab_dlg.h"

namespace {

// Only the axis kinds and chart types that this code treats differently have names here.
constexpr int32_t kPercentKind = 2, kCategoryKind = 3, kDateKind = 4;
constexpr int32_t kPolar = 17, kRadar = 18, kXYZ = 26;
constexpr int32_t kAxisLabelPart = 10;
// The axes a 3D XYZ chart's crossing point names, in the order of its three coordinates.
constexpr int32_t kXYZAxes[] = {0, 1, 3};

}  // namespace

// A startPage of 0 opens the scale tab. Its row carries template 183 whichever scale page is
// shown; the actual page class comes from scalePage_.
ZcChAxisTabDlgMgr::ZcChAxisTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t axis, int32_t startPage)
    : ZcChTabDlgMgr(168, kCaption, 8536, parent, chart, table_, startPage ? startPage : 183, 1),
      axis_(axis),
      table_{{kOptionsTab, 160, 8537, 0},
             {kGridTab, 159, 8538, 0},
             {kScaleTab, 183, 8541, 0},
             {kTicksTab, 161, 8544, 0},
             {0, 0, 0, 0}} {}

// Asks the chart rather than kind_, so it works for other axes too and sees a type that Store has
// just written. An axis that cannot be read gives -1, which matches no named kind.
int32_t ZcChAxisTabDlgMgr::KindOf(int32_t axis) const {
    int32_t hidden = 0, kind = -1, logBase = 0, basis = 0;
    return ZcChGetAxisType(chart_, axis, 0, &hidden, &kind, &logBase, &basis) == ZC_OK ? kind : -1;
}

// The axis that this one crosses, or -1 if the chart cannot tell; CrossingScale takes that -1 and
// answers 1.
int32_t ZcChAxisTabDlgMgr::Partner() const {
    int32_t partner = -1, index = 0;
    return ZcChGetIntersectAxisId(chart_, axis_, 0, &partner, &index) == ZC_OK ? partner : -1;
}

// A crossing point on a percent axis is a fraction in the chart and a percentage on the page: Load
// turns 0.25 into 25, and Store divides 25 by 100 again. The axis passed in must be the one the
// value is measured along.
double ZcChAxisTabDlgMgr::CrossingScale(int32_t axis) const {
    return axis >= 0 && KindOf(axis) == kPercentKind ? 100.0 : 1.0;
}

// The value, category and date getters all fill automatic_, and the value and date getters both
// fill minimum_ and maximum_. The last one that can be read decides, so the order of these calls
// matters.
int32_t ZcChAxisTabDlgMgr::Load() {
    // What a getter cannot read keeps the copy it had; Store then writes that back.
    const ZcChHandle h = chart_;
    (void)ZcChGetAxisPen(h, axis_, 0, &axisPen_);
    (void)ZcChGetAxisGrid(h, axis_, 0, &majorGrid_, &minorGrid_);
    ZcRecordToTwips(axisPen_);
    ZcRecordToTwips(majorGrid_);
    ZcRecordToTwips(minorGrid_);
    // The chart records whether the scale is hidden and the page asks whether it is shown, so the
    // flag is turned round: hidden 0 becomes -1 here, and Store writes any nonzero showScale_ as
    // hidden 0.
    int32_t hidden = 0;
    if (ZcChGetAxisType(h, axis_, 0, &hidden, &kind_, &logBase_, &percentBasis_) == ZC_OK)
        showScale_ = hidden == 0 ? -1 : 0;
    (void)ZcChGetAxisValueScale(h, axis_, 0, &automatic_, &minimum_, &maximum_, &major_, &minor_);
    (void)ZcChGetAxisCategoryScale(h, axis_, 0, &automatic_, &categoryFirst_, &categorySecond_,
                                   &categoryOnTick_);
    (void)ZcChGetAxisDateScale(h, axis_, 0, &automatic_, &minimum_, &maximum_, &majorUnit_, &majorCount_,
                               &minorUnit_, &minorCount_, &skipWeekends_);
    (void)ZcChGetAxisIntersection(h, axis_, 0, &crossAutomatic_, &crossing_, &crossEdge_);
    (void)ZcChGetUniformAxes(h, &uniform_);
    // An XYZ chart has one crossing point with three coordinates, each scaled by its own axis.
    // Elsewhere the single value lies on the partner axis and takes that axis's scale.
    if (chartType_ == kXYZ) {
        // Starting from crossing_ keeps the value read for this axis as the first coordinate if
        // the three-way read fails.
        double xyz[3] = {crossing_, 0, 0};
        (void)ZcChGetXYZAxisIntersection(h, &xyz[0], &xyz[1], &xyz[2]);
        crossing_ = xyz[0] * CrossingScale(kXYZAxes[0]);
        crossY_ = xyz[1] * CrossingScale(kXYZAxes[1]);
        crossZ_ = xyz[2] * CrossingScale(kXYZAxes[2]);
    } else {
        crossY_ = crossZ_ = 0;
        crossing_ *= CrossingScale(Partner());
    }
    // Only a date axis uses the three formats. Label levels 1 to 3 go to formats_[0] to
    // formats_[2], which the date page shows as its major, month and year formats.
    if (kind_ == kDateKind) {
        for (int32_t level = 1; level <= 3; ++level)
            formats_[static_cast<size_t>(level - 1)] =
                ZcReadPartText(h, kAxisLabelPart, axis_, 0, level, [&](char* text, int32_t size) {
                    return ZcChGetAxisLabelFormatString(h, axis_, 0, level, text, size);
                });
    }
    // The current length goes in as points first, so a getter that leaves it untouched gives back
    // the same length after the conversion.
    float points = ZcTwipsToPoints(tickLength_);
    (void)ZcChGetAxisTicks(h, axis_, 0, &points, &tickStyle_);
    tickLength_ = ZcPointsToTwips(points);

    // The tests run from special to general: axis 0 of a polar or radar chart gets its own page
    // whatever its kind, and the kind is looked at only after that. The choice holds until the
    // next Load, even if the user changes the type on the value page.
    if (chartType_ == kPolar && axis_ == 0)
        scalePage_ = ZcChPolarScaleTabDlg::kTemplateId;
    else if (chartType_ == kRadar && axis_ == 0)
        scalePage_ = ZcChRadarScaleTabDlg::kTemplateId;
    else if (kind_ == kCategoryKind)
        scalePage_ = ZcChCategoryScaleTabDlg::kTemplateId;
    else if (kind_ == kDateKind)
        scalePage_ = ZcChDateScaleTabDlg::kTemplateId;
    else
        scalePage_ = chartType_ == kXYZ ? ZcChXYZScaleTabDlg::kTemplateId : ZcChValueScaleTabDlg::kTemplateId;
    return ZC_OK;
}

int32_t ZcChAxisTabDlgMgr::Store() {
    const ZcChHandle h = chart_;
    // Copies are converted to points so that the members stay in twips and can still fill a page
    // afterwards.
    ZcChPen pen = axisPen_, major = majorGrid_, minor = minorGrid_;
    ZcRecordToPoints(pen);
    ZcRecordToPoints(major);
    ZcRecordToPoints(minor);
    (void)ZcChSetAxisPen(h, axis_, 0, &pen);
    (void)ZcChSetAxisGrid(h, axis_, 0, &major, &minor);
    (void)ZcChSetAxisType(h, axis_, 0, showScale_ ? 0 : 1, kind_, logBase_, percentBasis_);
    (void)ZcChSetAxisValueScale(h, axis_, 0, automatic_, minimum_, maximum_, major_, minor_);
    (void)ZcChSetAxisCategoryScale(h, axis_, 0, automatic_, categoryFirst_, categorySecond_, categoryOnTick_);
    (void)ZcChSetAxisDateScale(h, axis_, 0, automatic_, minimum_, maximum_, majorUnit_, majorCount_,
                               minorUnit_, minorCount_, skipWeekends_);
    (void)ZcChSetUniformAxes(h, uniform_);
    if (chartType_ == kXYZ) {
        const double xyz[3] = {crossing_, crossY_, crossZ_};
        // The coordinates go to axes 0, 1 and 3 in turn, each divided by that axis's scale. All
        // three get the same automatic and edge flags.
        for (int i = 0; i < 3; ++i)
            (void)ZcChSetAxisIntersection(h, kXYZAxes[i], 0, crossAutomatic_,
                                          xyz[i] / CrossingScale(kXYZAxes[i]), crossEdge_);
    } else {
        (void)ZcChSetAxisIntersection(h, axis_, 0, crossAutomatic_, crossing_ / CrossingScale(Partner()),
                                      crossEdge_);
    }
    // The chart is asked again instead of trusting kind_, since the type was written above; the
    // formats go out only if the chart now holds a date axis.
    if (KindOf(axis_) == kDateKind)
        for (int32_t level = 1; level <= 3; ++level)
            (void)ZcChSetAxisLabelFormatString(h, axis_, 0, level,
                                               formats_[static_cast<size_t>(level - 1)].c_str());
    // The status of the ticks call is the only one returned; the earlier setters' results are
    // dropped.
    return ZcChSetAxisTicks(h, axis_, 0, ZcTwipsToPoints(tickLength_), tickStyle_);
}

CTabDlg* ZcChAxisTabDlgMgr::CreatePage(TabPageRow* row) {
    ZcChAxisTabDlg* page = nullptr;
    switch (row->templateId) {
        case 160:
            page = new ZcChAxisOptionsTabDlg(this);
            break;
        case 159: {
            auto* grid = new ZcChGridTabDlg(this);
            grid->chart = chart_;
            page = grid;
            break;
        }
        case 161:
            page = new ZcChTicksTabDlg(this);
            break;
        case 183:
            // The class built here must match the cast Exchange makes for the same scalePage_; a
            // new scale page needs a case in both places and a choice in Load.
            switch (scalePage_) {
                case ZcChXYZScaleTabDlg::kTemplateId:
                    page = new ZcChXYZScaleTabDlg(this);
                    break;
                case ZcChDateScaleTabDlg::kTemplateId:
                    page = new ZcChDateScaleTabDlg(this);
                    break;
                case ZcChCategoryScaleTabDlg::kTemplateId:
                    page = new ZcChCategoryScaleTabDlg(this);
                    break;
                case ZcChRadarScaleTabDlg::kTemplateId:
                    page = new ZcChRadarScaleTabDlg(this);
                    break;
                case ZcChPolarScaleTabDlg::kTemplateId:
                    page = new ZcChPolarScaleTabDlg(this);
                    break;
                default:
                    page = new ZcChValueScaleTabDlg(this);
                    break;
            }
            break;
        default:
            // Returns at once because the lines after the switch write through page, which is
            // still null for an unknown template.
            return nullptr;
    }
    page->axisId = axis_;
    page->chartType = chartType_;
    return page;
}

void ZcChAxisTabDlgMgr::PutPageData(TabPageRow* row, CTabDlg* page) {
    Exchange(row, page, true);
}

void ZcChAxisTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    Exchange(row, page, false);
}

// One body serves both directions, so a field added here is both shown and read back. With put
// true the member goes to the page, with false the page's value comes back to the member.
void ZcChAxisTabDlgMgr::Exchange(TabPageRow* row, CTabDlg* page, bool put) {
    switch (row->templateId) {
        case 160: {
            auto* p = static_cast<ZcChAxisOptionsTabDlg*>(page);
            put ? p->SetPen(axisPen_) : p->GetPen(&axisPen_);
            return;
        }
        case 159: {
            auto* p = static_cast<ZcChGridTabDlg*>(page);
            if (put) {
                p->SetMajorPen(majorGrid_);
                p->SetMinorPen(minorGrid_);
            } else {
                p->GetMajorPen(&majorGrid_);
                p->GetMinorPen(&minorGrid_);
            }
            return;
        }
        case 161: {
            auto* p = static_cast<ZcChTicksTabDlg*>(page);
            ZcMoveValue(put, tickStyle_, p->tickLocation);
            ZcMoveValue(put, tickLength_, p->tickLength);
            return;
        }
        case 183:
            break;
        default:
            return;
    }
    switch (scalePage_) {
        // The XYZ page is handled through the value page's type, so the two share these fields.
        // Only the second and third crossing coordinates and the labels flag differ.
        case ZcChValueScaleTabDlg::kTemplateId:
        case ZcChXYZScaleTabDlg::kTemplateId: {
            auto* p = static_cast<ZcChValueScaleTabDlg*>(page);
            ZcMoveFlag(put, showScale_, p->showScale);
            ZcMoveFlag(put, automatic_, p->automaticScale);
            ZcMoveValue(put, maximum_, p->maximum);
            ZcMoveValue(put, minimum_, p->minimum);
            ZcMoveValue(put, logBase_, p->logBase);
            ZcMoveValue(put, percentBasis_, p->percentBasis);
            // The user can change the kind here; Store hands it to ZcChSetAxisType along with the
            // log base and percent basis.
            ZcMoveValue(put, kind_, p->type);
            ZcMoveValue(put, major_, p->majorDivisions);
            ZcMoveValue(put, minor_, p->minorDivisions);
            ZcMoveFlag(put, uniform_, p->uniformAxes);
            ZcMoveFlag(put, crossAutomatic_, p->automaticIntersection);
            ZcMoveValue(put, crossing_, p->crossAt);
            if (scalePage_ == ZcChXYZScaleTabDlg::kTemplateId) {
                auto* xyz = static_cast<ZcChXYZScaleTabDlg*>(page);
                ZcMoveValue(put, crossY_, xyz->crossY);
                ZcMoveValue(put, crossZ_, xyz->crossZ);
            } else {
                // Moved for the plain value page only, so on an XYZ chart crossEdge_ keeps what
                // Load read and Store writes that back.
                ZcMoveFlag(put, crossEdge_, p->labelsInsidePlot);
            }
            return;
        }
        case ZcChDateScaleTabDlg::kTemplateId: {
            auto* p = static_cast<ZcChDateScaleTabDlg*>(page);
            ZcMoveFlag(put, showScale_, p->showScale);
            ZcMoveFlag(put, automatic_, p->automaticScale);
            // These are the same limits the value page uses, here holding what the date getter
            // read.
            ZcMoveValue(put, maximum_, p->maximum);
            ZcMoveValue(put, minimum_, p->minimum);
            ZcMoveValue(put, majorUnit_, p->majorUnit);
            ZcMoveValue(put, majorCount_, p->majorCount);
            ZcMoveValue(put, minorUnit_, p->minorUnit);
            ZcMoveValue(put, minorCount_, p->minorCount);
            ZcMoveFlag(put, skipWeekends_, p->skipWeekends);
            ZcMoveValue(put, formats_[0], p->majorFormat);
            ZcMoveValue(put, formats_[1], p->monthFormat);
            ZcMoveValue(put, formats_[2], p->yearFormat);
            ZcMoveFlag(put, crossAutomatic_, p->automaticIntersection);
            ZcMoveValue(put, crossing_, p->crossAt);
            ZcMoveFlag(put, crossEdge_, p->labelsInsidePlot);
            return;
        }
        case ZcChCategoryScaleTabDlg::kTemplateId: {
            auto* p = static_cast<ZcChCategoryScaleTabDlg*>(page);
            ZcMoveFlag(put, showScale_, p->showScale);
            ZcMoveFlag(put, automatic_, p->automaticScale);
            ZcMoveValue(put, categoryFirst_, p->divisionsPerLabel);
            ZcMoveValue(put, categorySecond_, p->divisionsPerTick);
            ZcMoveFlag(put, categoryOnTick_, p->labelsOnTicks);
            ZcMoveFlag(put, crossAutomatic_, p->automaticIntersection);
            ZcMoveValue(put, crossing_, p->crossAt);
            ZcMoveFlag(put, crossEdge_, p->labelsInsidePlot);
            return;
        }
        case ZcChRadarScaleTabDlg::kTemplateId:
            ZcMoveFlag(put, showScale_, static_cast<ZcChRadarScaleTabDlg*>(page)->showScale);
            return;
        case ZcChPolarScaleTabDlg::kTemplateId: {
            auto* p = static_cast<ZcChPolarScaleTabDlg*>(page);
            ZcMoveFlag(put, showScale_, p->showScale);
            ZcMoveFlag(put, automatic_, p->automaticScale);
            // Polar divisions share major_ and minor_ with the value page, so Store sends them
            // through ZcChSetAxisValueScale.
            ZcMoveValue(put, major_, p->majorDivisions);
            ZcMoveValue(put, minor_, p->minorDivisions);
            return;
        }
        default:
            return;
    }
}

void ZcChAxisTabDlgMgr::OnInitPage(TabPageRow*, CTabDlg* page) {
    // The angle axis of a radar chart has no line, grid or ticks of its own; a polar one keeps its grid.
    const bool angleAxis = axis_ == 0 && (chartType_ == kRadar || chartType_ == kPolar);
    // On axis 0 of a radar chart all three calls disable their tab, which leaves the scale tab; on
    // axis 0 of a polar chart the grid tab stays as well. Every other axis keeps all four.
    EnableTab(page, kOptionsTab, !angleAxis);
    EnableTab(page, kTicksTab, !angleAxis);
    EnableTab(page, kGridTab, !(axis_ == 0 && chartType_ == kRadar));
}

// The plot and 3D view exports: each finds the chart's plot (1102 without one), stores the field with its
// clamp and lets the plot map the change through its painter. Angles are in the plot's angle unit at the
// API and held in degrees; thicknesses are points at the API and twips inside. Values that are not
// numbers are refused with 1101 before anything is stored.
//
// Sections: [Words] [Angles] [Pies, doughnuts and bubbles] [Gaps and ratios] [Base and walls] [3D view]
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "api/instances/export_records.h"
#include "api/plot/plot_lookup_p.h"
#include "framework/app/units.h"
#include "model/axis/axis.h"
#include "model/plot/plot_painter.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::NotifyPlot;
using zc::api::PlotAt;
using zc::api::ReadInto;

namespace {

// Infinities fail as well as NaN. Setters ask before they clamp, because std::clamp hands a NaN
// back unchanged: it compares neither below the lower limit nor above the upper one.
bool Finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A word of the plot: read as stored; set, then the code (none for a negative one).
int32_t GetWord(ZcChHandle h, int32_t* out, int32_t ZcChartPlot::*field) {
    // The pointer to member picks the field, so one body serves all the plain int32_t properties
    // that ZC_FIELD_EXPORTS declares.
    return ReadInto(PlotAt(h), out, [&](ZcChart&, ZcChartPlot& p, int32_t& o) { o = p.*field; });
}

// Stores the word as given, with no range test or clamp. The notice follows the store, so whatever
// it triggers finds the new value in the plot.
int32_t SetWord(ZcChHandle h, int32_t value, int32_t ZcChartPlot::*field, int32_t code) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        p.*field = value;
        if (code >= 0) NotifyPlot(p, code);
    });
}

// An angle of the plot in its angle unit.
int32_t GetAngle(ZcChHandle h, float* out, float ZcChartPlot::*field) {
    // Converts with the unit in force at this call, so an angle set under one unit reads back
    // correctly expressed in another.
    return ReadInto(PlotAt(h), out, [&](ZcChart&, ZcChartPlot& p, float& o) {
        o = static_cast<float>(ZcUnits::FromDegrees(p.*field, p.angleUnit));
    });
}

int32_t SetAngle(ZcChHandle h, float angle, float ZcChartPlot::*field, int32_t code) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        if (!Finite({angle})) return ZcError(ZC_E_RANGE);
        // The limits are in degrees, so the conversion has to come first. An angle of 400 degrees
        // is stored as 360; it is not wrapped round to 40.
        p.*field = std::clamp(static_cast<float>(ZcUnits::ToDegrees(angle, p.angleUnit)), -360.0f, 360.0f);
        NotifyPlot(p, code);
        return ZC_OK;
    });
}

// Fields of the plot read into the host's variables, each given as a pair of variable and field; a null
// variable is passed over.
template <class... Fields>
int32_t GetFields(ZcChHandle h, Fields... fields) {
    // The fold handles the pairs from left to right, and each may have its own type, as with the
    // float and int32_t of ZcChGetDoughnutAttributes. Both branches are void so that the
    // conditional has one type.
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        ((fields.first ? void(*fields.first = p.*fields.second) : void()), ...);
    });
}

// A base or wall: thickness in points, brush and pen.
struct Slab {
    // These are pointers to members and not addresses inside one plot, so a single constant
    // describes the same three fields in whichever plot the handle leads to. The thickness field
    // itself holds twips; GetSlab and SetSlab convert.
    float ZcChartPlot::*thickness;
    ZcBrush ZcChartPlot::*brush;
    ZcPen ZcChartPlot::*pen;
};
constexpr Slab kBase{&ZcChartPlot::baseThickness, &ZcChartPlot::baseBrush, &ZcChartPlot::basePen};
constexpr Slab kWall{&ZcChartPlot::wallThickness, &ZcChartPlot::wallBrush, &ZcChartPlot::wallPen};

int32_t GetSlab(ZcChHandle h, const Slab& slab, float* thickness, ZcChBrush* brush, ZcChPen* pen) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // The member pointer is applied before the division, so this divides the field's value.
        // The brush and pen lines below need their parentheses because a call binds tighter than
        // the .* operator.
        if (thickness) *thickness = p.*slab.thickness / zc::api::kTwipsPerPoint;
        if (brush) (p.*slab.brush).GetExported(brush);
        if (pen) (p.*slab.pen).GetExported(pen);
    });
}

int32_t SetSlab(ZcChHandle h, const Slab& slab, float thickness, ZcChBrush* brush, ZcChPen* pen) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // Unlike GetSlab, which passes over null pointers, this needs both brush and pen. Testing
        // everything first means that a refused call leaves the thickness as it was.
        if (!brush || !pen || !Finite({thickness})) return ZcError(ZC_E_RANGE);
        // A twip is a twentieth of a point, so 2 points are stored as 40. A negative thickness
        // becomes 0, and walls share the upper limit of the base.
        p.*slab.thickness =
            std::clamp(thickness * zc::api::kTwipsPerPoint, 0.0f, ZcChartPlot::kMaxBaseThickness);
        NotifyPlot(p, zc::api::kPlotWalls);
        (p.*slab.brush).SetExported(*brush);
        (p.*slab.pen).SetExported(*pen);
        // The thickness has had its own notice; this one covers brush and pen together and is sent
        // once both are stored.
        NotifyPlot(p, zc::api::kPlotWalls);
        return ZC_OK;
    });
}

}  // namespace

extern "C" {

/* [Words] */

ZCCH_API int32_t WINAPI ZcChGetUniformAxes(ZcChHandle h, int32_t* flag) {
    return GetWord(h, flag, &ZcChartPlot::uniformAxes);
}
ZCCH_API int32_t WINAPI ZcChSetUniformAxes(ZcChHandle h, int32_t flag) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // Stored before the update, so that the update works with the new flag.
        p.uniformAxes = flag;
        // The axes' scales follow, as for a change of the X axis's scale.
        p.Update(p.GetAxis(ZcAxisX), 2, 0);
    });
}
// The code -1 keeps SetWord from notifying: stored angles stay in degrees, so a new unit changes
// only how later calls convert them.
ZC_FIELD_EXPORTS(ZcChGetAngleUnits, ZcChSetAngleUnits, int32_t, GetWord, SetWord, &ZcChartPlot::angleUnit, -1)
ZC_FIELD_EXPORTS(ZcChGetPlotClockwise, ZcChSetPlotClockwise, int32_t, GetWord, SetWord,
                 &ZcChartPlot::clockwise, zc::api::kPlotClockwise)
ZC_FIELD_EXPORTS(ZcChGetPlotSort, ZcChSetPlotSort, int32_t, GetWord, SetWord, &ZcChartPlot::sortCode,
                 zc::api::kPlotPie)
ZC_FIELD_EXPORTS(ZcChGetSubPlotLabelPosition, ZcChSetSubPlotLabelPosition, int32_t, GetWord, SetWord,
                 &ZcChartPlot::subPlotLabelPosition, zc::api::kPlotPie)
ZCCH_API int32_t WINAPI ZcChGetPlotWeighting(ZcChHandle h, int32_t* weighting1, int32_t* weighting2) {
    return GetFields(h, std::pair{weighting1, &ZcChartPlot::weighting1},
                     std::pair{weighting2, &ZcChartPlot::weighting2});
}
ZCCH_API int32_t WINAPI ZcChSetPlotWeighting(ZcChHandle h, int32_t weighting1, int32_t weighting2) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // Each value is stored and announced before the next one, so the first notice goes out
        // while weighting2 still has its old value.
        p.weighting1 = weighting1;
        NotifyPlot(p, zc::api::kPlotPie);
        p.weighting2 = weighting2;
        NotifyPlot(p, zc::api::kPlotPie);
    });
}
ZCCH_API int32_t WINAPI ZcChGetDefaultPercentBasis(ZcChHandle h, int32_t* basis) {
    return ReadInto(PlotAt(h), basis, [](ZcChart&, ZcChartPlot& p, int32_t& out) {
        const ZcPlotPainter* painter = p.GetPainter();
        // The painter works this out and the plot holds no field for it; a plot without a painter
        // answers the fixed code 4.
        out = painter ? painter->GetDefaultPercentBasis() : 4;
    });
}

/* [Angles] */

ZC_FIELD_EXPORTS(ZcChGetScaleAngle, ZcChSetScaleAngle, float, GetAngle, SetAngle, &ZcChartPlot::scaleAngle,
                 zc::api::kPlotScaleAngle)
ZC_FIELD_EXPORTS(ZcChGetStartingAngle, ZcChSetStartingAngle, float, GetAngle, SetAngle,
                 &ZcChartPlot::startingAngle, zc::api::kPlotStartingAngle)

/* [Pies, doughnuts and bubbles] */

ZCCH_API int32_t WINAPI ZcChGetPieAttributes(ZcChHandle h, float* ratio, float* value2) {
    return GetFields(h, std::pair{ratio, &ZcChartPlot::pieRatio}, std::pair{value2, &ZcChartPlot::pieValue2});
}
ZCCH_API int32_t WINAPI ZcChSetPieAttributes(ZcChHandle h, float ratio, float value2) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // Both values are tested before either is stored, so a bad value2 cannot leave a new ratio
        // behind.
        if (!Finite({ratio, value2})) return ZcError(ZC_E_RANGE);
        // Out of range is not an error here: 1.5 is stored as 1 and -0.2 as 0.
        p.pieRatio = std::clamp(ratio, 0.0f, 1.0f);
        NotifyPlot(p, zc::api::kPlotPie);
        p.pieValue2 = std::clamp(value2, 0.0f, 1.0f);
        NotifyPlot(p, zc::api::kPlotPie);
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChGetDoughnutAttributes(ZcChHandle h, float* ratio, int32_t* word) {
    return GetFields(h, std::pair{ratio, &ZcChartPlot::doughnutRatio},
                     std::pair{word, &ZcChartPlot::doughnutWord});
}
ZCCH_API int32_t WINAPI ZcChSetDoughnutAttributes(ZcChHandle h, float ratio, int32_t word) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // Only the ratio needs the test, since an int32_t cannot hold a NaN or an infinity.
        if (!Finite({ratio})) return ZcError(ZC_E_RANGE);
        p.doughnutRatio = std::clamp(ratio, 0.0f, 1.0f);
        NotifyPlot(p, zc::api::kPlotPie);
        // Compared unsigned: a negative word is a large one.
        const uint32_t w = static_cast<uint32_t>(word);
        // A word of -1 becomes 4294967295 and so ends at kMaxDoughnutWord, where a signed clamp
        // would have given the minimum.
        p.doughnutWord = static_cast<int32_t>(
            std::clamp<uint32_t>(w, ZcChartPlot::kMinDoughnutWord, ZcChartPlot::kMaxDoughnutWord));
        NotifyPlot(p, zc::api::kPlotPie);
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChGetBubbleAttributes(ZcChHandle h, float* ratio) {
    return ReadInto(PlotAt(h), ratio, [](ZcChart&, ZcChartPlot& p, float& out) { out = p.bubbleRatio; });
}
ZCCH_API int32_t WINAPI ZcChSetBubbleAttributes(ZcChHandle h, float ratio) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        if (!Finite({ratio})) return ZcError(ZC_E_RANGE);
        // A ratio outside the plot's limits is stored as the nearer limit, and the call still
        // succeeds.
        p.bubbleRatio = std::clamp(ratio, ZcChartPlot::kMinBubbleRatio, ZcChartPlot::kMaxBubbleRatio);
        NotifyPlot(p, zc::api::kPlotBubble);
        return ZC_OK;
    });
}

/* [Gaps and ratios] */

ZCCH_API int32_t WINAPI ZcChGetPlotGaps(ZcChHandle h, float* gap1, float* gap2, float* gap3) {
    return GetFields(h, std::pair{gap1, &ZcChartPlot::gap1}, std::pair{gap2, &ZcChartPlot::gap2},
                     std::pair{gap3, &ZcChartPlot::gap3});
}
ZCCH_API int32_t WINAPI ZcChSetPlotGaps(ZcChHandle h, float gap1, float gap2, float gap3) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // All three gaps are tested together, so one bad value leaves every gap unchanged and
        // sends no notice.
        if (!Finite({gap1, gap2, gap3})) return ZcError(ZC_E_RANGE);
        // Clusters of 2D plots may overlap; 3D ones may not.
        const ZcPlotPainter* painter = p.GetPainter();
        // A plot without a painter counts as 2D. In 3D a first gap of -0.5 is stored as 0; in 2D
        // it may go down to kMinGap1.
        const float least = painter && painter->Is3D() ? 0.0f : ZcChartPlot::kMinGap1;
        p.gap1 = std::clamp(gap1, least, ZcChartPlot::kMaxGap);
        NotifyPlot(p, zc::api::kPlotGap1);
        // Only the first gap has a lower limit that depends on the painter; this one and the third
        // stop at 0 in 2D and 3D alike.
        p.gap2 = std::clamp(gap2, 0.0f, ZcChartPlot::kMaxGap);
        NotifyPlot(p, zc::api::kPlotGap2);
        p.gap3 = std::clamp(gap3, 0.0f, ZcChartPlot::kMaxGap);
        NotifyPlot(p, zc::api::kPlotGap3);
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChGetPlotRatios(ZcChHandle h, float* ratio1, float* ratio2) {
    return GetFields(h, std::pair{ratio1, &ZcChartPlot::ratio1}, std::pair{ratio2, &ZcChartPlot::ratio2});
}
ZCCH_API int32_t WINAPI ZcChSetPlotRatios(ZcChHandle h, float ratio1, float ratio2) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        if (!Finite({ratio1, ratio2})) return ZcError(ZC_E_RANGE);
        // The pairs hold copies of the arguments and are taken in the order written, so ratio1 is
        // stored and announced before ratio2 is touched.
        for (auto [in, field] :
             {std::pair{ratio1, &ZcChartPlot::ratio1}, std::pair{ratio2, &ZcChartPlot::ratio2}}) {
            p.*field = std::clamp(in, ZcChartPlot::kMinRatio, ZcChartPlot::kMaxRatio);
            NotifyPlot(p, zc::api::kPlotView);
        }
        return ZC_OK;
    });
}

/* [Base and walls] */

ZCCH_API int32_t WINAPI ZcChGetBaseAttributes(ZcChHandle h, float* thickness, ZcChBrush* brush,
                                              ZcChPen* pen) {
    return GetSlab(h, kBase, thickness, brush, pen);
}
ZCCH_API int32_t WINAPI ZcChSetBaseAttributes(ZcChHandle h, float thickness, ZcChBrush* brush, ZcChPen* pen) {
    // The base and the walls differ only in the Slab passed on; tests, conversion, clamp and
    // notices are all in SetSlab.
    return SetSlab(h, kBase, thickness, brush, pen);
}
ZCCH_API int32_t WINAPI ZcChGetWallAttributes(ZcChHandle h, float* thickness, ZcChBrush* brush,
                                              ZcChPen* pen) {
    return GetSlab(h, kWall, thickness, brush, pen);
}
ZCCH_API int32_t WINAPI ZcChSetWallAttributes(ZcChHandle h, float thickness, ZcChBrush* brush, ZcChPen* pen) {
    return SetSlab(h, kWall, thickness, brush, pen);
}

/* [3D view] */

ZCCH_API int32_t WINAPI ZcChGetProjection(ZcChHandle h, int32_t* code) {
    // The projection belongs to the chart, yet the call still goes through PlotAt, so a chart
    // without a plot is answered with its error.
    return ReadInto(PlotAt(h), code, [](ZcChart& c, ZcChartPlot&, int32_t& out) { out = c.GetProjection(); });
}
ZCCH_API int32_t WINAPI ZcChSetProjection(ZcChHandle h, int32_t code) {
    // The code is passed on as given, with no range test or notice from here; both are left to the
    // chart's setter.
    return Apply(PlotAt(h), [&](ZcChart& c, ZcChartPlot&) { c.SetProjection(code); });
}
ZCCH_API int32_t WINAPI ZcChGet3DView(ZcChHandle h, float* rotation, float* elevation) {
    return Apply(PlotAt(h), [&](ZcChart& c, ZcChartPlot& p) {
        // Rotation and elevation are held by the chart in degrees, while the unit to show them in
        // comes from the plot.
        if (rotation) *rotation = static_cast<float>(ZcUnits::FromDegrees(c.GetRotation(), p.angleUnit));
        if (elevation) *elevation = static_cast<float>(ZcUnits::FromDegrees(c.GetElevation(), p.angleUnit));
    });
}
ZCCH_API int32_t WINAPI ZcChSet3DView(ZcChHandle h, float rotation, float elevation) {
    return Apply(PlotAt(h), [&](ZcChart& c, ZcChartPlot& p) {
        // Testing both first keeps a bad elevation from leaving the view with only its rotation
        // changed.
        if (!Finite({rotation, elevation})) return ZcError(ZC_E_RANGE);
        // Converted but not clamped here, unlike the angles that go through SetAngle: 400 degrees
        // reaches the chart's setter as 400.
        c.SetRotation(static_cast<float>(ZcUnits::ToDegrees(rotation, p.angleUnit)));
        c.SetElevation(static_cast<float>(ZcUnits::ToDegrees(elevation, p.angleUnit)));
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChGetPerspective(ZcChHandle h, float* point) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // The host's array must have room for three floats, written in the order x, y, z; a null
        // one is passed over.
        if (!point) return;
        const ZcPoint3D at = p.View().GetPerspective();
        point[0] = at.x;
        point[1] = at.y;
        point[2] = at.z;
    });
}
ZCCH_API int32_t WINAPI ZcChSetPerspective(ZcChHandle h, float* point) {
    // The null test has to stand first in the condition, because || stops there and the three
    // elements are then not read.
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // A point that is not a number would reach every transform of the view.
        if (!point || !Finite({point[0], point[1], point[2]})) return ZcError(ZC_E_RANGE);
        // The point is replaced as a whole before the single notice, which carries the same code
        // as a change of the plot's ratios.
        p.View().perspective = ZcPoint3D(point[0], point[1], point[2]);
        NotifyPlot(p, zc::api::kPlotView);
        return ZC_OK;
    });
}

}  // extern "C"

// The axis exports: each finds the axis of the chart's plot by id (2004 for none) and carries out the
// axis's setting contract; the axis notifies its dependents. Automatic flags at the API are the inverse of
// the axis's fixed flags; label levels are 1-based; tick lengths are points.
//
// Sections: [Scales] [Type and crossing] [Pens and ticks] [Label blocks] [Title]
#include <cmath>
#include <utility>

#include "api/axis/axis_lookup.h"
#include "api/instances/export_apply.h"
#include "api/instances/export_records.h"
#include "graphics/attributes/font.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_scale_block.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::AxisAt;
using zc::api::LabelAt;
using zc::api::ReadInto;
using zc::api::WithRecord;

namespace {

// Turns a fixed flag into the 0 or 1 that the API reports: 0 gives 1, and any nonzero value gives
// 0. The scale getters and the crossing getter share it, so both kinds of flag read the same way.
int32_t AutomaticOf(int32_t fixed) {
    return fixed ? 0 : 1;
}

// A fixed scale keeps the painter dropped; an automatic one notifies.
void StoreAutomatic(ZcAxis& a, int32_t automatic) {
    // Any nonzero flag counts as automatic and is stored as 1, so a caller who sets 7 reads 1
    // back.
    a.SetAutoScale(automatic ? 1 : 0);
}

// Scale kinds of the painters (0 category, 1 linear, 2 log, 3 percent, 4 date) as the API numbers them.
int32_t ApiScaleKind(const ZcAxis& a) {
    // The kind comes from the painter, not from a stored setting, so it tells what the axis is
    // drawn with. An axis without a painter reads 0, the same answer as a linear one; code that
    // needs to tell the two apart must test the painter itself.
    const ZcAxisPainter* painter = a.GetPainter();
    if (!painter) return 0;
    switch (painter->GetScaleKind()) {
        // The two numberings differ in order, so the cases can't be replaced by an offset: the
        // painter's 0, 2, 3 and 4 become 3, 1, 2 and 4.
        case ZcAxisPainter::kCategory:
            return 3;
        case 2:
            return 1;
        case 3:
            return 2;
        case 4:
            return 4;
        default:
            // Linear ends here, as does a painter kind added later without a case of its own.
            return 0;
    }
}

// Tells whether the partner axis, not this one, is drawn as categories. It is false when there is
// no partner or the partner has no painter, so a crossing value read at such a moment gets no
// one-based shift.
bool CrossesCategories(const ZcAxis& a) {
    const ZcAxis* partner = a.GetCrossingAxis();
    const ZcAxisPainter* painter = partner ? partner->GetPainter() : nullptr;
    return painter && painter->GetScaleKind() == ZcAxisPainter::kCategory;
}

// The block's font or layout changed: caches cleared, the block told.
void BlockChanged(ZcTextBlock& block) {
    // The caches go before the dependents are told, so a dependent that measures the block in
    // response does not meet the old sizes.
    block.Invalidate();
    block.NotifyDependents(0, 0);
}

// The title's font, layout or backdrop changed.
void TitleChanged(ZcAxis& a) {
    // The title block is brought up to date first; only then do the axis's dependents hear of a
    // layout change. Setters that write straight into the title's font or layout need this call,
    // because a write through a reference tells nobody.
    BlockChanged(a.GetTitle());
    a.NotifyDependents(ZcAxisChangeLayout, 0);
}

}  // namespace

extern "C" {

/* [Scales] */

ZCCH_API int32_t WINAPI ZcChGetAxisValueScale(ZcChHandle h, int32_t id, int32_t index, int32_t* automatic,
                                              double* minimum, double* maximum, int32_t* major,
                                              int32_t* minor) {
    // The body runs only when AxisAt has found the axis. For a wrong handle or id the lookup's own
    // code is returned and the outputs keep what the caller had in them.
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        // Each output is optional: a null pointer skips that value, so a caller can ask for the
        // automatic flag alone.
        if (automatic) *automatic = AutomaticOf(a.GetFixedScale());
        if (minimum) *minimum = a.GetMinimum();
        if (maximum) *maximum = a.GetMaximum();
        if (major) *major = a.GetMajorDivisions();
        if (minor) *minor = a.GetMinorDivisions();
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisValueScale(ZcChHandle h, int32_t id, int32_t index, int32_t automatic,
                                              double minimum, double maximum, int32_t major, int32_t minor) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        // Limits that are not numbers are refused before anything is stored.
        if (!std::isfinite(minimum) || !std::isfinite(maximum)) return ZcError(ZC_E_RANGE);
        // The flag is stored before the limits and divisions, and only after both limits have
        // passed the finite check.
        StoreAutomatic(a, automatic);
        // A status other than ZC_OK from either limit ends the call there, so the division counts
        // are stored only once both limits are accepted.
        if (const int32_t status = a.SetMinimum(minimum); status != ZC_OK) return status;
        if (const int32_t status = a.SetMaximum(maximum); status != ZC_OK) return status;
        // The counts are passed on unchecked because the axis clamps them itself: 0 major
        // divisions are stored as 1, and 9000 minor ones as 4000.
        a.SetMajorDivisions(major);
        a.SetMinorDivisions(minor);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisCategoryScale(ZcChHandle h, int32_t id, int32_t index, int32_t* automatic,
                                                 int32_t* first, int32_t* second, int32_t* onTick) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        if (automatic) *automatic = AutomaticOf(a.GetFixedScale());
        // These counts are separate from the value scale's major and minor divisions, so setting
        // one pair leaves the other alone.
        if (first) *first = a.GetCategoryFirst();
        if (second) *second = a.GetCategorySecond();
        if (onTick) *onTick = a.GetOnTick();
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisCategoryScale(ZcChHandle h, int32_t id, int32_t index, int32_t automatic,
                                                 int32_t first, int32_t second, int32_t onTick) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        StoreAutomatic(a, automatic);
        // Out-of-range counts are not refused: the axis raises them, so -3 and 0 both read back as
        // 1 and the call still succeeds.
        a.SetCategoryCounts(first, second);
        a.SetOnTick(onTick);
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisDateScale(ZcChHandle h, int32_t id, int32_t index, int32_t* automatic,
                                             double* minimum, double* maximum, int32_t* majorUnit,
                                             int32_t* majorCount, int32_t* minorUnit, int32_t* minorCount,
                                             int32_t* skipWeekends) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        if (automatic) *automatic = AutomaticOf(a.GetFixedScale());
        // The limits are the same two fields that the value scale uses. Setting a date scale
        // therefore changes what ZcChGetAxisValueScale answers, and the other way round.
        if (minimum) *minimum = a.GetMinimum();
        if (maximum) *maximum = a.GetMaximum();
        if (majorUnit) *majorUnit = a.GetDateMajorUnit();
        if (majorCount) *majorCount = a.GetDateMajorCount();
        if (minorUnit) *minorUnit = a.GetDateMinorUnit();
        if (minorCount) *minorCount = a.GetDateMinorCount();
        if (skipWeekends) *skipWeekends = a.GetSkipWeekends();
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisDateScale(ZcChHandle h, int32_t id, int32_t index, int32_t automatic,
                                             double minimum, double maximum, int32_t majorUnit,
                                             int32_t majorCount, int32_t minorUnit, int32_t minorCount,
                                             int32_t skipWeekends) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        // The same guard as on the value scale: NaN or an infinity in either limit ends the call
        // before the automatic flag is touched.
        if (!std::isfinite(minimum) || !std::isfinite(maximum)) return ZcError(ZC_E_RANGE);
        StoreAutomatic(a, automatic);
        if (const int32_t status = a.SetMinimum(minimum); status != ZC_OK) return status;
        if (const int32_t status = a.SetMaximum(maximum); status != ZC_OK) return status;
        // Unit and count travel as a pair, and the axis clamps the count: a major count of 0 is
        // stored as 1, a minor count of 999 as 250.
        a.SetDateMajor(majorUnit, majorCount);
        a.SetDateMinor(minorUnit, minorCount);
        a.SetSkipWeekends(skipWeekends);
        return ZC_OK;
    });
}

/* [Type and crossing] */

ZCCH_API int32_t WINAPI ZcChGetAxisType(ZcChHandle h, int32_t id, int32_t index, int32_t* hidden,
                                        int32_t* kind, int32_t* logBase, int32_t* percentBasis) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        if (hidden) *hidden = a.GetHidden();
        // This is the kind being drawn. It can differ from the scaleType last passed to
        // ZcChSetAxisType, for instance after a type the plot does not know, or while the axis has
        // no painter.
        if (kind) *kind = ApiScaleKind(a);
        if (logBase) *logBase = a.GetLogBase();
        if (percentBasis) *percentBasis = a.GetPercentBasis();
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisType(ZcChHandle h, int32_t id, int32_t index, int32_t hidden,
                                        int32_t scaleType, int32_t logBase, int32_t percentBasis) {
    return Apply(AxisAt(h, id, index), [&](ZcChart& c, ZcAxis& a) {
        a.SetHidden(hidden);
        // The scale type is changed through the plot and the axis id rather than on the axis
        // object, which is why this body needs the chart as well.
        ZcChartPlot::SetAxisScaleType(id, *c.GetPlot(), scaleType);
        // Base and basis follow the scale type, so the caller's values are the last ones written
        // whatever the change of type did to them. The axis clamps both: a base of 1 becomes 2,
        // 1000 becomes 100, and a basis of 9 becomes 5.
        a.SetLogBase(logBase);
        a.SetPercentBasis(percentBasis);
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisIntersection(ZcChHandle h, int32_t id, int32_t index, int32_t* automatic,
                                                double* value, int32_t* edge) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        if (automatic) *automatic = AutomaticOf(a.GetCrossingFixed());
        // Crossings on a category partner are stored from 0 but shown from 1, so a stored 1.0 is
        // reported as 2.0. On other partners the value is reported as it is stored.
        if (value) *value = a.GetCrossingValue() + (CrossesCategories(a) ? 1.0 : 0.0);
        if (edge) *edge = a.GetCrossingEdge();
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisIntersection(ZcChHandle h, int32_t id, int32_t index, int32_t automatic,
                                                double value, int32_t edge) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        // SetCrossing takes the API's automatic flag, not its inverse, and does the shift from
        // one-based categories itself: 2.0 against a category partner is stored as 1.0.
        // Subtracting here as well would shift the value twice.
        if (const int32_t status = a.SetCrossing(automatic, value); status != ZC_OK) return status;
        // The edge is stored only after the value is accepted, so a refused NaN leaves the old
        // edge in place.
        a.SetCrossingEdge(edge);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetIntersectAxisId(ZcChHandle h, int32_t id, int32_t index, int32_t* partnerId,
                                               int32_t* partnerIndex) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        const ZcAxis* partner = a.GetCrossingAxis();
        // Without a partner the call fails and both outputs keep their old contents.
        if (!partner) return ZcError(ZC_E_NOTFOUND);
        if (partnerId) *partnerId = partner->GetAxisId();
        // The partner's index is reported as 0 for every axis; only the id tells partners apart.
        if (partnerIndex) *partnerIndex = 0;
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetXYZAxisIntersection(ZcChHandle h, double* x, double* y, double* z) {
    int32_t status = ZC_OK;
    // The three axes are read in turn, each into its own output. The values are the stored ones,
    // without the one-based shift that ZcChGetAxisIntersection adds for category partners.
    for (auto [axisId, out] : {std::pair{ZcAxisX, x}, std::pair{ZcAxisY, y}, std::pair{ZcAxisZ, z}})
        status = ReadInto(AxisAt(h, axisId, 0), out,
                          [](ZcChart&, ZcAxis& a, double& o) { o = a.GetCrossingValue(); });
    return status;  // the Z axis's answer
}
ZCCH_API int32_t WINAPI ZcChSetXYZAxisIntersection(ZcChHandle h, double x, double y, double z) {
    // All three values are checked before the first is stored, so a NaN for Y leaves X unchanged
    // too.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return ZcError(ZC_E_RANGE);
    int32_t status = ZC_OK;
    for (auto [axisId, value] : {std::pair{ZcAxisX, x}, std::pair{ZcAxisY, y}, std::pair{ZcAxisZ, z}}) {
        // A structured binding can't be captured by a lambda in C++17, hence the plain copy.
        const double v = value;
        // SetCrossingValue changes the value alone. The crossing's fixed flag stays as it was,
        // unlike with SetCrossing, which takes the flag as well.
        status = Apply(AxisAt(h, axisId, 0), [v](ZcChart&, ZcAxis& a) { return a.SetCrossingValue(v); });
    }
    return status;
}

/* [Pens and ticks] */

ZCCH_API int32_t WINAPI ZcChGetAxisPen(ZcChHandle h, int32_t id, int32_t index, ZcChPen* pen) {
    return ReadInto(AxisAt(h, id, index), pen,
                    [](ZcChart&, ZcAxis& a, ZcChPen& out) { a.GetAxisPen().GetExported(&out); });
}
ZCCH_API int32_t WINAPI ZcChSetAxisPen(ZcChHandle h, int32_t id, int32_t index, ZcChPen* pen) {
    // WithRecord answers ZC_E_RANGE for a null record, so the body can use the reference without a
    // test.
    return WithRecord(AxisAt(h, id, index), pen, [](ZcChart&, ZcAxis& a, const ZcChPen& in) {
        ZcPen converted;
        // The record is converted into a local pen and handed over whole, so the axis sees one
        // finished change instead of a pen altered field by field.
        converted.SetExported(in);
        a.SetAxisPen(converted);
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisGrid(ZcChHandle h, int32_t id, int32_t index, ZcChPen* major,
                                        ZcChPen* minor) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        // An axis mirroring another's scale draws that axis's grid.
        const ZcAxis& from = a.GetSharedScaleAxis() ? *a.GetSharedScaleAxis() : a;
        // Either pen may be null here, while the setter below insists on both.
        if (major) from.GetMajorGridPen().GetExported(major);
        if (minor) from.GetMinorGridPen().GetExported(minor);
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisGrid(ZcChHandle h, int32_t id, int32_t index, ZcChPen* major,
                                        ZcChPen* minor) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        // Both pens are required, and the test comes before either is converted, so a call with
        // one pen missing changes nothing.
        if (!major || !minor) return ZcError(ZC_E_RANGE);
        ZcPen majorPen, minorPen;
        majorPen.SetExported(*major);
        minorPen.SetExported(*minor);
        a.SetMajorGridPen(majorPen);
        a.SetMinorGridPen(minorPen);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisTicks(ZcChHandle h, int32_t id, int32_t index, float* length,
                                         int32_t* style) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        // The axis keeps the length in twips, 20 to the point, so a stored 120 is reported as 6
        // points.
        if (length) *length = a.GetTickLength() / zc::api::kTwipsPerPoint;
        if (style) *style = a.GetTickStyle();
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisTicks(ZcChHandle h, int32_t id, int32_t index, float length,
                                         int32_t style) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        // The length goes in as points; the axis converts and clamps it. 6 points are stored as
        // 120 twips, 0.01 as 1 and 100 as 1440.
        a.SetTickLength(length);
        a.SetTickStyle(style);
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisTypeName(ZcChHandle h, int32_t id, int32_t index, char* text,
                                            int32_t size) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) {
        ZcString name;
        // An empty name is treated like a failed lookup, so the caller gets ZC_E_NOTFOUND rather
        // than an empty string with ZC_OK.
        if (a.GetTypeName(name) != ZC_OK || name.GetLength() == 0) return ZcError(ZC_E_NOTFOUND);
        // The name is local to this body, so it has to be copied into the caller's buffer before
        // returning.
        return zc::api::CopyText(&name, text, size);
    });
}

/* [Label blocks] */

ZCCH_API int32_t WINAPI ZcChGetAxisLabelLevelCount(ZcChHandle h, int32_t id, int32_t index, int32_t* count) {
    return ReadInto(AxisAt(h, id, index), count, [](ZcChart& c, ZcAxis& a, int32_t& out) {
        const ZcAxisPainter* painter = a.GetPainter();
        // The painter counts the levels from the chart's data. Without a painter the answer is 1,
        // so a caller looping from 1 to the count still visits the first level.
        out = painter ? painter->GetLabelLevelCount(a, c.GetDataSource()) : 1;
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisLabelFont(ZcChHandle h, int32_t id, int32_t index, int32_t level,
                                             ZcChFont* font) {
    // LabelAt finds both the axis and the block of the level. A level the axis does not have, such
    // as 0 or one past the count, answers ZC_E_NOMEMORY, and a null font ZC_E_RANGE.
    return WithRecord(
        LabelAt(h, id, index, level), font,
        [](ZcAxis&, ZcAxisScaleBlock& b, int32_t, ZcChFont& out) { return b.Font().GetExported(&out); });
}
ZCCH_API int32_t WINAPI ZcChSetAxisLabelFont(ZcChHandle h, int32_t id, int32_t index, int32_t level,
                                             ZcChFont* font) {
    return WithRecord(LabelAt(h, id, index, level), font,
                      [](ZcAxis& a, ZcAxisScaleBlock& b, int32_t n, const ZcChFont& in) {
                          ZcFont converted;
                          // The conversion goes into a local font, so a record that SetExported
                          // refuses leaves the block's font as it was.
                          if (const int32_t status = converted.SetExported(in); status != ZC_OK)
                              return status;
                          // The font is replaced through a reference, which clears no cache and
                          // tells nobody; BlockChanged has to follow.
                          b.Font() = converted;
                          BlockChanged(b);
                          // The changed block is handed to the axis under the level number that
                          // LabelAt supplied. The label setters all end this way, so a new one
                          // should too.
                          a.SetLabelBlock(n, &b);
                          return ZC_OK;
                      });
}

ZCCH_API int32_t WINAPI ZcChGetAxisLabelBackdrop(ZcChHandle h, int32_t id, int32_t index, int32_t level,
                                                 ZcChBackdrop* backdrop) {
    return Apply(LabelAt(h, id, index, level),
                 [&](ZcAxis&, ZcAxisScaleBlock& b, int32_t) { zc::api::GetBlockBackdrop(b, backdrop); });
}
ZCCH_API int32_t WINAPI ZcChSetAxisLabelBackdrop(ZcChHandle h, int32_t id, int32_t index, int32_t level,
                                                 ZcChBackdrop* backdrop) {
    return WithRecord(LabelAt(h, id, index, level), backdrop,
                      [](ZcAxis& a, ZcAxisScaleBlock& b, int32_t n, ZcChBackdrop& in) {
                          // A refused backdrop returns before the block is handed to the axis.
                          if (const int32_t status = zc::api::SetBlockBackdrop(b, in); status != ZC_OK)
                              return status;
                          a.SetLabelBlock(n, &b);
                          return ZC_OK;
                      });
}

ZCCH_API int32_t WINAPI ZcChGetAxisLabelFormatString(ZcChHandle h, int32_t id, int32_t index, int32_t level,
                                                     char* text, int32_t size) {
    return Apply(LabelAt(h, id, index, level), [&](ZcAxis&, ZcAxisScaleBlock& b, int32_t) {
        // A buffer too small for the code and its terminator gives ZC_E_TRUNCATED: "0.00" does not
        // fit in 3 bytes.
        return zc::api::CopyText(b.GetFormatCode(), text, size);
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisLabelFormatString(ZcChHandle h, int32_t id, int32_t index, int32_t level,
                                                     const char* text) {
    return Apply(LabelAt(h, id, index, level), [&](ZcAxis& a, ZcAxisScaleBlock& b, int32_t n) {
        return zc::api::WithNewString(text, [&](ZcString* code) {
            // SetFormatCode wants somewhere to put the error position, but the API has no
            // parameter for it, so only the status reaches the caller.
            int32_t errorPosition = 0;
            const int32_t status = b.SetFormatCode(code, &errorPosition);
            // The block goes back to the axis whether or not the code was accepted; the status
            // returned is still the one from SetFormatCode.
            a.SetLabelBlock(n, &b);
            return status;
        });
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisLabelTextLayout(ZcChHandle h, int32_t id, int32_t index, int32_t level,
                                                   int32_t* autoLayout, int32_t* text3D,
                                                   ZcChTextLayout* layout) {
    return Apply(LabelAt(h, id, index, level), [&](ZcAxis& a, ZcAxisScaleBlock& b, int32_t) {
        // Automatic layout belongs to the axis and so is common to its label levels, while the 3D
        // flag and the layout belong to the block of the level asked for.
        if (autoLayout) *autoLayout = a.GetLabelAutoLayout();
        if (text3D) *text3D = b.Get3DText();
        if (layout) b.Layout().Get(layout);
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisLabelTextLayout(ZcChHandle h, int32_t id, int32_t index, int32_t level,
                                                   int32_t autoLayout, int32_t text3D,
                                                   ZcChTextLayout* layout) {
    return Apply(LabelAt(h, id, index, level), [&](ZcAxis& a, ZcAxisScaleBlock& b, int32_t n) {
        // Although the call names one level, this flag is set for the axis as a whole.
        a.SetLabelAutoLayout(autoLayout);
        // The painter chooses the alignment of automatically laid-out labels.
        if (!autoLayout && layout) {
            // Reached only with automatic layout off and a layout given. A null layout is allowed
            // and leaves the block's present one alone.
            b.Layout().Set(*layout);
            BlockChanged(b);
        }
        // The 3D flag is stored in both modes, even when the layout record was passed over.
        b.Set3DText(text3D);
        a.SetLabelBlock(n, &b);
    });
}

/* [Title] */

ZCCH_API int32_t WINAPI ZcChGetAxisTitle(ZcChHandle h, int32_t id, int32_t index, char* text, int32_t size) {
    return Apply(AxisAt(h, id, index),
                 [&](ZcChart&, ZcAxis& a) { return zc::api::CopyText(a.GetTitle().GetText(), text, size); });
}
ZCCH_API int32_t WINAPI ZcChSetAxisTitle(ZcChHandle h, int32_t id, int32_t index, const char* text) {
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) { return a.SetTitleText(text); });
}

ZCCH_API int32_t WINAPI ZcChGetAxisTitleVisible(ZcChHandle h, int32_t id, int32_t index, int32_t* flag) {
    // The axis stores whether the title is hidden, so the flag is turned round here. A visible
    // title reads as kZcTrue, which is -1 and not 1.
    return ReadInto(AxisAt(h, id, index), flag,
                    [](ZcChart&, ZcAxis& a, int32_t& out) { out = a.GetTitleHidden() ? kZcFalse : kZcTrue; });
}
ZCCH_API int32_t WINAPI ZcChSetAxisTitleVisible(ZcChHandle h, int32_t id, int32_t index, int32_t flag) {
    // Any nonzero flag shows the title; the value itself is not kept, so 3 reads back as -1.
    return Apply(AxisAt(h, id, index), [&](ZcChart&, ZcAxis& a) { a.SetTitleVisible(flag); });
}

ZCCH_API int32_t WINAPI ZcChGetAxisTitleFont(ZcChHandle h, int32_t id, int32_t index, ZcChFont* font) {
    return WithRecord(AxisAt(h, id, index), font, [](ZcChart&, ZcAxis& a, ZcChFont& out) {
        return a.GetTitle().Font().GetExported(&out);
    });
}
ZCCH_API int32_t WINAPI ZcChSetAxisTitleFont(ZcChHandle h, int32_t id, int32_t index, ZcChFont* font) {
    return WithRecord(AxisAt(h, id, index), font, [](ZcChart&, ZcAxis& a, const ZcChFont& in) {
        ZcFont converted;
        // As with the label font, converting first means that a refused record leaves the title's
        // font alone.
        if (const int32_t status = converted.SetExported(in); status != ZC_OK) return status;
        a.GetTitle().Font() = converted;
        TitleChanged(a);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisTitleTextLayout(ZcChHandle h, int32_t id, int32_t index,
                                                   ZcChTextLayout* layout) {
    return ReadInto(AxisAt(h, id, index), layout,
                    [](ZcChart&, ZcAxis& a, ZcChTextLayout& out) { a.GetTitle().Layout().Get(&out); });
}
ZCCH_API int32_t WINAPI ZcChSetAxisTitleTextLayout(ZcChHandle h, int32_t id, int32_t index,
                                                   ZcChTextLayout* layout) {
    return WithRecord(AxisAt(h, id, index), layout, [](ZcChart&, ZcAxis& a, const ZcChTextLayout& in) {
        // Layout().Set writes into the title block directly, so TitleChanged must follow to clear
        // the caches and announce the change.
        a.GetTitle().Layout().Set(in);
        TitleChanged(a);
    });
}

ZCCH_API int32_t WINAPI ZcChGetAxisTitleBackdrop(ZcChHandle h, int32_t id, int32_t index,
                                                 ZcChBackdrop* backdrop) {
    return Apply(AxisAt(h, id, index),
                 [&](ZcChart&, ZcAxis& a) { zc::api::GetBlockBackdrop(a.GetTitle(), backdrop); });
}
ZCCH_API int32_t WINAPI ZcChSetAxisTitleBackdrop(ZcChHandle h, int32_t id, int32_t index,
                                                 ZcChBackdrop* backdrop) {
    return WithRecord(AxisAt(h, id, index), backdrop, [](ZcChart&, ZcAxis& a, ZcChBackdrop& in) {
        if (const int32_t status = zc::api::SetBlockBackdrop(a.GetTitle(), in); status != ZC_OK)
            return status;
        // Only the axis's dependents are told here. The block itself is left to SetBlockBackdrop,
        // which is why TitleChanged is not called.
        a.NotifyDependents(ZcAxisChangeLayout, 0);
        return ZC_OK;
    });
}

}  // extern "C"

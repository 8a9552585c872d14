// The series exports: each finds the series, stores the setting and notifies the series' dependents
// (the plot and the legend) with the setting's change code.
#include <algorithm>
#include <cmath>

#include "api/series/series_lookup.h"
#include "framework/app/units.h"
#include "graphics/attributes/font.h"
#include "model/series/chart_method.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::ReadInto;
using zc::api::SeriesAt;
using zc::api::WithRecord;
using zc::api::WithSeries;

namespace zc::api {

// Writes x and then y, so out must have room for two floats. Null is allowed and writes nothing,
// which lets the getters pass an optional pointer straight on.
void OffsetToRecord(const ZcPoint& twips, float* out) {
    if (!out) return;
    out[0] = static_cast<float>(ZcUnits::FromTwips(static_cast<float>(twips.x), kDefaultLengthUnit));
    out[1] = static_cast<float>(ZcUnits::FromTwips(static_cast<float>(twips.y), kDefaultLengthUnit));
}

// A null record gives the zero offset, the same as no shift at all; a setter that must tell the
// two apart has to test the pointer itself.
ZcPoint OffsetFromRecord(const float* in) {
    if (!in) return {};
    auto whole = [](float v) {
        const double t = ZcUnits::ToTwips(v, kDefaultLengthUnit);
        // The finite test comes first because NaN would pass through the clamp, and converting it
        // to an integer is undefined. An infinity therefore becomes 0, not the limit. The limits
        // of one billion fit an int32_t, and the cast cuts towards zero: 10.7 twips become 10 and
        // -10.7 become -10.
        return std::isfinite(t) ? static_cast<int32_t>(std::clamp(t, -1e9, 1e9)) : 0;
    };
    return {whole(in[0]), whole(in[1])};
}

}  // namespace zc::api

namespace {

// Call it after the field is stored: a dependent that reacts at once reads the series and would
// otherwise still find the old value.
void Notify(ZcSeries& s, int32_t code) {
    s.NotifyDependents(code, 0);
}

// A flag word of the series.
int32_t GetFlag(ZcChHandle h, int32_t series, int32_t* out, int32_t ZcSeries::*field) {
    // The member pointer picks the field, so one function serves the secondary-axis, shadow and
    // stat-line words.
    return ReadInto(SeriesAt(h, series), out, [&](ZcSeries& s, int32_t& o) { o = s.*field; });
}

int32_t SetFlag(ZcChHandle h, int32_t series, int32_t value, int32_t ZcSeries::*field, int32_t code) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        // The word is stored as given, without a range test, and the change code comes from the
        // caller because the flags do not all report the same kind of change.
        s.*field = value;
        Notify(s, code);
    });
}

// A stat-line bit 1, 2, 4, 8 or 16 to its style slot, or -1.
int32_t StatSlot(int32_t bit) {
    // Exactly one known bit must be set: 8 gives slot 3, while 0, 3 (two bits) and 32 match no
    // slot and give -1.
    for (int32_t i = 0; i < ZcSeries::kStatLines; ++i)
        if (bit == 1 << i) return i;
    return -1;
}

// The series label's text block changed its font or layout.
void LabelLookChanged(ZcSeries& s) {
    // Font and layout are changed through references into the block, so the block is told here:
    // first it is invalidated, then its own dependents hear of it, and last the series'
    // dependents.
    s.SeriesLabel().Invalidate();
    s.SeriesLabel().NotifyDependents(0, 0);
    Notify(s, ZcSeriesChangeNames);
}

// The series' two text blocks: its label and its legend text.
using BlockOf = ZcTextBlock& (*)(ZcSeries&);
// A plain function, so that it fits BlockOf: the text helpers take the function and call it once
// the series is found, as there is no block to point at before that.
ZcTextBlock& LabelBlock(ZcSeries& s) {
    return s.SeriesLabel();
}
ZcTextBlock& LegendBlock(ZcSeries& s) {
    return s.LegendText();
}

int32_t GetBlockText(ZcChHandle h, int32_t series, BlockOf block, char* text, int32_t size) {
    // The size rules are those of CopyText, the same as for the point labels.
    return Apply(SeriesAt(h, series),
                 [&](ZcSeries& s) { return zc::api::CopyText(block(s).GetText(), text, size); });
}

int32_t SetBlockText(ZcChHandle h, int32_t series, BlockOf block, const char* text) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        // The text becomes a ZcString before the block is touched. Label and legend text report
        // the same names change, so dependents cannot tell from the code which of the two was set.
        return zc::api::WithNewString(text, [&](ZcString* held) {
            block(s).SetText(held);
            Notify(s, ZcSeriesChangeNames);
            return ZC_OK;
        });
    });
}

}  // namespace

extern "C" {

ZCCH_API int32_t WINAPI ZcChGetSeriesType(ZcChHandle h, int32_t series, int32_t* type) {
    // Needs the chart as well as the series, because a series keeps its type per chart type and
    // the chart says which one is current.
    return WithSeries(h, series, [&](ZcChart& c, ZcSeries& s) {
        // A chart whose load failed has no chart type and keeps no series type for it.
        if (c.GetChartType() < 0 || c.GetChartType() >= ZcChartTypeCount) return ZcError(ZC_E_RANGE);
        if (type) *type = s.GetSeriesType(c.GetChartType());
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesType(ZcChHandle h, int32_t series, int32_t type) {
    return WithSeries(h, series, [&](ZcChart& c, ZcSeries& s) {
        // The type is stored first, since UpdateMethod then brings the series' chart method into
        // line with it for the chart's current type. The other way round the method would be
        // chosen from the old type.
        s.SetSeriesType(type);
        s.UpdateMethod(c.GetChartType());
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChGetSeriesTypeByChartType(ZcChHandle h, int32_t series, int32_t chartType,
                                                     int32_t* type) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        // The series type is looked up by chart type, so the index is tested before it is used.
        // The test does not depend on the out pointer: a bad chart type is an error even when type
        // is null.
        if (chartType < 0 || chartType >= ZcChartTypeCount) return ZcError(ZC_E_RANGE);
        if (type) *type = s.GetSeriesType(chartType);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesPen(ZcChHandle h, int32_t series, ZcChPen* pen) {
    return ReadInto(SeriesAt(h, series), pen, [](ZcSeries& s, ZcChPen& out) { s.linePen.GetExported(&out); });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesPen(ZcChHandle h, int32_t series, ZcChPen* pen) {
    return WithRecord(SeriesAt(h, series), pen, [](ZcSeries& s, const ZcChPen& in) {
        s.linePen.SetExported(in);
        // The pen's colour leads the others, and it is read back from the pen after the
        // conversion, not from the record. The fill follows it unconditionally.
        const ZcColor& c = s.linePen.color;
        s.fill.fillColor.SetRGB(c.red, c.green, c.blue);
        // These three follow the pen only while their fourth component is nonzero, which marks
        // them as automatic. A high-low colour set with a fourth of 0 therefore survives a change
        // of the series pen.
        for (ZcColor* automatic : {&s.edgePen.color, &s.hiLoUp, &s.hiLoDown})
            if (automatic->fourth) automatic->SetRGB(c.red, c.green, c.blue);
        Notify(s, ZcSeriesChangeAppearance);
        Notify(s, ZcSeriesChangeNames);
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesBarAttributes(ZcChHandle h, int32_t series, int32_t* sides,
                                                   float* ratio) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        // Either pointer may be null when the caller wants one value; a call with both null just
        // tests that the series exists.
        if (sides) *sides = s.barSides;
        if (ratio) *ratio = s.barTopRatio;
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesBarAttributes(ZcChHandle h, int32_t series, int32_t sides, float ratio) {
    // Values out of range are pulled in, not refused: a ratio of 150 is stored as 100, 0 sides as
    // 1 and 400 sides as 360. A caller who needs the value in force has to read it back.
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        // A ratio that is not a number would pass every comparison: it becomes 0 as a negative one does.
        s.barTopRatio = std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 100.0f);
        Notify(s, ZcSeriesChangeAppearance);
        s.barSides = std::clamp(sides, 1, 360);
        Notify(s, ZcSeriesChangeAppearance);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesGuideLinePen(ZcChHandle h, int32_t series, ZcChPen* pen) {
    return ReadInto(SeriesAt(h, series), pen,
                    [](ZcSeries& s, ZcChPen& out) { s.guidePen.GetExported(&out); });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesGuideLinePen(ZcChHandle h, int32_t series, ZcChPen* pen) {
    return WithRecord(SeriesAt(h, series), pen, [](ZcSeries& s, const ZcChPen& in) {
        // Unlike the series pen, the guide-line pen stands alone: no other colour is derived from
        // it, and one appearance notice is enough.
        s.guidePen.SetExported(in);
        Notify(s, ZcSeriesChangeAppearance);
    });
}

namespace {
// Guide-line kinds 0 (X), 1 (Y) and 3 (Z) to their slots; -1 for another.
int32_t GuideSlot(int32_t kind) {
    // The kinds have a gap at 2 but the slots do not, so Z, kind 3, lives in slot 2. Indexing
    // guideLines with the kind itself would miss it.
    return kind == 0 ? 0 : kind == 1 ? 1 : kind == 3 ? 2 : -1;
}
}  // namespace

ZCCH_API int32_t WINAPI ZcChGetSeriesGuideLines(ZcChHandle h, int32_t series, int32_t kind, int32_t* flag) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        const int32_t slot = GuideSlot(kind);
        // An unknown kind is an error and leaves the caller's flag unwritten.
        if (slot < 0) return ZcError(ZC_E_NOAXIS);
        if (flag) *flag = s.guideLines[slot];
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesGuideLines(ZcChHandle h, int32_t series, int32_t kind, int32_t flag) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        const int32_t slot = GuideSlot(kind);
        // Answered before the store, so a wrong kind changes nothing and causes no notice.
        if (slot < 0) return ZcError(ZC_E_NOAXIS);
        s.guideLines[slot] = flag;
        Notify(s, ZcSeriesChangeAppearance);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesHiLoAttributes(ZcChHandle h, int32_t series, ZcChColor* up,
                                                    ZcChColor* down) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        if (up) s.hiLoUp.GetExported(up);
        if (down) s.hiLoDown.GetExported(down);
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesHiLoAttributes(ZcChHandle h, int32_t series, ZcChColor* up,
                                                    ZcChColor* down) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        // A reference to the line pen's colour, the source for an automatic high-low colour.
        const ZcColor& c = s.linePen.color;
        // Pairs each record with the colour it sets, so that both get the same treatment; a null
        // record leaves its colour alone.
        for (auto [in, held] : {std::pair{up, &s.hiLoUp}, std::pair{down, &s.hiLoDown}}) {
            if (!in) continue;
            held->SetExported(*in);
            // An automatic colour takes the pen's red, green and blue at once, and
            // ZcChSetSeriesPen keeps it in step later. The red, green and blue of the record are
            // lost in that case.
            if (held->fourth) held->SetRGB(c.red, c.green, c.blue);
        }
        Notify(s, ZcSeriesChangeAppearance);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesMarkersAndLines(ZcChHandle h, int32_t series, int32_t* autoMarker,
                                                     int32_t* showMarkers, int32_t* showLines) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        if (autoMarker) *autoMarker = s.autoMarker;
        // Marker visibility belongs to the points, so the series-wide value is asked for with n =
        // -1; the other two are plain fields of the series.
        if (showMarkers) *showMarkers = s.GetPointMarkersAndLines(-1);
        if (showLines) *showLines = s.showLines;
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesMarkersAndLines(ZcChHandle h, int32_t series, int32_t autoMarker,
                                                     int32_t showMarkers, int32_t showLines) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        s.autoMarker = autoMarker;
        Notify(s, ZcSeriesChangeAppearance);
        // The marker status is dropped on purpose: even if it fails, showLines is still stored and
        // the call answers ZC_OK.
        ZcWaive(s.SetPointMarkersAndLines(-1, showMarkers), "drawing goes on past a piece that failed");
        s.showLines = showLines;
        Notify(s, ZcSeriesChangeAppearance);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesPosition(ZcChHandle h, int32_t series, int32_t* excluded,
                                              int32_t* hidden, int32_t* order, int32_t* stackOrder) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        const ZcChartMethod* method = s.GetMethod();
        // Answers 1 when the series is marked excluded or when its chart method leaves it out, so
        // a series set to 0 can still read 1. The method may be null, and any nonzero mark comes
        // back as 1.
        if (excluded) *excluded = s.excluded || (method && method->ExcludesSeries()) ? 1 : 0;
        if (hidden) *hidden = s.hidden;
        // Positions count from 1 for the caller and from 0 inside: a stored 2 reads as 3, and the
        // setter takes the 1 off again.
        if (order) *order = s.position + 1;
        if (stackOrder) *stackOrder = s.stackOrder + 1;
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesPosition(ZcChHandle h, int32_t series, int32_t excluded, int32_t hidden,
                                              int32_t order, int32_t stackOrder) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        // Both orders are tested before the first store, so a refused call leaves all four
        // settings as they were.
        if (order < 1 || stackOrder < 1) return ZcError(ZC_E_RANGE);
        s.excluded = excluded;
        // Each field has its own notice right after it, as the codes differ. A dependent that
        // reacts at once sees the new excluded mark together with the old hidden flag and orders,
        // so it should not take the four as one change.
        Notify(s, ZcSeriesChangeExcluded);
        s.hidden = hidden;
        Notify(s, ZcSeriesChangeAppearance);
        s.position = order - 1;
        Notify(s, ZcSeriesChangePosition);
        s.stackOrder = stackOrder - 1;
        Notify(s, ZcSeriesChangePosition);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesSecondaryAxis(ZcChHandle h, int32_t series, int32_t* flag) {
    return GetFlag(h, series, flag, &ZcSeries::secondaryAxis);
}
ZCCH_API int32_t WINAPI ZcChSetSeriesSecondaryAxis(ZcChHandle h, int32_t series, int32_t flag) {
    // The axis has a change code of its own, while the shadow and stat-line setters report a mere
    // change of appearance.
    return SetFlag(h, series, flag, &ZcSeries::secondaryAxis, ZcSeriesChangeSecondaryAxis);
}
ZCCH_API int32_t WINAPI ZcChGetSeriesShadow(ZcChHandle h, int32_t series, int32_t* flag) {
    return GetFlag(h, series, flag, &ZcSeries::shadow);
}
ZCCH_API int32_t WINAPI ZcChSetSeriesShadow(ZcChHandle h, int32_t series, int32_t flag) {
    return SetFlag(h, series, flag, &ZcSeries::shadow, ZcSeriesChangeAppearance);
}
ZCCH_API int32_t WINAPI ZcChGetSeriesStatLines(ZcChHandle h, int32_t series, int32_t* flags) {
    return GetFlag(h, series, flags, &ZcSeries::statLines);
}
ZCCH_API int32_t WINAPI ZcChSetSeriesStatLines(ZcChHandle h, int32_t series, int32_t flags) {
    return SetFlag(h, series, flags, &ZcSeries::statLines, ZcSeriesChangeAppearance);
}

ZCCH_API int32_t WINAPI ZcChGetSeriesSmoothing(ZcChHandle h, int32_t series, int32_t* type, int32_t* factor) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        if (type) *type = s.smoothingType;
        if (factor) *factor = s.smoothingFactor;
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesSmoothing(ZcChHandle h, int32_t series, int32_t type, int32_t factor) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        // A type outside 0 to 2 falls back to 0 and is not clamped, so 3 is stored as 0 and not as
        // 2. The factor is clamped: 1 becomes 2 and 80 becomes 50. One notice covers both fields.
        s.smoothingType = type >= 0 && type <= 2 ? type : 0;
        s.smoothingFactor = std::clamp(factor, 2, 50);
        Notify(s, ZcSeriesChangeSmoothing);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesStatLinesStyle(ZcChHandle h, int32_t series, int32_t bit,
                                                    int32_t* style) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        const int32_t slot = StatSlot(bit);
        // An unknown bit still answers ZC_OK and leaves style unwritten, so the caller should give
        // the variable a value beforehand.
        if (slot >= 0 && style) *style = s.statStyles[slot];
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesStatLinesStyle(ZcChHandle h, int32_t series, int32_t bit,
                                                    int32_t style) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        const int32_t slot = StatSlot(bit);
        // An unknown bit is ignored, not refused: nothing is stored and no notice goes out. A
        // combination such as 3 counts as unknown, so every line's style has to be set by its own
        // call.
        if (slot < 0) return ZC_OK;
        s.statStyles[slot] = style;
        Notify(s, ZcSeriesChangeAppearance);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesStatLinesAttributes(ZcChHandle h, int32_t series, ZcChColor* color,
                                                         float* width) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        if (color) s.statPen.color.GetExported(color);
        // The width is held in twips and handed out in points; the setter multiplies by the same
        // constant.
        if (width) *width = s.statPen.width / zc::api::kTwipsPerPoint;
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesStatLinesAttributes(ZcChHandle h, int32_t series, ZcChColor* color,
                                                         float width) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        if (color) {
            s.statPen.color.SetExported(*color);
            // A fourth of 0 marks the colour as chosen, whatever the record carried, so the stat
            // lines do not become automatic through this call.
            s.statPen.color.fourth = 0;
        }
        Notify(s, ZcSeriesChangeAppearance);
        // A twip is a twentieth of a point, so a width of 1.5 is stored as 30. The width is stored
        // even when color is null; there is no value for leaving it as it is.
        s.statPen.width = width * zc::api::kTwipsPerPoint;
        Notify(s, ZcSeriesChangeAppearance);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesLabel(ZcChHandle h, int32_t series, char* text, int32_t size) {
    return GetBlockText(h, series, LabelBlock, text, size);
}
ZCCH_API int32_t WINAPI ZcChSetSeriesLabel(ZcChHandle h, int32_t series, const char* text) {
    return SetBlockText(h, series, LabelBlock, text);
}
ZCCH_API int32_t WINAPI ZcChGetSeriesLegendText(ZcChHandle h, int32_t series, char* text, int32_t size) {
    return GetBlockText(h, series, LegendBlock, text, size);
}
ZCCH_API int32_t WINAPI ZcChSetSeriesLegendText(ZcChHandle h, int32_t series, const char* text) {
    return SetBlockText(h, series, LegendBlock, text);
}

ZCCH_API int32_t WINAPI ZcChGetSeriesLabelAttributes(ZcChHandle h, int32_t series, int32_t* location,
                                                     int32_t* lineStyle, float* offset) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        if (location) *location = s.labelLocation;
        if (lineStyle) *lineStyle = s.labelLineStyle;
        // Called without a null test because OffsetToRecord does its own.
        zc::api::OffsetToRecord(s.labelOffset, offset);
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesLabelAttributes(ZcChHandle h, int32_t series, int32_t location,
                                                     int32_t lineStyle, float* offset) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        // The old offset was measured from the old anchor, so a new location drops it. The step
        // has to come before the offset below is stored, or it would wipe the one just passed in.
        // With the same location and a null offset, the label keeps the offset it had.
        if (location != s.labelLocation) {
            s.labelLocation = location;
            s.labelOffset = ZcPoint();
            Notify(s, ZcSeriesChangeAppearance);
        }
        s.labelLineStyle = lineStyle;
        Notify(s, ZcSeriesChangeAppearance);
        if (offset) {
            // The label is placed anew at its anchor plus the offset at the next layout.
            s.labelOffset = zc::api::OffsetFromRecord(offset);
            s.SeriesLabel().Invalidate();
            s.SeriesLabel().NotifyDependents(0, 0);
            Notify(s, ZcSeriesChangeAppearance);
        }
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesLabelBackdrop(ZcChHandle h, int32_t series, ZcChBackdrop* backdrop) {
    return Apply(SeriesAt(h, series), [&](ZcSeries& s) {
        zc::api::GetBlockBackdrop(s.SeriesLabel(), backdrop);
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesLabelBackdrop(ZcChHandle h, int32_t series, ZcChBackdrop* backdrop) {
    return WithRecord(SeriesAt(h, series), backdrop, [](ZcSeries& s, ZcChBackdrop& in) {
        // A backdrop that was refused is answered before the notice, so dependents hear only of
        // changes that took place.
        if (const int32_t status = zc::api::SetBlockBackdrop(s.SeriesLabel(), in); status != ZC_OK)
            return status;
        Notify(s, ZcSeriesChangeAppearance);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetSeriesLabelFont(ZcChHandle h, int32_t series, ZcChFont* font) {
    return WithRecord(SeriesAt(h, series), font,
                      [](ZcSeries& s, ZcChFont& out) { return s.SeriesLabel().Font().GetExported(&out); });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesLabelFont(ZcChHandle h, int32_t series, ZcChFont* font) {
    return WithRecord(SeriesAt(h, series), font, [](ZcSeries& s, const ZcChFont& in) {
        ZcFont converted;
        // Converted into a local font first, so a record that is refused leaves the label's font
        // untouched.
        if (const int32_t status = converted.SetExported(in); status != ZC_OK) return status;
        s.SeriesLabel().Font() = converted;
        LabelLookChanged(s);
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChGetSeriesLabelTextLayout(ZcChHandle h, int32_t series, ZcChTextLayout* layout) {
    return ReadInto(SeriesAt(h, series), layout,
                    [](ZcSeries& s, ZcChTextLayout& out) { s.SeriesLabel().Layout().Get(&out); });
}
ZCCH_API int32_t WINAPI ZcChSetSeriesLabelTextLayout(ZcChHandle h, int32_t series, ZcChTextLayout* layout) {
    return WithRecord(SeriesAt(h, series), layout, [](ZcSeries& s, const ZcChTextLayout& in) {
        // Changes the layout inside the block directly, where the point-label setter hands a
        // changed copy to the series. That is why LabelLookChanged has to follow.
        s.SeriesLabel().Layout().Set(in);
        LabelLookChanged(s);
    });
}

}  // extern "C"

// The title, footnote and legend exports: each takes the section from the chart (1102 without it),
// converts the host's record and calls the section, which notifies the chart.
#include <new>

#include "api/instances/export_apply.h"
#include "framework/objects/string.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/geometry/rect.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::ReadInto;
using zc::api::WithRecord;

namespace {

// Used for reading and for writing rectangles, so that both directions convert with the same unit.
constexpr int32_t kDefaultLengthUnit = 5;

// Selects the section an export works on. The font and layout helpers treat whatever is not Legend
// as a text section, so Plot must not be passed to them.
enum class Which { Title, Footnote, Legend, Plot };

// Gives null when the chart lacks the section, or for a value outside the enum; SectionAt turns
// that into ZC_E_NOTFOUND.
ZcChartSection* SectionOf(ZcChart& chart, Which which) {
    switch (which) {
        case Which::Title:
            return chart.GetTitle();
        case Which::Footnote:
            return chart.GetFootnote();
        case Which::Legend:
            return chart.GetLegend();
        case Which::Plot:
            return chart.GetPlot();
    }
    return nullptr;
}

// The section family: the chart and its section (1102 without it).
auto SectionAt(ZcChHandle handle, Which which) {
    // The handle and section are captured by value because the returned callable is used after
    // SectionAt has returned. The lookup happens only when it is called with an operation.
    return [=](auto op) -> int32_t {
        return ZcChWithChart(handle, [&](ZcChart& chart) -> int32_t {
            ZcChartSection* section = SectionOf(chart, which);
            return section ? op(chart, *section) : ZcError(ZC_E_NOTFOUND);
        });
    };
}

// The title and footnote: the section as a text section.
auto TextAt(ZcChHandle handle, Which which) {
    // The downcast is unchecked, so only Title and Footnote may be passed here.
    return [=](auto op) -> int32_t {
        return SectionAt(handle, which)(
            [&](ZcChart&, ZcChartSection& s) -> int32_t { return op(static_cast<ZcChartText&>(s)); });
    };
}

// A section without a text object is reported before the buffer is checked, so a null buffer gives
// ZC_E_NOTFOUND in that case and ZC_E_RANGE otherwise.
int32_t GetText(ZcChHandle h, Which which, char* text, int32_t size) {
    return Apply(TextAt(h, which), [&](ZcChartText& s) {
        const ZcString* held = s.Block().GetText();
        if (!held) return ZcError(ZC_E_NOTFOUND);
        if (!text || size < 1) return ZcError(ZC_E_RANGE);
        int32_t n = size;
        return held->GetText(text, n);
    });
}

// Builds the new string completely before touching the section, so a failed allocation or copy
// leaves the old text, visibility and placement as they were. A null text counts as an empty one.
int32_t SetText(ZcChHandle h, Which which, const char* text) {
    return Apply(TextAt(h, which), [&](ZcChartText& s) {
        // With nothrow a failed allocation becomes a status code instead of an exception leaving
        // through the C interface.
        auto* held = new (std::nothrow) ZcString;
        if (!held) return ZcError(ZC_E_NOMEMORY);
        const int32_t status = held->Assign(text ? text : "");
        if (status == ZC_OK) {
            s.Block().SetText(held);
            // Visibility follows the text: "Sales" shows the section, while "" or null hides it.
            // This overrides whatever an earlier location call had set.
            s.Location().visible = text && *text ? 1 : 0;
            s.Unplace();
            s.NotifyDependents(ZcChangeInvalidate, 0);
        }
        // Both outcomes pass here, so the reference obtained from new is given up whether or not
        // the block received the string.
        held->Release();
        return status;
    });
}

int32_t GetBackdrop(ZcChHandle h, Which which, ZcChBackdrop* out) {
    return ReadInto(SectionAt(h, which), out,
                    [](ZcChart&, ZcChartSection& s, ZcChBackdrop& o) { s.Backdrop().GetExported(&o); });
}

int32_t SetBackdrop(ZcChHandle h, Which which, ZcChBackdrop* in) {
    return WithRecord(SectionAt(h, which), in, [](ZcChart&, ZcChartSection& s, ZcChBackdrop& record) {
        // The record is converted into a new backdrop rather than into the section's own, so the
        // current settings do not mix with it.
        ZcBackdrop fresh;
        fresh.SetExported(record);
        s.SetBackdrop(fresh);
    });
}

// The text block's font or layout changed: caches cleared, the block and the section told.
void TextBlockChanged(ZcChartText& s) {
    // The caches go first, so that a dependent which reads the block while being notified does not
    // find values from the old font or layout.
    s.Block().Invalidate();
    s.Block().NotifyDependents(0, 0);
    s.NotifyDependents(ZcChangeInvalidate, 0);
    s.Unplace();
}

// The legend holds its font and layout itself, not in a text block, so only the section has to be
// told and placed anew.
void LegendChanged(ZcChartLegend& legend) {
    legend.NotifyDependents(ZcChangeInvalidate, 0);
    legend.Unplace();
}

// The legend and the text sections keep their fonts in different places, so the section kind
// decides the cast.
int32_t GetFont(ZcChHandle h, Which which, ZcChFont* out) {
    return WithRecord(SectionAt(h, which), out, [&](ZcChart&, ZcChartSection& s, ZcChFont& record) {
        ZcFont& font = which == Which::Legend ? static_cast<ZcChartLegend&>(s).Font()
                                              : static_cast<ZcChartText&>(s).Block().Font();
        return font.GetExported(&record);
    });
}

// Converts into a local font first; a record that SetExported refuses returns its status with the
// section's font unchanged and nobody notified.
int32_t SetFont(ZcChHandle h, Which which, const ZcChFont* in) {
    return WithRecord(SectionAt(h, which), in, [&](ZcChart&, ZcChartSection& s, const ZcChFont& record) {
        ZcFont converted;
        if (const int32_t status = converted.SetExported(record); status != ZC_OK) return status;
        if (which == Which::Legend) {
            auto& legend = static_cast<ZcChartLegend&>(s);
            legend.Font() = converted;
            LegendChanged(legend);
        } else {
            auto& text = static_cast<ZcChartText&>(s);
            text.Block().Font() = converted;
            TextBlockChanged(text);
        }
        return ZC_OK;
    });
}

// Reads the layout from the legend itself or from the text section's block, the same choice as for
// fonts.
int32_t GetLayout(ZcChHandle h, Which which, ZcChTextLayout* out) {
    return WithRecord(SectionAt(h, which), out, [&](ZcChart&, ZcChartSection& s, ZcChTextLayout& record) {
        const ZcTextLayout& layout = which == Which::Legend ? static_cast<ZcChartLegend&>(s).Layout()
                                                            : static_cast<ZcChartText&>(s).Block().Layout();
        layout.Get(&record);
    });
}

// The record is written straight into the layout the section holds, so the change helper must
// follow; without it the caches and placement would still belong to the old layout.
int32_t SetLayout(ZcChHandle h, Which which, const ZcChTextLayout* in) {
    return WithRecord(SectionAt(h, which), in,
                      [&](ZcChart&, ZcChartSection& s, const ZcChTextLayout& record) {
                          if (which == Which::Legend) {
                              auto& legend = static_cast<ZcChartLegend&>(s);
                              legend.Layout().Set(record);
                              LegendChanged(legend);
                          } else {
                              auto& text = static_cast<ZcChartText&>(s);
                              text.Block().Layout().Set(record);
                              TextBlockChanged(text);
                          }
                      });
}

// Each output may be null, so a caller can ask for a single value; GetPlotLocation relies on this
// to skip the visibility.
int32_t GetLocation(ZcChHandle h, Which which, int32_t* visible, int32_t* type, float* rect) {
    return Apply(SectionAt(h, which), [&](ZcChart& c, ZcChartSection& s) {
        // The section works out its location with the chart's help and returns it by value, so the
        // conversion below does not alter the section.
        const ZcLocation location = s.GetLocation(c);
        if (visible) *visible = location.visible;
        if (type) *type = location.type;
        if (rect) location.rect.FromTwips(rect, kDefaultLengthUnit);
        return ZC_OK;
    });
}

// Replaces the whole location, so the visibility and type must both be given even if only one
// changes.
int32_t SetLocation(ZcChHandle h, Which which, int32_t visible, int32_t type, const float* rect) {
    return Apply(SectionAt(h, which), [&](ZcChart& c, ZcChartSection& s) {
        ZcLocation location;
        location.visible = visible;
        location.type = type;
        location.rect = ZcRectF();
        // The rectangle counts only for the custom type. With any other type, or a null pointer,
        // the empty ZcRectF is stored and the caller's numbers are ignored.
        if (type == ZcLocationCustom && rect) location.rect.ToTwips(rect, kDefaultLengthUnit);
        s.SetLocation(c, location);
        return ZC_OK;
    });
}

// The plot's location: custom (1) with its rectangle, or placed by the chart (0).
int32_t GetPlotLocation(ZcChHandle h, int32_t* custom, float* rect) {
    int32_t type = 0;
    const int32_t status = GetLocation(h, Which::Plot, nullptr, &type, rect);
    // On failure the caller's value stays untouched. Every type other than custom is reported as
    // 0.
    if (status == ZC_OK && custom) *custom = type == ZcLocationCustom ? 1 : 0;
    return status;
}

// Any nonzero value means custom. Otherwise ZcLocationTop is stored, which GetPlotLocation reads
// back as 0. The plot is made visible either way.
int32_t SetPlotLocation(ZcChHandle h, int32_t custom, const float* rect) {
    // The missing rectangle is reported from inside the section lookup, so an unknown handle or a
    // chart without a plot gives its own error first. Without this check SetLocation would store
    // an empty custom rectangle.
    if (custom && !rect)
        return Apply(SectionAt(h, Which::Plot),
                     [](ZcChart&, ZcChartSection&) { return ZcError(ZC_E_RANGE); });
    return SetLocation(h, Which::Plot, kZcTrue, custom ? ZcLocationCustom : ZcLocationTop, rect);
}

}  // namespace

// Each export forwards the handle, its section and its arguments to the family's helper; the names are
// spelled out so that every export can be found by its name.
#define ZC_SECTION_TEXT(getName, setName, section)                            \
    ZCCH_API int32_t WINAPI getName(ZcChHandle h, char* text, int32_t size) { \
        return GetText(h, Which::section, text, size);                        \
    }                                                                         \
    ZCCH_API int32_t WINAPI setName(ZcChHandle h, const char* text) {         \
        return SetText(h, Which::section, text);                              \
    }
// Here get and set are the names of helper functions, and the section name is completed to a Which
// value. The setter takes a plain pointer even where its helper accepts a const one.
#define ZC_SECTION_RECORD(getName, setName, section, Record, get, set) \
    ZCCH_API int32_t WINAPI getName(ZcChHandle h, Record* r) {         \
        return get(h, Which::section, r);                              \
    }                                                                  \
    ZCCH_API int32_t WINAPI setName(ZcChHandle h, Record* r) {         \
        return set(h, Which::section, r);                              \
    }
// For a call such as the legend's with type 4, the rectangle argument may be null, since
// SetLocation reads it only for the custom type.
#define ZC_SECTION_LOCATION(getName, setName, section)                                            \
    ZCCH_API int32_t WINAPI getName(ZcChHandle h, int32_t* visible, int32_t* type, float* rect) { \
        return GetLocation(h, Which::section, visible, type, rect);                               \
    }                                                                                             \
    ZCCH_API int32_t WINAPI setName(ZcChHandle h, int32_t visible, int32_t type, float* rect) {   \
        return SetLocation(h, Which::section, visible, type, rect);                               \
    }

extern "C" {

// This line yields ZcChGetTitle, which calls GetText with Which::Title, and ZcChSetTitle, which
// calls SetText with it.
ZC_SECTION_TEXT(ZcChGetTitle, ZcChSetTitle, Title)
ZC_SECTION_RECORD(ZcChGetTitleBackdrop, ZcChSetTitleBackdrop, Title, ZcChBackdrop, GetBackdrop, SetBackdrop)
ZC_SECTION_RECORD(ZcChGetTitleFont, ZcChSetTitleFont, Title, ZcChFont, GetFont, SetFont)
ZC_SECTION_LOCATION(ZcChGetTitleLocation, ZcChSetTitleLocation, Title)
ZC_SECTION_RECORD(ZcChGetTitleTextLayout, ZcChSetTitleTextLayout, Title, ZcChTextLayout, GetLayout, SetLayout)

ZC_SECTION_TEXT(ZcChGetFootnote, ZcChSetFootnote, Footnote)
ZC_SECTION_RECORD(ZcChGetFootnoteBackdrop, ZcChSetFootnoteBackdrop, Footnote, ZcChBackdrop, GetBackdrop,
                  SetBackdrop)
ZC_SECTION_RECORD(ZcChGetFootnoteFont, ZcChSetFootnoteFont, Footnote, ZcChFont, GetFont, SetFont)
ZC_SECTION_LOCATION(ZcChGetFootnoteLocation, ZcChSetFootnoteLocation, Footnote)
ZC_SECTION_RECORD(ZcChGetFootnoteTextLayout, ZcChSetFootnoteTextLayout, Footnote, ZcChTextLayout, GetLayout,
                  SetLayout)

ZC_SECTION_RECORD(ZcChGetLegendBackdrop, ZcChSetLegendBackdrop, Legend, ZcChBackdrop, GetBackdrop,
                  SetBackdrop)
ZC_SECTION_RECORD(ZcChGetLegendFont, ZcChSetLegendFont, Legend, ZcChFont, GetFont, SetFont)
ZC_SECTION_LOCATION(ZcChGetLegendLocation, ZcChSetLegendLocation, Legend)
ZC_SECTION_RECORD(ZcChGetLegendTextLayout, ZcChSetLegendTextLayout, Legend, ZcChTextLayout, GetLayout,
                  SetLayout)

ZC_SECTION_RECORD(ZcChGetPlotBackdrop, ZcChSetPlotBackdrop, Plot, ZcChBackdrop, GetBackdrop, SetBackdrop)
ZCCH_API int32_t WINAPI ZcChGetPlotLocation(ZcChHandle h, int32_t* custom, float* rect) {
    return GetPlotLocation(h, custom, rect);
}
// Written out because the plot takes one custom flag where the other sections take a visibility
// and a type.
ZCCH_API int32_t WINAPI ZcChSetPlotLocation(ZcChHandle h, int32_t custom, float* rect) {
    return SetPlotLocation(h, custom, rect);
}

}  // extern "C"

// ZcSeries: point labels: each point's own label settings fall back to the series defaults, and the label
// blocks of points without their own settings follow the default label.
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "graphics/decorations/backdrop.h"
#include "model/data/chart_data_source.h"
#include "model/labels/point_label_text.h"
#include "model/labels/series_point_label.h"
#include "model/series/chart_method.h"
#include "model/series/series.h"
#include "model/series/series_point.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

// The record holds its label as a plain ZcObject, so the kind is checked before the cast. No
// record, no label and a label of another kind all give null, which the getters below take as "use
// the series default".
ZcSeriesPointLabel* OwnLabel(const ZcSeriesPoint* record) {
    ZcObject* label = record ? record->GetLabel() : nullptr;
    return label && label->IsKindOf(&ZcSeriesPointLabel::ClassInfo) ? static_cast<ZcSeriesPointLabel*>(label)
                                                                    : nullptr;
}

// A block whose settings changed measures again and tells its dependents.
void Refresh(ZcTextBlock& block) {
    // The drop of the old measurement comes first, so dependents that ask again are not answered
    // from it.
    block.Invalidate();
    block.NotifyDependents(0, 0);
}

// Releases a string when it goes out of scope.
struct StringRef {
    // Assigned directly from a call that hands over a reference; that one reference is given back
    // on every way out of the scope.
    ZcString* s = nullptr;
    ~StringRef() {
        if (s) s->Release();
    }
};

}  // namespace

ZcSeriesLabel& ZcSeries::GetPointLabel(int32_t n) {
    ZcSeriesPoint* record = GetPoint(n);
    // Without a record the answer is the shared default block itself, so a write through the
    // reference changes the series default and not just this point.
    return record ? record->LabelBlock() : defaultPointLabel_;
}

int32_t ZcSeries::GetPointLabelLocation(int32_t n) const {
    const ZcSeriesPointLabel* own = OwnLabel(GetPoint(n));
    return own ? own->location : defaultLabelLocation;
}

int32_t ZcSeries::GetPointLabelFlags(int32_t n) const {
    const ZcSeriesPointLabel* own = OwnLabel(GetPoint(n));
    return own ? own->lineStyle : defaultLabelLineStyle;
}

void ZcSeries::GetPointLabelOptions(int32_t n, int32_t& customText, int32_t& contents) const {
    const ZcSeriesPointLabel* own = OwnLabel(GetPoint(n));
    // The series has no default for the custom flag, so a point without its own label always
    // reports 0.
    customText = own ? own->customText : 0;
    contents = own ? own->contents : defaultLabelContents;
}

const ZcTextFormat& ZcSeries::GetPointLabelValueFormat(int32_t n) const {
    const ZcSeriesPointLabel* own = OwnLabel(GetPoint(n));
    return own ? own->valueFormat : valueFormat_;
}

const ZcTextFormat& ZcSeries::GetPointLabelPercentFormat(int32_t n) const {
    const ZcSeriesPointLabel* own = OwnLabel(GetPoint(n));
    return own ? own->percentFormat : percentFormat_;
}

const ZcFont& ZcSeries::GetPointLabelFont(int32_t n) {
    const ZcSeriesPointLabel* own = OwnLabel(GetPoint(n));
    return own ? own->font : defaultPointLabel_.Font();
}

const ZcTextLayout& ZcSeries::GetPointLabelTextLayout(int32_t n) {
    const ZcSeriesPointLabel* own = OwnLabel(GetPoint(n));
    return own ? own->layout : defaultPointLabel_.Layout();
}

ZcBackdrop* ZcSeries::GetPointLabelBackdrop(int32_t n) const {
    const ZcSeriesPointLabel* own = OwnLabel(GetPoint(n));
    return own ? own->GetBackdrop() : defaultPointLabel_.GetBackdrop();
}

ZcPoint ZcSeries::GetPointLabelOffset(int32_t n) const {
    const ZcSeriesPointLabel* own = OwnLabel(GetPoint(n));
    return own ? own->offset : ZcPoint();
}

ZcString* ZcSeries::GetPointLabelText(int32_t n) const {
    ZcSeriesPoint* record = GetPoint(n);
    // The text lives in the record's block, not in the own label settings, so a point that merely
    // follows the defaults can still have one.
    return record ? record->LabelBlock().GetText() : nullptr;
}

// A new label is seeded with the series defaults, so that making it does not by itself change how
// the point is labelled; from then on it no longer follows changes to them. An existing label is
// returned as it stands.
int32_t ZcSeries::GetOrCreatePointLabel(int32_t n, ZcSeriesPointLabel** out) {
    ZcSeriesPoint* record = nullptr;
    if (const int32_t status = GetOrCreatePoint(n, &record); status != ZC_OK) return status;
    if (ZcSeriesPointLabel* own = OwnLabel(record)) {
        *out = own;
        return ZC_OK;
    }
    auto* label = new (std::nothrow) ZcSeriesPointLabel;
    if (!label) return ZcError(ZC_E_NOMEMORY);
    label->location = defaultLabelLocation;
    label->contents = defaultLabelContents;
    label->lineStyle = defaultLabelLineStyle;
    label->customText = 0;
    int32_t status = label->valueFormat.Assign(valueFormat_);
    if (status == ZC_OK) status = label->percentFormat.Assign(percentFormat_);
    if (status == ZC_OK) status = label->font.CopyFrom(defaultPointLabel_.Font());
    if (status != ZC_OK) {
        // The label is not attached to the record yet, so this release is all the cleanup needed.
        label->Release();
        return status;
    }
    label->layout = defaultPointLabel_.Layout();
    // The backdrop is copied into a new object, so the point's one can be altered without touching
    // the default.
    if (const ZcBackdrop* backdrop = defaultPointLabel_.GetBackdrop()) {
        auto* copy = new (std::nothrow) ZcBackdrop;
        if (copy) *copy = *backdrop;
        label->AdoptBackdrop(copy);
        if (!copy) status = ZcError(ZC_E_NOMEMORY);  // the label stays without one
    }
    // Reached even when the backdrop copy failed: the status then reports the lack of memory, yet
    // the label is attached and `out` is set.
    record->SetLabel(label);
    *out = label;
    return status;
}

namespace {

// Runs `change` on the point's own label (n >= 0, made on demand) or on the defaults (n < 0, then the
// points follow), and announces the change on success.
template <class Own, class Defaults>
int32_t ChangeLabel(ZcSeries& series, int32_t n, Own own, Defaults defaults) {
    int32_t status = ZC_OK;
    if (n >= 0) {
        ZcSeriesPointLabel* label = nullptr;
        status = series.GetOrCreatePointLabel(n, &label);
        // GetPoint cannot be null here, since making the label has just made the record.
        if (status == ZC_OK) own(*label, series.GetPoint(n)->LabelBlock());
    } else {
        defaults();
        // Syncing before the notice means that dependents find the points' blocks already in step
        // with the new defaults.
        series.SyncPointLabels();
    }
    if (status == ZC_OK) series.NotifyDependents(ZcSeriesChangePointLabels, 0);
    return status;
}

}  // namespace

int32_t ZcSeries::SetPointLabelLocation(int32_t n, int32_t location) {
    return ChangeLabel(
        *this, n,
        [location](ZcSeriesPointLabel& label, ZcSeriesLabel&) {
            // Setting the same location again keeps the offset, while a real change drops it: with
            // offset {30, 40}, going from 1 to 1 leaves it and going from 1 to 3 gives {0, 0}.
            if (label.location == location) return;
            label.location = location;
            label.offset = ZcPoint();
        },
        [this, location] { defaultLabelLocation = location; });
}

int32_t ZcSeries::SetPointLabelOptions(int32_t n, int32_t customText, int32_t contents) {
    // For n < 0 customText is ignored, as only a point's own label has that flag.
    return ChangeLabel(
        *this, n,
        [customText, contents](ZcSeriesPointLabel& label, ZcSeriesLabel&) {
            label.customText = customText;
            label.contents = contents;
        },
        [this, contents] { defaultLabelContents = contents; });
}

int32_t ZcSeries::SetPointLabelFlags(int32_t n, int32_t lineStyle) {
    return ChangeLabel(
        *this, n, [lineStyle](ZcSeriesPointLabel& label, ZcSeriesLabel&) { label.lineStyle = lineStyle; },
        [this, lineStyle] { defaultLabelLineStyle = lineStyle; });
}

int32_t ZcSeries::SetPointLabelValueFormat(int32_t n, const ZcTextFormat& format) {
    int32_t status = ZC_OK;
    // Two results are in play: `changed` tells whether the label could be made, `status` whether
    // the format was copied. If the label could not be made, the callback never ran and `status`
    // is still ZC_OK, so `changed` is looked at first.
    const int32_t changed = ChangeLabel(
        *this, n,
        [&](ZcSeriesPointLabel& label, ZcSeriesLabel&) { status = label.valueFormat.Assign(format); },
        [&] { status = valueFormat_.Assign(format); });
    return changed != ZC_OK ? changed : status;
}

int32_t ZcSeries::SetPointLabelPercentFormat(int32_t n, const ZcTextFormat& format) {
    int32_t status = ZC_OK;
    const int32_t changed = ChangeLabel(
        *this, n,
        [&](ZcSeriesPointLabel& label, ZcSeriesLabel&) { status = label.percentFormat.Assign(format); },
        [&] { status = percentFormat_.Assign(format); });
    return changed != ZC_OK ? changed : status;
}

int32_t ZcSeries::SetPointLabelFont(int32_t n, const ZcFont& font) {
    int32_t status = ZC_OK;
    const int32_t changed = ChangeLabel(
        *this, n,
        [&](ZcSeriesPointLabel& label, ZcSeriesLabel& block) {
            // The settings copy comes first and the block follows only if it succeeded, so the
            // block never takes a font that the settings refused.
            status = label.font.CopyFrom(font);
            if (status == ZC_OK) status = block.Font().CopyFrom(font);
            Refresh(block);
        },
        [&] {
            // Only the default block is changed here; SyncPointLabels, run by ChangeLabel, passes
            // the font on to the points without their own label.
            status = defaultPointLabel_.Font().CopyFrom(font);
            Refresh(defaultPointLabel_);
        });
    return changed != ZC_OK ? changed : status;
}

int32_t ZcSeries::SetPointLabelTextLayout(int32_t n, const ZcTextLayout& layout) {
    return ChangeLabel(
        *this, n,
        [&layout](ZcSeriesPointLabel& label, ZcSeriesLabel& block) {
            label.layout = layout;
            // GetPointLabelTextLayout reads the label while drawing uses the block, so both are
            // written.
            block.Layout() = layout;
            Refresh(block);
        },
        [this, &layout] {
            defaultPointLabel_.Layout() = layout;
            Refresh(defaultPointLabel_);
        });
}

int32_t ZcSeries::SetPointLabelBackdrop(int32_t n, ZcBackdrop* backdrop) {
    return ChangeLabel(
        *this, n,
        [backdrop](ZcSeriesPointLabel& label, ZcSeriesLabel& block) {
            label.SetBackdrop(backdrop);
            block.SetBackdrop(backdrop);
            Refresh(block);
        },
        [this, backdrop] {
            defaultPointLabel_.SetBackdrop(backdrop);
            Refresh(defaultPointLabel_);
        });
}

int32_t ZcSeries::SetPointLabel(int32_t n, ZcString* text) {
    // A text belongs to one point, so there is no default to set; this also means that the empty
    // second callback below is never run.
    if (n < 0) return ZcError(ZC_E_STATE);
    return ChangeLabel(
        *this, n,
        [text](ZcSeriesPointLabel& label, ZcSeriesLabel& block) {
            block.SetText(text);
            // The flag makes BuildLabelText return before it replaces the text. Clearing it
            // through SetPointLabelOptions lets the next build overwrite the text.
            label.customText = kZcTrue;
            label.contents = 0;
        },
        [] {});
}

int32_t ZcSeries::SetPointLabelOffset(int32_t n, int32_t x, int32_t y) {
    if (n < 0) return ZcError(ZC_E_STATE);
    return ChangeLabel(
        *this, n,
        [this, n, x, y](ZcSeriesPointLabel& label, ZcSeriesLabel& block) {
            label.offset = {x, y};
            // The place is counted from the stored anchor, not from where the block is now, so
            // repeated calls do not add up: with anchor {100, 50} and offset {30, 40} the block
            // goes to {130, 90} each time.
            block.MoveTo(GetPoint(n)->anchor + label.offset);
        },
        [] {});
}

int32_t ZcSeries::PlacePointLabel(int32_t n, int32_t x, int32_t y) {
    ZcSeriesPoint* record = nullptr;
    if (const int32_t status = GetOrCreatePoint(n, &record); status != ZC_OK) return status;
    // The anchor is kept in the record so that SetPointLabelOffset can work from it later. Only a
    // point record is made here, not an own label; a point without one is placed exactly on the
    // anchor.
    record->anchor = {x, y};
    record->LabelBlock().MoveTo(record->anchor + GetPointLabelOffset(n));
    NotifyDependents(ZcSeriesChangePointLabels, 0);
    return ZC_OK;
}

void ZcSeries::ResetCustomPointLabel(int32_t n) {
    // A negative n covers all the points, any other just one: n = 3 runs from 3 up to, but not
    // including, 4.
    const int32_t first = n < 0 ? 0 : n;
    const int32_t end = n < 0 ? points_.GetSize() : n + 1;
    for (int32_t i = first; i < end; ++i) {
        // Dropping the label also drops its custom flag and offset. The block keeps its text until
        // something sets it again.
        if (ZcSeriesPoint* record = GetPoint(i)) record->SetLabel(nullptr);
    }
    SyncPointLabels();
    NotifyDependents(ZcSeriesChangePointLabels, 0);
}

void ZcSeries::ResetPointLabelOffsets() {
    for (int32_t i = 0; i < points_.GetSize(); ++i) {
        // Only the stored offset is cleared; the block is not moved here. PlacePointLabel adds the
        // zero offset when it next runs.
        if (ZcSeriesPointLabel* own = OwnLabel(GetPoint(i))) own->offset = ZcPoint();
    }
}

void ZcSeries::SyncPointLabels() {
    for (int32_t i = 0; i < points_.GetSize(); ++i) {
        ZcSeriesPoint* record = GetPoint(i);
        // Points with their own label are left out, which is what keeps their settings apart from
        // the defaults.
        if (!record || OwnLabel(record)) continue;
        ZcSeriesLabel& block = record->LabelBlock();
        block.SetBackdrop(defaultPointLabel_.GetBackdrop());
        Refresh(block);
        ZcWaive(block.Font().CopyFrom(defaultPointLabel_.Font()),
                "a font short of memory keeps its face name");
        Refresh(block);
        block.Layout() = defaultPointLabel_.Layout();
        Refresh(block);
    }
}

void ZcSeries::AddPointLabelOutlines(int32_t n, ZcPointFList& path) {
    const int32_t first = n < 0 ? 0 : n;
    const int32_t end = n < 0 ? points_.GetSize() : n + 1;
    for (int32_t i = first; i < end; ++i) {
        ZcSeriesPoint* record = GetPoint(i);
        // Location 0 means no label, so such a point adds no outline even if its block still holds
        // one.
        if (record && GetPointLabelLocation(i) != 0)
            ZcWaive(path.AppendList(record->LabelBlock().outline, 0, kZcTrue),
                    "a shape short of memory draws short");
    }
}

int32_t ZcSeries::BuildPointLabelText(const ZcChartDataSource* source, int32_t n, const ZcString* valueText,
                                      double percentage, int32_t textLengthType) {
    // The caller's text is already finished, so neither the scratch string nor the colour is
    // touched by this maker.
    return BuildLabelText(source, n, percentage, textLengthType,
                          [&](ZcString&, ZcFormatColor&) { return valueText; });
}

int32_t ZcSeries::BuildPointLabelText(const ZcChartDataSource* source, const ZcPointLabelValue& value,
                                      int32_t n, double percentage, int32_t textLengthType) {
    return BuildLabelText(source, n, percentage, textLengthType,
                          [&](ZcString& scratch, ZcFormatColor& colour) -> const ZcString* {
                              // A missing method or view is no error: the value part is left empty
                              // and the other parts are still built. A failed format ends the same
                              // way.
                              if (!method_ || !value.plot || !value.series || !value.data) return nullptr;
                              const int32_t status = method_->FormatPointLabel(
                                  *value.plot, *value.series, *value.data, n, GetPointLabelValueFormat(n),
                                  value.value, &colour, scratch);
                              return status == ZC_OK ? &scratch : nullptr;
                          });
}

// Collects the parts asked for by the content bits, joins them and puts the result in the point's
// block. The value comes from `makeValue`, called only when the value bit is set, a data source is
// given and nothing has failed so far. Once `status` holds an error the later parts are skipped.
int32_t ZcSeries::BuildLabelText(const ZcChartDataSource* source, int32_t n, double percentage,
                                 int32_t textLengthType, const ValueMaker& makeValue) {
    // Tested before GetOrCreatePoint, so building a hidden label does not create a record.
    if (GetPointLabelLocation(n) == 0) return ZC_OK;
    ZcSeriesPoint* record = nullptr;
    if (const int32_t status = GetOrCreatePoint(n, &record); status != ZC_OK) return status;
    ZcSeriesLabel& block = record->LabelBlock();
    // The font's colour is the starting value, so it survives when no format section names a
    // colour; value and percent formats may both overwrite it, the percent one last.
    const ZcColor& font = block.Font().GetColor();
    // A coloured format section (a red one for negatives, say) colours the label.
    ZcFormatColor colour{font.red, font.green, font.blue, font.fourth};
    int32_t customText = 0, contents = 0;
    GetPointLabelOptions(n, customText, contents);
    if (customText) return ZC_OK;

    StringRef seriesName, pointName, percentText, text;
    ZcString scratch;  // the method's value text; the parts are read, not kept
    const ZcString* valueText = nullptr;
    int32_t status = ZC_OK;
    // Does nothing once an earlier step has failed, so the first error is the one returned.
    const auto make = [&status](StringRef& ref) {
        if (status == ZC_OK && !(ref.s = new (std::nothrow) ZcString)) status = ZcError(ZC_E_NOMEMORY);
        return status == ZC_OK;
    };
    if (contents & ZcLabelSeriesName) {
        seriesName.s = GetSeriesName();
        // A null name is taken as lack of memory; a missing data source, below, just leaves the
        // point name out.
        if (!seriesName.s) status = ZcError(ZC_E_NOMEMORY);
    }
    if ((contents & ZcLabelPointName) && source && status == ZC_OK) {
        pointName.s = GetPointName(*source, n);
        if (!pointName.s) status = ZcError(ZC_E_NOMEMORY);
    }
    // Without a data source the value part stays empty.
    if ((contents & ZcLabelValue) && source && status == ZC_OK) valueText = makeValue(scratch, colour);
    if ((contents & ZcLabelPercent) && make(percentText)) {
        const ZcDouble value(percentage);
        ZcWaive(GetPointLabelPercentFormat(n).Format(&value, percentText.s, &colour, nullptr, nullptr),
                "a label short of memory shows no value");
    }
    if (make(text))
        status =
            ZcBuildPointLabelText(contents, {seriesName.s, pointName.s, valueText, percentText.s}, *text.s);
    block.Invalidate();
    block.SetTextLength(textLengthType);
    block.NotifyDependents(0, 0);
    block.textColour = ZcColor(colour.red, colour.green, colour.blue, colour.flags);
    // On failure the text is cleared, so the label does not go on showing that of an earlier
    // build.
    block.SetText(status == ZC_OK ? text.s : nullptr);
    return status;
}

// Moves the series' own label; the points' labels have their offsets in SetPointLabelOffset.
void ZcSeries::SetLabelOffset(const ZcPoint& offset) {
    labelOffset = offset;
    seriesLabel_.Invalidate();
    seriesLabel_.NotifyDependents(0, 0);
    Notify(ZcSeriesChangeAppearance);
}

/*
 * Holds one chart series: its place among the others, its look, its names and the method chosen
 * for its type. Attach supplies the number from which SetDefaults derives colour and position.
 * SetSeriesType then records one series type per chart type, and UpdateMethod turns the type for
 * the current chart type into a method, which later answers about stacking, axes and value counts.
 * Names flow from the data source into the legend and label blocks, and changes are announced
 * through Notify.
 */
#include "model/series/series.h"

#include <cstdio>
#include <cstring>

#include "framework/format/localize_format.h"
#include "framework/objects/string.h"
#include "graphics/geometry/member_compare.h"
#include "graphics/pictures/picture.h"
#include "model/data/chart_data_source.h"
#include "model/parts/chart_item_selection.h"
#include "model/series/chart_method.h"
#include "model/series/series_point.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcSeries, 1, &ZcMakeDefault<ZcSeries>, &ZcObject::ClassInfo)

namespace {

constexpr int32_t kDefaultStatStyles[ZcSeries::kStatLines] = {2, 2, 2, 6, 8};
// Parallel to selections_: Attach makes the selection at index i for the part at index i.
constexpr int32_t kSelectionParts[4] = {ZcPartDataPoint, ZcPartDataPointLabel, ZcPartSeries,
                                        ZcPartSeriesLabel};

bool SameText(const ZcString* held, const ZcString& text) {
    // A series with no text yet never matches, not even an empty one, so the first naming goes
    // through. Null character pointers compare as empty strings.
    return held && std::strcmp(held->CStr() ? held->CStr() : "", text.CStr() ? text.CStr() : "") == 0;
}

int32_t Mod(int32_t k, int32_t m) {
    // The % operator keeps the sign of its left side: -1 % 7 is -1, and adding 7 before the second
    // % gives 6.
    return ((k % m) + m) % m;
}

// A text block's defaults as the series sets them: a default font of the size, caches cleared.
void ResetBlockFont(ZcTextBlock& block, float size) {
    block.Font() = ZcFont();
    block.Font().SetSize(size);
    block.Invalidate();
    block.NotifyDependents(0, 0);
}

}  // namespace

ZcSeries::ZcSeries() {
    // -1 means no series type. Most settings wait for SetDefaults, which the constructor does not
    // call.
    for (int32_t& type : seriesTypes) type = -1;
    statPen.color.fourth = kAutomatic;
    statPen.width = -1.0f;
    // Through these links a change in either text block reaches Update, which passes it on as a
    // change of names.
    ZcWaive(Attach(&seriesLabel_), "a link short of memory misses change notices only");
    ZcWaive(Attach(&legendText_), "a link short of memory misses change notices only");
}

ZcSeries::~ZcSeries() {
    ZcReleaseAndNull(picture_);
    ZcReleaseAndNull(method_);
    ZcReleaseAndNull(stack);
    for (ZcChartItemSelection*& s : selections_) ZcReleaseAndNull(s);
}

ZcObject* ZcSeries::NewInstance() const {
    return new (std::nothrow) ZcSeries;
}

int32_t ZcSeries::IsEqual(const ZcObject* other) const {
    // Equality follows the sort key, not the content: two series with the same position, stack
    // order and number are equal even if their colours differ. An object of a derived class is
    // never equal.
    if (!other || other->GetClass() != &ClassInfo) return 0;
    return CompareTo(*static_cast<const ZcSeries*>(other)) == 0 ? 1 : 0;
}

int32_t ZcSeries::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // Different classes are ordered by class and return here, so the cast below meets only objects
    // whose classes compare equal.
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    return CompareTo(*static_cast<const ZcSeries*>(other));
}

int32_t ZcSeries::CompareTo(const ZcSeries& other) const {
    // Series at one position end up next to each other, in stacking order, with the number
    // settling ties.
    if (position != other.position) return position - other.position;
    if (stackOrder != other.stackOrder) return stackOrder - other.stackOrder;
    return number_ - other.number_;
}

ZcObject* ZcSeries::Clone() const {
    return ZcCloneChecked<ZcSeries>([this](ZcSeries& c) { return c.CopyFrom(*this); });
}

void ZcSeries::Update(ZcObject* sender, int32_t, ZcNoticeData) {
    if (sender && sender->IsKindOf(&ZcTextBlock::ClassInfo)) Notify(ZcSeriesChangeNames);
}

int32_t ZcSeries::Attach(ZcWindow* chart, int32_t number) {
    chart_ = chart;
    number_ = number;
    for (int32_t i = 0; i < 4; ++i) {
        // Attaching again first drops the selections of the previous chart.
        ZcReleaseAndNull(selections_[i]);
        // A selection that cannot be made stays absent; the others are still made.
        if ((selections_[i] = ZcMakePartSelection(kSelectionParts[i]))) {
            selections_[i]->SetOwner(chart);
            selections_[i]->SetPartObject(this);
        }
    }
    return ZC_OK;
}

void ZcSeries::GetDefaultColor(int32_t n, ZcColor& color) {
    // The palette has seven hues and repeats after 28 series. Each block of seven switches between
    // bright and dark, and each block of fourteen between low parts of 0 and 64. Series 0 (k = 1)
    // is 255,0,0; series 7 (k = 8) is 128,0,0; series 14 (k = 15) is 255,64,64. Mod keeps a
    // negative n within the palette.
    const int32_t k = n + 1;
    const uint8_t high = Mod(k, 14) < 7 ? 255 : 128;
    const uint8_t low = Mod(k, 28) < 14 ? 0 : 64;
    switch (Mod(k, 7)) {
        case 1:
            color.SetRGB(high, low, low);
            break;
        case 2:
            color.SetRGB(low, high, low);
            break;
        case 3:
            color.SetRGB(low, low, high);
            break;
        case 4:
            color.SetRGB(high, high, low);
            break;
        case 5:
            color.SetRGB(high, low, high);
            break;
        case 6:
            color.SetRGB(low, high, high);
            break;
        default:
            // The grey has k divisible by 7, so it already takes the brightness of the next block:
            // series 6 (k = 7) gets 64 in each part, series 13 (k = 14) gets 191.
            color.SetRGB(high - 64, high - 64, high - 64);
            break;
    }
}

// Copies the line colour into the edge and hi-lo colours still marked automatic by a fourth byte
// other than 0. A colour whose fourth byte is 0 was set explicitly and stays.
void ZcSeries::FollowSeriesColor() {
    const ZcColor& c = linePen.color;
    for (ZcColor* automatic : {&edgePen.color, &hiLoUp, &hiLoDown})
        if (automatic->fourth) automatic->SetRGB(c.red, c.green, c.blue);
}

int32_t ZcSeries::SetDefaults() {
    // A failure below is only remembered, so the remaining defaults are still set before it is
    // returned.
    int32_t status = ZC_OK;
    // Marked before FollowSeriesColor runs, because that skips colours whose fourth byte is 0.
    edgePen.color.fourth = hiLoUp.fourth = hiLoDown.fourth = kAutomatic;
    ZcColor color;
    // Colour, position and cluster places all derive from number_, so the number has to be set
    // before this method is called.
    GetDefaultColor(number_, color);
    linePen.color = color;
    fill.fillColor = color;
    FollowSeriesColor();
    Notify(ZcSeriesChangeAppearance);

    fill.style = ZcBrushSolid;
    edgePen.style = ZcPenSolid;
    edgePen.width = 0.0f;
    linePen.style = ZcPenSolid;
    linePen.join = ZcJoinMiter;
    linePen.cap = ZcCapSquare;
    linePen.width = 40.0f;
    ZcReleaseAndNull(picture_);
    points_.RemoveAll();

    for (int32_t& g : guideLines) g = 0;
    guidePen = ZcPen(ZcColor());
    showLines = kZcTrue;
    smoothingType = 0;
    smoothingFactor = 12;
    Notify(ZcSeriesChangeSmoothing);

    statLines = 0;
    for (int32_t i = 0; i < kStatLines; ++i) statStyles[i] = kDefaultStatStyles[i];
    excluded = hidden = 0;
    stackOrder = 0;
    labelLocation = 0;
    // Series with different numbers start at different positions, so none of them share a stack
    // and CompareTo sorts them by number.
    position = clusterIndex = clusteredGroup = number_;
    labelLineStyle = 0;
    reservedWord = 0;
    labelOffset = secondPoint = ZcPoint();

    ResetBlockFont(seriesLabel_, 12.0f);
    seriesLabel_.Layout().vertical = 2;
    seriesLabel_.NotifyDependents(0, 0);
    ResetBlockFont(legendText_, 10.0f);
    legendText_.Layout().horizontal = 0;
    legendText_.NotifyDependents(0, 0);

    defaultLabelLocation = 0;
    defaultLabelContents = 1;
    defaultLabelLineStyle = 0;
    ZcWaive(valueFormat_.SetFormat(nullptr, nullptr), "the default format is known to parse");
    if (auto* percent = new (std::nothrow) ZcString) {
        ZcWaive(percent->LoadString(kPercentFormatId, 7), "a text missing from the resources stays empty");
        // The code is localised first, since SetFormat parses the text as it stands.
        ZcLocalizeFormatCode('N', *percent);
        ZcWaive(percentFormat_.SetFormat(percent, nullptr), "the default format is known to parse");
        percent->Release();
    } else {
        status = ZcError(ZC_E_NOMEMORY);
    }

    marker = ZcPointAttributes();
    shadow = 0;
    // Has to follow the assignment above, which replaces the whole marker.
    marker.shown = 0;
    secondaryAxis = 0;
    drawFlags = 0;
    autoMarker = kZcTrue;
    barSides = 4;
    barTopRatio = 1.0f;
    ZcReleaseAndNull(stack);

    // -1 asks the entry of each chart type for its default series type.
    SetSeriesType(-1);
    return status;
}

void ZcSeries::ApplyDefaultName(ZcString& text, int32_t id, int32_t number) {
    // Leading blanks are removed even from a name that is kept. A name made only of blanks becomes
    // empty and so takes the default.
    int32_t blanks = 0;
    while (blanks < text.GetLength() && text.CStr()[blanks] == ' ') ++blanks;
    if (blanks) text.Delete(0, blanks);
    if (!text.IsEmpty()) return;
    ZcString format;
    // Without the resource text the name stays empty.
    if (format.LoadString(id, 16) != ZC_OK) return;
    char name[15];
    // Numbers count from 0 but are shown from 1, so series 0 is named with 1. The buffer holds 14
    // characters and the terminator; snprintf cuts a longer name.
    std::snprintf(name, sizeof name, format.CStr(), number + 1);
    ZcWaive(text.Assign(name), "a text short of memory stays empty");
}

int32_t ZcSeries::SetNameTexts(ZcString& composite) {
    auto* legend = new (std::nothrow) ZcString;
    auto* label = new (std::nothrow) ZcString;
    int32_t status = legend && label ? ZC_OK : ZcError(ZC_E_NOMEMORY);
    if (status == ZC_OK) status = legend->Assign(composite);
    if (status == ZC_OK) status = label->Assign(composite);
    // Only the label gets the default name. The legend text keeps an empty composite as it is, and
    // GetSeriesName supplies the default when asked.
    if (status == ZC_OK) ApplyDefaultName(*label, kSeriesNameId, number_);
    // Every label change renames every series; one whose names stay says nothing, so filling the labels
    // of n series costs n renames rather than n notices each.
    const bool same = status == ZC_OK && SameText(legendText_.GetText(), *legend) &&
                      SameText(seriesLabel_.GetText(), *label);
    if (status == ZC_OK && !same) {
        legendText_.SetText(legend);
        seriesLabel_.SetText(label);
        Notify(ZcSeriesChangeNames);
    }
    // Both creator's references are dropped on every path; one of the two may be null when memory
    // ran out.
    if (legend) legend->Release();
    if (label) label->Release();
    return status;
}

int32_t ZcSeries::SetNamesFromData(const ZcChartDataSource& source) {
    ZcString composite;
    // On failure the present names stay untouched.
    if (const int32_t status = source.GetSeriesName(number_, composite, 0); status != ZC_OK) return status;
    return SetNameTexts(composite);
}

ZcString* ZcSeries::GetSeriesName() const {
    auto* name = new (std::nothrow) ZcString;
    if (!name) return nullptr;
    // Works on a copy, so filling in a default name does not alter the legend block. The caller
    // gets the new string and must release it; null means that memory ran out.
    if (legendText_.GetText() && name->Assign(*legendText_.GetText()) != ZC_OK) {
        name->Release();
        return nullptr;
    }
    ApplyDefaultName(*name, kSeriesNameId, number_);
    return name;
}

ZcString* ZcSeries::GetPointName(const ZcChartDataSource& source, int32_t point) const {
    auto* name = new (std::nothrow) ZcString;
    if (!name) return nullptr;
    // A failed lookup leads to the default name built from the point's number. As above, the
    // caller releases the result.
    ZcWaive(source.GetPointName(point, *name, 0), "a point without a name of its own takes the default one");
    ApplyDefaultName(*name, kPointNameId, point);
    return name;
}

void ZcSeries::SetSeriesType(int32_t requested) {
    for (int32_t t = 0; t < kChartTypes; ++t) {
        // An entry may write nothing for a request it has no answer to; the type chosen earlier
        // for that chart type then stays. A chart type without an entry is reset to -1.
        if (const ZcChartTypeEntry* entry = ZcChartTypeEntries(t))
            entry->MapSeriesType(requested, seriesTypes[t]);
        else
            seriesTypes[t] = -1;
    }
    Notify(ZcSeriesChangeNames);
}

int32_t ZcSeries::GetSeriesType(int32_t chartType) const {
    return chartType >= 0 && chartType < kChartTypes ? seriesTypes[chartType] : -1;
}

void ZcSeries::UpdateMethod(int32_t chartType) {
    const int32_t type = GetSeriesType(chartType);
    // A method that already has the right type is kept, so calling this again for the same chart
    // type costs no new object.
    if (method_ && method_->GetSeriesType() == type) return;
    // The new method comes with the creator's reference, which the series keeps.
    ZcChartMethod* made = ZcChartTypeEntries(chartType) ? ZcChartMethod::CreateForSeriesType(type) : nullptr;
    ZcChartMethod* old = method_;
    // May become null when the chart type has no entry. GetValuesPerPoint, CanStack and
    // UsesSecondaryAxis test for that.
    method_ = made;
    if (old) old->Release();
}

int32_t ZcSeries::GetValuesPerPoint() const {
    // Never below 1, even without a method or when the method gives a count of 0.
    return method_ && method_->valuesPerPoint > 0 ? method_->valuesPerPoint : 1;
}

int32_t ZcSeries::CanStack() const {
    return method_ && method_->CanStack() ? kZcTrue : kZcFalse;
}

int32_t ZcSeries::UsesSecondaryAxis() const {
    // The setting alone is not enough. It stays stored under a method without secondary axis
    // support and takes effect again with one that has it.
    return secondaryAxis && method_ && method_->SupportsSecondaryAxis() ? kZcTrue : kZcFalse;
}

// A label dragged away under one chart type does not carry the drag to the next.
void ZcSeries::ResetLabelOffsets() {
    labelOffset = ZcPoint();
    ResetPointLabelOffsets();
}

int32_t ZcSeries::CopyObjects(const ZcSeries& other) {
    int32_t status = points_.Copy(other.points_);
    // Copy is followed by CloneMembers so that the two series do not share point objects, where an
    // edit to one would show in the other.
    if (status == ZC_OK) status = points_.CloneMembers();
    if (status == ZC_OK) status = seriesLabel_.CopyFrom(other.seriesLabel_);
    if (status == ZC_OK) status = legendText_.Assign(other.legendText_);
    if (status == ZC_OK) status = defaultPointLabel_.CopyFrom(other.defaultPointLabel_);
    if (status == ZC_OK) status = valueFormat_.Assign(other.valueFormat_);
    if (status == ZC_OK) status = percentFormat_.Assign(other.percentFormat_);
    return status;
}

void ZcSeries::CopyFields(const ZcSeries& o) {
    // method_, stack, selections_ and chart_ are left out: they tie a series to its chart, and the
    // target keeps its own.
    for (int32_t t = 0; t < kChartTypes; ++t) seriesTypes[t] = o.seriesTypes[t];
    linePen = o.linePen;
    edgePen = o.edgePen;
    statPen = o.statPen;
    fill = o.fill;
    // The picture is shared by reference, not duplicated; the destructor releases this series'
    // reference.
    ZcReplaceRef(picture_, o.picture_);
    for (int32_t i = 0; i < 3; ++i) guideLines[i] = o.guideLines[i];
    guidePen = o.guidePen;
    showLines = o.showLines;
    smoothingType = o.smoothingType;
    smoothingFactor = o.smoothingFactor;
    statLines = o.statLines;
    for (int32_t i = 0; i < kStatLines; ++i) statStyles[i] = o.statStyles[i];
    excluded = o.excluded;
    hidden = o.hidden;
    clusterIndex = o.clusterIndex;
    clusteredGroup = o.clusteredGroup;
    position = o.position;
    stackOrder = o.stackOrder;
    labelLocation = o.labelLocation;
    labelLineStyle = o.labelLineStyle;
    reservedWord = o.reservedWord;
    labelOffset = o.labelOffset;
    secondPoint = o.secondPoint;
    defaultLabelLocation = o.defaultLabelLocation;
    defaultLabelContents = o.defaultLabelContents;
    defaultLabelLineStyle = o.defaultLabelLineStyle;
    secondaryAxis = o.secondaryAxis;
    autoMarker = o.autoMarker;
    marker = o.marker;
    shadow = o.shadow;
    barSides = o.barSides;
    barTopRatio = o.barTopRatio;
    hiLoUp = o.hiLoUp;
    hiLoDown = o.hiLoDown;
    drawFlags = o.drawFlags;
    // Position and number are both copied, so the copy compares equal to its source until one of
    // them is changed.
    number_ = o.number_;
}

int32_t ZcSeries::CopyFrom(const ZcSeries& other) {
    if (&other == this) return ZC_OK;
    // The objects come first because copying them can fail. A failure leaves the plain fields as
    // they were, though objects copied before it keep their new content.
    if (const int32_t status = CopyObjects(other); status != ZC_OK) return status;
    CopyFields(other);
    return ZC_OK;
}

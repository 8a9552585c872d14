/*
 * Holds the settings of one chart axis: scale, divisions, crossing, pens, ticks, title and labels
 * per level. What depends on the kind of scale is asked of the painter, which may be null, so the
 * methods that use it have an answer without one. Setters store a value, often after clamping or
 * refusing it, and many then send a notice that says whether scale, layout or appearance changed.
 * The same fields pass through CopySettings, WriteBody and ReadBody, so a new setting has to be
 * considered in all three, and the stored order must stay the same in the last two.
 */
#include "model/axis/axis.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/geometry/member_compare.h"
#include "graphics/geometry/store.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_scale_block.h"
#include "model/parts/chart_item_selection.h"
#include "model/scale/compare_to.h"
#include "model/scale/scale_interval.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcAxis, 3, &ZcMakeDefault<ZcAxis>, &ZcObject::ClassInfo)

namespace {

// Indexed by axis id 0 to 3; GetTypeName checks the id before it reads here.
constexpr int32_t kAxisLetterIds[] = {5491, 5492, 5493, 5494};  // "X", "Y", "2nd Y", "Z"
constexpr int32_t kNameMax = 128;

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) {
    return std::clamp(v, lo, hi);
}

// Keeps a length in twips between 1 and kMaxTickLength. The test is negated because every
// comparison with NaN is false, so NaN takes the first return rather than reaching std::min.
float ClampTickLength(float twips) {
    if (!(twips >= 1.0f)) return 1.0f;  // also a length that is not a number
    return std::min(twips, ZcAxis::kMaxTickLength);
}

// A double field that takes the value read only when it is finite (the setters refuse the rest).
void ReadFinite(ZcArchive& ar, double& v) {
    // Starts from the current value, so the field stays as it is if the read puts nothing in.
    double got = v;
    ZcReadInto(ar, got, [&ar](double& g) { ar.Read8(g); });
    if (std::isfinite(got)) v = got;
}

}  // namespace

ZcAxis::ZcAxis() = default;

ZcAxis::~ZcAxis() {
    ZcReleaseAndNull(painter_);
    for (ZcChartItemSelection*& s : selections_) ZcReleaseAndNull(s);
}

namespace {
constexpr int32_t kPickLine = 183;
constexpr int32_t kPickLabels = 1543;
constexpr int32_t kPickTitleElement = 174;
}  // namespace

// Makes the three part selections and points the four pick records at them. It can be called
// again: each old selection is released first, and the records are then filled anew so that none
// keeps a released pointer. The tags in geometry_ point into this axis's own records_, so they are
// good only while the axis lives.
void ZcAxis::MakeSelections(ZcWindow* owner, ZcObject* plot) {
    const int32_t parts[3] = {ZcPartAxis, ZcPartAxisLabel, ZcPartAxisTitle};
    for (int32_t i = 0; i < 3; ++i) {
        ZcReleaseAndNull(selections_[i]);
        // A selection that cannot be made leaves its part untagged.
        if ((selections_[i] = ZcMakePartSelection(parts[i]))) {
            selections_[i]->SetOwner(owner);
            selections_[i]->SetPartObject(plot);
        }
    }
    // The kind is an index into selections_, so the pick kinds must run in the order of the parts
    // array above. The line and the grid share the axis selection and differ only in their page,
    // which is why three selections serve four records.
    const struct {
        int32_t kind, page;
    } records[4] = {{ZcAxisPickAxis, kPickLine},
                    {ZcAxisPickAxis, kZcAxisGridPage},
                    {ZcAxisPickLabels, kPickLabels},
                    {ZcAxisPickTitle, kPickLabels}};
    for (int32_t i = 0; i < 4; ++i) {
        records_[i].axis = this;
        records_[i].part = selections_[records[i].kind];
        records_[i].page = records[i].page;
    }
    ZcAxisPartTags& tags = geometry_.tags;
    tags.line = &records_[0];
    tags.grid = &records_[1];
    tags.label = &records_[2];
    tags.title = &records_[3];
}

ZcChartItemSelection* ZcAxis::GetSelection(int32_t kind) const {
    return kind >= 0 && kind < 3 ? selections_[kind] : nullptr;
}

// Gives null until at least one selection has been made. The grid record needs no test of its own,
// since it shares its selection with the line record. Once one part has a selection, a record can
// still be returned whose own part is null.
ZcPickTagRecord* ZcAxis::GetPartTag(int32_t code) {
    if (!records_[0].part && !records_[2].part && !records_[3].part) return nullptr;
    switch (code) {
        case kPickLine:
            return &records_[0];
        case kZcAxisGridPage:
            return &records_[1];
        case kPickLabels:
            return &records_[2];
        case kPickTitleElement:
            return &records_[3];
        default:
            return nullptr;
    }
}

// The chart is not used; the id chooses the letter and name in GetTypeName.
void ZcAxis::Attach(ZcChart*, int32_t axisId) {
    axisId_ = axisId;
    ListenToTitle();
}

// Makes this axis a dependent of its own title, so that changes to the title arrive in Update and
// go on as layout notices.
void ZcAxis::ListenToTitle() {
    ZcObject::Detach(&title_);  // one link, however often the axis is attached or read
    ZcWaive(ZcObject::Attach(&title_), "a link short of memory misses change notices only");
}

// Drops the painter and resets the fields listed here. The minimum, maximum, division counts and
// category counts are not among them and keep their values.
void ZcAxis::SetToDefaults() {
    ZcReleaseAndNull(painter_);
    hidden_ = 0;
    titleHidden_ = kZcTrue;
    scaleType_ = ZcAxisScaleLinear;
    percentBasis_ = 4;
    fixedScale_ = 0;
    logBase_ = 10;
    dateMajorUnit_ = dateMinorUnit_ = dateThirdUnit_ = 0;
    dateMajorCount_ = dateMinorCount_ = dateThirdCount_ = 1;
    crossingFixed_ = 0;
    crossingValue_ = 0.0;
    crossingEdge_ = -1;
    axisPen_ = ZcPen(ZcColor(0, 0, 0));
    majorGridPen_ = minorGridPen_ = axisPen_;
    tickStyle_ = 1;
    // In twips: 6 points, since SetTickLength multiplies points by 20.
    tickLength_ = 120.0f;
    labelAutoLayout_ = 0;
    angleUnit_ = 0;
    radiusAngle_ = 0.0f;
    clockwise_ = kZcTrue;
    startingAngle_ = 0.0f;
    skipWeekends_ = 0;
    labels_.RemoveAll();
    title_.Layout().horizontal = ZcTextHCentre;
    title_.Layout().vertical = ZcTextVCentre;
    title_.Layout().orientation = ZcTextHorizontal;
    title_.Invalidate();
    title_.NotifyDependents(0, 0);
    // Release gives up the reference that came from new, once the title has been given the
    // backdrop. If memory is short the title keeps the backdrop it had.
    if (auto* backdrop = new (std::nothrow) ZcBackdrop()) {
        title_.SetBackdrop(backdrop);
        backdrop->Release();
        title_.NotifyDependents(0, 0);
    }
}

// The new painter is attached while the old one is still held, because Attach is passed both this
// axis and the old painter; replacing the reference first could hand it a freed object. A null
// painter just removes the current one. The shared scale pointer is cleared in either case.
void ZcAxis::SetPainter(ZcAxisPainter* painter) {
    sharedScale_ = nullptr;
    if (painter) painter->Attach(*this, painter_);
    ZcReplaceRef(painter_, painter);
}

ZcAxisScaleBlock* ZcAxis::GetStoredLabelBlock(int32_t level) const {
    ZcObject* block = labels_.GetAtIndex(level);
    // A damaged file may keep anything in the array.
    return block && block->IsKindOf(&ZcAxisScaleBlock::ClassInfo) ? static_cast<ZcAxisScaleBlock*>(block)
                                                                  : nullptr;
}

// Finds the block of a level, or makes and stores one on first use, so a call that looks like a
// query can change the axis and send a layout notice. The painter says how many levels there are;
// without one there is a single level, so level 0 is answered and level 1 gives null.
ZcAxisScaleBlock* ZcAxis::GetLabelBlock(const ZcChartDataSource* source, int32_t level) {
    if (!source) return nullptr;
    const int32_t levels = painter_ ? painter_->GetLabelLevelCount(*this, source) : 1;
    if (level < 0 || level >= levels) return nullptr;
    if (ZcAxisScaleBlock* block = GetStoredLabelBlock(level)) return block;
    auto* block = new (std::nothrow) ZcAxisScaleBlock();
    if (!block) return nullptr;
    ZcAxisScaleBlock* first = GetStoredLabelBlock(0);
    // A new level starts with the font of level 0. When level 0 itself is being made there is no
    // such block yet, and the default font is used.
    block->Font() = first ? first->Font() : ZcDefaultFont();
    block->Invalidate();
    block->SetMargin(kLabelGap);
    block->Layout().orientation = ZcTextHorizontal;
    ZcAxisScaleBlock* stored = SetLabelBlock(level, block);
    // The array holds its own reference by now. If storing failed, this release frees the block,
    // and stored is already null.
    block->Release();
    return stored;
}

// Grows the array when needed: level 2 in an empty array makes its size 3. A null block may be
// stored to empty a level, and the result is then null too, so null does not always mean failure.
ZcAxisScaleBlock* ZcAxis::SetLabelBlock(int32_t level, ZcAxisScaleBlock* block) {
    if (level < 0) return nullptr;
    if (labels_.GetSize() <= level && labels_.SetSize(level + 1) != ZC_OK) return nullptr;
    if (labels_.SetAtIndex(level, block) != ZC_OK) return nullptr;
    // The block takes the format kind of the present painter, so its labels suit the scale in use.
    if (painter_ && block) block->SetFormatKind(painter_->GetScaleKind());
    Notify(ZcAxisChangeLayout);
    return block;
}

// Builds the axis name from a pattern and a letter, both loaded as string resources. A pattern
// such as "%s axis" with the letter "X" gives "X axis"; a pattern without "%s" is returned as it
// stands.
int32_t ZcAxis::GetTypeName(ZcString& out) const {
    if (axisId_ < 0 || axisId_ > 3) return ZcError(ZC_E_RANGE);
    int32_t id = 0;
    int32_t status =
        painter_ ? painter_->GetTypeNameId(axisId_, id) : ZcAxisPainter::GetAxisNameId(axisId_, id);
    if (status != ZC_OK) return status;
    ZcString pattern, letter;
    status = pattern.LoadString(id, kNameMax);
    if (status == ZC_OK) status = letter.LoadString(kAxisLetterIds[axisId_], kNameMax);
    if (status != ZC_OK) return status;
    // The letter goes where the pattern says "%s"; the pattern is never used as a printf format.
    const char* text = pattern.CStr();
    const char* at = nullptr;
    for (const char* p = text; *p && !at; ++p)
        if (p[0] == '%' && p[1] == 's') at = p;
    if (!at) return out.Assign(pattern);
    // Copies the text before the marker; the append of at + 2 below skips the two characters of
    // "%s" and adds the rest.
    status = out.Assign(text, static_cast<int32_t>(at - text));
    out.Append(letter);
    out.Append(at + 2);
    return status;
}

// Without a painter there is no scale to map on, so value and second are set to 0 and the answer
// is false; second may be null.
int32_t ZcAxis::MapValue(const ZcChartDataSource* source, int32_t point, int32_t series, double& value,
                         double* second) const {
    if (painter_) return painter_->GetDataValue(series, point, source, value, second);
    value = 0.0;
    if (second) *second = 0.0;
    return kZcFalse;
}

// An axis without a painter, or whose painter has no interval, answers 1.
int32_t ZcAxis::SetDivisions(int32_t count) {
    ZcScaleInterval* interval = painter_ ? painter_->GetInterval() : nullptr;
    return interval ? interval->SetDivisions(count) : 1;
}

// Passes on notices from value blocks only; a null sender or one of another kind is ignored.
void ZcAxis::Update(ZcObject* sender, int32_t, ZcNoticeData) {
    if (sender && sender->IsKindOf(&ZcValueBlock::ClassInfo)) Notify(ZcAxisChangeLayout);
}

// The setting contract.

void ZcAxis::SetHidden(int32_t hidden) {
    hidden_ = hidden;
    Notify(ZcAxisChangeLayout);
}

// A type outside the known range is ignored: the old type stays and no notice is sent.
void ZcAxis::SetScaleType(int32_t type) {
    if (type < ZcAxisScaleLinear || type > ZcAxisScalePercent) return;
    scaleType_ = type;
    Notify(ZcAxisChangeScale);
}

void ZcAxis::SetLogBase(int32_t base) {
    logBase_ = Clamp(base, kMinLogBase, kMaxLogBase);
    Notify(ZcAxisChangeScale);
}

// The basis is stored whatever the scale type, but the notice goes out only while the axis shows
// percentages.
void ZcAxis::SetPercentBasis(int32_t basis) {
    percentBasis_ = Clamp(basis, 0, kMaxPercentBasis);
    if (scaleType_ == ZcAxisScalePercent) Notify(ZcAxisChangeScale);
}

// Returning to automatic keeps the painter and sends a scale notice. Going to a fixed scale
// removes the painter instead.
void ZcAxis::SetAutoScale(int32_t automatic) {
    if (automatic) {
        fixedScale_ = 0;
        Notify(ZcAxisChangeScale);
    } else {
        fixedScale_ = 1;
        SetPainter(nullptr);
    }
}

// An infinite value or NaN is refused and the old minimum stays. The value is not compared with
// the maximum, so the two can be set in either order. While the scale is automatic it is only
// stored, without a notice.
int32_t ZcAxis::SetMinimum(double value) {
    if (!std::isfinite(value)) return ZcError(ZC_E_RANGE);
    minimum_ = value;
    if (fixedScale_) Notify(ZcAxisChangeScale);
    return ZC_OK;
}

int32_t ZcAxis::SetMaximum(double value) {
    if (!std::isfinite(value)) return ZcError(ZC_E_RANGE);
    maximum_ = value;
    if (fixedScale_) Notify(ZcAxisChangeScale);
    return ZC_OK;
}

void ZcAxis::SetMajorDivisions(int32_t count) {
    majorDivisions_ = Clamp(count, 1, kMaxDivisions);
    if (fixedScale_) Notify(ZcAxisChangeScale);
}

void ZcAxis::SetMinorDivisions(int32_t count) {
    minorDivisions_ = Clamp(count, 1, kMaxDivisions);
    Notify(ZcAxisChangeScale);
}

// Counts below 1 become 1; there is no upper limit here.
void ZcAxis::SetCategoryCounts(int32_t first, int32_t second) {
    categoryFirst_ = std::max(first, 1);
    categorySecond_ = std::max(second, 1);
    if (fixedScale_) Notify(ZcAxisChangeScale);
}

void ZcAxis::SetOnTick(int32_t onTick) {
    onTick_ = onTick;
    Notify(ZcAxisChangeScale);
}

// The unit is stored as given and the count is clamped to 1 up to kMaxDateCount. Like the other
// two date setters, this sends no notice.
void ZcAxis::SetDateMajor(int32_t unit, int32_t count) {
    dateMajorUnit_ = unit;
    dateMajorCount_ = Clamp(count, 1, kMaxDateCount);
}

void ZcAxis::SetDateMinor(int32_t unit, int32_t count) {
    dateMinorUnit_ = unit;
    dateMinorCount_ = Clamp(count, 1, kMaxDateCount);
}

void ZcAxis::SetDateThird(int32_t unit, int32_t count) {
    dateThirdUnit_ = unit;
    dateThirdCount_ = Clamp(count, 1, kMaxDateCount);
}

void ZcAxis::SetSkipWeekends(int32_t skip) {
    skipWeekends_ = skip;
    Notify(ZcAxisChangeScale);
}

// True only when the crossing axis is set and its painter has a category scale. With no painter
// there yet the answer is false, so the result can change once that axis gets one.
bool ZcAxis::CrossesCategories() const {
    const ZcAxisPainter* partner = crossingAxis_ ? crossingAxis_->painter_ : nullptr;
    return partner && partner->GetScaleKind() == ZcAxisPainter::kCategory;
}

// On a category axis the caller counts categories from 1 while the stored value counts from 0:
// crossing at category 3 stores 2.0, and on any other scale 3 stays 3.0. The shift is decided at
// the time of the call, by the painter the crossing axis has then. An automatic crossing ignores
// the value and keeps the stored one.
int32_t ZcAxis::SetCrossing(int32_t automatic, double value) {
    if (automatic) {
        crossingFixed_ = 0;
    } else {
        // Tested before any field changes, so a refused call leaves the crossing as it was.
        if (!std::isfinite(value)) return ZcError(ZC_E_RANGE);
        crossingFixed_ = 1;
        crossingValue_ = CrossesCategories() ? value - 1.0 : value;
    }
    Notify(ZcAxisChangeLayout);
    return ZC_OK;
}

// Stores the value in its internal form, without the shift by one that SetCrossing makes for
// categories, and does not turn the fixed crossing on.
int32_t ZcAxis::SetCrossingValue(double value) {
    if (!std::isfinite(value)) return ZcError(ZC_E_RANGE);
    crossingValue_ = value;
    Notify(ZcAxisChangeLayout);
    return ZC_OK;
}

void ZcAxis::SetCrossingEdge(int32_t edge) {
    crossingEdge_ = edge;
    Notify(ZcAxisChangeLayout);
}

// Takes points and stores twips: 6 points become 120, and 0 or a negative length becomes 1 twip.
void ZcAxis::SetTickLength(float points) {
    tickLength_ = ClampTickLength(points * 20.0f);
    Notify(ZcAxisChangeAppearance);
}

void ZcAxis::SetTickStyle(int32_t style) {
    tickStyle_ = style;
    Notify(ZcAxisChangeAppearance);
}

void ZcAxis::SetAxisPen(const ZcPen& pen) {
    axisPen_ = pen;
    Notify(ZcAxisChangeAppearance);
}

void ZcAxis::SetMajorGridPen(const ZcPen& pen) {
    majorGridPen_ = pen;
    Notify(ZcAxisChangeAppearance);
}

void ZcAxis::SetMinorGridPen(const ZcPen& pen) {
    minorGridPen_ = pen;
    Notify(ZcAxisChangeAppearance);
}

void ZcAxis::SetTitleVisible(int32_t visible) {
    titleHidden_ = visible ? kZcFalse : kZcTrue;
    Notify(ZcAxisChangeLayout);
}

// Null text counts as empty. The local reference is released on both paths, and on failure the
// title keeps its old text and no notice is sent.
int32_t ZcAxis::SetTitleText(const char* text) {
    auto* s = new (std::nothrow) ZcString();
    if (!s) return ZcError(ZC_E_NOMEMORY);
    const int32_t status = s->Assign(text ? text : "");
    if (status == ZC_OK) title_.SetText(s);
    s->Release();
    if (status == ZC_OK) Notify(ZcAxisChangeLayout);
    return status;
}

void ZcAxis::SetLabelAutoLayout(int32_t flag) {
    labelAutoLayout_ = flag;
    Notify(ZcAxisChangeLayout);
}

// Copies, comparison and the stored body.

int32_t ZcAxis::CompareTo(const ZcAxis&) const {
    return 0;
}

int32_t ZcAxis::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcAxis::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

// Copies the settings but not the painter, the selections or the crossing axis, which remain the
// target's own. The steps that can fail come first, so after an error the plain fields of the
// target are unchanged, though its title or labels may already be new.
int32_t ZcAxis::CopySettings(ZcAxis& c) const {
    if (const int32_t status = c.title_.Assign(title_); status != ZC_OK) return status;
    if (const int32_t status = c.labels_.Copy(labels_); status != ZC_OK) return status;
    // Gives the copy label blocks of its own, so that a later change to one axis's labels does not
    // show in the other.
    if (const int32_t status = c.labels_.CloneMembers(); status != ZC_OK) return status;
    c.axisId_ = axisId_;
    c.hidden_ = hidden_;
    c.titleHidden_ = titleHidden_;
    c.scaleType_ = scaleType_;
    c.percentBasis_ = percentBasis_;
    c.fixedScale_ = fixedScale_;
    c.noData_ = noData_;
    c.minimum_ = minimum_;
    c.maximum_ = maximum_;
    c.majorDivisions_ = majorDivisions_;
    c.minorDivisions_ = minorDivisions_;
    c.categoryFirst_ = categoryFirst_;
    c.categorySecond_ = categorySecond_;
    c.logBase_ = logBase_;
    c.dateMajorUnit_ = dateMajorUnit_;
    c.dateMajorCount_ = dateMajorCount_;
    c.dateMinorUnit_ = dateMinorUnit_;
    c.dateMinorCount_ = dateMinorCount_;
    c.dateThirdUnit_ = dateThirdUnit_;
    c.dateThirdCount_ = dateThirdCount_;
    c.onTick_ = onTick_;
    c.onTickMark_ = onTickMark_;
    c.crossingFixed_ = crossingFixed_;
    c.crossingValue_ = crossingValue_;
    c.crossingEdge_ = crossingEdge_;
    c.axisPen_ = axisPen_;
    c.tickStyle_ = tickStyle_;
    c.tickLength_ = tickLength_;
    c.tickReach_ = tickReach_;
    c.majorGridPen_ = majorGridPen_;
    c.minorGridPen_ = minorGridPen_;
    c.labelAutoLayout_ = labelAutoLayout_;
    c.angleUnit_ = angleUnit_;
    c.radiusAngle_ = radiusAngle_;
    c.clockwise_ = clockwise_;
    c.startingAngle_ = startingAngle_;
    c.skipWeekends_ = skipWeekends_;
    return ZC_OK;
}

// Copying onto itself is skipped. The notice is sent even after an error, as part of the settings
// may have changed by then.
int32_t ZcAxis::CopyFrom(const ZcAxis& other) {
    if (&other == this) return ZC_OK;
    const int32_t status = other.CopySettings(*this);
    Notify(ZcAxisChangeScale);
    return status;
}

ZcObject* ZcAxis::Clone() const {
    return ZcCloneChecked<ZcAxis>([this](ZcAxis& c) { return CopySettings(c); });
}

ZcObject* ZcAxis::NewInstance() const {
    return new (std::nothrow) ZcAxis();
}

// The order and width of these writes are the stored format, which ReadBody follows field by
// field. The base class part comes last, and only if the archive is still healthy.
int32_t ZcAxis::WriteBody(ZcArchive& ar) {
    ar.WriteInt16(hidden_).WriteInt16(titleHidden_).WriteInt16(logBase_).WriteInt16(fixedScale_);
    axisPen_.Write(ar);
    majorGridPen_.Write(ar);
    minorGridPen_.Write(ar);
    ar.Write4(tickLength_).Write4(tickReach_);
    ar.WriteObject(&title_);
    ar.WriteObject(&labels_);
    ar.WriteInt16(labelAutoLayout_).Write4(radiusAngle_).WriteInt16(clockwise_).Write4(startingAngle_);
    ar.WriteInt16(dateMajorCount_).WriteInt16(dateMinorCount_).WriteInt16(dateThirdCount_);
    ar.WriteInt16(skipWeekends_).WriteInt16(crossingFixed_).Write8(crossingValue_).WriteInt16(crossingEdge_);
    ar.WriteInt16(onTick_);
    // These fields are stored only for a fixed scale. The reader knows whether to expect them from
    // fixedScale_, which was written near the start.
    if (fixedScale_) {
        ar.Write8(minimum_).Write8(maximum_);
        ar.WriteInt16(majorDivisions_).WriteInt16(minorDivisions_);
        ar.WriteInt16(categoryFirst_).WriteInt16(categorySecond_);
    }
    ar.WriteInt16(scaleType_).WriteInt16(percentBasis_).WriteInt16(tickStyle_).WriteInt16(angleUnit_);
    ar.WriteInt16(dateMajorUnit_).WriteInt16(dateMinorUnit_).WriteInt16(dateThirdUnit_);
    ar.WriteInt16(direction_);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

void ZcAxis::ReadScale(ZcArchive& ar, int32_t schema) {
    ReadFinite(ar, minimum_);
    ReadFinite(ar, maximum_);
    // Schema 1 has a third double after the maximum; it must be read, though nothing keeps it, or
    // every later field would be taken from the wrong place.
    if (schema == 1) {
        double dropped = 0.0;
        ReadFinite(ar, dropped);
    }
    ZcReadField16(ar, majorDivisions_);
    ZcReadField16(ar, minorDivisions_);
    ZcReadField16(ar, categoryFirst_);
    ZcReadField16(ar, categorySecond_);
}

// Stored values go straight into the fields, past the setters, so this applies the same limits
// afterwards. A stored major division count of 0 becomes 1, for example.
void ZcAxis::ClampSettings() {
    logBase_ = Clamp(logBase_, kMinLogBase, kMaxLogBase);
    majorDivisions_ = Clamp(majorDivisions_, 1, kMaxDivisions);
    minorDivisions_ = Clamp(minorDivisions_, 1, kMaxDivisions);
    categoryFirst_ = std::max(categoryFirst_, 1);
    categorySecond_ = std::max(categorySecond_, 1);
    dateMajorCount_ = Clamp(dateMajorCount_, 1, kMaxDateCount);
    dateMinorCount_ = Clamp(dateMinorCount_, 1, kMaxDateCount);
    dateThirdCount_ = Clamp(dateThirdCount_, 1, kMaxDateCount);
    tickLength_ = ClampTickLength(tickLength_);
}

// Mirrors WriteBody, with fields that older schemas lack read only when present: direction_ from
// schema 2 and onTick_ from schema 3. Either keeps its current value otherwise.
int32_t ZcAxis::ReadBody(ZcArchive& ar, int32_t schema) {
    ZcReadField16(ar, hidden_);
    ZcReadField16(ar, titleHidden_);
    ZcReadField16(ar, logBase_);
    ZcReadField16(ar, fixedScale_);
    if (ar.IsHealthy()) ar >> axisPen_;
    if (ar.IsHealthy()) ar >> majorGridPen_;
    if (ar.IsHealthy()) ar >> minorGridPen_;
    ZcReadField(ar, tickLength_);
    ZcReadField(ar, tickReach_);
    if (ar.IsHealthy()) ar >> title_;
    if (ar.IsHealthy()) ar >> labels_;
    ZcReadField16(ar, labelAutoLayout_);
    ZcReadField(ar, radiusAngle_);
    ZcReadField16(ar, clockwise_);
    ZcReadField(ar, startingAngle_);
    ZcReadField16(ar, dateMajorCount_);
    ZcReadField16(ar, dateMinorCount_);
    ZcReadField16(ar, dateThirdCount_);
    ZcReadField16(ar, skipWeekends_);
    ZcReadField16(ar, crossingFixed_);
    ReadFinite(ar, crossingValue_);
    ZcReadField16(ar, crossingEdge_);
    if (schema >= 3) ZcReadField16(ar, onTick_);
    if (fixedScale_) ReadScale(ar, schema);
    // Read into a local first, so a type outside the known range leaves scaleType_ as it was.
    int32_t type = scaleType_;
    ZcReadField16(ar, type);
    if (type >= ZcAxisScaleLinear && type <= ZcAxisScalePercent) scaleType_ = type;
    int32_t basis = percentBasis_;
    ZcReadField16(ar, basis);
    // The setter clamps the basis. As scaleType_ has been read by now, it sends a scale notice if
    // the axis is a percent axis.
    if (ar.IsHealthy()) SetPercentBasis(basis);
    ZcReadField16(ar, tickStyle_);
    ZcReadField16(ar, angleUnit_);
    ZcReadField16(ar, dateMajorUnit_);
    ZcReadField16(ar, dateMinorUnit_);
    ZcReadField16(ar, dateThirdUnit_);
    if (schema >= 2) ZcReadField16(ar, direction_);
    // Runs even after a failed read, so the clamped fields are within their limits whatever was
    // read.
    ClampSettings();
    if (ar.IsHealthy()) ZcObject::Read(ar);
    if (ar.GetResult() == ZC_OK) ListenToTitle();
    return ar.GetResult();
}

int32_t ZcAxis::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcAxis::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

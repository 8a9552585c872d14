// ZcSurfaceDesc: construction, copies and the stored body.
#include "model/plot/surface_desc.h"

#include <new>

#include "framework/objects/stored_level.h"
#include "model/axis/axis_painter.h"
#include "model/scale/log_interval.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcSurfaceDesc, 1, &ZcMakeDefault<ZcSurfaceDesc>, &ZcObject::ClassInfo)

ZcContourAxisPainterMaker& ZcTheContourAxisPainterMaker() {
    // A local static is built on the first call, so code that installs a maker during static
    // initialisation finds it already constructed.
    static ZcContourAxisPainterMaker maker;
    return maker;
}

namespace {
constexpr ZcColor kFirstEndColor{255, 0, 0};
constexpr ZcColor kLastEndColor{255, 255, 0};
}  // namespace

ZcSurfaceDesc::ZcSurfaceDesc() {
    wireframePen.width = 0.0f;
}

ZcSurfaceDesc::~ZcSurfaceDesc() {
    // The tables hold plain pointers with one reference each, which the vectors would not give
    // back by themselves. The chosen axis is not released, since it is either a member or belongs
    // to the plot.
    ReleaseTables();
    ownAxis_.SetPainter(nullptr);
}

ZcObject* ZcSurfaceDesc::NewInstance() const {
    return new (std::nothrow) ZcSurfaceDesc;
}

int32_t ZcSurfaceDesc::IsEqual(const ZcObject* other) const {
    // Both comparisons go through the virtual CompareMembers, so an override changes them
    // together.
    return CompareMembers(other) == 0 ? kZcTrue : kZcFalse;
}

int32_t ZcSurfaceDesc::Compare(const ZcObject* other) const {
    return CompareMembers(other);
}

void ZcSurfaceDesc::ReleaseTables() {
    // One item can stand in both tables, as in the manual mode; each table has its own reference,
    // so both loops release it.
    for (auto it = bands_.rbegin(); it != bands_.rend(); ++it) ZcReleaseAndNull(*it);
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) ZcReleaseAndNull(*it);
    bands_.clear();
    lines_.clear();
}

void ZcSurfaceDesc::SetDefaults(ZcAxis* valueAxis) {
    surfaceBrush = ZcBrush(ZcColor(255, 255, 255));
    wireframePen = ZcPen(ZcColor(0, 0, 0));
    baseOption = contourDisplay = projectionOption = 0;
    // A new surface shows the colour bands its legend explains.
    surfaceStyle = ZcSurfaceBands;
    rowWireframe = columnWireframe = 1;
    rowSteps = columnSteps = 0;
    separateContourData = 0;
    colorMode = ZcContourGradient;
    automaticValues = kZcTrue;
    const ZcCLineItem first(kFirstEndColor);
    const ZcCLineItem last(kLastEndColor);
    ZcWaive(firstEnd_.Assign(first), "a text short of memory stays empty");
    ZcWaive(lastEnd_.Assign(last), "a text short of memory stays empty");
    levels_.RemoveAll();
    // The axis has to be chosen before the levels are computed: without a chart,
    // ComputeAutomaticLevels works on the axis chosen last. A value axis from 0 to 100 in five
    // divisions then gives five levels.
    SelectContourAxis(valueAxis);
    ZcWaive(ComputeAutomaticLevels(nullptr), "levels short of memory are computed again when drawn");
}

int32_t ZcSurfaceDesc::CopyFrom(const ZcSurfaceDesc& other) {
    if (&other == this) return ZC_OK;
    surfaceBrush = other.surfaceBrush;
    wireframePen = other.wireframePen;
    baseOption = other.baseOption;
    contourDisplay = other.contourDisplay;
    projectionOption = other.projectionOption;
    surfaceStyle = other.surfaceStyle;
    rowWireframe = other.rowWireframe;
    columnWireframe = other.columnWireframe;
    rowSteps = other.rowSteps;
    columnSteps = other.columnSteps;
    separateContourData = other.separateContourData;
    // The settings above are already taken over when this fails, so after an error code the target
    // is a mixture; Clone discards its copy in that case.
    return CopyContouring(other);
}

int32_t ZcSurfaceDesc::CopyContouring(const ZcSurfaceDesc& other) {
    if (&other == this) return ZC_OK;
    colorMode = other.colorMode;
    automaticValues = other.automaticValues;
    ZcWaive(firstEnd_.Assign(other.firstEnd_), "a text short of memory stays empty");
    ZcWaive(lastEnd_.Assign(other.lastEnd_), "a text short of memory stays empty");
    // The other description's own axis is a member that dies with it, so a pointer to it must not
    // be kept here. In that case, and when the other has chosen none, this description's own axis
    // takes its place.
    chosen_ = other.chosen_ && other.chosen_ != &other.ownAxis_ ? other.chosen_ : &ownAxis_;
    // The copy shares the level items, so a change to a level through one description shows in the
    // other.
    return levels_.Copy(other.levels_);
}

ZcObject* ZcSurfaceDesc::Clone() const {
    auto* copy = new (std::nothrow) ZcSurfaceDesc;
    // A copy that could not be filled is released and the caller gets null, the same answer as
    // when the object itself could not be made.
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

int32_t ZcSurfaceDesc::CreateContourAxisPainter() {
    ZcAxisPainter* painter =
        ZcTheContourAxisPainterMaker().make ? ZcTheContourAxisPainterMaker().make() : nullptr;
    if (!painter) return ZcError(ZC_E_NOMEMORY);
    ZcScaleInterval* interval = nullptr;
    if (ownAxis_.GetScaleType() == ZcAxisScaleLog) {
        auto* log = new (std::nothrow) ZcLogInterval;
        if (log) log->SetBase(10.0);
        interval = log;
    } else {
        interval = new (std::nothrow) ZcScaleInterval;
    }
    if (interval) {
        interval->SetMin(0.0);
        interval->SetMax(1.0);
        interval->SetDivisionCount(1);
        interval->SetMinorCount(1);
        interval->ComputeStep();
        painter->SetInterval(interval);
    }
    // The painter is attached even when no interval could be made. The local references are
    // dropped afterwards, and the result is judged by what the axis then holds.
    ownAxis_.SetPainter(painter);
    ZcReleaseAndNull(interval);
    ZcReleaseAndNull(painter);
    return ownAxis_.GetPainter() && ownAxis_.GetPainter()->GetInterval() ? ZC_OK : ZcError(ZC_E_NOMEMORY);
}

int32_t ZcSurfaceDesc::UsedRowSteps() const {
    // The stored number itself stays unchanged: -3 is used as 0, 5 as 5 and 4464 as 32.
    return rowSteps < 0 ? 0 : (rowSteps > kMaxSmoothingSteps ? kMaxSmoothingSteps : rowSteps);
}

int32_t ZcSurfaceDesc::UsedColumnSteps() const {
    return columnSteps < 0 ? 0 : (columnSteps > kMaxSmoothingSteps ? kMaxSmoothingSteps : columnSteps);
}

// The order and widths here must match ReadBody, as nothing in between marks the fields. The
// chosen axis and the band and line tables are not written.
int32_t ZcSurfaceDesc::WriteBody(ZcArchive& ar) {
    ar << surfaceBrush << wireframePen;
    // Only the low 16 bits survive: 70000 is stored as 4464.
    ar.WriteInt16(rowSteps).WriteInt16(columnSteps);
    // A flag of -1 goes out as 65535, and the signed read in ReadBody turns it back into -1.
    ar.WriteUInt16(static_cast<uint32_t>(separateContourData));
    ar.WriteObject(&levels_);
    ar.WriteObject(&ownAxis_);
    ar.WriteUInt16(static_cast<uint32_t>(automaticValues));
    ar.WriteObject(&firstEnd_);
    ar.WriteObject(&lastEnd_);
    for (int32_t v : {baseOption, contourDisplay, projectionOption, surfaceStyle, rowWireframe,
                      columnWireframe, colorMode})
        ar.WriteInt16(v);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcSurfaceDesc::ReadBody(ZcArchive& ar, int32_t) {
    ar >> surfaceBrush >> wireframePen;
    // The steps come back zero-extended, the flags sign-extended.
    uint32_t word = 0;
    ar.ReadUInt16(word);
    rowSteps = static_cast<int32_t>(word);
    // Cleared so that a read that stores nothing cannot hand the row steps on to the column steps.
    word = 0;
    ar.ReadUInt16(word);
    columnSteps = static_cast<int32_t>(word);
    ar.ReadInt16(separateContourData);
    ar >> levels_;
    ar >> ownAxis_;
    ar.ReadInt16(automaticValues);
    ar >> firstEnd_;
    ar >> lastEnd_;
    // The same seven fields in the same sequence as in WriteBody; a new one has to be added to
    // both lists at the same place.
    for (int32_t* v : {&baseOption, &contourDisplay, &projectionOption, &surfaceStyle, &rowWireframe,
                       &columnWireframe, &colorMode})
        ar.ReadInt16(*v);
    // After a failed read the level list is left as it came, without the clean-up below.
    if (!ar.IsHealthy()) return ar.GetResult();
    DropForeignLevels();
    return ZcObject::Read(ar);
}

// Runs from the last index down, because a removal moves the later items forward: taking out item
// 1 of three moves item 2 to index 1, and that one has already been looked at.
void ZcSurfaceDesc::DropForeignLevels() {
    // A damaged file may keep any object in the level list.
    for (int32_t i = levels_.GetSize() - 1; i >= 0; --i) {
        ZcObject* item = levels_.GetAtIndex(i);
        // An empty slot has no class to ask for, so it is passed over here.
        if (!item || item->IsKindOf(&ZcCLineItem::ClassInfo)) continue;
        ZcObject* removed = nullptr;
        ZcWaive(levels_.RemoveAtIndex(i, &removed), "the level is known to exist; removing it only shrinks");
        // The list hands the removed object out through the pointer, and its reference is given
        // back here.
        ZcReleaseAndNull(removed);
    }
    TrimLevels();
}

int32_t ZcSurfaceDesc::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcSurfaceDesc::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

#include "model/axis/axis_painter.h"

#include <new>

#include "model/axis/axis.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/compare_to.h"
#include "model/scale/scale_interval.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcAxisPainter, 1, &ZcMakeDefault<ZcAxisPainter>, &ZcObject::ClassInfo)

namespace {
constexpr int32_t kAxisNameIds[] = {5474, 5475, 5476, 5477};  // "X Axis" .. "Z Axis"
}

ZcAxisPainter::~ZcAxisPainter() {
    ZcReleaseAndNull(interval_);
}

int32_t ZcAxisPainter::GetAxisNameId(int32_t axisId, int32_t& id) {
    if (axisId < 0 || axisId > 3) return ZcError(ZC_E_RANGE);
    id = kAxisNameIds[axisId];
    return ZC_OK;
}

void ZcAxisPainter::SetInterval(ZcScaleInterval* interval) {
    if (interval && AcceptsInterval(interval->GetKind())) ZcReplaceRef(interval_, interval);
}

void ZcAxisPainter::Attach(ZcAxis& axis, ZcAxisPainter* previous) {
    const int32_t kind = GetScaleKind();
    if (!previous || previous->GetScaleKind() != kind) {
        if (previous) {
            axis.SetAutoScale(kZcTrue);
            axis.SetTickStyle(GetDefaultTickStyle());
        }
        ZcArray& labels = axis.GetLabelBlocks();
        for (int32_t level = 0; level < labels.GetSize(); ++level)
            if (ZcAxisScaleBlock* block = axis.GetStoredLabelBlock(level)) block->SetFormatKind(kind);
    }
    const ZcAxis* scaleOwner = axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    if (interval_ && scaleOwner->GetFixedScale()) {
        interval_->SetMin(axis.GetMinimum());
        interval_->SetMax(axis.GetMaximum());
        interval_->SetDivisionCount(axis.GetMajorDivisions());
        interval_->SetMinorCount(axis.GetMinorDivisions());
    }
}

int32_t ZcAxisPainter::CompareTo(const ZcAxisPainter&) const {
    return 0;
}

int32_t ZcAxisPainter::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcAxisPainter::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcAxisPainter::Clone() const {
    auto* copy = static_cast<ZcAxisPainter*>(NewInstance());
    if (!copy || !interval_) return copy;
    copy->interval_ = static_cast<ZcScaleInterval*>(interval_->Clone());
    if (!copy->interval_) ZcReleaseAndNull(copy);
    return copy;
}

ZcObject* ZcAxisPainter::NewInstance() const {
    return new (std::nothrow) ZcAxisPainter();
}

/*
 * Keeps a label block's format code in step with the kind of scale. On a change of kind the
 * current code goes into the old kind's slot of the array, then the new kind's slot is installed,
 * and only then does the kind change. Comparing goes by kind first, then by the kept codes, then
 * by the base block.
 */
#include "model/axis/axis_scale_block.h"

#include <new>

#include "framework/format/localize_format.h"
#include "framework/objects/stored_level.h"
#include "graphics/geometry/member_compare.h"
#include "graphics/geometry/store.h"
#include "model/scale/compare_to.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcAxisScaleBlock, 1, &ZcMakeDefault<ZcAxisScaleBlock>, &ZcValueBlock::ClassInfo)

namespace {
constexpr int32_t kPercentCodeId = 8099;
constexpr int32_t kPercentCodeMax = 7;
}  // namespace

ZcAxisScaleBlock::ZcAxisScaleBlock() {
    // Without room the kept codes are not kept: each kind starts with its default code.
    ZcWaive(codes_.SetSize(kKinds), "kept codes short of memory are not kept");
}

ZcString* ZcAxisScaleBlock::GetKeptCode(int32_t kind) const {
    ZcObject* code = codes_.GetAtIndex(kind);
    // A damaged file may keep anything in the array.
    return code && code->IsKindOf(&ZcString::ClassInfo) ? static_cast<ZcString*>(code) : nullptr;
}

// Only a code with text reaches the base class's parser; for an empty or null one the error
// position is left untouched.
int32_t ZcAxisScaleBlock::SetFormatCode(ZcString* code, int32_t* errorPosition) {
    if (code && !code->IsEmpty()) return ZcValueBlock::SetFormatCode(code, errorPosition);
    ReleaseFormat();
    return ZC_OK;
}

void ZcAxisScaleBlock::SetFormatKind(int32_t kind) {
    const int32_t k = kind == kLogarithmic ? kLinear : kind;
    // A block still at kNoKind skips the exchange, so a code set before the first kind stays and
    // becomes that kind's code.
    if (kind_ != kNoKind && kind_ != k) {
        // A kind read from an archive is not range-checked, so it is tested before it serves as an
        // index.
        if (kind_ >= 0 && kind_ < kKinds)
            ZcWaive(codes_.SetAtIndex(kind_, GetFormatCode()), "kept codes short of memory are not kept");
        // A kind with nothing kept passes null, which drops the format, so the old kind's code
        // does not carry over.
        ZcWaive(SetFormatCode(GetKeptCode(k), nullptr),
                "a kept code that does not parse leaves the format as it was");
    }
    kind_ = k;
    // Also reached when the kind was percent already, so a percent block that has lost its code
    // gets the built-in one again.
    if (kind_ == kPercent && !GetFormatCode()) {
        auto* code = new (std::nothrow) ZcString();
        if (!code) return;
        ZcWaive(code->LoadString(kPercentCodeId, kPercentCodeMax),
                "a text missing from the resources stays empty");
        ZcLocalizeFormatCode('N', *code);
        ZcWaive(SetFormatCode(code, nullptr), "the built-in percent code is known to parse");
        code->Release();
    }
}

int32_t ZcAxisScaleBlock::CompareTo(const ZcAxisScaleBlock& other) const {
    if (kind_ != other.kind_) return kind_ - other.kind_;
    if (const int32_t byCodes = codes_.Compare(&other.codes_); byCodes != 0) return byCodes;
    return ZcValueBlock::CompareTo(other);
}

int32_t ZcAxisScaleBlock::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcAxisScaleBlock::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcAxisScaleBlock::Clone() const {
    return ZcCloneChecked<ZcAxisScaleBlock>([this](ZcAxisScaleBlock& c) {
        const int32_t status = CopyInto(c);
        c.kind_ = kind_;
        c.text3D_ = text3D_;
        return status != ZC_OK ? status : c.codes_.Copy(codes_);
    });
}

ZcObject* ZcAxisScaleBlock::NewInstance() const {
    return new (std::nothrow) ZcAxisScaleBlock();
}

int32_t ZcAxisScaleBlock::WriteBody(ZcArchive& ar) {
    // ReadBody takes the fields back in this same order, with the base block last, so the two must
    // change together.
    ar.WriteObject(&codes_);
    ar.WriteInt16(text3D_);
    ar.WriteInt16(kind_);
    if (ar.IsHealthy()) ZcValueBlock::Write(ar);
    return ar.GetResult();
}

int32_t ZcAxisScaleBlock::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) ar >> codes_;
    ZcReadField16(ar, text3D_);
    ZcReadField16(ar, kind_);
    if (ar.IsHealthy()) ZcValueBlock::Read(ar);
    return ar.GetResult();
}

int32_t ZcAxisScaleBlock::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcAxisScaleBlock::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

/*
 * Manages the state of one compiled section: clearing it, copying it, comparing it and testing
 * numbers against its condition. Condition tests answer -1 for a pass and equality answers 1, so
 * callers should test for nonzero. Copies are made member by member and include the compiled
 * steps, so a clone can render without being parsed again. Allocation failure shows up as a null
 * object, not as an exception from new.
 */
#include "framework/format/formatter.h"

#include "framework/objects/string.h"
#include "framework/objects/value.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcFormatter, 1, &ZcMakeDefault<ZcFormatter>, &ZcObject::ClassInfo)

void ZcFormatter::Reset() {
    // The constructor relies on this for its starting state, so a new plain member needs a value
    // here.
    kind_ = kZcFormatEmpty;
    elapsedUnit_ = kZcNoElapsedUnit;
    condition_ = kZcCondNone;
    conditionValue_ = 0.0;
    fill_ = 0;
    colorChoice_ = kNoColor;
    colorNumber_ = 0;
    scale_ = 0;
    steps_.clear();
    for (ZcDigitSet& set : digits_) set.Reset();
}

// Clone depends on this list; a member left out of it would keep its default in copies.
int32_t ZcFormatter::Assign(const ZcFormatter& other) {
    kind_ = other.kind_;
    elapsedUnit_ = other.elapsedUnit_;
    condition_ = other.condition_;
    conditionValue_ = other.conditionValue_;
    fill_ = other.fill_;
    colorChoice_ = other.colorChoice_;
    color_ = other.color_;
    colorNumber_ = other.colorNumber_;
    scale_ = other.scale_;
    for (int i = 0; i < 3; ++i)
        ZcWaive(digits_[i].Assign(other.digits_[i]), "a digit set short of memory formats with the defaults");
    steps_ = other.steps_;
    return ZC_OK;
}

// Automatic and none fall to the default and pass. NaN passes only "not equal" among the real
// comparisons, because the others are false for it.
int32_t ZcFormatter::MatchesNumber(double number) const {
    bool pass = true;
    switch (condition_) {
        case kZcCondLessEqual:
            pass = number <= conditionValue_;
            break;
        case kZcCondGreaterEqual:
            pass = number >= conditionValue_;
            break;
        case kZcCondNotEqual:
            pass = number != conditionValue_;
            break;
        case kZcCondLess:
            pass = number < conditionValue_;
            break;
        case kZcCondEqual:
            pass = number == conditionValue_;
            break;
        case kZcCondGreater:
            pass = number > conditionValue_;
            break;
        default:
            break;
    }
    return pass ? -1 : 0;
}

int32_t ZcFormatter::MatchesCondition(const ZcValue* value) const {
    // Sections without a real condition accept any value, even null or one that has no number.
    // With a condition, such values do not match.
    if (condition_ == kZcCondAutomatic || condition_ == kZcCondNone) return -1;
    double number = 0.0;
    if (!value || value->GetNumber(number) != ZC_OK) return 0;
    return MatchesNumber(number);
}

int32_t ZcFormatter::IsEqual(const ZcObject* other) const {
    // The exact class is required, which makes the cast below valid.
    if (!other || other->GetClass() != &ZcFormatter::ClassInfo) return 0;
    const auto& o = *static_cast<const ZcFormatter*>(other);
    const bool same = kind_ == o.kind_ && condition_ == o.condition_ &&
                      conditionValue_ == o.conditionValue_ && fill_ == o.fill_ &&
                      color_.red == o.color_.red && color_.green == o.color_.green &&
                      color_.blue == o.color_.blue && colorNumber_ == o.colorNumber_ && scale_ == o.scale_ &&
                      steps_ == o.steps_ && digits_[0].count == o.digits_[0].count &&
                      digits_[1].count == o.digits_[1].count && digits_[2].count == o.digits_[2].count;
    return same ? 1 : 0;
}

// Null sorts before any section, and objects of different classes sort by class. For two sections
// the result is 0 even if they differ, so use IsEqual to test for equality.
int32_t ZcFormatter::Compare(const ZcObject* other) const {
    if (!other) return 1;
    if (other->GetClass() != GetClass()) return GetClass()->Compare(other->GetClass());
    return CompareContents(*static_cast<const ZcFormatter*>(other));
}

int32_t ZcFormatter::CompareContents(const ZcFormatter&) const {
    return 0;
}

// Returns a separate object, or null when memory runs out.
ZcObject* ZcFormatter::Clone() const {
    auto* copy = new (std::nothrow) ZcFormatter();
    if (copy) ZcWaive(copy->Assign(*this), "a text short of memory stays empty");
    return copy;
}

ZcObject* ZcFormatter::NewInstance() const {
    return new (std::nothrow) ZcFormatter();
}

int32_t ZcFormatter::GetCode(ZcString* out) const {
    std::string code;
    AppendCode(code);
    return out->Assign(code.data(), static_cast<int32_t>(code.size()));
}

/*
 * Compiles a format code into at most four sections and picks the one that renders a given value.
 * SetCode parses the sections in order, then fills in missing conditions and may insert a General
 * section; formatting a number later relies on those conditions and takes the first section that
 * matches. Sections in use stand at the front of sections_, and the first of kind kZcFormatEmpty
 * marks the end when numbers are matched, the code is written or a section is inserted.
 */
#include "framework/format/format_group.h"

#include <type_traits>

#include "framework/objects/string.h"
#include "framework/objects/value.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcFormatGroup, 1, &ZcMakeDefault<ZcFormatGroup>, &ZcObject::ClassInfo)

namespace {

bool IsNumberSection(const ZcFormatter& s) {
    return s.GetKind() != kZcFormatText && s.GetKind() != kZcFormatEmpty;
}

// Automatic counts as none, so a default may replace it.
bool HasOwnCondition(const ZcFormatter& s) {
    return s.GetCondition() != kZcCondNone && s.GetCondition() != kZcCondAutomatic;
}

}  // namespace

void ZcFormatGroup::Reset() {
    for (ZcFormatter& s : sections_) s.Reset();
}

int32_t ZcFormatGroup::Assign(const ZcFormatGroup& other) {
    for (int32_t i = 0; i < kSections; ++i)
        ZcWaive(sections_[i].Assign(other.sections_[i]), "a text short of memory stays empty");
    return ZC_OK;
}

int32_t ZcFormatGroup::SetCode(const ZcString* code, int32_t* position) {
    return SetCode(code ? code->CStr() : nullptr, position);
}

// Parses section by section, with p moving through the code. In "0;(0)" it stops at the ';', steps
// over it and ends at 5. On failure the sections read so far are kept without default conditions,
// so the status must be checked before formatting. Characters after a fourth section stay unread:
// "0;0;0;@;0" is accepted with position 8.
int32_t ZcFormatGroup::SetCode(const char* code, int32_t* position) {
    Reset();
    if (!code) {
        if (position) *position = -1;
        return ZC_OK;
    }
    const char* p = code;
    int32_t status = ZC_OK;
    bool textBefore = false;
    for (int32_t i = 0; i < kSections && *p != '\0'; ++i) {
        ZcFormatter& s = sections_[i];
        status = s.ParseSection(&p);
        if (status != ZC_OK) break;
        // SetDefaultConditions gives defaults to just the first two sections, so later ones become
        // automatic here.
        if (i >= 2 && s.GetCondition() == kZcCondNone) s.SetCondition(kZcCondAutomatic, 0.0);
        if (textBefore && s.GetKind() != kZcFormatText) {
            status = ZC_E_RANGE;
            break;
        }
        if (i == 3) {
            // A section of literals alone has no kind yet: it becomes text in fourth place and a
            // number elsewhere. Left empty, it would be taken for the end of the group.
            if (s.GetKind() == kZcFormatEmpty) s.SetKind(kZcFormatText);
            if (s.GetKind() != kZcFormatText) {
                status = ZC_E_RANGE;
                break;
            }
        } else if (s.GetKind() == kZcFormatEmpty) {
            s.SetKind(kZcFormatNumber);
        }
        textBefore = textBefore || s.GetKind() == kZcFormatText;
        if (*p == ';') ++p;
    }
    if (position) *position = static_cast<int32_t>(p - code);
    if (status == ZC_OK) SetDefaultConditions();
    return status;
}

void ZcFormatGroup::SetDefaultConditions() {
    // A literal-only fourth section is a text section and so not one of the number sections.
    int32_t n = 0;
    for (const ZcFormatter& s : sections_) n += IsNumberSection(s) ? 1 : 0;
    // SetCode refuses a number section after a text one, so with n == 1 the number section is s0,
    // and with n == 2 they are s0 and s1.
    ZcFormatter& s0 = sections_[0];
    ZcFormatter& s1 = sections_[1];
    bool fallback = false;
    if (n == 1) {
        if (HasOwnCondition(s0)) {
            fallback = true;
        } else {
            s0.SetCondition(kZcCondAutomatic, 0.0);
        }
    } else if (n == 2) {
        const bool c0 = HasOwnCondition(s0);
        const bool c1 = HasOwnCondition(s1);
        if (!c0 && !c1) {
            s0.SetCondition(kZcCondGreaterEqual, 0.0);
            s1.SetCondition(kZcCondLess, 0.0);
        } else if (!c0) {
            // s1 has its own condition, so s0 takes the positive values. For "0;[<-5]0" a value of
            // -3 fits neither, and the General section catches it.
            s0.SetCondition(kZcCondGreater, 0.0);
            fallback = true;
        } else if (!c1) {
            s1.SetCondition(kZcCondAutomatic, 0.0);
        } else {
            fallback = true;
        }
    } else if (n == 3) {
        if (!HasOwnCondition(s0)) s0.SetCondition(kZcCondGreater, 0.0);
        if (!HasOwnCondition(s1)) s1.SetCondition(kZcCondLess, 0.0);
    }
    if (fallback) AddGeneralFallback();
}

// Values that no condition admits take the general form. The fallback goes before any text section:
// numbers never reach a section after one, and a code with a number section after a text section
// does not parse back. With all four sections in use there is no room, and such values show their own
// text.
void ZcFormatGroup::AddGeneralFallback() {
    int32_t at = 0;
    while (at < kSections && IsNumberSection(sections_[at])) ++at;
    int32_t last = at;
    while (last < kSections && sections_[last].GetKind() != kZcFormatEmpty) ++last;
    if (last == kSections) return;
    // Copied from the back so that no section is overwritten before it has moved. For "[>100]0;@",
    // at is 1 and last is 2: the text section moves to 2 and General takes 1.
    for (int32_t i = last; i > at; --i)
        ZcWaive(sections_[i].Assign(sections_[i - 1]), "a text short of memory stays empty");
    const char* general = ZcFormatter::GeneralText().c_str();
    ZcWaive(sections_[at].ParseSection(&general), "an unparsable section formats as general");
    sections_[at].SetCondition(kZcCondAutomatic, 0.0);
}

// A string takes the first text section, whatever its condition; another value takes the first
// number section whose condition it meets, and that search stops at a text or empty section. Null
// means that none fits; value itself must not be null.
const ZcFormatter* ZcFormatGroup::Choose(const ZcValue* value) const {
    if (value->GetKindClass() == &ZcString::ClassInfo) {
        for (const ZcFormatter& s : sections_) {
            if (s.GetKind() == kZcFormatText) return &s;
        }
        return nullptr;
    }
    for (const ZcFormatter& s : sections_) {
        if (s.GetKind() == kZcFormatText || s.GetKind() == kZcFormatEmpty) break;
        if (s.MatchesCondition(value)) return &s;
    }
    return nullptr;
}

// Without a section for it a value shows its own text, whole; on failure the out text is not set.
template <class Out>
int32_t ZcFormatGroup::FormatInto(const ZcValue* value, Out& out, ZcFormatColor* colour, char* fillChar,
                                  int32_t* fillPos) const {
    // Set before anything can fail, so the caller finds 0 and -1 unless a section's rendering
    // stores a fill.
    if (fillChar) *fillChar = 0;
    if (fillPos) *fillPos = -1;
    if (!value) return ZC_E_RANGE;
    if (const ZcFormatter* chosen = Choose(value))
        return chosen->FormatValue(value, out, colour, fillChar, fillPos);
    ZcString own;
    const int32_t status = value->ToString(own);
    if (status != ZC_OK) return status;
    if constexpr (std::is_same_v<Out, std::string>) {
        out.assign(own.CStr(), static_cast<std::size_t>(own.GetLength()));
        return ZC_OK;
    } else {
        return out->Assign(own);
    }
}

int32_t ZcFormatGroup::Format(const ZcValue* value, std::string& out, ZcFormatColor* colour, char* fillChar,
                              int32_t* fillPos) const {
    return FormatInto(value, out, colour, fillChar, fillPos);
}

int32_t ZcFormatGroup::Format(const ZcValue* value, ZcString* out, ZcFormatColor* colour, char* fillChar,
                              int32_t* fillPos) const {
    return FormatInto(value, out, colour, fillChar, fillPos);
}

int32_t ZcFormatGroup::GetCode(ZcString* out) const {
    std::string code;
    for (int32_t i = 0; i < kSections && sections_[i].GetKind() != kZcFormatEmpty; ++i) {
        if (i > 0) code.push_back(';');
        sections_[i].AppendCode(code);
    }
    return out->Assign(code.data(), static_cast<int32_t>(code.size()));
}

int32_t ZcFormatGroup::IsEqual(const ZcObject* other) const {
    // The class is compared first, because the cast below is valid just for another ZcFormatGroup.
    if (!other || other->GetClass() != GetClass()) return 0;
    const auto& o = *static_cast<const ZcFormatGroup*>(other);
    for (int32_t i = 0; i < kSections; ++i) {
        if (!sections_[i].IsEqual(&o.sections_[i])) return 0;
    }
    return 1;
}

int32_t ZcFormatGroup::Compare(const ZcObject* other) const {
    // Null sorts before a group, and objects of different classes are ordered by class without a
    // look at their contents.
    if (!other) return 1;
    if (other->GetClass() != GetClass()) return GetClass()->Compare(other->GetClass());
    return CompareContents(*static_cast<const ZcFormatGroup*>(other));
}

int32_t ZcFormatGroup::CompareContents(const ZcFormatGroup& other) const {
    for (int32_t i = 0; i < kSections; ++i) {
        const int32_t c = sections_[i].CompareContents(other.sections_[i]);
        if (c != 0) return c;
    }
    return 0;
}

ZcObject* ZcFormatGroup::Clone() const {
    auto* copy = new (std::nothrow) ZcFormatGroup();
    if (copy && copy->Assign(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcObject* ZcFormatGroup::NewInstance() const {
    return new (std::nothrow) ZcFormatGroup();
}

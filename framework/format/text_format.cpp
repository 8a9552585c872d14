/*
 * Holds a format-code text together with the group parsed from it and renders values through that
 * group. code_ decides which group is used: while it is null, GetGroup answers the shared default
 * group, whatever group_ holds. Setting, assigning and reading back each parse the text into
 * group_ again, so the archive stores only the text and the spare word. LoadDefault has to run
 * before formats without a code can render with the parsed default.
 */
#include "framework/format/text_format.h"

#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"

ZC_IMPLEMENT_CLASS(ZcTextFormat, 1, &ZcMakeDefault<ZcTextFormat>, &ZcObject::ClassInfo)

namespace {
constexpr int32_t kGeneralId = 3184;
constexpr int32_t kMaxCode = 128;
}  // namespace

ZcTextFormat::~ZcTextFormat() {
    ZcReleaseAndNull(code_);
}

// Built at first use, so it does not depend on the order in which static objects are set up.
ZcString& ZcTextFormat::DefaultCode() {
    static ZcString code("General");
    return code;
}

ZcFormatGroup& ZcTextFormat::DefaultGroup() {
    static ZcFormatGroup group;
    return group;
}

void ZcTextFormat::LoadDefault() {
    ZcWaive(DefaultCode().LoadString(kGeneralId, kMaxCode), "a text missing from the resources stays empty");
    int32_t position = 0;
    ZcWaive(DefaultGroup().SetCode(&DefaultCode(), &position), "the default code is known to parse");
}

int32_t ZcTextFormat::SetFormat(ZcString* code, int32_t* position) {
    if (!code) {
        group_.Reset();
        ZcReleaseAndNull(code_);
        // No code was parsed, so -1 marks that there is no place in a text to report.
        if (position) *position = -1;
        return ZC_OK;
    }
    // Parsed aside, so a refused code leaves the old text and the old group in force.
    ZcFormatGroup parsed;
    // The position is passed on even when the code is refused, so the caller can point at the
    // offending character.
    const int32_t status = parsed.SetCode(code, position);
    if (status != ZC_OK) return status;
    if (const int32_t s = group_.Assign(parsed); s != ZC_OK) return s;
    // The text changes last: if copying the group fails, the return above leaves the old code_ in
    // place.
    ZcReplaceRef(code_, code);
    return ZC_OK;
}

int32_t ZcTextFormat::Assign(const ZcTextFormat& other) {
    if (&other == this) return ZC_OK;
    ZcReplaceRef(code_, other.code_);
    int32_t position = 0;
    // If the other format has no code, code_ is null by now and GetGroup falls back to the default
    // group.
    ZcWaive(group_.SetCode(code_, &position), "the code parsed where it came from");
    spare_ = other.spare_;
    return ZC_OK;
}

int32_t ZcTextFormat::Format(const ZcValue* value, std::string& out, ZcFormatColor* colour, char* fillChar,
                             int32_t* fillPos) const {
    return GetGroup().Format(value, out, colour, fillChar, fillPos);
}

int32_t ZcTextFormat::Format(const ZcValue* value, ZcString* out, ZcFormatColor* colour, char* fillChar,
                             int32_t* fillPos) const {
    return GetGroup().Format(value, out, colour, fillChar, fillPos);
}

// Stored form: the ZcObject level, the spare word (16 bits), the code text as a reference.
int32_t ZcTextFormat::WriteBody(ZcArchive& ar) {
    int32_t status = ZcObject::Write(ar);
    if (status != ZC_OK) return status;
    ar.WriteInt16(spare_);
    ar.WriteObject(code_);
    return ar.CheckStream();
}

int32_t ZcTextFormat::ReadBody(ZcArchive& ar, int32_t) {
    const int32_t status = ZcObject::Read(ar);
    if (status != ZC_OK) return status;
    // The order must match WriteBody: the spare word first, then the code reference.
    ar.ReadInt16(spare_);
    ar >> code_;
    if (ar.IsHealthy()) {
        int32_t position = 0;
        // A stored code that does not parse formats as general, as it did when it was written.
        ZcWaive(group_.SetCode(code_, &position), "an unparsable stored code formats as general");
    }
    return ar.CheckStream();
}

int32_t ZcTextFormat::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcTextFormat::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcTextFormat::IsEqual(const ZcObject*) const {
    return 0;
}

int32_t ZcTextFormat::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // Formats of another class are ordered by their class descriptors, so the cast below is
    // reached only when both classes are the same. A null other sorts before every format.
    if (other->GetClass() != GetClass()) return GetClass()->Compare(other->GetClass());
    return CompareContents(*static_cast<const ZcTextFormat*>(other));
}

int32_t ZcTextFormat::CompareContents(const ZcTextFormat&) const {
    return 0;
}

ZcObject* ZcTextFormat::Clone() const {
    auto* copy = new (std::nothrow) ZcTextFormat();
    // A copy that could not be filled is released, so the caller gets a complete clone or null.
    if (copy && copy->Assign(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcObject* ZcTextFormat::NewInstance() const {
    return new (std::nothrow) ZcTextFormat();
}

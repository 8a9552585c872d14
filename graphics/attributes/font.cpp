/*
 * Keeps a face name with size, style, effects and colour, and compares, converts and stores them.
 * The name is a reference-counted string that fonts share. It may start as a placeholder, which
 * GetFaceName swaps for one common string whose text is loaded when first needed. Comparison,
 * export and storage ask for the name through that call, so they work with the resolved name.
 */
#include "graphics/attributes/font.h"

#include <cstring>

#include "framework/objects/number_scan.h"
#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "graphics/geometry/store.h"
#include "support/utf8.h"

ZC_IMPLEMENT_CLASS(ZcFont, 1, &ZcMakeDefault<ZcFont>, &ZcObject::ClassInfo)

namespace {

constexpr int32_t kFaceResourceLength = 128;

// The one string that every font resolving the default face name ends up sharing.
struct DefaultFace {
    // Null when memory is short, which GetFaceName allows for.
    ZcString* face = new (std::nothrow) ZcString(kZcUndefinedFaceName);
    ~DefaultFace() { ZcReleaseAndNull(face); }
};

ZcString* TheDefaultFace() {
    static DefaultFace holder;
    return holder.face;
}

bool IsDefaultName(const ZcString* s) {
    return s && std::strcmp(s->CStr(), kZcUndefinedFaceName) == 0;
}

int32_t Order(float a, float b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}
int32_t Order(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

ZcFont& ZcDefaultFont() {
    // Must not use the default constructor or the one that starts with a size: both call
    // ZcDefaultFont and would enter this initialiser again.
    static ZcFont font(ZcAddRef(TheDefaultFace()), 12, ZcFontBold, 0, ZcColor());
    return font;
}

ZcFont::ZcFont() : ZcFont(ZcDefaultFont()) {}

ZcFont::ZcFont(const ZcFont& other)
    : ZcObject(other),
      face_(ZcAddRef(other.face_)),
      size_(other.size_),
      style_(other.style_),
      effects_(other.effects_),
      color_(other.color_) {}

ZcFont::ZcFont(const char* face, int32_t size, int32_t style, int32_t effects, ZcColor color)
    : size_(static_cast<float>(size)), style_(style), effects_(effects), color_(color) {
    if (!face) return;
    face_ = new (std::nothrow) ZcString;
    // If the text cannot be stored, the string is dropped and the font has no face at all.
    if (face_ && face_->Assign(face) != ZC_OK) ZcReleaseAndNull(face_);
}

// Takes over the caller's reference to the face.
ZcFont::ZcFont(ZcString* face, int32_t size, int32_t style, int32_t effects, ZcColor color)
    : face_(face), size_(static_cast<float>(size)), style_(style), effects_(effects), color_(color) {}

ZcFont::ZcFont(int32_t size, int32_t style, int32_t effects, ZcColor color)
    : ZcFont(ZcAddRef(ZcDefaultFont().face_), size, style, effects, color) {}

ZcFont::~ZcFont() {
    ZcReleaseAndNull(face_);
}

int32_t ZcFont::CopyFrom(const ZcFont& other) {
    size_ = other.size_;
    style_ = other.style_;
    effects_ = other.effects_;
    color_ = other.color_;
    // The string object itself is shared, so editing its text would change the other fonts that
    // hold it. To give one font a new face, replace the reference.
    ZcReplaceRef(face_, other.face_);
    return ZC_OK;
}

ZcFont& ZcFont::AssignWithDefaultFace(const ZcFont& other) {
    ZcWaive(CopyFrom(other), "a font short of memory keeps its face name");
    // Replaces the face just copied, whatever it was; the other values stay as copied.
    ZcReplaceRef(face_, TheDefaultFace());
    return *this;
}

void ZcFont::ReleaseFace() {
    ZcReleaseAndNull(face_);
}

// Returns a borrowed pointer, so a caller that keeps it must add a reference. Although const, the
// call may rebind face_.
ZcString* ZcFont::GetFaceName() const {
    if (!face_ || !IsDefaultName(face_)) return face_;
    // Loading fills the shared string in place, so fonts already bound to it get the loaded name
    // too. Once the name is loaded, they return at the test above.
    ZcString* shared = TheDefaultFace();
    // Without the shared string the font goes on with its placeholder.
    if (!shared) return face_;
    // A failed load leaves the name and is tried again at the next resolution.
    if (IsDefaultName(shared) && shared->LoadString(kZcDefaultFaceStringId, kFaceResourceLength) != ZC_OK)
        ZcWaive(shared->Assign(kZcUndefinedFaceName), "a text short of memory stays empty");
    ZcReplaceRef(face_, shared);
    return face_;
}

int32_t ZcFont::CompareFace(const ZcFont& other) const {
    const ZcString* a = GetFaceName();
    const ZcString* b = other.GetFaceName();
    if (!a && !b) return 0;
    // A font without a face sorts before one that has a face.
    if (!a) return -1;
    if (!b) return 1;
    const int32_t c = a->Compare(b->CStr());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int32_t ZcFont::CompareSize(const ZcFont& other) const {
    return Order(size_, other.size_);
}
int32_t ZcFont::CompareStyle(const ZcFont& other) const {
    return Order(style_, other.style_);
}
int32_t ZcFont::CompareEffects(const ZcFont& other) const {
    return Order(effects_, other.effects_);
}

// Gives 1 for any difference, so it says nothing about order. The colour is left out: fonts that
// differ only in colour count as equal.
int32_t ZcFont::CompareMembers(const ZcFont& other) const {
    return (CompareFace(other) || CompareStyle(other) || CompareSize(other) || CompareEffects(other)) ? 1 : 0;
}

int32_t ZcFont::IsEqual(const ZcObject* other) const {
    if (!other || other->GetClass()->Compare(&ZcFont::ClassInfo) != 0) return 0;
    return CompareMembers(*static_cast<const ZcFont*>(other)) == 0 ? 1 : 0;
}

int32_t ZcFont::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    // Past this line the classes match, which the cast below needs.
    if (byClass != 0) return byClass;
    return CompareMembers(*static_cast<const ZcFont*>(other));
}

ZcObject* ZcFont::Clone() const {
    auto* copy = new (std::nothrow) ZcFont;
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcObject* ZcFont::NewInstance() const {
    return new (std::nothrow) ZcFont;
}

int32_t ZcFont::GetExported(ZcChFont* out) const {
    std::memset(out->faceName, 0, sizeof out->faceName);
    if (const ZcString* face = GetFaceName()) {
        const char* text = face->CStr();
        // The field is already zeroed and the copy is limited to one byte less than its size, so
        // the name stays terminated.
        std::memcpy(out->faceName, text, ZcUtf8Prefix(text, std::strlen(text), sizeof out->faceName - 1));
    }
    out->size = size_;
    out->style = style_;
    out->effects = effects_;
    out->red = color_.red;
    out->green = color_.green;
    out->blue = color_.blue;
    return ZC_OK;
}

int32_t ZcFont::SetExported(const ZcChFont& in) {
    // The count stops at the end of the field, since a full one has no terminating zero. Trailing
    // blanks are then cut: "Serif" followed by two blanks gives 5.
    int32_t n = 0;
    while (n < ZC_CH_FACE_SIZE && in.faceName[n] != '\0') ++n;
    while (n > 0 && ZcIsBlankByte(in.faceName[n - 1])) --n;
    // The new string is finished before any member changes, so a failure leaves the font as it
    // was.
    auto* face = new (std::nothrow) ZcString;
    if (!face) return ZC_E_NOMEMORY;
    if (face->Assign(in.faceName, n) != ZC_OK) {
        face->Release();
        return ZC_E_NOMEMORY;
    }
    ZcReleaseAndNull(face_);
    face_ = face;
    size_ = in.size;
    style_ = in.style;
    effects_ = in.effects;
    // The record has no value for the fourth colour byte, which keeps its old one.
    color_.SetRGB(static_cast<uint8_t>(in.red & 0xff), static_cast<uint8_t>(in.green & 0xff),
                  static_cast<uint8_t>(in.blue & 0xff));
    return ZC_OK;
}

// Stored form: the face (by reference, resolved), size, style and effects (16 bits), the colour, then
// the ZcObject level.
int32_t ZcFont::WriteBody(ZcArchive& ar) {
    ar.WriteObject(GetFaceName());
    ar.Write4(size_).WriteInt16(style_).WriteInt16(effects_);
    color_.Write(ar);
    return ZcEndLevel(ar, ZcObject::Write(ar));
}

// The order must match WriteBody, with the ZcObject level last in both.
int32_t ZcFont::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) ar >> face_;
    ZcReadField(ar, size_);
    ZcReadField16(ar, style_);
    ZcReadField16(ar, effects_);
    // After a failure the colour keeps its old value.
    if (ar.IsHealthy()) color_.Read(ar);
    return ZcEndLevel(ar, ZcObject::Read(ar));
}

int32_t ZcFont::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcFont::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

/*
 * Holds a zero-terminated text with its length and changes it in place where it can. capacity_
 * tells who owns the bytes: 0 means the shared empty text, -1 a borrowed literal, and a positive
 * number a buffer of that many bytes, the zero included. Neither of the first two may be written
 * to, so code that changes the text first goes through Reserve or MakeOwned, or builds a new
 * buffer itself. Storing follows the class levels, with the text before the ZcValue level.
 */
#include "framework/objects/string.h"

#include <algorithm>
#include <cstring>

#include "framework/objects/number_scan.h"
#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "support/utf8.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"

ZC_IMPLEMENT_CLASS(ZcString, 1, &ZcMakeDefault<ZcString>, &ZcValue::ClassInfo)

namespace {
int32_t Sign(int r) {
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool IsContinuationByte(char c) {
    return ZcIsUtf8Continuation(static_cast<unsigned char>(c));
}

// Adds the byte for the terminating zero, so callers pass the text length alone. The result can be
// null and has to be checked.
char* NewBuffer(int32_t length) {
    return static_cast<char*>(ZcNewGuarded(static_cast<std::size_t>(length) + 1));
}
}  // namespace

ZcString::ZcString(const char* literal) {
    AttachLiteral(literal);
}

// A constructor has no status to return, so a failed copy shows only as an empty text. Copying a
// borrowed literal gives the new string a buffer of its own.
ZcString::ZcString(const ZcString& other) : ZcValue(other) {
    ZcWaive(Assign(other), "a text short of memory stays empty");
}

ZcString& ZcString::operator=(const ZcString& other) {
    if (this != &other) ZcWaive(Assign(other), "a text short of memory stays empty");
    return *this;
}

ZcString::~ZcString() {
    FreeBuffer();
}

void ZcString::FreeBuffer() {
    if (Owns()) ZcFreeGuarded(text_);
    // text_ is pointed at the shared empty text rather than null, so reading and comparing need no
    // null check.
    text_ = const_cast<char*>(kSharedEmpty);
    capacity_ = 0;
    length_ = 0;
}

// The literal is not copied and must outlive this string. It must not point into this string's own
// buffer either, as that is freed first. Null and "" both end as the shared empty text.
void ZcString::AttachLiteral(const char* literal) {
    FreeBuffer();
    if (literal && *literal) {
        text_ = const_cast<char*>(literal);  // borrowed: never written
        length_ = static_cast<int32_t>(std::strlen(literal));
        capacity_ = -1;
    }
}

void ZcString::Empty() {
    FreeBuffer();
}

// Makes room for length characters and the zero. With "ab" in a buffer of 3, Reserve(2) changes
// nothing as 3 > 2, while Reserve(3) allocates 4 bytes. A literal's -1 never passes that test, so
// it is copied for any length above 0. Without keep, the old text is lost only if a new buffer is
// made.
int32_t ZcString::Reserve(int32_t length, bool keep) {
    if (length < 0) return ZcError(ZC_E_RANGE);
    if (length == 0 || capacity_ > length) return ZC_OK;
    char* buffer = NewBuffer(length);
    // Nothing has been freed yet, so running out of memory leaves the old text as it was.
    if (!buffer) return ZcError(ZC_E_NOMEMORY);
    const int32_t kept = keep ? std::min(length_, length) : 0;
    std::memcpy(buffer, text_, kept);
    buffer[kept] = '\0';
    if (Owns()) ZcFreeGuarded(text_);
    text_ = buffer;
    capacity_ = length + 1;
    length_ = kept;
    return ZC_OK;
}

// Leaves the shared empty text alone, which is still not writable; callers therefore rule out an
// empty text first.
int32_t ZcString::MakeOwned() {
    return capacity_ < 0 ? Reserve(length_, true) : ZC_OK;
}

int32_t ZcString::Assign(const char* text, int32_t n) {
    if (n < 0 || (n > 0 && !text)) return ZcError(ZC_E_RANGE);
    if (n == 0) {
        Empty();
        return ZC_OK;
    }
    // A text inside our own buffer is shorter than the buffer, so Reserve keeps the buffer.
    const int32_t status = Reserve(n, false);
    if (status != ZC_OK) return status;
    // The source may overlap the target when a string is assigned a part of itself, which memcpy
    // does not allow.
    std::memmove(text_, text, n);
    text_[n] = '\0';
    length_ = n;
    return ZC_OK;
}

int32_t ZcString::Assign(const char* text) {
    return Assign(text, text ? static_cast<int32_t>(std::strlen(text)) : 0);
}

int32_t ZcString::Assign(const ZcString& other) {
    if (&other == this) return ZC_OK;
    return Assign(other.text_, other.length_);
}

// Gives no sign of failure: when the result would be too long or memory runs out, the text simply
// stays unchanged. A new buffer has no spare room, so a series of appends can allocate each time.
void ZcString::Append(const char* text, int32_t n) {
    if (n <= 0 || !text) return;
    // Subtracting from the limit avoids the overflow that length_ + n could cause.
    if (length_ > kMaxLength - n) return;
    const int32_t length = length_ + n;
    if (capacity_ > length) {
        std::memmove(text_ + length_, text, n);
    } else {
        // The appended text may lie in the old buffer: copy both before freeing it.
        char* buffer = NewBuffer(length);
        if (!buffer) return;
        std::memcpy(buffer, text_, length_);
        std::memcpy(buffer + length_, text, n);
        if (Owns()) ZcFreeGuarded(text_);
        text_ = buffer;
        capacity_ = length + 1;
    }
    text_[length] = '\0';
    length_ = length;
}

void ZcString::Append(const char* text) {
    if (text) Append(text, static_cast<int32_t>(std::strlen(text)));
}
void ZcString::Append(const ZcString& other) {
    // Appending a string to itself works, because pointer and length are passed by value before
    // anything changes.
    Append(other.text_, other.length_);
}
void ZcString::Append(char c) {
    Append(&c, 1);
}

int32_t ZcString::InsertChar(char c, int32_t index) {
    // The index must name an existing character, so adding at the end, or to an empty text, is
    // left to Append.
    if (index < 0 || index >= length_) return ZcError(ZC_E_RANGE);
    const int32_t status = Reserve(length_ + 1, true);
    if (status != ZC_OK) return status;
    // The extra byte moves the zero along. Inserting 'c' at 2 in "abd" shifts 3 - 2 + 1 = 2 bytes,
    // 'd' and the zero.
    std::memmove(text_ + index + 1, text_ + index, length_ - index + 1);
    text_[index] = c;
    ++length_;
    return ZC_OK;
}

void ZcString::Delete(int32_t index, int32_t count) {
    if (index < 0 || index >= length_ || count <= 0) return;
    if (MakeOwned() != ZC_OK) return;
    // Limits count to what is left, so index + count cannot overflow. Delete(1, 9) on "hello"
    // becomes a count of 4, and only the zero is moved.
    count = std::min(count, length_ - index);
    std::memmove(text_ + index, text_ + index + count, length_ - index - count + 1);
    length_ -= count;
}

int32_t ZcString::Truncate(int32_t n) {
    // Only a cut inside the text: the bytes beyond it were never written.
    if (n < 0 || n > length_ || capacity_ < n + 1) return ZcError(ZC_E_RANGE);
    text_[n] = '\0';
    length_ = n;
    return ZC_OK;
}

int32_t ZcString::FreeExtra() {
    // Also returns early for a literal and the shared empty text, so past this point the buffer is
    // owned and may be freed.
    if (capacity_ <= length_ + 1) return ZC_OK;
    if (length_ == 0) {
        FreeBuffer();
        return ZC_OK;
    }
    char* buffer = NewBuffer(length_);
    if (!buffer) return ZcError(ZC_E_NOMEMORY);
    std::memcpy(buffer, text_, length_ + 1);
    ZcFreeGuarded(text_);
    text_ = buffer;
    capacity_ = length_ + 1;
    return ZC_OK;
}

void ZcString::TrimRight() {
    if (length_ == 0 || MakeOwned() != ZC_OK) return;
    int32_t n = length_;
    while (n > 0 && ZcIsBlankByte(text_[n - 1])) --n;
    text_[n] = '\0';
    length_ = n;
}

void ZcString::MakeLower() {
    // CharLowerA writes into the text it is given, so a literal has to be copied first; if that
    // fails, the case stays as it was.
    if (length_ > 0 && MakeOwned() == ZC_OK) CharLowerA(text_);
}

void ZcString::MakeUpper() {
    if (length_ > 0 && MakeOwned() == ZC_OK) CharUpperA(text_);
}

void ZcString::MakeReverse() {
    if (length_ == 0 || MakeOwned() != ZC_OK) return;
    // Reverse the characters, not the bytes, so that a multibyte character stays whole.
    std::reverse(text_, text_ + length_);
    // The bytes of each character are now backwards, so each group is turned round again. "aé" is
    // 61 C3 A9, reversed A9 C3 61; the first group becomes C3 A9 and the result is "éa".
    for (int32_t i = 0; i < length_;) {
        int32_t j = i;
        while (j < length_ && IsContinuationByte(text_[j])) ++j;
        if (j < length_) std::reverse(text_ + i, text_ + j + 1);  // continuation bytes, then their lead
        i = j + 1;
    }
}

// The result counts from start, not from the beginning: looking for 'c' in "abcabc" from 3 gives
// 2. ReverseFind, in contrast, returns an index into the whole text.
int32_t ZcString::FindChar(char c, int32_t start) const {
    if (length_ == 0 || start < 0 || start > length_) return -1;
    const void* hit = std::memchr(text_ + start, c, length_ - start);
    return hit ? static_cast<int32_t>(static_cast<const char*>(hit) - (text_ + start)) : -1;
}

int32_t ZcString::ReverseFind(char c) const {
    for (int32_t i = length_ - 1; i >= 0; --i)
        if (text_[i] == c) return i;
    return -1;
}

ZcString* ZcString::Left(int32_t n) const {
    if (n < 0 || capacity_ == 0) return nullptr;
    return Mid(0, n);
}

ZcString* ZcString::Right(int32_t n) const {
    if (n < 0 || capacity_ == 0) return nullptr;
    n = std::min(n, length_);
    return Mid(length_ - n, n);
}

// The caller must release the new string. A start at or past the end gives an empty string, while
// null stands for bad arguments, the shared empty text or lack of memory.
ZcString* ZcString::Mid(int32_t start, int32_t count) const {
    if (count < 0 || start < 0 || capacity_ == 0) return nullptr;
    auto* part = new (std::nothrow) ZcString;
    if (!part) return nullptr;
    if (start < length_ && part->Assign(text_ + start, std::min(count, length_ - start)) != ZC_OK) {
        part->Release();
        return nullptr;
    }
    return part;
}

// Orders by the user's locale through lstrcmpA, where CompareOrdinal goes by byte values. Null
// counts as an empty text in both.
int32_t ZcString::Compare(const char* text) const {
    if (!text) return length_ > 0 ? 1 : 0;
    return Sign(lstrcmpA(text_, text));
}

int32_t ZcString::CompareNoCase(const char* text) const {
    if (!text) return length_ > 0 ? 1 : 0;
    return Sign(lstrcmpiA(text_, text));
}

int32_t ZcString::CompareOrdinal(const char* text) const {
    if (!text) return length_ > 0 ? 1 : 0;
    return Sign(std::strcmp(text_, text));
}

int32_t ZcString::IsEqual(const char* text) const {
    const int32_t n = text ? static_cast<int32_t>(std::strlen(text)) : 0;
    if (n != length_) return 0;
    return n == 0 || lstrcmpA(text_, text) == 0 ? 1 : 0;
}

int32_t ZcString::IsEqual(const ZcObject* other) const {
    if (!IsSameClass(other)) return 0;
    return IsEqual(static_cast<const ZcString*>(other)->text_);
}

int32_t ZcString::CompareValue(const ZcString* other) const {
    return Compare(other->text_);
}

int32_t ZcString::Compare(const ZcObject* other) const {
    return CompareSameClass(other, &ZcString::CompareValue);
}

ZcObject* ZcString::Clone() const {
    auto* copy = new (std::nothrow) ZcString;
    if (!copy) return nullptr;
    if (copy->Assign(*this) != ZC_OK) {
        copy->Release();
        return nullptr;
    }
    return copy;
}

// Text that is not a number gives 0.0 with ZC_OK, just as "0" does, so the status cannot tell them
// apart.
int32_t ZcString::GetNumber(double& number) const {
    number = 0.0;
    if (length_ == 0) return ZC_OK;
    const char* pos = text_;
    double value = 0.0;
    if (ZcScanNumber(&pos, &value)) number = value;  // the whole text must scan
    return ZC_OK;
}

int32_t ZcString::ToString(ZcString& text) const {
    return text.Assign(*this);
}

// On entry size is the room in the buffer with the zero, on return the bytes copied without it.
// "hello" with size 4 gives "hel", size 3 and ZC_E_TRUNCATED.
int32_t ZcString::GetText(char* buffer, int32_t& size) const {
    if (!buffer || size < 1) return ZcError(ZC_E_RANGE);
    const auto n = static_cast<int32_t>(
        ZcUtf8Prefix(text_, static_cast<std::size_t>(length_), static_cast<std::size_t>(size - 1)));
    std::memcpy(buffer, text_, n);
    buffer[n] = '\0';
    size = n;
    return n < length_ ? ZC_E_TRUNCATED : ZC_OK;
}

// Stored form: 2 bytes length L, when L > 0 the characters and a zero, then the ZcValue level.
int32_t ZcString::WriteBody(ZcArchive& ar) {
    if (length_ > INT16_MAX) return ar.SetError(ZC_E_RANGE);  // the 16-bit length cannot carry it
    ar.WriteInt16(length_);
    if (length_ > 0) ar.WriteBytes(text_, static_cast<uint32_t>(length_) + 1);
    return ZcEndLevel(ar, ZcValue::Write(ar));
}

int32_t ZcString::ReadBody(ZcArchive& ar, int32_t) {
    int32_t length = 0;
    ZcWaive(ar.ReadCount(length, 1), "the archive keeps the failure; the caller reads it");
    if (ar.GetError() != ZC_OK) return ar.GetError();
    if (length == 0) {
        // Require comes before Reserve, so a stored length larger than the remaining data fails
        // without allocating for it.
        Empty();
    } else if (ar.Require(static_cast<uint64_t>(length) + 1) == ZC_OK &&
               ar.SetError(Reserve(length, false)) == ZC_OK) {
        ar.ReadBytes(text_, static_cast<uint32_t>(length) + 1);
        // The last byte is judged before it is overwritten. Forcing a zero there keeps the text
        // terminated even when the load is then refused.
        const bool terminated = text_[length] == '\0';
        text_[length] = '\0';
        length_ = ar.GetError() == ZC_OK ? length : 0;
        if (!terminated) ar.SetError(ZC_E_RANGE);
    }
    if (ar.GetError() != ZC_OK) return ar.GetError();
    return ZcEndLevel(ar, ZcValue::Read(ar));
}

int32_t ZcString::Write(ZcArchive& ar) {
    // Calls ZcString's own WriteBody by name, not virtually, so a derived class can store this
    // level through Write without ending up in its own body again.
    return ZcWriteLevel(ar, *this);
}

int32_t ZcString::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

/*
 * Turns typed values into bytes on a stream and back. The typed methods all end in WriteBytes or
 * ReadBytes, which drop the stream's answer because the stream keeps its failure; a caller can
 * chain a run of calls and check the status once at the end. Nothing in the bytes marks a type or
 * a boundary, so values must be read in the order and width in which they were written. The stream
 * is borrowed and must outlive the archive.
 */
#include "framework/streams/data_archive.h"

#include <bit>
#include <cstring>
#include <new>

#include "support/error.h"

static_assert(std::endian::native == std::endian::little, "stored values are little-endian");
static_assert(sizeof(float) == 4 && sizeof(double) == 8, "IEEE 754 single and double");

ZcDataArchive::ZcDataArchive(ZcStream* stream) : stream_(stream) {}

ZcDataArchive::~ZcDataArchive() = default;

// The host is little-endian (checked above), so a value's bytes are its stored form.
ZcDataArchive& ZcDataArchive::WriteBytes(const void* data, uint32_t count) {
    ZcWaive(stream_->Write(data, count), "the stream keeps its failure for the archive's result");
    return *this;
}

ZcDataArchive& ZcDataArchive::ReadBytes(void* data, uint32_t count) {
    ZcWaive(stream_->Read(data, count), "the stream keeps its failure and reads zeros past it");
    return *this;
}

ZcDataArchive& ZcDataArchive::Write8(double value) {
    return WriteBytes(&value, 8);
}
ZcDataArchive& ZcDataArchive::Write8(int64_t value) {
    return WriteBytes(&value, 8);
}
ZcDataArchive& ZcDataArchive::Write4(int32_t value) {
    return WriteBytes(&value, 4);
}
ZcDataArchive& ZcDataArchive::Write4(uint32_t value) {
    return WriteBytes(&value, 4);
}
ZcDataArchive& ZcDataArchive::Write4(float value) {
    return WriteBytes(&value, 4);
}
ZcDataArchive& ZcDataArchive::Write2(int16_t value) {
    return WriteBytes(&value, 2);
}
ZcDataArchive& ZcDataArchive::Write2(uint16_t value) {
    return WriteBytes(&value, 2);
}
ZcDataArchive& ZcDataArchive::WriteInt16(uint32_t value) {
    return Write2(static_cast<uint16_t>(value));
}
ZcDataArchive& ZcDataArchive::WriteInt16(int32_t value) {
    // The cast keeps the low 16 bits, so the same bytes serve signed and unsigned readers; 65535
    // is stored as FF FF.
    return Write2(static_cast<uint16_t>(value));
}
ZcDataArchive& ZcDataArchive::WriteByte(uint8_t value) {
    return WriteBytes(&value, 1);
}

ZcDataArchive& ZcDataArchive::WriteString(const char* text) {
    // With the zero, 32766 characters give 32767, the largest length a signed 16-bit field holds.
    const size_t length = text ? std::strlen(text) : 0;
    // The stored length counts the zero and is read back signed.
    if (!text || length > 32766) {
        stream_->SetStatus(ZC_E_RANGE);
        return *this;
    }
    WriteInt16(static_cast<int32_t>(length + 1));
    return WriteBytes(text, static_cast<uint32_t>(length + 1));
}

ZcDataArchive& ZcDataArchive::Read8(double& value) {
    return ReadBytes(&value, 8);
}
ZcDataArchive& ZcDataArchive::Read8(int64_t& value) {
    return ReadBytes(&value, 8);
}
ZcDataArchive& ZcDataArchive::Read4(int32_t& value) {
    return ReadBytes(&value, 4);
}
ZcDataArchive& ZcDataArchive::Read4(uint32_t& value) {
    return ReadBytes(&value, 4);
}
ZcDataArchive& ZcDataArchive::Read4(float& value) {
    return ReadBytes(&value, 4);
}
ZcDataArchive& ZcDataArchive::Read2(int16_t& value) {
    return ReadBytes(&value, 2);
}
ZcDataArchive& ZcDataArchive::Read2(uint16_t& value) {
    return ReadBytes(&value, 2);
}
ZcDataArchive& ZcDataArchive::ReadByte(uint8_t& value) {
    return ReadBytes(&value, 1);
}

ZcDataArchive& ZcDataArchive::ReadUInt16(uint32_t& value) {
    // Exactly two bytes are read into a 16-bit local; widening it then sets all 32 bits of the
    // result. FF FF gives 65535 here and -1 in ReadInt16.
    uint16_t raw = 0;
    Read2(raw);
    value = raw;
    return *this;
}

ZcDataArchive& ZcDataArchive::ReadInt16(int32_t& value) {
    int16_t raw = 0;
    Read2(raw);
    value = raw;
    return *this;
}

ZcDataArchive& ZcDataArchive::ReadString(std::unique_ptr<char[]>& text, bool* outOfMemory) {
    // Cleared first, so every early return below leaves the caller with null and not with an
    // earlier text.
    text.reset();
    if (outOfMemory) *outOfMemory = false;
    int32_t length = 0;
    ReadInt16(length);
    if (stream_->GetStatus() != ZC_OK || length < 1) return *this;
    // Asked before allocating, so a length the stream refuses costs no memory.
    if (stream_->Require(static_cast<uint64_t>(length)) != ZC_OK) return *this;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(length)]);
    if (!buffer) {
        if (outOfMemory) *outOfMemory = true;
        // Keep the stream in step: the characters are consumed and dropped.
        char sink[256];
        // Drops the text in pieces of at most 256 bytes: a length of 600 goes as 256, 256 and 88.
        for (int32_t left = length; left > 0;) {
            const uint32_t n = static_cast<uint32_t>(left < 256 ? left : 256);
            ReadBytes(sink, n);
            left -= static_cast<int32_t>(n);
        }
        return *this;
    }
    ReadBytes(buffer.get(), static_cast<uint32_t>(length));
    // The buffer is handed over only when it ends in a zero, so the caller can use it as C text;
    // otherwise it is freed here and the result stays null.
    if (stream_->GetStatus() == ZC_OK && buffer[length - 1] == '\0') text = std::move(buffer);
    return *this;
}

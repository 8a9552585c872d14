// Typed values over a byte stream: little-endian, no padding. Every operation answers the data
// archive itself so calls chain; the outcome stays in the stream's status. After the stream has
// failed, reads give zeros and writes do nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/streams/stream.h"

class ZcDataArchive {
  public:
    explicit ZcDataArchive(ZcStream* stream);
    virtual ~ZcDataArchive();
    ZcDataArchive(const ZcDataArchive&) = delete;
    ZcDataArchive& operator=(const ZcDataArchive&) = delete;

    ZcStream* GetStream() const { return stream_; }
    [[nodiscard]] int32_t GetStatus() const { return stream_->GetStatus(); }

    ZcDataArchive& Write8(double value);
    ZcDataArchive& Write8(int64_t value);
    ZcDataArchive& Write4(int32_t value);
    ZcDataArchive& Write4(uint32_t value);
    ZcDataArchive& Write4(float value);
    ZcDataArchive& Write2(int16_t value);
    ZcDataArchive& Write2(uint16_t value);
    // The low 16 bits of a 32-bit integer (schemas, counts and sizes).
    ZcDataArchive& WriteInt16(uint32_t value);
    ZcDataArchive& WriteInt16(int32_t value);
    // Counted text: 16-bit length including the terminating zero, the characters and the zero.
    // The text must not be null; one longer than 32766 characters cannot be stored (the stream
    // fails with 1101).
    ZcDataArchive& WriteString(const char* text);
    ZcDataArchive& WriteByte(uint8_t value);
    ZcDataArchive& WriteBytes(const void* data, uint32_t count);

    ZcDataArchive& Read8(double& value);
    ZcDataArchive& Read8(int64_t& value);
    ZcDataArchive& Read4(int32_t& value);
    ZcDataArchive& Read4(uint32_t& value);
    ZcDataArchive& Read4(float& value);
    ZcDataArchive& Read2(int16_t& value);
    ZcDataArchive& Read2(uint16_t& value);
    // Zero-extended.
    ZcDataArchive& ReadUInt16(uint32_t& value);
    // Sign-extended: a stored 40000 reads back as -25536.
    ZcDataArchive& ReadInt16(int32_t& value);
    // A new zero-terminated buffer, or null when there is no memory or the stored text is malformed
    // (length below 1, last byte not zero), with *outOfMemory telling the two apart; the stored bytes are
    // consumed either way.
    ZcDataArchive& ReadString(std::unique_ptr<char[]>& text, bool* outOfMemory = nullptr);
    ZcDataArchive& ReadByte(uint8_t& value);
    ZcDataArchive& ReadBytes(void* data, uint32_t count);

  private:
    ZcStream* stream_;
};

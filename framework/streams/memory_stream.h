// A stream over bytes in memory: reads from a caller's block (never past its end) or writes into a
// growing buffer. Tests, blobs and the fuzz target use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/streams/stream.h"

class ZcMemoryStream : public ZcStream {
  public:
    // Writing: starts empty and grows.
    ZcMemoryStream();
    // Reading: the block is borrowed and must outlive the stream.
    ZcMemoryStream(const void* data, size_t size);
    ~ZcMemoryStream() override;

    [[nodiscard]] int32_t Read(void* buffer, uint32_t count) override;
    [[nodiscard]] int32_t Seek(int32_t offset, int32_t origin) override;
    [[nodiscard]] int32_t Write(const void* buffer, uint32_t count) override;
    int64_t Remaining() override;

    // What was written (or the block read from).
    const uint8_t* GetData() const { return reading_ ? source_ : written_.data(); }
    size_t GetSize() const { return reading_ ? sourceSize_ : written_.size(); }
    const std::vector<uint8_t>& GetBytes() const { return written_; }
    size_t GetPosition() const { return position_; }

  private:
    const uint8_t* source_ = nullptr;
    size_t sourceSize_ = 0;
    std::vector<uint8_t> written_;
    size_t position_ = 0;
    bool reading_ = false;
};

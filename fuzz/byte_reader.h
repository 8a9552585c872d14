// Fuzz targets that turn their input into a sequence of calls read it through this: values little-endian,
// zero past the end.
#pragma once

#include <cstddef>
#include <cstdint>

class ByteReader {
  public:
    ByteReader(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    bool More() const { return i_ < n_; }
    uint8_t U8() { return i_ < n_ ? d_[i_++] : 0; }
    uint16_t U16() { return static_cast<uint16_t>(U8() | (U8() << 8)); }
    uint32_t U32() { return U16() | (static_cast<uint32_t>(U16()) << 16); }
    int32_t I32() { return static_cast<int32_t>(U32()); }

  private:
    const uint8_t* d_;
    size_t n_;
    size_t i_ = 0;
};

// Decoding a packed DIB one image row at a time into 0x00RRGGBB pixels, for drawing and conversion.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dib/rle_image.h"
#include "support/dib_layout.h"

namespace pl::dib {

class DibRows {
  public:
    // dib: the packed DIB's start (header, masks, table as the layout says); bits: its pixel data,
    // at least layout.image_bytes long. rows, cols: the image rows and columns a run-length image is
    // read at (entries outside the image are ignored; null: all), so that only those are expanded.
    void Init(const uint8_t* dib, const ZcDibLayout& layout, const uint8_t* bits,
              const std::vector<int32_t>* rows = nullptr, const std::vector<int32_t>* cols = nullptr);
    // Row 0 is the image's top row; out receives width pixels. Run-length pixels not asked for at Init
    // read as index 0.
    void Row(int32_t row, uint32_t* out) const;
    // Only the given columns of a row (each in [0, width), or -1 to leave out[i] as it is); fastest with
    // the columns given to Init.
    void Sample(int32_t row, const int32_t* cols, int32_t count, uint32_t* out) const;
    const ZcDibLayout& Layout() const { return layout_; }

  private:
    struct Channel {
        uint32_t mask = 0;
        uint32_t shift = 0;
        uint32_t max = 0;
        uint8_t Get(uint32_t px) const { return max ? uint8_t(((px & mask) >> shift) * 255u / max) : 0; }
    };
    const uint8_t* Stored(int32_t row) const;
    uint32_t Pixel(const uint8_t* q, int32_t x) const;

    ZcDibLayout layout_;
    const uint8_t* bits_ = nullptr;
    uint32_t palette_[256] = {};
    Channel channels_[3];
    bool plain_ = false;  // 32 bits in the default layout
    bool rle_ = false;
    RleImage expanded_;
    const std::vector<int32_t>* init_cols_ = nullptr;
    std::vector<int32_t> init_slots_;  // Slot of each of the columns given to Init
};

}  // namespace pl::dib

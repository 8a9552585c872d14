// ZcPieceBatches: sorts the pieces of a stroke (figures in pixels) into batches whose members' boxes
// lie at least one pixel apart. Filling a batch in one go then sets exactly the pixels that filling its
// members one by one sets, whereas one fill of pieces that overlap decides some edge pixels otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "zcwin/gdi.h"

class ZcPieceBatches {
  public:
    // Figures of counts[i] points each, one after the other in points. False when their extent is too
    // large to sort; else Figures(b) lists the figures of batch b, for b below Count().
    bool Sort(const POINT* points, const INT* counts, uint32_t figures);
    uint32_t Count() const { return static_cast<uint32_t>(starts_.size()) - 1; }
    // Indices into the figures given to Sort, rising.
    const uint32_t* Figures(uint32_t batch, uint32_t& n) const {
        n = starts_[batch + 1] - starts_[batch];
        return order_.data() + starts_[batch];
    }

  private:
    struct Box {
        int32_t left, top, right, bottom;  // pixels, all inclusive
    };
    // Up to 64 batches are open at once, a bit each in every pixel's word.
    static constexpr uint32_t kOpen = 64;
    static constexpr int64_t kMaxPixels = int64_t{1} << 21;

    std::vector<Box> boxes_;
    std::vector<uint32_t> batch_;  // per figure
    std::vector<uint64_t> taken_;  // per pixel of the extent: the open batches that cover it
    std::vector<uint32_t> order_;
    std::vector<uint32_t> starts_;
};

#include "graphics/drivers/piece_batches.h"

#include <algorithm>
#include <bit>
#include <limits>

bool ZcPieceBatches::Sort(const POINT* points, const INT* counts, uint32_t figures) {
    boxes_.resize(figures);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    Box all{kMax, kMax, -kMax, -kMax};
    const POINT* p = points;
    for (uint32_t f = 0; f < figures; ++f) {
        Box box{kMax, kMax, -kMax, -kMax};
        for (INT k = 0; k < counts[f]; ++k, ++p) {
            box.left = std::min<int32_t>(box.left, p->x);
            box.top = std::min<int32_t>(box.top, p->y);
            box.right = std::max<int32_t>(box.right, p->x);
            box.bottom = std::max<int32_t>(box.bottom, p->y);
        }
        boxes_[f] = box;
        all = {std::min(all.left, box.left), std::min(all.top, box.top), std::max(all.right, box.right),
               std::max(all.bottom, box.bottom)};
    }
    if (figures == 0) return false;
    // One pixel of room on every side, so that a box grown by one still lies inside.
    const int64_t width = int64_t{all.right} - all.left + 3;
    const int64_t height = int64_t{all.bottom} - all.top + 3;
    if (width * height > kMaxPixels) return false;
    taken_.assign(static_cast<size_t>(width * height), 0);
    batch_.resize(figures);
    auto at = [&](int32_t x, int32_t y) -> uint64_t& {
        return taken_[static_cast<size_t>((int64_t{y} - all.top + 1) * width + (int64_t{x} - all.left + 1))];
    };
    uint32_t base = 0;  // the first of the open batches
    for (uint32_t f = 0; f < figures; ++f) {
        const Box& b = boxes_[f];
        // A batch is free for the figure when nothing of it lies within a pixel of the figure's box.
        uint64_t near = 0;
        for (int32_t y = b.top - 1; y <= b.bottom + 1; ++y)
            for (int32_t x = b.left - 1; x <= b.right + 1; ++x) near |= at(x, y);
        if (near == ~uint64_t{0}) {
            std::fill(taken_.begin(), taken_.end(), 0);
            base += kOpen;
            near = 0;
        }
        const uint32_t bit = static_cast<uint32_t>(std::countr_one(near));
        batch_[f] = base + bit;
        for (int32_t y = b.top; y <= b.bottom; ++y)
            for (int32_t x = b.left; x <= b.right; ++x) at(x, y) |= uint64_t{1} << bit;
    }
    // Figures by batch, each batch in the figures' order.
    const uint32_t batches = *std::max_element(batch_.begin(), batch_.end()) + 1;
    starts_.assign(batches + 1, 0);
    for (uint32_t f = 0; f < figures; ++f) ++starts_[batch_[f] + 1];
    for (uint32_t b = 0; b < batches; ++b) starts_[b + 1] += starts_[b];
    order_.resize(figures);
    std::vector<uint32_t> next(starts_.begin(), starts_.end() - 1);
    for (uint32_t f = 0; f < figures; ++f) order_[next[batch_[f]]++] = f;
    return true;
}

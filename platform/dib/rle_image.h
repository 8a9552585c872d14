// A run-length image (8 or 4 bits) expanded to one palette index per pixel, at only the rows and columns
// its reader asks for: a picture that declares far more pixels than its few bytes hold costs what is read.
#pragma once

#include <cstdint>
#include <vector>

#include "support/dib_layout.h"

namespace pl::dib {

class RleImage {
  public:
    // rows, cols: the stored rows (counted from the bottom) and the columns wanted; entries outside the
    // image are ignored; null: all of them. bits: the layout's image_bytes of run-length data.
    void Expand(const ZcDibLayout& layout, const uint8_t* bits, const std::vector<int32_t>* rows,
                const std::vector<int32_t>* cols);
    // The indices of a stored row, by Slot; a row not asked for reads as index 0 throughout.
    const uint8_t* Line(int32_t stored) const;
    // Where a column's index lies in a line; columns not asked for read as index 0.
    int32_t Slot(int32_t col) const;

  private:
    template <class Value>
    void Put(uint8_t* line, int64_t x, int64_t n, Value value);

    int32_t width_ = 0;
    bool all_cols_ = true;
    std::vector<int32_t> rows_;     // ascending
    std::vector<int32_t> cols_;     // ascending; empty with all_cols_
    std::size_t line_ = 0;          // bytes a line takes: the kept columns and one blank
    std::vector<uint8_t> indices_;  // the kept rows' lines, then one blank line
};

}  // namespace pl::dib

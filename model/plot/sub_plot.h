// ZcChSubPlot: a stored entry of a plot's sub-plot table: a word, a text block and the float value that
// the pie label layout reads as its spacing. Entries are made only when a file is read; a plot holding
// them is copied with clones of them.
#pragma once

#include <cstdint>

#include "graphics/text/text_block.h"

class ZcChSubPlot : public ZcObject {
    ZC_DECLARE_CLASS(ZcChSubPlot)

  public:
    explicit ZcChSubPlot(float value = 0.0f);
    ZcChSubPlot(const ZcChSubPlot&) = delete;
    ZcChSubPlot& operator=(const ZcChSubPlot&) = delete;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsStorable() const override { return -1; }
    ZcObject* NewInstance() const override;
    // The word, the text block (its own backdrop and text copied) and the value.
    ZcObject* Clone() const override;

    ZcTextBlock& Text() { return text_; }

    int32_t word = 0;
    float value = 0.0f;

  private:
    ZcTextBlock text_;
};

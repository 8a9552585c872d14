// The working contour copies of the contouring exports: one per handle slot, each remembering the serial
// of the chart that fetched it, so that a chart reusing the slot never sees or applies another's copy.
#pragma once

#include <cstdint>
#include <vector>

#include "zcchart/zcchart.h"

class ZcSurfaceDesc;

class ZcContourSetTable {
  public:
    ZcContourSetTable() = default;
    ZcContourSetTable(const ZcContourSetTable&) = delete;
    ZcContourSetTable& operator=(const ZcContourSetTable&) = delete;
    ~ZcContourSetTable();

    // Takes the copy (one reference) for the handle's slot, releasing what the slot held; 1100 when the
    // table cannot grow (the copy is released).
    [[nodiscard]] int32_t Put(ZcChHandle handle, ZcSurfaceDesc* copy);
    // The handle's copy, or none (a copy of an earlier chart in the slot is dropped).
    ZcSurfaceDesc* Find(ZcChHandle handle);
    // 1101 when the table never reached the slot.
    [[nodiscard]] int32_t Release(ZcChHandle handle);

  private:
    struct Entry {
        uint16_t serial = 0;
        ZcSurfaceDesc* copy = nullptr;
    };
    std::vector<Entry> entries_;
};

ZcContourSetTable& ZcTheContourSetTable();

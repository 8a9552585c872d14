// The pick-tag records through which an axis names its three selections (the axis with its line, ticks
// and grid; its labels; its title) to the drawing drivers, and what a hit binds into the selection.
#pragma once

#include <cstdint>

#include "graphics/drivers/part_tag_object.h"

class ZcAxis;
class ZcChartItemSelection;

// The pick code of a grid line: an axis picked there shows its handles on the grid.
inline constexpr int32_t kZcAxisGridPage = 159;

enum ZcAxisSelectionKind : int32_t {
    ZcAxisPickAxis = 0,
    ZcAxisPickLabels = 1,
    ZcAxisPickTitle = 2,
};

// An axis part's selection as the axis's records bind it: the axis, the pick code (the page its dialog
// opens on) and, for labels, the label level.
class ZcAxisPartSelection {
  public:
    virtual void BindAxisPart(ZcAxis& axis, int32_t page, int32_t labelSet) = 0;

  protected:
    ~ZcAxisPartSelection() = default;
};

class ZcAxisPickRecord : public ZcPickTagRecord {
  public:
    void BindSelection() override;

    ZcAxis* axis = nullptr;
    ZcChartItemSelection* part = nullptr;  // the axis's own selection, not counted
    int32_t page = 0;
    int32_t labelSet = 0;
};

// ZcBiCubicCursor: one grid's walk over the smoothed facets: four curves along the outer direction of the
// walk (one per neighbouring grid line), the current and next curve across it, and the walk position.
#pragma once

#include <cstdint>

#include "methods/surfaces/bicubic_data_p.h"

class ZcPoint3DList;

class ZcBiCubicCursor {
  public:
    ZcBiCubicCursor() = default;
    // Steps below 0 count as 0 (no smoothing); the grid is the parser's.
    ZcBiCubicCursor(const ZcBiCubicData* grid, int32_t rowSteps, int32_t columnSteps, int32_t walkFlag);

    void Reset();
    // The grid value with both indices clamped into the grid.
    float GetClamped(int32_t row, int32_t column) const;
    // The four corner heights of the next facet (P0-P3); 0 at the end of the walk.
    [[nodiscard]] int32_t NextCorners(float out[4]);
    // The smoothed heights of one row (column) line at the sub-step as (0, h, 0) points; 0 or 1100. The
    // cursor is reset in any case.
    [[nodiscard]] int32_t RowHeights(int32_t row, int32_t subStep, ZcPoint3DList& out);
    [[nodiscard]] int32_t ColumnHeights(int32_t column, int32_t subStep, ZcPoint3DList& out);

    [[nodiscard]] int32_t GetLastRow() const { return lastRow_; }
    [[nodiscard]] int32_t GetLastColumn() const { return lastColumn_; }
    [[nodiscard]] int32_t GetRowSubSteps() const { return rowSubs_; }
    [[nodiscard]] int32_t GetColumnSubSteps() const { return columnSubs_; }
    // The position of the facet last answered.
    [[nodiscard]] int32_t GetRowCell() const { return walkFlag_ ? outerCell_ : innerCell_; }
    [[nodiscard]] int32_t GetColumnCell() const { return walkFlag_ ? innerCell_ : outerCell_; }
    [[nodiscard]] int32_t GetRowSubStep() const { return walkFlag_ ? outerSub_ : innerSub_; }
    [[nodiscard]] int32_t GetColumnSubStep() const { return walkFlag_ ? innerSub_ : outerSub_; }

  private:
    // Grid value by (inner, outer) line index of the walk.
    float At(int32_t inner, int32_t outer) const;
    void BeginCell(bool shifted);
    void BeginOuterSub();
    [[nodiscard]] int32_t LineHeights(int32_t line, int32_t subStep, int32_t columnLine, ZcPoint3DList& out);

    const ZcBiCubicData* grid_ = nullptr;
    int32_t rowSteps_ = 0;
    int32_t columnSteps_ = 0;
    int32_t walkFlag_ = 0;
    int32_t lastRow_ = 0;
    int32_t lastColumn_ = 0;
    int32_t rowSubs_ = 1;
    int32_t columnSubs_ = 1;
    // Walk flag 0: outer = columns, inner = rows; flag 1 the other way round.
    int32_t lastOuter_ = 0;
    int32_t lastInner_ = 0;
    int32_t outerSteps_ = 0;
    int32_t innerSteps_ = 0;
    int32_t outerSubs_ = 1;
    int32_t innerSubs_ = 1;
    ZcSplineStepper along_[4];
    ZcSplineStepper current_;
    ZcSplineStepper next_;
    int32_t outerCell_ = 0;
    int32_t innerCell_ = 0;
    int32_t outerSub_ = 0;
    int32_t innerSub_ = 0;
    int32_t started_ = 0;
    int32_t done_ = 0;
};

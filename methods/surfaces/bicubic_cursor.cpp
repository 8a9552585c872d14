/*
 * Produces the corner heights of one facet after another by running cubic curves in two
 * directions. Four curves run along the outer direction, one on each of four neighbouring inner
 * lines; a step on all four gives the control values of one curve across them. NextCorners moves
 * the position and keeps two such cross curves, one for each side of the facet, calling BeginCell
 * and then BeginOuterSub when a new cell starts. LineHeights evaluates a whole line without these
 * curves, but still sends the walk back to its start.
 */
#include <algorithm>

#include "graphics/geometry/point3d_list.h"
#include "methods/surfaces/bicubic_cursor_p.h"
#include "zcchart/zc_status.h"

ZcBiCubicCursor::ZcBiCubicCursor(const ZcBiCubicData* grid, int32_t rowSteps, int32_t columnSteps,
                                 int32_t walkFlag)
    : grid_(grid),
      rowSteps_(std::max(0, rowSteps)),
      columnSteps_(std::max(0, columnSteps)),
      walkFlag_(walkFlag ? 1 : 0) {
    // The index of the last line is also the number of cells: 3 rows give 2.
    lastRow_ = grid_ ? grid_->GetRowCount() - 1 : 0;
    lastColumn_ = grid_ ? grid_->GetColumnCount() - 1 : 0;
    // 0 steps mean a straight line, yet the cell still yields one facet.
    rowSubs_ = std::max(1, rowSteps_);
    columnSubs_ = std::max(1, columnSteps_);
    lastOuter_ = walkFlag_ ? lastRow_ : lastColumn_;
    lastInner_ = walkFlag_ ? lastColumn_ : lastRow_;
    outerSteps_ = walkFlag_ ? rowSteps_ : columnSteps_;
    innerSteps_ = walkFlag_ ? columnSteps_ : rowSteps_;
    outerSubs_ = walkFlag_ ? rowSubs_ : columnSubs_;
    innerSubs_ = walkFlag_ ? columnSubs_ : rowSubs_;
    Reset();
}

void ZcBiCubicCursor::Reset() {
    outerCell_ = innerCell_ = outerSub_ = innerSub_ = 0;
    started_ = 0;
    done_ = !grid_ || lastRow_ < 1 || lastColumn_ < 1 ? 1 : 0;
}

float ZcBiCubicCursor::GetClamped(int32_t row, int32_t column) const {
    return grid_->GetValue(std::clamp(row, 0, lastRow_), std::clamp(column, 0, lastColumn_));
}

float ZcBiCubicCursor::At(int32_t inner, int32_t outer) const {
    return walkFlag_ ? GetClamped(outer, inner) : GetClamped(inner, outer);
}

void ZcBiCubicCursor::BeginCell(bool shifted) {
    const int32_t o = outerCell_;
    if (shifted) {
        // One line further along the inner direction: three curves are kept, one is read anew.
        along_[0] = along_[1];
        along_[1] = along_[2];
        along_[2] = along_[3];
        const int32_t k = innerCell_ + 2;
        along_[3].Init(At(k, o - 1), At(k, o), At(k, o + 1), At(k, o + 2), outerSteps_);
    } else {
        for (int32_t r = 0; r < 4; ++r) {
            const int32_t k = innerCell_ - 1 + r;
            along_[r].Init(At(k, o - 1), At(k, o), At(k, o + 1), At(k, o + 2), outerSteps_);
        }
    }
    // The kept curves were stepped through the previous cell and must start over with the new one.
    for (ZcSplineStepper& s : along_) s.Restart();
    // The cross curve at outer sub-step 0 waits in next_ until BeginOuterSub makes it the current
    // one.
    next_.Init(along_[0].Step(), along_[1].Step(), along_[2].Step(), along_[3].Step(), innerSteps_);
}

void ZcBiCubicCursor::BeginOuterSub() {
    current_ = next_;
    current_.Restart();
    next_.Init(along_[0].Step(), along_[1].Step(), along_[2].Step(), along_[3].Step(), innerSteps_);
}

int32_t ZcBiCubicCursor::NextCorners(float out[4]) {
    if (done_) return 0;
    if (!started_) {
        started_ = 1;
        BeginCell(false);
        BeginOuterSub();
    } else if (++innerSub_ == innerSubs_) {
        innerSub_ = 0;
        if (++outerSub_ == outerSubs_) {
            outerSub_ = 0;
            // Within the same outer cell three curves can be kept; a new outer cell needs all four
            // read again.
            bool shifted = true;
            if (++innerCell_ == lastInner_) {
                innerCell_ = 0;
                shifted = false;
                if (++outerCell_ == lastOuter_) {
                    done_ = 1;
                    return 0;
                }
            }
            BeginCell(shifted);
        }
        BeginOuterSub();
    }
    // Step returns the height at the near inner edge and leaves the one at the far edge in
    // runValue, so two steps give four corners.
    const float cur0 = current_.Step();
    const float next0 = next_.Step();
    out[0] = cur0;
    out[walkFlag_ ? 2 : 1] = next0;
    out[walkFlag_ ? 1 : 2] = current_.runValue;
    out[3] = next_.runValue;
    return -1;
}

int32_t ZcBiCubicCursor::LineHeights(int32_t line, int32_t subStep, int32_t columnLine, ZcPoint3DList& out) {
    // A row line runs across the columns: its parameter is along the rows.
    const int32_t paramSubs = columnLine ? columnSubs_ : rowSubs_;
    const int32_t paramSteps = columnLine ? columnSteps_ : rowSteps_;
    const int32_t runSteps = columnLine ? rowSteps_ : columnSteps_;
    const int32_t runSubs = columnLine ? rowSubs_ : columnSubs_;
    const int32_t lastRun = columnLine ? lastRow_ : lastColumn_;
    const float t = static_cast<float>(subStep) / static_cast<float>(paramSubs);
    const auto value = [&](int32_t run) {
        const int32_t k = line;
        const auto g = [&](int32_t p) { return columnLine ? GetClamped(run, p) : GetClamped(p, run); };
        return ZcBiCubicEval(g(k - 1), g(k), g(k + 1), g(k + 2), paramSteps, t);
    };
    out.RemoveAll(0);
    int32_t status = ZC_OK;
    ZcSplineStepper s;
    for (int32_t c = 0; c < lastRun && status == ZC_OK; ++c) {
        s.Init(value(c - 1), value(c), value(c + 1), value(c + 2), runSteps);
        for (int32_t k = 0; k < runSubs && status == ZC_OK; ++k) status = out.Add({0.0f, s.Step(), 0.0f});
    }
    // The last curve now stands at the end of its cell, which closes the line: 3 cells of 2
    // sub-steps give 3 * 2 + 1 = 7 points.
    if (status == ZC_OK && lastRun > 0) status = out.Add({0.0f, s.Step(), 0.0f});
    Reset();
    return status == ZC_OK ? ZC_OK : ZC_E_NOMEMORY;
}

int32_t ZcBiCubicCursor::RowHeights(int32_t row, int32_t subStep, ZcPoint3DList& out) {
    return LineHeights(row, subStep, 0, out);
}

int32_t ZcBiCubicCursor::ColumnHeights(int32_t column, int32_t subStep, ZcPoint3DList& out) {
    return LineHeights(column, subStep, 1, out);
}

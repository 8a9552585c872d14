// ZcBiCubicData: the abstract grid of heights a ZcBiCubicParser smooths; ZcSplineStepper and
// ZcBiCubicEval: one uniform cubic B-spline segment (or, without smoothing, the straight line) between
// the middle two of four control values, stepped by forward differences or evaluated at one parameter.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"

class ZcBiCubicData : public ZcObject {
    ZC_DECLARE_CLASS(ZcBiCubicData)

  public:
    // The value at a grid point; rows and columns from 0, always inside the grid.
    virtual float GetValue(int32_t row, int32_t column) const = 0;

    [[nodiscard]] int32_t GetRowCount() const { return rows_; }
    [[nodiscard]] int32_t GetColumnCount() const { return columns_; }

  protected:
    int32_t rows_ = 0;
    int32_t columns_ = 0;
};

// Initial value and three differences of the segment sampled at steps of 1/n, then the running ones.
struct ZcSplineStepper {
    float value = 0.0f;
    float first = 0.0f;
    float second = 0.0f;
    float third = 0.0f;
    float runValue = 0.0f;
    float runFirst = 0.0f;
    float runSecond = 0.0f;

    // n of 0: the straight line from p1 to p2 in one step.
    void Init(float p0, float p1, float p2, float p3, int32_t n);
    // The running value, then one step on.
    float Step() {
        const float v = runValue;
        runValue += runFirst;
        runFirst += runSecond;
        runSecond += third;
        return v;
    }
    void Restart() {
        runValue = value;
        runFirst = first;
        runSecond = second;
    }
};

// The segment at parameter t in [0, 1].
float ZcBiCubicEval(float p0, float p1, float p2, float p3, int32_t n, float t);

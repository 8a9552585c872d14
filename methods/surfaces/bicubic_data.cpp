/*
 * Turns four control values into a cubic that is either sampled in equal steps by additions alone
 * or evaluated at one parameter; both use the same coefficients, so they agree up to rounding.
 */
#include "methods/surfaces/bicubic_data_p.h"

ZC_IMPLEMENT_CLASS(ZcBiCubicData, 1, nullptr, &ZcObject::ClassInfo)

namespace {

constexpr float kSixth = 0.16666667f;

struct Coefficients {
    float a0, a1, a2, a3;
};

// At t = 0 the weights are 1, 4 and 1 sixths, so the curve passes near p1, not always through it:
// 0, 6, 0 gives 4.
Coefficients SplineCoefficients(float p0, float p1, float p2, float p3) {
    return {(p0 + 4.0f * p1 + p2) * kSixth, 3.0f * (p2 - p0) * kSixth, 3.0f * (p0 - 2.0f * p1 + p2) * kSixth,
            (3.0f * (p1 - p2) - p0 + p3) * kSixth};
}

}  // namespace

void ZcSplineStepper::Init(float p0, float p1, float p2, float p3, int32_t n) {
    if (n <= 0) {
        value = p1;
        first = p2 - p1;
        second = third = 0.0f;
    } else {
        const Coefficients c = SplineCoefficients(p0, p1, p2, p3);
        const float fn = static_cast<float>(n);
        const float h = 1.0f / fn;
        const float h2 = 1.0f / (fn * fn);
        const float h3 = 1.0f / (fn * fn * fn);
        value = c.a0;
        // Differences at t = 0 for a step of h; the third of a cubic is constant, so Step leaves
        // it unchanged.
        first = c.a3 * h3 + c.a2 * h2 + c.a1 * h;
        second = 6.0f * c.a3 * h3 + 2.0f * c.a2 * h2;
        third = 6.0f * c.a3 * h3;
    }
    Restart();
}

float ZcBiCubicEval(float p0, float p1, float p2, float p3, int32_t n, float t) {
    if (n <= 0) return t == 0.0f ? p1 : p2;
    const Coefficients c = SplineCoefficients(p0, p1, p2, p3);
    if (t == 0.0f) return c.a0;
    if (t == 1.0f) return c.a3 + c.a2 + c.a1 + c.a0;
    return ((c.a3 * t + c.a2) * t + c.a1) * t + c.a0;
}

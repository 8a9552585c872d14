// Twips to and from the host's length units.
#include "framework/app/units.h"
#include "graphics/geometry/rect.h"

void ZcPointF::FromTwips(float out[2], int32_t unit) const {
    out[0] = static_cast<float>(ZcUnits::FromTwips(x, unit));
    out[1] = static_cast<float>(ZcUnits::FromTwips(y, unit));
}

void ZcPointF::ToTwips(const float in[2], int32_t unit) {
    x = static_cast<float>(ZcUnits::ToTwips(in[0], unit));
    y = static_cast<float>(ZcUnits::ToTwips(in[1], unit));
}

// out receives four floats in the order p1.x, p1.y, p2.x, p2.y, with the corners as they stand.
void ZcRectF::FromTwips(float out[4], int32_t unit) const {
    p1.FromTwips(out, unit);
    p2.FromTwips(out + 2, unit);
}

// Takes the same four-float layout; corners are not reordered, so call Normalize afterwards if
// they may be reversed.
void ZcRectF::ToTwips(const float in[4], int32_t unit) {
    p1.ToTwips(in, unit);
    p2.ToTwips(in + 2, unit);
}

/*
 * Converts a print record between its exchanged form, with float margins in a regional length
 * unit, and the stored form in whole twips. Set normalises the two modes on the way in, so Get can
 * hand the fields back as they are.
 */
#include "model/chart/print_info.h"

#include "framework/app/units.h"
#include "support/sat_math.h"

namespace {
// Both directions must pass the same unit, or margins would change on a round trip.
constexpr int32_t kRegionalUnit = 5;

int32_t ToTwips(float value) {
    // The fraction of a twip is dropped, so Get may return a slightly different margin than Set
    // received.
    return ZcTruncToInt32(ZcUnits::ToTwips(value, kRegionalUnit));
}

float FromTwips(int32_t twips) {
    return static_cast<float>(ZcUnits::FromTwips(static_cast<float>(twips), kRegionalUnit));
}
}  // namespace

void ZcPrintInfo::Set(const ZcChPrintInformation& info) {
    sizeMode = info.sizeMode >= 0 && info.sizeMode <= 2 ? info.sizeMode : 0;
    // Anything but 1 counts as portrait.
    orientation = info.orientation == 1 ? 1 : 0;
    topMargin = ToTwips(info.topMargin);
    bottomMargin = ToTwips(info.bottomMargin);
    leftMargin = ToTwips(info.leftMargin);
    rightMargin = ToTwips(info.rightMargin);
    centerHorizontally = info.centerHorizontally;
    centerVertically = info.centerVertically;
    spare = info.spare;
    layOutToPage = info.layOutToPage;
}

void ZcPrintInfo::Get(ZcChPrintInformation& info) const {
    // The values are matched by position, so their order must follow the fields of
    // ZcChPrintInformation.
    info = {sizeMode,
            orientation,
            FromTwips(topMargin),
            FromTwips(bottomMargin),
            FromTwips(leftMargin),
            FromTwips(rightMargin),
            centerHorizontally,
            centerVertically,
            spare,
            layOutToPage};
}

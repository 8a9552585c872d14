// The text of a point label built from its parts: series name, point name, value text and percentage
// text, in that order whatever the content bits, one part a line.
#pragma once

#include <cstdint>

class ZcString;

enum ZcLabelContents : int32_t {
    ZcLabelValue = 1,
    ZcLabelPercent = 2,
    ZcLabelSeriesName = 4,
    ZcLabelPointName = 8,
};

// The parts a label may show; a null part counts as an empty text.
struct ZcPointLabelParts {
    const ZcString* seriesName = nullptr;
    const ZcString* pointName = nullptr;
    const ZcString* valueText = nullptr;
    const ZcString* percentText = nullptr;
};

// The parts the content bits ask for, joined by "\r\n" (a separator goes before a part only when the
// text is not empty at that moment), into `out`, which grows to hold them whole. 0, or 1100 when the
// text cannot be made (out is then empty).
[[nodiscard]] int32_t ZcBuildPointLabelText(int32_t contents, const ZcPointLabelParts& parts, ZcString& out);

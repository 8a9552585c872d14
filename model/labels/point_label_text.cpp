/*
 * Joins the requested label parts in two passes over one fixed order table: the first sums the
 * lengths and reserves the space, the second appends. The order comes from the table, not from the
 * bit values.
 */
#include "model/labels/point_label_text.h"

#include "framework/objects/string.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

constexpr char kSeparator[] = "\r\n";
constexpr int32_t kSeparatorLength = 2;

int32_t LengthOf(const ZcString* s) {
    return s ? s->GetLength() : 0;
}

}  // namespace

int32_t ZcBuildPointLabelText(int32_t contents, const ZcPointLabelParts& parts, ZcString& out) {
    const struct {
        int32_t bit;
        const ZcString* text;
    } order[] = {{ZcLabelSeriesName, parts.seriesName},
                 {ZcLabelPointName, parts.pointName},
                 {ZcLabelValue, parts.valueText},
                 {ZcLabelPercent, parts.percentText}};
    out.Empty();
    // 64 bits wide, so that four 32-bit lengths plus separators cannot overflow before the limit
    // test.
    int64_t length = 0;
    for (const auto& part : order) {
        // Counts a separator for the first part too, so the sum is an upper bound: "Sales" and
        // "Q1" reserve 11 and use 9.
        if (contents & part.bit) length += kSeparatorLength + LengthOf(part.text);
    }
    if (length > INT32_MAX || out.Reserve(static_cast<int32_t>(length), false) != ZC_OK) {
        out.Empty();
        return ZcError(ZC_E_NOMEMORY);
    }
    for (const auto& part : order) {
        if (!(contents & part.bit)) continue;
        if (out.GetLength() > 0) out.Append(kSeparator, kSeparatorLength);
        // A null part after other text still leaves its separator behind.
        if (part.text) out.Append(*part.text);
    }
    return ZC_OK;
}

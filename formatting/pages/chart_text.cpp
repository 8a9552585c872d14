/*
 * Reads chart labels without a fixed limit: ReadSized asks for the length, allocates a buffer and
 * has the caller's function fill it. Both public functions go through it with their own part
 * number and read call.
 */
#include <vector>

#include "formatting/pages/chart_text_p.h"

namespace {

constexpr int32_t kSeriesLabelPart = 6;
constexpr int32_t kPointLabelPart = 8;

template <class Read>
std::string ReadSized(ZcChHandle chart, int32_t part, int32_t series, int32_t point, Read read) {
    int32_t size = 0;
    // When the length cannot be read, the read call is still tried, with a one-byte buffer.
    if (ZcChGetTextLength(chart, part, series, point, 0, 0, &size) != ZC_OK || size < 0) size = 0;
    // The extra byte is for the terminator: a length of 12 gives 13 zeroed bytes.
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    if (read(text.data(), size + 1) != ZC_OK) return {};
    return text.data();
}

}  // namespace

std::string ZcReadSeriesLabel(ZcChHandle chart, int32_t series) {
    return ReadSized(chart, kSeriesLabelPart, series, 0,
                     [&](char* text, int32_t size) { return ZcChGetSeriesLabel(chart, series, text, size); });
}

std::string ZcReadPointLabel(ZcChHandle chart, int32_t series, int32_t point) {
    return ReadSized(chart, kPointLabelPart, series, point, [&](char* text, int32_t size) {
        return ZcChGetPointLabel(chart, series, point, text, size);
    });
}

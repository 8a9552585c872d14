// ZcDataGrid: data-grid labels: defaults, lookups through a display order, spans and composite labels. An
// empty label cell continues the label before it (to the left for column labels, above for row labels).
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "framework/data/data_grid.h"
#include "framework/objects/string.h"
#include "framework/objects/value.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZcValue* ZcDataGrid::LabelAt(Axis axis, int32_t p, int32_t level, const int32_t* order) const {
    if (!order) return LabelCell(axis, p, level);
    if (p < 0 || p >= Extent(axis)) return nullptr;
    const int32_t cur = order[p];
    if (ZcValue* label = LabelCell(axis, cur, level)) return label;
    // Position 0 has no previous position: search down to the first index.
    const int64_t prev = p > 0 ? order[p - 1] : -1;
    if (int64_t{cur} - prev == 1) return nullptr;
    const int64_t stop = prev >= cur ? 0 : prev + 1;
    // Indices past the data hold no label: start the search inside it.
    for (int64_t k = std::min<int64_t>(int64_t{cur} - 1, Extent(axis) - 1); k >= stop; --k)
        if (ZcValue* label = LabelCell(axis, static_cast<int32_t>(k), level)) return label;
    return nullptr;
}

ZcValue* ZcDataGrid::ColumnLabelAt(int32_t position, int32_t level, const int32_t* order) const {
    return LabelAt(Axis::Columns, position, level, order);
}

ZcValue* ZcDataGrid::RowLabelAt(int32_t position, int32_t level, const int32_t* order) const {
    return LabelAt(Axis::Rows, position, level, order);
}

int32_t ZcDataGrid::LabelSpan(Axis axis, int32_t index, int32_t level, const int32_t* order) const {
    const int32_t extent = Extent(axis), levels = Levels(axis);
    if (index < 0 || index >= extent - 1 || level < 1 || level >= levels) return 1;
    // The stored label at a display position.
    auto cell = [&](int32_t p, int32_t l) { return LabelCell(axis, order ? order[p] : p, l); };
    const ZcValue* start = LabelAt(axis, index, level, order);
    int32_t span = 1;
    for (int32_t k = index + 1; k < extent; ++k, ++span) {
        const ZcValue* next = cell(k, level);
        if (!next) continue;
        if (!start || next->Compare(start) != 0) break;
    }
    // An outer label that changes inside the span ends it there.
    for (int32_t m = level + 1; m < levels && span >= 2; ++m) {
        const ZcValue* outer = cell(index, m);
        for (int32_t j = 1; j < span; ++j) {
            const ZcValue* other = cell(index + j, m);
            if (other && (!outer || other->Compare(outer) != 0)) {
                span = j;
                break;
            }
        }
    }
    return span;
}

int32_t ZcDataGrid::GetColumnLabelSpan(int32_t column, int32_t level, const int32_t* order) const {
    return LabelSpan(Axis::Columns, column, level, order);
}

int32_t ZcDataGrid::GetRowLabelSpan(int32_t row, int32_t level, const int32_t* order) const {
    return LabelSpan(Axis::Rows, row, level, order);
}

int32_t ZcDataGrid::CompositeLabel(Axis axis, int32_t index, ZcString& text, int32_t numberFlag) const {
    text.Empty();
    if (index < 0 || index >= Extent(axis)) return ZcError(ZC_E_RANGE);
    const int32_t levels = Levels(axis);
    for (int32_t level = levels - 1; level >= 0; --level) {
        const ZcValue* label = LabelCell(axis, index, level);
        for (int32_t k = index - 1; !label && level > 0 && k >= 0; --k) label = LabelCell(axis, k, level);
        if (label) {
            if (level != levels - 1) text.Append(' ');
            ZcString piece;
            if (const int32_t status = label->ToString(piece); status != ZC_OK) return status;
            text.Append(piece);
        } else if (level == 0 && numberFlag) {
            char number[16];
            std::snprintf(number, sizeof number, "<%d>", index + 1);
            text.Append(number);
        }
    }
    return ZC_OK;
}

int32_t ZcDataGrid::GetCompositeColumnLabel(int32_t column, ZcString& text, int32_t numberFlag) const {
    return CompositeLabel(Axis::Columns, column, text, numberFlag);
}

int32_t ZcDataGrid::GetCompositeRowLabel(int32_t row, ZcString& text, int32_t numberFlag) const {
    return CompositeLabel(Axis::Rows, row, text, numberFlag);
}

int32_t ZcDataGrid::DefaultLabels(Axis axis, int32_t first, int32_t count) {
    const int32_t limit = axis == Axis::Columns ? MatrixColumns() : MatrixRows();
    if (first < 0 || count < 1 || int64_t{first} + count > limit) return ZcError(ZC_E_RANGE);
    for (int32_t i = first; i < first + count; ++i) {
        // "C1", "R1" ...: written directly, a long grid makes thousands of them at once.
        char name[16] = {axis == Axis::Columns ? 'C' : 'R'};
        *std::to_chars(name + 1, name + sizeof name - 1, i + 1).ptr = '\0';
        auto* label = new (std::nothrow) ZcString();
        if (!label || label->Assign(name) != ZC_OK) {
            if (label) label->Release();
            return ZcError(ZC_E_NOMEMORY);
        }
        const int32_t status = axis == Axis::Columns ? SetColumnLabel(i, 0, label) : SetRowLabel(i, 0, label);
        label->Release();
        if (status != ZC_OK) break;  // past the data, or no label level: the run ends here
    }
    return ZC_OK;
}

int32_t ZcDataGrid::DefaultColumnLabels(int32_t first, int32_t count) {
    return DefaultLabels(Axis::Columns, first, count);
}

int32_t ZcDataGrid::DefaultRowLabels(int32_t first, int32_t count) {
    return DefaultLabels(Axis::Rows, first, count);
}

int32_t ZcDataGrid::SetDefaultLabels() {
    int32_t status;
    {
        // One notice for the whole grid rather than one per label.
        const QuietScope quiet(*this);
        status = DefaultColumnLabels(0, MatrixColumns());
        if (status == ZC_OK) status = DefaultRowLabels(0, MatrixRows());
    }
    NotifyReset();
    return status;
}

#include "model/chart/legend_grid.h"

#include <algorithm>
#include <cmath>

#include "model/chart/chart_section.h"

namespace {

uint32_t CeilDiv(uint32_t n, uint32_t d) {
    return d ? (n + d - 1) / d : 0;
}

// How many cells of `pitch` (the gap after each included) fit into `room` plus one gap, at most `most`.
uint32_t Fit(float room, float gap, float pitch, uint32_t most) {
    if (!(pitch > 0.0f)) return 0;
    const float n = std::trunc((room + gap) / pitch);
    if (!(n > 0.0f)) return 0;
    return n >= static_cast<float>(most) ? most : static_cast<uint32_t>(n);
}

}  // namespace

void ZcLegendGrid::Layout(uint32_t count, int32_t locationType, const ZcPointF& room) {
    rows = columns = 0;
    // No height or no width for one entry: nothing can be laid out (and nothing divided by zero).
    if (count == 0 || !(rowHeight > 0.0f) || !(CellWidth() > 0.0f)) return;
    // An entry wider than the room is cut to it: its text keeps what fits beside the key.
    if (CellWidth() > room.x) textWidth = std::max(0.0f, room.x - keyWidth - 0.5f * rowHeight);
    const float rowGap = 0.5f * rowHeight;
    if (locationType == ZcLocationLeft || locationType == ZcLocationRight ||
        locationType == ZcLocationCustom) {
        rows = Fit(room.y, rowGap, RowPitch(), count);
        columns = CeilDiv(count, rows);
        // Columns beyond the room's width would run out of the window: keep those that fit (one at
        // least) and let the rows grow; entries below the room are left out when drawn.
        const uint32_t across = Fit(room.x, spacing, CellWidth() + spacing, columns);
        if (columns > 1 && across < columns) columns = across > 0 ? across : 1;
        rows = CeilDiv(count, columns);
    } else {
        columns = Fit(room.x, spacing, CellWidth() + spacing, count);
        rows = CeilDiv(count, columns);
        columns = CeilDiv(count, rows);
    }
}

ZcPointF ZcLegendGrid::GetSize() const {
    return {static_cast<float>(columns) * (CellWidth() + spacing) - spacing,
            static_cast<float>(rows) * RowPitch() - 0.5f * rowHeight};
}

ZcLegendGrid::Placement ZcLegendGrid::Place(const ZcRectF& content) const {
    Placement at;
    const float cell = CellWidth();
    at.left = content.p1.x < content.p2.x ? content.p1.x : content.p2.x;
    at.top = content.p1.y > content.p2.y ? content.p1.y : content.p2.y;
    at.pitch = {std::fabs(content.p2.x - content.p1.x) / static_cast<float>(columns ? columns : 1),
                std::fabs(content.p2.y - content.p1.y) / static_cast<float>(rows ? rows : 1)};
    const float leastX = columns > 1 ? cell + spacing : cell;
    const float leastY = rows > 1 ? RowPitch() : rowHeight;
    if (at.pitch.x < leastX) {
        at.pitch.x = leastX;
    } else if (at.pitch.x > cell) {
        at.left += (at.pitch.x - cell) / 2.0f;
    }
    if (at.pitch.y < leastY) {
        at.pitch.y = leastY;
    } else if (at.pitch.y > rowHeight) {
        at.top -= (at.pitch.y - rowHeight) / 2.0f;
    }
    return at;
}

void ZcLegendGrid::EntryRects(const Placement& at, uint32_t i, ZcRectF& key, ZcRectF& text) const {
    const float x = at.left + static_cast<float>(ColumnOf(i)) * at.pitch.x;
    const float y = at.top - static_cast<float>(RowOf(i)) * at.pitch.y;
    key = {{x, y}, {x + keyWidth, y - rowHeight}};
    const float textLeft = x + keyWidth + 0.5f * rowHeight;
    text = {{textLeft, y}, {textLeft + textWidth, y - rowHeight}};
}

bool ZcLegendGrid::EntryFits(const Placement& at, uint32_t i, const ZcRectF& content) const {
    const float bottom = content.p1.y < content.p2.y ? content.p1.y : content.p2.y;
    return at.top - static_cast<float>(RowOf(i)) * at.pitch.y - rowHeight >= bottom - 0.5f;
}

ZcPointF ZcLegendGrid::KeyCentre(const Placement& at, uint32_t i) const {
    return {at.left + keyWidth / 2.0f + static_cast<float>(ColumnOf(i)) * at.pitch.x,
            at.top - rowHeight / 2.0f - static_cast<float>(RowOf(i)) * at.pitch.y};
}

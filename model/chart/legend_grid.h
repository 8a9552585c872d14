// ZcLegendGrid: the grid of legend entries: how many rows and columns the entries take in the room
// given, the size the grid needs, and where each entry's key and text lie in a content rectangle.
// Entries fill the grid column by column, top to bottom.
#pragma once

#include <cstdint>

#include "graphics/geometry/point.h"
#include "graphics/geometry/rect.h"

struct ZcLegendGrid {
    // What the measured entries ask for: largest key and text widths, the row height, the column gap.
    float keyWidth = 0.0f;
    float textWidth = 0.0f;
    float rowHeight = 0.0f;
    float spacing = 0.0f;

    float CellWidth() const { return keyWidth + 0.5f * rowHeight + textWidth; }
    float RowPitch() const { return rowHeight + 0.5f * rowHeight; }

    // Rows and columns for `count` entries in the room: rows first for a legend at the sides (and a
    // custom one), columns first otherwise. A cell with no height or width takes no entries; a text
    // wider than the room beside its key is cut to the room.
    void Layout(uint32_t count, int32_t locationType, const ZcPointF& room);
    // The size the laid-out grid needs; negative with no rows or columns.
    ZcPointF GetSize() const;

    // The pitch of the cells spread over the content rectangle and its moved left and top edges.
    struct Placement {
        ZcPointF pitch;
        float left = 0.0f;
        float top = 0.0f;
    };
    Placement Place(const ZcRectF& content) const;
    // Column and row of entry i.
    uint32_t ColumnOf(uint32_t i) const { return rows ? i / rows : 0; }
    uint32_t RowOf(uint32_t i) const { return rows ? i % rows : 0; }
    // The key and text rectangles of entry i, first corner top-left.
    void EntryRects(const Placement& at, uint32_t i, ZcRectF& key, ZcRectF& text) const;
    // Whether entry i's row lies inside the content rectangle it was placed in.
    bool EntryFits(const Placement& at, uint32_t i, const ZcRectF& content) const;
    // The centre of entry i's key.
    ZcPointF KeyCentre(const Placement& at, uint32_t i) const;

    uint32_t rows = 0;
    uint32_t columns = 0;
};

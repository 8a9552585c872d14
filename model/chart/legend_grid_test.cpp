#include "model/chart/legend_grid.h"

#include <gtest/gtest.h>

#include "model/chart/chart_section.h"

namespace {

// Key 200, text 1000, row height 200, spacing 240: a cell is 1300 x 200, a row pitch 300.
ZcLegendGrid Grid() {
    ZcLegendGrid g;
    g.keyWidth = 200;
    g.textWidth = 1000;
    g.rowHeight = 200;
    g.spacing = 240;
    return g;
}

TEST(LegendGrid, RowsAndColumnsByLocationAndRoom) {
    struct Case {
        uint32_t count;
        int32_t type;
        ZcPointF room;
        uint32_t rows, columns;
    };
    const Case cases[] = {
        // Three cells side by side: 3 columns, 2 rows, then 2 columns.
        {4, ZcLocationTop, {3 * 1540 - 240, 5000}, 2, 2},
        // Two rows at the right: 2 rows, 2 columns, 2 rows.
        {4, ZcLocationRight, {5000, 2 * 300 - 100}, 2, 2},
        {4, ZcLocationCustom, {5000, 2 * 300 - 100}, 2, 2},
        {5, ZcLocationLeft, {5000, 3 * 300 - 100}, 3, 2},
        // A room far larger than needed takes one row or column.
        {4, ZcLocationBottom, {1e9f, 100}, 1, 4},
        {4, ZcLocationRight, {100, 1e9f}, 4, 1},
        // Two rows high but too narrow for two columns: one column of four rows.
        {4, ZcLocationRight, {2000, 2 * 300 - 100}, 4, 1},
        {5, ZcLocationLeft, {2 * 1540 - 240, 500}, 3, 2},
        // A cell wider than the room is cut to it: one column; no room beside the key, nothing.
        {4, ZcLocationTop, {1000, 5000}, 4, 1},
        {4, ZcLocationRight, {1000, 5000}, 4, 1},
        {4, ZcLocationTop, {250, 5000}, 0, 0},
        // No room for a row, or no entries.
        {4, ZcLocationRight, {5000, 100}, 0, 0},
        {4, ZcLocationRight, {5000, -800}, 0, 0},
        {0, ZcLocationRight, {5000, 5000}, 0, 0},
    };
    for (const Case& c : cases) {
        ZcLegendGrid g = Grid();
        g.Layout(c.count, c.type, c.room);
        EXPECT_EQ(g.rows, c.rows) << c.count << " at " << c.type;
        EXPECT_EQ(g.columns, c.columns) << c.count << " at " << c.type;
    }
}

// A side legend in a room too small for all its entries: every entry drawn lies inside the room, and
// as many as the room holds are drawn.
TEST(LegendGrid, EntriesDrawnInASmallRoomStayInsideIt) {
    const struct {
        ZcPointF room;
        uint32_t drawn;
    } cases[] = {{{2000, 500}, 2}, {{3000, 500}, 4}, {{2000, 1e4f}, 5}, {{1000, 500}, 2}};
    for (const auto& c : cases) {
        ZcLegendGrid g = Grid();
        g.Layout(5, ZcLocationRight, c.room);
        const ZcRectF content({0, 0}, {c.room.x, c.room.y});
        const ZcLegendGrid::Placement at = g.Place(content);
        uint32_t drawn = 0;
        for (uint32_t i = 0; i < 5; ++i) {
            if (!g.EntryFits(at, i, content)) continue;
            ++drawn;
            ZcRectF key, text;
            g.EntryRects(at, i, key, text);
            // A single cell wider than the room is cut to it; otherwise the cells fit across.
            EXPECT_LE(text.p2.x, content.p2.x) << c.room.x << ", " << i;
            EXPECT_GE(key.p2.y, content.p1.y) << c.room.x << ", " << i;
        }
        EXPECT_EQ(drawn, c.drawn) << c.room.x << " x " << c.room.y;
    }
}

TEST(LegendGrid, SizeOfTheGridAndNegativeWithoutCells) {
    ZcLegendGrid g = Grid();
    g.Layout(4, ZcLocationTop, {3 * 1540 - 240, 5000});
    const ZcPointF size = g.GetSize();
    EXPECT_FLOAT_EQ(size.x, 2 * 1540 - 240);
    EXPECT_FLOAT_EQ(size.y, 2 * 300 - 100);
    g.Layout(0, ZcLocationTop, {5000, 5000});
    EXPECT_LT(g.GetSize().x, 0);
    EXPECT_LT(g.GetSize().y, 0);
}

TEST(LegendGrid, ACellWithoutHeightOrWidthLaysOutNothing) {
    for (const int32_t type : {ZcLocationTop, ZcLocationRight}) {
        ZcLegendGrid flat;  // all sizes 0: H = 0
        flat.Layout(3, type, {5000, 5000});
        EXPECT_EQ(flat.rows, 0u);
        EXPECT_EQ(flat.columns, 0u);
        ZcLegendGrid narrow = Grid();
        narrow.keyWidth = narrow.textWidth = 0;
        narrow.rowHeight = 0;
        narrow.spacing = 0;
        narrow.Layout(3, type, {5000, 5000});
        EXPECT_EQ(narrow.rows, 0u);
    }
}

TEST(LegendGrid, EntriesFillColumnByColumnFromTheTopLeft) {
    ZcLegendGrid g = Grid();
    g.rows = g.columns = 2;
    // Exactly the grid's size: the smallest pitch, nothing moved.
    const ZcRectF content({0, 0}, {2 * 1540 - 240, 500});
    const ZcLegendGrid::Placement at = g.Place(content);
    EXPECT_FLOAT_EQ(at.pitch.x, 1540);
    EXPECT_FLOAT_EQ(at.pitch.y, 300);
    const ZcPointF topLeft[] = {{0, 500}, {0, 200}, {1540, 500}, {1540, 200}};
    for (uint32_t i = 0; i < 4; ++i) {
        ZcRectF key, text;
        g.EntryRects(at, i, key, text);
        EXPECT_FLOAT_EQ(key.p1.x, topLeft[i].x) << i;
        EXPECT_FLOAT_EQ(key.p1.y, topLeft[i].y) << i;
        EXPECT_FLOAT_EQ(key.p2.x, topLeft[i].x + 200) << i;
        EXPECT_FLOAT_EQ(key.p2.y, topLeft[i].y - 200) << i;
        EXPECT_FLOAT_EQ(text.p1.x, topLeft[i].x + 300) << i;
        EXPECT_FLOAT_EQ(text.p2.x, topLeft[i].x + 1300) << i;
    }
}

TEST(LegendGrid, ALargeRectangleSpreadsAndCentresASmallOneKeepsTheLeastPitch) {
    ZcLegendGrid g = Grid();
    g.rows = 2;
    g.columns = 1;
    const ZcLegendGrid::Placement wide = g.Place(ZcRectF({0, 0}, {3300, 1000}));
    EXPECT_FLOAT_EQ(wide.pitch.x, 3300);
    EXPECT_FLOAT_EQ(wide.pitch.y, 500);
    EXPECT_FLOAT_EQ(wide.left, 1000);  // (3300 - 1300) / 2
    EXPECT_FLOAT_EQ(wide.top, 850);    // 1000 - (500 - 200) / 2
    const ZcPointF centre = g.KeyCentre(wide, 1);
    EXPECT_FLOAT_EQ(centre.x, 1100);
    EXPECT_FLOAT_EQ(centre.y, 850 - 100 - 500);

    const ZcLegendGrid::Placement small = g.Place(ZcRectF({10, 0}, {500, 100}));
    EXPECT_FLOAT_EQ(small.pitch.x, 1300);
    EXPECT_FLOAT_EQ(small.pitch.y, 300);
    EXPECT_FLOAT_EQ(small.left, 10);
    EXPECT_FLOAT_EQ(small.top, 100);
}

}  // namespace

#include <gtest/gtest.h>

#include "model/chart/print_geometry_p.h"

namespace {

constexpr int32_t kInch = 1440;

TEST(PrintGeometry, SizeModesMarginsAndCentring) {
    // An 8.5 x 11 inch page with a quarter-inch unprintable border all round; margins of a quarter inch
    // (raised to the border) except where a case says otherwise.
    const ZcPoint physical{17 * kInch / 2, 11 * kInch}, printable{8 * kInch, 21 * kInch / 2};
    struct Case {
        const char* name;
        int32_t mode, layOut, centreH, centreV, bottom;
        ZcPoint chart, output, origin;
        float scaleX, scaleY;
    } cases[] = {
        // 4 x 3 in the 8 x 10.5 margin rectangle scales by 2; the spare 4.5 inches of height split.
        {"best fit",
         1,
         0,
         -1,
         -1,
         0,
         {4 * kInch, 3 * kInch},
         {8 * kInch, 6 * kInch},
         {360, 360 + 9 * kInch / 4},
         2,
         2},
        {"best fit not centred",
         1,
         0,
         0,
         0,
         0,
         {4 * kInch, 3 * kInch},
         {8 * kInch, 6 * kInch},
         {360, 360},
         2,
         2},
        {"actual size",
         0,
         0,
         -1,
         0,
         0,
         {4 * kInch, 3 * kInch},
         {4 * kInch, 3 * kInch},
         {360 + 2 * kInch, 360},
         1,
         1},
        {"stretch",
         2,
         0,
         -1,
         -1,
         0,
         {4 * kInch, 3 * kInch},
         {8 * kInch, 21 * kInch / 2},
         {360, 360},
         2,
         3.5f},
        {"lay out to page",
         1,
         1,
         -1,
         -1,
         0,
         {4 * kInch, 3 * kInch},
         {8 * kInch - 1, 21 * kInch / 2 - 1},
         {360, 360},
         1,
         1},
        // A chart of no size is not scaled by a division by zero.
        {"no chart", 1, 0, 0, 0, 0, {0, 3 * kInch}, {0, 3 * kInch}, {360, 360}, 1, 1},
        {"stretch no chart", 2, 0, 0, 0, 0, {4 * kInch, 0}, {4 * kInch, 0}, {360, 360}, 1, 1},
        // A bottom margin inside the unprintable border is raised to it; a larger one is kept.
        {"bottom margin raised",
         2,
         0,
         0,
         0,
         100,
         {4 * kInch, 3 * kInch},
         {8 * kInch, 21 * kInch / 2},
         {360, 360},
         2,
         3.5f},
        {"bottom margin kept",
         2,
         0,
         0,
         0,
         3 * kInch / 4,
         {4 * kInch, 3 * kInch},
         {8 * kInch, 10 * kInch},
         {360, 360},
         2,
         10.0f / 3},
    };
    for (const Case& c : cases) {
        ZcPrintInfo info;
        info.sizeMode = c.mode;
        info.layOutToPage = c.layOut;
        info.centerHorizontally = c.centreH;
        info.centerVertically = c.centreV;
        info.topMargin = info.leftMargin = info.rightMargin = 0;
        info.bottomMargin = c.bottom;
        const ZcPrintGeometry g = ZcLayOutPrint(info, c.chart, {600, 600}, printable, physical);
        EXPECT_EQ(g.border.x, 360) << c.name;
        EXPECT_EQ(g.output.x, c.output.x) << c.name;
        EXPECT_EQ(g.output.y, c.output.y) << c.name;
        EXPECT_EQ(g.origin.x, c.origin.x) << c.name;
        EXPECT_EQ(g.origin.y, c.origin.y) << c.name;
        EXPECT_FLOAT_EQ(g.resolution.x, 600 * c.scaleX) << c.name;
        EXPECT_FLOAT_EQ(g.resolution.y, 600 * c.scaleY) << c.name;
    }
}

}  // namespace

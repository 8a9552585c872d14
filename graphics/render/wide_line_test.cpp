// A wide solid line that a GDI target strokes in one go, against the same line stroked into pieces and
// filled: the pixels may differ only along the line's edges.
#include <gtest/gtest.h>

#include <string>

#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/geometry/path.h"
#include "graphics/render/pen_stroker.h"
#include "graphics/render/render_driver.h"
#include "platform/gdi/test_canvas.h"

namespace {

constexpr int kWidth = 120, kHeight = 80;

// The pixels a line drew on a canvas, as its grid of letters.
std::string DrawLine(const ZcPointFList& points, const ZcPen& pen, bool pieces) {
    pl::gdi::testing::TestCanvas canvas(kWidth, kHeight);
    ZcDsGdi2 gdi;
    EXPECT_EQ(gdi.SetHDC(canvas.dc(), ZcDcWindow), ZC_OK);
    ZcRenderDriver render(&ZcTheNullTextDriver(), &gdi);
    render.SetDeviceMapping({0, 0}, {0, 0}, {96, 96}, -1);
    if (pieces) {
        const ZcPath path(points);
        ZcPath out;
        ZcPenStroker stroker(&render);
        EXPECT_NE(stroker.StrokePolylines(&path, pen, 0, out, -1), 0);
    } else {
        EXPECT_NE(gdi.StrokesWideLine(pen), 0);
        EXPECT_NE(render.DrawPoly(points, ZcDefaultBrush, pen, 0), 0);
    }
    gdi.ReleaseHDC();
    return canvas.Grid();
}

TEST(WideLine, OneStrokeCoversThePiecesToAnEdgePixel) {
    // Gentle and sharp corners, a turn back on itself and segments shorter than the width (twips, y up).
    ZcPointFList points;
    for (const ZcPointF p :
         {ZcPointF{150, -150}, ZcPointF{600, -300}, ZcPointF{700, -1000}, ZcPointF{760, -240},
          ZcPointF{1100, -900}, ZcPointF{1130, -880}, ZcPointF{1160, -910}, ZcPointF{1500, -910},
          ZcPointF{1300, -905}, ZcPointF{1650, -200}})
        ASSERT_EQ(points.Append(p), ZC_OK);
    struct Case {
        float width;
        int32_t join, cap;
        float miterLimit;
    } cases[] = {
        {40, ZcJoinMiter, ZcCapFlat, 3},  // the default line pen: 2.67 pixels
        {60, ZcJoinRound, ZcCapRound, 3},
        {90, ZcJoinBevel, ZcCapSquare, 3},
        {75, ZcJoinMiter, ZcCapFlat, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ZcPen pen(ZcColor(0, 0, 0));
        pen.width = c.width;
        pen.join = c.join;
        pen.cap = c.cap;
        pen.miterLimit = c.miterLimit;
        const std::string whole = DrawLine(points, pen, false), pieces = DrawLine(points, pen, true);
        auto lit = [](const std::string& g, int x, int y) {
            return x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
                   g[static_cast<size_t>(y * (kWidth + 1) + x)] == '#';
        };
        int both = 0, differ = 0, inside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (lit(whole, x, y) && lit(pieces, x, y)) {
                    ++both;
                    continue;
                }
                if (lit(whole, x, y) == lit(pieces, x, y)) continue;
                ++differ;
                bool edge = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        edge = edge || (lit(whole, x + dx, y + dy) && lit(pieces, x + dx, y + dy));
                if (!edge) ++inside;
            }
        EXPECT_EQ(inside, 0) << "one stroke:\n" << whole << "pieces:\n" << pieces;
        EXPECT_GT(both, 300);
        EXPECT_LT(differ, both / 4) << "one stroke:\n" << whole << "pieces:\n" << pieces;
    }
}

}  // namespace

// The demo sheet: fills and backdrops, gradients, text blocks, markers, pens, then a 3D scene with a box
// group, a pie of wedges, a ribbon and 3D text.
#include "examples/sheet/sheet.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "framework/objects/string.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/decorations/point_attributes.h"
#include "graphics/geometry/angle.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/path.h"
#include "graphics/text/text_block.h"

namespace {

// Paints one fixed page through a render driver, with places given in pixels from the top left and
// turned into the chart's upward-growing twips on the way. The flat sections build short-lived
// attribute objects, draw them and let them go. Each 3D section enters a scene, works in that
// scene's own units, and must pop its transform and leave 3D before flat drawing goes on. The
// driver is the shared state: its font, view, lighting and transform stay set between calls. The
// drawing functions return nothing, so a piece that fails does not stop the rest.
constexpr float kPx = 15.0f;  // twips per pixel of a 96-dpi screen

// Sheet positions are given from the top left in pixels; chart y grows upward.
ZcPointF At(float x, float y) {
    // Only y is flipped: At(30, 70) gives x = 450 and y = kSheetHeight - 1050.
    return {x * kPx, kSheetHeight - y * kPx};
}
// x and y name the top left corner, but the rectangle is built from its lower left and upper
// right. Box(30, 100, 150, 100) runs from At(30, 200) to At(180, 100), so the first point has the
// smaller chart y.
ZcRect Box(float x, float y, float w, float h) {
    const ZcPointF a = At(x, y + h), b = At(x + w, y);
    return ZcRect(ZcPoint(a), ZcPoint(b));
}

const ZcColor kInk(40, 44, 52);
const ZcColor kPalette[] = {{231, 76, 60},  {52, 152, 219}, {46, 204, 113}, {241, 196, 15},
                            {155, 89, 182}, {26, 188, 156}, {230, 126, 34}, {52, 73, 94}};

// Leaves its font set on the driver, so code that draws text of its own afterwards has to set a
// font first. It places text with At and therefore belongs outside a 3D scene.
void Caption(ZcRenderDriver& d, float x, float y, const char* text, int32_t size = 11,
             int32_t style = ZcFontBold) {
    ZcWaiveDrawing(d.SetFont(ZcFont(size, style, 0, kInk)));
    ZcWaiveDrawing(d.DrawText(text, At(x, y), ZcAlignLeft | ZcAlignTop, 0));
}

// The caller owns the returned object and ends that ownership with Release, not delete.
ZcBackdrop* NewBackdrop() {
    return new ZcBackdrop();
}

void DrawBackdrops(ZcRenderDriver& d) {
    Caption(d, 30, 70, "Fills, frames and shadows");
    struct Sample {
        int32_t fill, gradient, frame, shadow;
        // Read only with ZcFillBrush; the gradient sample leaves it at its default.
        ZcBrush brush;
    };
    ZcBrush pattern(ZcColor(255, 255, 255));
    pattern.style = ZcBrushPattern;
    pattern.pattern = 5;
    pattern.patternColor = kPalette[1];
    ZcBrush hatch(ZcColor(255, 250, 235));
    hatch.style = ZcBrushHatch;
    hatch.pattern = 4;
    hatch.patternColor = kPalette[6];
    const Sample samples[] = {
        {ZcFillBrush, 0, ZcFrameSingle, 0, ZcBrush(ZcColor(253, 235, 208))},
        {ZcFillBrush, 0, ZcFrameTriple, 1, pattern},
        {ZcFillBrush, 0, ZcFrameThickInside, 1, hatch},
        {ZcFillGradient, ZcGradientDown, ZcFrameThickOutside, 1, ZcBrush()},
    };
    float x = 30;
    for (const Sample& s : samples) {
        ZcBackdrop* b = NewBackdrop();
        b->Fill().SetStyle(s.fill);
        b->Fill().Brush() = s.brush;
        // Set for every sample, though only the one with ZcFillGradient as its style shows it; the
        // others carry a gradient kind of 0.
        b->Fill().Gradient() = ZcGradient(s.gradient, ZcColor(255, 255, 255), kPalette[2]);
        b->Frame().Set(s.frame, kInk, ZcColor(200, 200, 200), 45.0f);
        if (s.shadow) b->Shadow().Set(ZcShadowDrawn, ZcBrush(ZcColor(150, 150, 160)), ZcPoint(90, 90));
        ZcWaive(b->Draw(d, Box(x, 100, 150, 100)), "the sheet shows whatever piece could be drawn");
        b->Release();
        // A step of 180 is the box width of 150 plus a gap of 30, so the four boxes end at 720,
        // short of the gradients at 760.
        x += 180;
    }
    Caption(d, 760, 70, "Gradients");
    const ZcGradient gradients[] = {
        {ZcGradientDown, ZcColor(255, 255, 255), ZcColor(128, 192, 255)},
        {ZcGradientAcross, ZcColor(255, 240, 200), kPalette[0]},
        {ZcGradientRectangles, ZcColor(255, 255, 255), kPalette[4]},
        {ZcGradientEllipses, ZcColor(255, 255, 210), kPalette[5]},
    };
    x = 760;
    for (const ZcGradient& g : gradients) {
        ZcBackdrop* b = NewBackdrop();
        b->Fill().SetStyle(ZcFillGradient);
        b->Fill().Gradient() = g;
        b->Frame().Set(ZcFrameSingle, kInk, kInk, 15.0f);
        ZcWaive(b->Draw(d, Box(x, 100, 165, 100)), "the sheet shows whatever piece could be drawn");
        b->Release();
        // Boxes of 165 with gaps of 25: the last starts at 1330 and ends at 1495.
        x += 190;
    }
}

void DrawTextBlocks(ZcRenderDriver& d) {
    Caption(d, 30, 240, "Text blocks in four orientations");
    const char* texts[] = {"Horizontal text\nin two lines", "STACK", "Turned +90", "Turned -90"};
    const float widths[] = {200, 60, 70, 70};
    float x = 30;
    // The index is also the orientation value, so texts and widths must stay in orientation order
    // and hold four entries each.
    for (int32_t o = 0; o < 4; ++o) {
        ZcTextBlock block;
        auto* text = new ZcString();
        ZcWaive(text->Assign(texts[o]), "the sheet shows whatever piece could be drawn");
        block.SetText(text);
        // The local reference goes as soon as the block has the string; the backdrop below is
        // handed over the same way. Both are still needed by Paint, so SetText and SetBackdrop
        // have to come before the releases.
        text->Release();
        ZcBackdrop* b = NewBackdrop();
        b->Fill().SetStyle(ZcFillBrush);
        b->Fill().Brush() = ZcBrush(ZcColor(250, 250, 255));
        b->Frame().Set(ZcFrameSingle, kPalette[1], kPalette[1], 15.0f);
        b->Shadow().Set(ZcShadowDrawn, ZcBrush(ZcColor(190, 190, 200)), ZcPoint(60, 60));
        block.SetBackdrop(b);
        b->Release();
        block.Layout().orientation = o;
        // The turned and stacked blocks take palette entries 4 to 6; a fifth orientation would
        // take entry 7, the last one.
        block.Font() = ZcFont(14, o == 0 ? 0 : ZcFontBold, 0, o == 0 ? kInk : kPalette[o + 3]);
        block.Rect() = Box(x, 270, widths[o], 190);
        block.SetAutoSize(0);
        ZcWaive(block.Paint(d), "the sheet shows whatever piece could be drawn");
        x += widths[o] + 30;
    }
}

void DrawMarkers(ZcRenderDriver& d) {
    Caption(d, 560, 240, "The fifteen markers");
    // Relies on the marker styles being consecutive from 0, with ZcMarkerBall the last.
    for (int32_t s = 0; s <= ZcMarkerBall; ++s) {
        ZcPointAttributes m;
        m.style = s;
        m.shown = -1;
        m.size = 330.0f;
        m.pen = ZcPen(kPalette[s % 8]);
        m.pen.width = 25.0f;
        // An offset of 3 in a palette of 8 keeps the fill different from the pen colour for every
        // style.
        m.fillColor = kPalette[(s + 3) % 8];
        if (s == ZcMarkerBall) m.fillColor = ZcColor(200, 30, 40);
        // Five markers to a row: style 7 falls in column 2 of row 1, at x = 730, y = 355.
        const float x = 590 + static_cast<float>(s % 5) * 70, y = 295 + static_cast<float>(s / 5) * 60;
        ZcWaive(m.DrawMarker(&d, At(x, y), 0), "the sheet shows whatever piece could be drawn");
        char label[8];
        std::snprintf(label, sizeof label, "%d", s);
        ZcWaiveDrawing(d.SetFont(ZcFont(8, 0, 0, ZcColor(120, 120, 120))));
        ZcWaiveDrawing(d.DrawText(label, At(x, y + 20), ZcAlignCenter | ZcAlignTop, 0));
    }
}

void DrawPens(ZcRenderDriver& d) {
    Caption(d, 960, 240, "Wide and dashed pens");
    const int32_t joins[] = {ZcJoinMiter, ZcJoinRound, ZcJoinBevel};
    for (int32_t i = 0; i < 3; ++i) {
        ZcPen p(kPalette[i]);
        p.width = 150.0f;
        p.join = joins[i];
        // Join and cap change together, so each zigzag shows one pairing of the two, not every
        // combination.
        p.cap = i;
        ZcPointFList zig;
        const float x = 980 + static_cast<float>(i) * 90;
        ZcWaive(zig.Append(At(x, 400)), "the sheet shows whatever piece could be drawn");
        ZcWaive(zig.Append(At(x + 30, 290)), "the sheet shows whatever piece could be drawn");
        ZcWaive(zig.Append(At(x + 60, 400)), "the sheet shows whatever piece could be drawn");
        ZcWaiveDrawing(d.DrawPolyline(zig, p));
    }
    for (int32_t style = 2; style <= 8; ++style) {
        // The remainder matters for style 8, which wraps to entry 0; the palette ends at 7.
        ZcPen p(kPalette[style % 8]);
        p.style = style;
        // Styles 2 to 4 are drawn with width 0, the rest with 45 units, which is 3 pixels.
        p.width = style < 5 ? 0.0f : 45.0f;
        const float y = 280 + static_cast<float>(style - 2) * 20;
        ZcWaiveDrawing(d.DrawLine(At(1260, y), At(1500, y), p));
    }
}

// Depth of a scene point after projection: larger lies further back.
float Depth(ZcRenderDriver& d, const ZcPoint3D& p) {
    return d.GetView()->ProjectionTransform().TransformPoint(p).z;
}

// Opens a scene in the given pixel area and leaves the driver with a view, one pushed transform
// and lighting. Every call needs a matching PopTransform followed by LeaveAll3D.
void Enter3D(ZcRenderDriver& d, float x, float y, float w, float h, const ZcBox3D& box, float rotation,
             float elevation) {
    ZcViewParams3D params(ZcViewPerspective, rotation, elevation, ZcPoint3D(0.5f, 0.5f, 2.5f), 0.0f);
    const ZcPointF a = At(x, y + h), b = At(x + w, y);
    // SetView changes fitted, so box keeps the original extent for working out the scale below.
    ZcBox3D fitted = box, outer;
    ZcWaiveDrawing(d.SetView(params, ZcRectF(a, b), 100.0f, nullptr, fitted, outer));
    // The view scales the box to fit and centres it: a frame maps the scene's own units onto it.
    const float s = (fitted.p2.x - fitted.p1.x) / (box.p2.x - box.p1.x);
    // Chosen so that box.p1 lands on fitted.p1. If x runs from -1000 to 1000 and is fitted to 200
    // to 1200, s is 0.5 and c.x is 700: -1000 maps to 200 and 1000 to 1200. The one factor comes
    // from x alone, so the box must have some width in x.
    const ZcPoint3D c = fitted.p1 - box.p1 * s;
    ZcWaive(d.PushTransform(ZcTransform3D::Translation(c) * ZcTransform3D::Scaling({s, s, s}),
                            ZcFaceFromGeometry),
            "the sheet shows whatever piece could be drawn");
    ZcLight3 light(0.3f, 0.55f, -1);
    ZcWaive(light.AddLight(ZcVector3D(-1.0f, 1.0f, 1.5f), 0.75f),
            "the sheet shows whatever piece could be drawn");
    ZcWaive(light.AddLight(ZcVector3D(1.0f, 0.5f, 0.2f), 0.25f),
            "the sheet shows whatever piece could be drawn");
    ZcWaiveDrawing(d.SetLighting(light));
}

void DrawBoxScene(ZcRenderDriver& d) {
    Caption(d, 30, 560, "3D boxes with two lights");
    const ZcBox3D box({0, 0, 0}, {1000, 1000, 1000});
    Enter3D(d, 30, 590, 480, 380, box, 35.0f, 25.0f);
    const ZcPen edge(ZcColor(30, 30, 30));
    struct Bar {
        ZcBox3D box;
        int32_t colour;
        float depth;
    };
    // Bars are collected before any is drawn, because the drawing order is known only once every
    // depth is.
    std::vector<Bar> bars;
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t col = 0; col < 4; ++col) {
            const float x0 = 60.0f + static_cast<float>(col) * 240.0f;
            const float z0 = 100.0f + static_cast<float>(row) * 300.0f;
            // The remainder spreads the heights without a table: column 2 of row 1 gives 11 % 7 =
            // 4, so 590. The tallest is 150 + 6 * 110 = 810, inside the box of 1000.
            const float h = 150.0f + static_cast<float>((col * 3 + row * 5) % 7) * 110.0f;
            const ZcBox3D b({x0, 0, z0}, {x0 + 160.0f, h, z0 + 180.0f});
            // The bar's centre stands for the whole bar in the sort. Depth reads the driver's
            // current view, so this has to come after Enter3D.
            bars.push_back({b, (col + row) % 8, Depth(d, (b.p1 + b.p2) * 0.5f)});
        }
    }
    // No depth buffer: the bars farthest from the viewer are drawn first.
    std::sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.depth > b.depth; });
    for (const Bar& b : bars) ZcWaiveDrawing(d.DrawBox(b.box, ZcBrush(kPalette[b.colour]), edge));
    // Undoes the push made in Enter3D; leaving 3D then makes At positions valid again for the next
    // caption.
    d.PopTransform();
    d.LeaveAll3D();
}

void DrawPie(ZcRenderDriver& d) {
    Caption(d, 560, 560, "Wedges and a ribbon");
    const ZcBox3D box({-1000, -1000, 0}, {1000, 1000, 400});
    Enter3D(d, 520, 600, 380, 360, box, 20.0f, 40.0f);
    // Sweeps in degrees, not percentages; they add up to 360 and close the pie.
    const float shares[] = {90, 60, 110, 45, 55};
    struct Slice {
        ZcArcF arc;
        int32_t colour;
        float depth;
    };
    std::vector<Slice> slices;
    float start = 0;
    for (int32_t i = 0; i < 5; ++i) {
        const float sweep = shares[i];
        const float mid = start + sweep * 0.5f;
        // The second slice is pulled out of the pie.
        const float out = i == 1 ? 180.0f : 0.0f;
        // Moves the centre along the slice's middle direction. The second slice spans 90 to 150
        // degrees, so mid is 120 and the centre shifts to about (-90, 156); the others stay at the
        // origin.
        const ZcPointF c(out * ZcCosDeg(mid), out * ZcSinDeg(mid));
        // A point inside the slice: half the radius of 800 out along the middle, and half the
        // thickness of 300 up.
        const ZcPoint3D inside(c.x + 400.0f * ZcCosDeg(mid), c.y + 400.0f * ZcSinDeg(mid), 150.0f);
        slices.push_back({ZcArcF(ZcEllipseF(c, {800, 800}), start, sweep), i, Depth(d, inside)});
        start += sweep;
    }
    // Farthest first, as with the bars, so nearer wedges cover those behind them.
    std::sort(slices.begin(), slices.end(), [](const Slice& a, const Slice& b) { return a.depth > b.depth; });
    const ZcPen edge(ZcColor(40, 40, 40));
    for (const Slice& s : slices)
        ZcWaiveDrawing(d.DrawWedge(s.arc, 300.0f, ZcBrush(kPalette[s.colour]), edge, 1.0f, 0, -1, -1, 0));
    d.PopTransform();
    d.LeaveAll3D();

    // The ribbon gets a scene of its own, entered only after the pie's has been left. Its z extent
    // of 300 matches the depth passed to DrawRibbon.
    const ZcBox3D ribbonBox({0, 0, 0}, {1000, 600, 300});
    Enter3D(d, 920, 620, 280, 300, ribbonBox, 30.0f, 20.0f);
    ZcPath line;
    const ZcPointF pts[] = {{0, 100}, {200, 450}, {400, 200}, {600, 520}, {800, 300}, {1000, 480}};
    for (const ZcPointF& p : pts)
        ZcWaive(line.Append(ZcPathPoint(p, 1)), "the sheet shows whatever piece could be drawn");
    ZcPen tape(kPalette[4]);
    tape.width = 40.0f;
    ZcWaiveDrawing(d.DrawRibbon(line, 300.0f, tape, ZcPen(ZcColor(60, 20, 80))));
    d.PopTransform();
    d.LeaveAll3D();
}

void Draw3DText(ZcRenderDriver& d) {
    Caption(d, 1220, 560, "3D text");
    const ZcBox3D box({0, 0, 0}, {2000, 1000, 1000});
    Enter3D(d, 1220, 600, 290, 360, box, 40.0f, 30.0f);
    ZcWaiveDrawing(d.SetFont(ZcFont(22, ZcFontBold, 0, kPalette[0])));
    // The position is in scene units within the 2000 by 1000 box, not sheet pixels, so neither At
    // nor Caption is used here.
    ZcWaiveDrawing(d.DrawText("Chart", ZcPointF(100, 500), ZcAlignLeft, 0));
    ZcWaiveDrawing(d.SetFont(ZcFont(16, 0, ZcFontUnderline, kPalette[1])));
    ZcWaiveDrawing(d.DrawText("in depth", ZcPointF(200, 150), ZcAlignLeft, 0));
    d.PopTransform();
    d.LeaveAll3D();
}

}  // namespace

void DrawSheet(ZcRenderDriver& d) {
    // The caller may hand over a driver still in a 3D view; the background and captions need flat
    // sheet coordinates.
    d.LeaveAll3D();
    // Has to come first, since it covers the whole sheet.
    ZcWaiveDrawing(d.DrawRectangle({{0, 0}, {kSheetWidth, kSheetHeight}}, ZcBrush(ZcColor(255, 255, 255)),
                                   ZcDefaultPen));
    Caption(d, 30, 18, "zcchart drawing layer", 20);
    DrawBackdrops(d);
    DrawTextBlocks(d);
    DrawMarkers(d);
    DrawPens(d);
    DrawBoxScene(d);
    DrawPie(d);
    Draw3DText(d);
}

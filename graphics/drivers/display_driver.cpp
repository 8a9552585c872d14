/*
 * Supplies the parts of a display driver that need no device. Font, metric and measuring calls go
 * to the attached text driver, integer drawing calls are widened to their float versions, and
 * lines, polylines and polygons all end in the virtual DrawPoly. A concrete driver therefore has
 * to supply clipping, rectangles, text, arcs and DrawPoly, and can override the rest where it has
 * a better way.
 */
#include "graphics/drivers/display_driver.h"

#include "framework/objects/string.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/geometry/point_list.h"

// Without a text driver the driver measures nothing rather than calling through null.
ZcDisplayDriver::ZcDisplayDriver(ZcTextDriver* textDriver)
    : textDriver_(textDriver ? textDriver : ZcDefaultTextDriver()) {}

const ZcFont& ZcDisplayDriver::GetFont() {
    return textDriver_->GetFont();
}

// The font lives in the text driver, so display drivers that share one also share its font.
int32_t ZcDisplayDriver::SetFont(const ZcFont& font) {
    return textDriver_->SetFont(font);
}

const ZcTextMetrics& ZcDisplayDriver::GetTextMetrics() {
    return textDriver_->GetTextMetrics();
}

// Calls the text driver's own string version instead of unwrapping the text here, so an override
// there takes effect.
int32_t ZcDisplayDriver::MeasureString(const ZcString& text, int32_t length) {
    return textDriver_->MeasureString(text, length);
}

int32_t ZcDisplayDriver::MeasureText(const char* text, int32_t length) {
    return textDriver_->MeasureText(text, length);
}

int32_t ZcDisplayDriver::PushClipRectInt(const ZcRect& r) {
    return PushClipRect(r.ToRectF());
}

int32_t ZcDisplayDriver::DrawLineInt(const ZcPoint& from, const ZcPoint& to, const ZcPen& pen) {
    return DrawLine(from.ToPointF(), to.ToPointF(), pen);
}

int32_t ZcDisplayDriver::DrawRectangleInt(const ZcRect& r, const ZcBrush& brush, const ZcPen& pen) {
    return DrawRectangle(r.ToRectF(), brush, pen);
}

// Goes straight to DrawText, so overriding DrawTextInt does not affect strings.
int32_t ZcDisplayDriver::DrawStringInt(const ZcString& text, const ZcPoint& at, int32_t align,
                                       int32_t angle) {
    return DrawText(text.CStr(), at.ToPointF(), align, angle);
}

int32_t ZcDisplayDriver::DrawTextInt(const char* text, const ZcPoint& at, int32_t align, int32_t angle) {
    return DrawText(text, at.ToPointF(), align, angle);
}

// A length of 0 asks for the whole text.
ZcPoint ZcDisplayDriver::GetStringSize(const ZcString& text) {
    return textDriver_->GetStringExtent(text, 0);
}

ZcPoint ZcDisplayDriver::GetTextSize(const char* text) {
    return textDriver_->GetTextExtent(text, 0);
}

ZcGlyphOutline* ZcDisplayDriver::GetGlyphOutline(int32_t ch) {
    return textDriver_->GetGlyphOutline(ch);
}

int32_t ZcDisplayDriver::GetKerning(int32_t first, int32_t second) {
    return textDriver_->GetKerning(first, second);
}

float ZcDisplayDriver::GetOutlineScale() {
    return textDriver_->GetOutlineScale();
}

const ZcPoint& ZcDisplayDriver::GetStrikeoutMetrics() {
    return textDriver_->GetStrikeoutMetrics();
}

const ZcPoint& ZcDisplayDriver::GetUnderlineMetrics() {
    return textDriver_->GetUnderlineMetrics();
}

// A failed Append does not stop the call; DrawPoly then gets fewer than two points, and its answer
// is the one returned.
int32_t ZcDisplayDriver::DrawLine(const ZcPointF& from, const ZcPointF& to, const ZcPen& pen) {
    ZcPointFList line;
    ZcWaive(line.Append(from), "a shape short of memory draws short");
    ZcWaive(line.Append(to), "a shape short of memory draws short");
    return DrawPoly(line, ZcDefaultBrush, pen, 0);
}

int32_t ZcDisplayDriver::DrawPolyline(const ZcPointFList& points, const ZcPen& pen) {
    return DrawPoly(points, ZcDefaultBrush, pen, 0);
}

int32_t ZcDisplayDriver::DrawPolygon(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen) {
    return DrawPoly(points, brush, pen, -1);
}

// Calls the virtual DrawPolygon per block, with the default pen so that the pieces get no outline.
int32_t ZcDisplayDriver::DrawPolygonPieces(const ZcPointFList& pieces, const ZcBrush& brush) {
    return ZcDrawBlocksApart(pieces,
                             [&](const ZcPointFList& one) { return DrawPolygon(one, brush, ZcDefaultPen); });
}

// With 0 the caller strokes the line itself; a driver that overrides this should check that
// DrawWideLine suits the pen.
int32_t ZcDisplayDriver::StrokesWideLine(const ZcPen&) {
    return 0;
}

// Passes closed on unchanged; the default brush keeps a closed outline from being filled.
int32_t ZcDisplayDriver::DrawWideLine(const ZcPointFList& line, const ZcPen& pen, int32_t closed) {
    return DrawPoly(line, ZcDefaultBrush, pen, closed);
}

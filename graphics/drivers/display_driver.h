// Display drivers (slots 37-51): float primitives in device units, text through an attached text
// driver, and the integer operations of the graphics branch mapped onto the float ones.
#pragma once

#include "graphics/drivers/graphics_driver.h"
#include "graphics/drivers/text_driver.h"
#include "graphics/geometry/arc.h"

class ZcPointFList;

// Alignment flags of DrawText: low four bits horizontal, next four vertical.
enum ZcTextAlign : int32_t {
    ZcAlignLeft = 0x00,
    ZcAlignCenter = 0x01,
    ZcAlignRight = 0x02,  // any other low value also anchors at the right end
    ZcAlignBottom = 0x10,
    ZcAlignHalfAscent = 0x20,
    ZcAlignFullAscent = 0x40,
    ZcAlignTop = 0x80,
};

class ZcDisplayDriver : public ZcGraphicsDriver {
  public:
    // The text driver is not owned and stays for the driver's whole life; null means the null text driver.
    explicit ZcDisplayDriver(ZcTextDriver* textDriver);

    ZcTextDriver* GetTextDriver() const { return textDriver_; }

    // 5-9 go to the text driver.
    const ZcFont& GetFont() override;
    [[nodiscard]] int32_t SetFont(const ZcFont& font) override;
    const ZcTextMetrics& GetTextMetrics() override;
    [[nodiscard]] int32_t MeasureString(const ZcString& text, int32_t length) override;
    [[nodiscard]] int32_t MeasureText(const char* text, int32_t length) override;

    // The integer operations convert each coordinate to float unchanged.
    [[nodiscard]] int32_t PushClipRectInt(const ZcRect& r) override;
    [[nodiscard]] int32_t DrawLineInt(const ZcPoint& from, const ZcPoint& to, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawRectangleInt(const ZcRect& r, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawStringInt(const ZcString& text, const ZcPoint& at, int32_t align,
                                        int32_t angle) override;
    [[nodiscard]] int32_t DrawTextInt(const char* text, const ZcPoint& at, int32_t align,
                                      int32_t angle) override;

    // 37, 38: the text driver's extents (its units: twips for the GDI text driver).
    virtual ZcPoint GetStringSize(const ZcString& text);
    virtual ZcPoint GetTextSize(const char* text);
    // 39-43: the text driver's slots 12-16.
    virtual ZcGlyphOutline* GetGlyphOutline(int32_t ch);
    [[nodiscard]] virtual int32_t GetKerning(int32_t first, int32_t second);
    virtual float GetOutlineScale();
    virtual const ZcPoint& GetStrikeoutMetrics();
    virtual const ZcPoint& GetUnderlineMetrics();

    // 44: intersects the clip with the rectangle (right and bottom edges included); a status.
    [[nodiscard]] virtual int32_t PushClipRect(const ZcRectF& r) = 0;
    // 45: a two-point open polyline through slot 51.
    [[nodiscard]] virtual int32_t DrawLine(const ZcPointF& from, const ZcPointF& to, const ZcPen& pen);
    [[nodiscard]] virtual int32_t DrawRectangle(const ZcRectF& r, const ZcBrush& brush,
                                                const ZcPen& pen) = 0;  // 46
    // 47: in the font's colour on a transparent background; flags as ZcTextAlign.
    [[nodiscard]] virtual int32_t DrawText(const char* text, const ZcPointF& anchor, int32_t align,
                                           int32_t angle) = 0;
    [[nodiscard]] virtual int32_t DrawPolyline(const ZcPointFList& points,
                                               const ZcPen& pen);  // 48: slot 51 open
    [[nodiscard]] virtual int32_t DrawPolygon(const ZcPointFList& points, const ZcBrush& brush,
                                              const ZcPen& pen);  // 49: slot 51 closed
    // 50: kind ZcArcOpen draws the curve with the pen only; chords and pies are filled and outlined.
    [[nodiscard]] virtual int32_t DrawArc(const ZcArcF& arc, int32_t kind, const ZcBrush& brush,
                                          const ZcPen& pen) = 0;
    // 51: the list with its chained continuation lists; closed 0 draws open polylines, else filled polygons.
    [[nodiscard]] virtual int32_t DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                                           int32_t closed) = 0;
    // Each block of the chain filled as a polygon of its own in the brush, without an outline: the pixels
    // of one DrawPolygon per block, which a driver may reach in fewer fills. -1, or 0 when a block failed.
    [[nodiscard]] virtual int32_t DrawPolygonPieces(const ZcPointFList& pieces, const ZcBrush& brush);
    // Whether the driver strokes a line of this wide pen itself, with its joins, caps and miter limit, in
    // the pixels the pen stroker's pieces would fill to within an edge pixel: then a caller hands the line
    // to DrawWideLine instead of stroking it. None does unless it says so.
    [[nodiscard]] virtual int32_t StrokesWideLine(const ZcPen& pen);
    // The polyline (closed: its outline) in the wide pen, one stroke per block; -1, or 0 when it failed.
    [[nodiscard]] virtual int32_t DrawWideLine(const ZcPointFList& line, const ZcPen& pen, int32_t closed);

  private:
    ZcTextDriver* textDriver_;
};

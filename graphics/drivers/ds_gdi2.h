// ZcDsGdi2: the display driver that draws on a device context through the GDI calls of the platform.
// It keeps the GDI brush, pen and font that realise the current attributes and re-makes them only when
// an attribute changes; coordinates arrive in device units and become pixels as floor(x) plus the
// drawing offset.
#pragma once

#include <bitset>
#include <cstdint>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/dc.h"
#include "graphics/drivers/gdi_display_driver.h"
#include "graphics/drivers/piece_batches.h"
#include "support/sat_math.h"
#include "zcwin/gdi.h"

// What the driver binds to: the binding mode decides how the cached objects live and where the
// resolution comes from.
enum ZcDcMode : int32_t { ZcDcOther = 0, ZcDcWindow = 1, ZcDcPrinter = 2, ZcDcMetafile = 3 };

class ZcDsGdi2 : public ZcGdiDisplayDriver {
  public:
    ZcDsGdi2();
    ~ZcDsGdi2() override;

    // 0 when a context is bound afterwards, else ZC_E_DEVICE (recorded).
    [[nodiscard]] int32_t SetDc(ZcDC* dc, int32_t mode);
    // The wrapper that was bound, or null.
    ZcDC* ReleaseDc();
    // ZC_E_FACILITY when a handle is bound already (the bound context stays).
    [[nodiscard]] int32_t SetHDC(HDC dc, int32_t mode);
    HDC ReleaseHDC();

    HDC GetHDC() const { return hdc_; }
    [[nodiscard]] int32_t GetMode() const { return mode_; }
    [[nodiscard]] int32_t GetClipDepth() const { return clipDepth_; }
    // Clip levels nest at most this deep; a push beyond it answers ZC_E_DEVICE.
    static constexpr int32_t kMaxClipDepth = 256;

    // ZcDriver
    void ReleaseResources() override;
    const ZcFont& GetFont() override { return requestedFont_; }
    [[nodiscard]] int32_t SetFont(const ZcFont& font) override;
    const ZcTextMetrics& GetTextMetrics() override { return metrics_; }
    [[nodiscard]] int32_t MeasureText(const char* text, int32_t length) override;

    // ZcGraphicsDriver
    ZcPoint GetResolution() override { return deviceResolution_; }
    [[nodiscard]] int32_t IsYDown() override { return -1; }
    ZcPoint GetDrawingResolution() override { return drawingResolution_; }
    void SetDrawingResolution(const ZcPoint& resolution) override;
    void PopClip() override;
    [[nodiscard]] int32_t DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPicture(ZcPict* picture, int32_t option, const ZcRect& target) override;

    // ZcDisplayDriver
    [[nodiscard]] int32_t PushClipRect(const ZcRectF& r) override;
    [[nodiscard]] int32_t DrawLine(const ZcPointF& from, const ZcPointF& to, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawText(const char* text, const ZcPointF& anchor, int32_t align,
                                   int32_t angle) override;
    [[nodiscard]] int32_t DrawArc(const ZcArcF& arc, int32_t kind, const ZcBrush& brush,
                                  const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                                   int32_t closed) override;
    // On a raster context in copy mode the pieces are filled a batch at a time.
    [[nodiscard]] int32_t DrawPolygonPieces(const ZcPointFList& pieces, const ZcBrush& brush) override;
    [[nodiscard]] int32_t StrokesWideLine(const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawWideLine(const ZcPointFList& line, const ZcPen& pen, int32_t closed) override;

    // ZcGdiDisplayDriver
    [[nodiscard]] int32_t SetDrawMode(int32_t mode) override;
    [[nodiscard]] int32_t DrawFocusRect(const ZcRect& r) override;

  private:
    [[nodiscard]] int32_t SelectBrush(const ZcBrush& brush);
    [[nodiscard]] int32_t SelectPen(const ZcPen& pen);
    [[nodiscard]] int32_t SelectFont(const ZcFont& font);
    void SelectCached();
    void SelectSaved();
    COLORREF MapColor(const ZcColor& color) const;
    HDC ReferenceDc() const { return mode_ == ZcDcMetafile ? nullptr : hdc_; }
    // A raster display in copy mode with pixels as logical units: each figure simply paints its pixels.
    bool PaintsPixels() const;

    POINT ToDevice(const ZcPointF& p);
    static ZcPoint FloorPoint(const ZcPointF& p) { return {ZcFloorToInt32(p.x), ZcFloorToInt32(p.y)}; }
    static POINT OffsetPoint(const ZcPoint& p, const ZcPoint& offset) {
        return {ZcSatAdd(p.x, offset.x), ZcSatAdd(p.y, offset.y)};
    }
    POINT StoreDevicePoint(const ZcPoint& p);
    // Every block of the chain as device points in one array, repeated points dropped, closed figures
    // closed; the caller's list is left as it is. Answers the number of points stored.
    uint32_t BuildPointArray(const ZcPointFList& list, int32_t closed, POINT* points, INT* counts);

    HDC hdc_ = nullptr;
    ZcDC* dc_ = nullptr;
    ZcDC ownDc_;
    int32_t mode_ = 0;
    int32_t savedState_ = 0;
    HGDIOBJ savedBrush_ = nullptr;
    HGDIOBJ savedPen_ = nullptr;
    HGDIOBJ savedFont_ = nullptr;
    HBRUSH cachedBrush_ = nullptr;
    HPEN cachedPen_ = nullptr;
    // The pen selected before the current one, kept made: filled figures without a line and lines
    // drawn between them (a surface's facets and its edges) take turns without re-making either.
    HPEN sparePen_ = nullptr;
    ZcPen sparePenRecord_;
    HFONT cachedFont_ = nullptr;
    ZcPoint deviceResolution_;
    int32_t clipDepth_ = 0;
    // Bit n: the n-th clip level down saved the DC; a push whose save failed still counts as a level, so
    // that its pop does not restore a state the pusher never saved.
    std::bitset<kMaxClipDepth> clipSaved_;
    ZcBrush currentBrush_;
    ZcPen currentPen_;
    ZcFont currentFont_;
    ZcTextMetrics metrics_;
    ZcPoint drawingResolution_;
    ZcFont requestedFont_;
    // Set when the realised pen or font no longer matches its record (resolution change, objects
    // released while bound): the next selection re-makes it even for an equal attribute.
    bool penStale_ = false;
    bool fontStale_ = false;
    bool brushStale_ = false;
    ZcPieceBatches pieceBatches_;
};

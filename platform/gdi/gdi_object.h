// The one table of drawing objects (pens, brushes, fonts, bitmaps, palettes, regions) behind HGDIOBJ.
#pragma once

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/spare_surfaces.h"
#include "zcwin/gdi.h"

namespace pl {
struct FontData;  // defined by the font area (platform/fonts/font_data.h)
}

namespace pl::gdi {

enum class ObjectKind : uint8_t { Pen = 1, Brush, Font, Bitmap, Palette, Region };

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { ReleaseSurface(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct PenData {
    UINT style = PS_SOLID;  // PS_* (the style bits only)
    int32_t width = 0;      // logical units; 0 and 1 draw one pixel wide
    COLORREF color = 0;
    // A wide pen's end caps and joins (PS_ENDCAP_*, PS_JOIN_*): round unless made by ExtCreatePen.
    UINT end_cap = PS_ENDCAP_ROUND;
    UINT join = PS_JOIN_ROUND;
    // Made by ExtCreatePen as a geometric pen: in a scaled mapping its lines keep the places and width the
    // mapping gives them between pixels.
    bool geometric = false;
};

struct BrushData {
    UINT style = BS_SOLID;          // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN
    COLORREF color = 0;             // solid and hatch colour
    int32_t hatch = 0;              // HS_* for BS_HATCHED
    std::array<uint8_t, 8> rows{};  // 8x8 monochrome pattern, MSB leftmost, 1 bits = background colour
    SurfacePtr color_pattern;       // pattern brush made from a colour bitmap (rows unused then)
};

struct BitmapData {
    SurfacePtr surface;  // CAIRO_FORMAT_RGB24; a monochrome bitmap holds only black and white pixels
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bits_pixel = 32;  // 1 for monochrome bitmaps
    uint32_t owner_dc = 0;     // handle value of the memory DC it is selected into, 0 when none
};

struct PaletteData {
    std::vector<PALETTEENTRY> entries;
};

struct RegionData {
    RECT rect{};  // a rectangular region; empty when right <= left or bottom <= top
};

struct GdiObject {
    explicit GdiObject(ObjectKind k) : kind(k) {}

    ObjectKind kind;
    bool stock = false;       // stock objects are never deleted
    uint32_t selections = 0;  // DC states (current and saved) that hold the object

    PenData pen;
    BrushData brush;
    std::shared_ptr<FontData> font;  // null for the stock fonts: the font area answers its default face
    BitmapData bitmap;
    PaletteData palette;
    RegionData region;
};

// Takes ownership; answers null when the table is full or the object is null.
HGDIOBJ AddObject(std::unique_ptr<GdiObject> object);
// Null for a null, stale or foreign handle.
GdiObject* GetObject(HGDIOBJ handle);
// Null also when the object is of another kind.
GdiObject* GetObject(HGDIOBJ handle, ObjectKind kind);
// A solid brush that is never deleted, as the stock brushes (the system colour brushes).
HGDIOBJ MakeStockBrush(COLORREF color);
// Objects alive of one kind, stock objects left out.
std::size_t LiveObjects(ObjectKind kind);

}  // namespace pl::gdi

namespace pl::gdi {

// GetObjectA for font objects, answered by the font area (which registers it at start-up).
using FontObjectReader = int (*)(const GdiObject& font, int size, void* out);
void SetFontObjectReader(FontObjectReader reader);

// Selection bookkeeping of the DC states: an object held by a state cannot be deleted.
void HoldObject(HGDIOBJ handle);
void DropObject(HGDIOBJ handle);

}  // namespace pl::gdi

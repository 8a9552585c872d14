// Device contexts: a Cairo image surface (or none), the drawing state and the selected objects.
//
// Every public drawing or state call finds its Dc with GetDc and, when the DC has a recorder (a
// metafile DC), hands the call to the recorder instead of drawing: see DcRecorder.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/dc_recorder.h"
#include "support/sat_math.h"
#include "zcwin/gdi.h"

namespace pl::gdi {

enum class DcKind : uint8_t {
    Surface,   // a surface owned by someone else (window backing store): released by ReleaseSurfaceDc
    Memory,    // draws on the bitmap selected into it
    Screen,    // the display: answers its capabilities, has no pixels
    Printer,   // pages go to a PDF file in the spool folder
    Metafile,  // records through its DcRecorder
};

struct DcState {
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    HGDIOBJ palette = nullptr;
    HGDIOBJ bitmap = nullptr;  // memory DCs only
    int32_t rop2 = R2_COPYPEN;
    int32_t fill_mode = ALTERNATE;
    FLOAT miter_limit = 10.0f;
    UINT text_align = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    COLORREF text_color = 0x000000;
    COLORREF bk_color = 0xFFFFFF;
    int32_t bk_mode = OPAQUE;
    int32_t map_mode = MM_TEXT;
    POINT window_org{0, 0};
    SIZE window_ext{1, 1};
    POINT viewport_org{0, 0};
    SIZE viewport_ext{1, 1};
    POINT brush_org{0, 0};
    POINT position{0, 0};  // current position, logical units
    bool clipped = false;  // false: the whole surface
    RECT clip{};           // device units, right and bottom exclusive
};

struct PrintJob;  // platform/gdi/printer.h

struct Dc {
    DcKind kind = DcKind::Memory;
    uint32_t handle = 0;
    cairo_surface_t* surface = nullptr;  // referenced; null when there is nothing to draw on
    cairo_t* cr = nullptr;               // made on demand for the surface
    uint32_t cr_clip_serial = 0;         // clip state last given to cr
    uint32_t clip_serial = 1;            // grows on every clip change
    int32_t dpi_x = 96;
    int32_t dpi_y = 96;
    bool monochrome = false;  // drawing on a monochrome bitmap
    bool drawn = false;       // something was drawn since the flag was last cleared (printer pages)
    DcState state;
    std::vector<DcState> saved;
    std::unique_ptr<DcRecorder> recorder;  // set for metafile DCs
    std::unique_ptr<PrintJob> print;       // set for printer DCs

    Dc();
    ~Dc();
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;
};

// Null for a null, stale or foreign handle.
Dc* GetDc(HDC dc);

// A DC that draws on a surface owned by the caller (the window layer's backing stores). The DC holds a
// reference to the surface until ReleaseSurfaceDc. Null when the surface is null or not an image surface.
HDC CreateDcForSurface(cairo_surface_t* surface, int dpi_x, int dpi_y);
BOOL ReleaseSurfaceDc(HDC dc);

// A new DC of the given kind (for the metafile and print areas); the caller sets what the kind needs.
HDC CreateDcOfKind(DcKind kind, std::unique_ptr<DcRecorder> recorder);

// The Cairo context of the DC, ready for drawing in device pixels: identity matrix, antialiasing off,
// the DC's clip applied. Null when the DC has no surface. Marks the DC as drawn on.
cairo_t* PrepareCairo(Dc& dc);

// Logical to device coordinates (rounded, clamped to what Cairo can address).
POINT ToDevice(const Dc& dc, int32_t x, int32_t y);
// The rectangle two corners span, whatever their order.
inline RECT SpannedRect(const POINT& a, const POINT& b) {
    return RECT{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y};
}
// The common part of two ordered rectangles; an empty one keeps its left and top.
RECT Intersect(const RECT& a, const RECT& b);
// A logical rectangle's corners in device coordinates, ordered (flipped mapping modes swap them).
RECT DeviceRect(const Dc& dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
// A logical length along x in device pixels (pen widths).
int32_t ToDeviceLength(const Dc& dc, int32_t length);

// Device width and height of the DC's drawing surface (0, 0 without one).
SIZE SurfaceSize(const Dc& dc);

// Used inside the gdi area.
POINT ToLogical(const Dc& dc, int32_t x, int32_t y);
void SetSurface(Dc& dc, cairo_surface_t* surface);  // takes a reference; drops the Cairo context
void SetClip(Dc& dc, bool clipped, const RECT& clip);
void ReplaceState(Dc& dc, const DcState& next);  // keeps the objects' selection counts right
void PushState(Dc& dc);
bool PopStates(Dc& dc, int saved);  // RestoreDC's rule: saved > 0 absolute, < 0 relative
HGDIOBJ DefaultBitmap();            // the 1x1 monochrome bitmap a memory DC starts with

}  // namespace pl::gdi

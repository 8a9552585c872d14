// What a recording DC hands on: the calls it receives and the recorder that takes them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "support/dib_layout.h"
#include "zcwin/gdi.h"

namespace pl::gdi {

// The calls a recording DC receives; the arguments are the caller's, in logical units.
enum class Op : uint16_t {
    SaveDC,
    RestoreDC,
    SelectObject,
    DeleteObject,
    SelectPalette,
    RealizePalette,
    SelectClipRgn,
    SetBkColor,
    SetTextColor,
    SetBkMode,
    SetROP2,
    SetPolyFillMode,
    SetTextAlign,
    SetBrushOrgEx,
    SetMapMode,
    SetWindowOrgEx,
    SetWindowExtEx,
    SetViewportOrgEx,
    SetViewportExtEx,
    OffsetViewportOrgEx,
    IntersectClipRect,
    MoveToEx,
    LineTo,
    SetPixel,
    Rectangle,
    Ellipse,
    Arc,
    Chord,
    Pie,
    Polygon,
    Polyline,
    PolyPolygon,
    PatBlt,
    BitBlt,
    Escape,
    TextOut,
    ExtTextOut,
};

struct RecordedCall {
    Op op;
    std::span<const int32_t> args;          // scalar arguments in call order (colours, modes, coordinates)
    std::span<const POINT> points = {};     // point arrays
    std::span<const INT> counts = {};       // PolyPolygon counts
    HGDIOBJ object = nullptr;               // SelectObject, DeleteObject, SelectPalette, SelectClipRgn
    std::string_view bytes = {};            // text, escape input
    std::span<const int32_t> spacing = {};  // ExtTextOut: the advance of each byte of the text
};

// StretchDIBits' destination and source rectangles, in the caller's logical units.
struct StretchArgs {
    int32_t x, y, width, height, sx, sy, swidth, sheight;
};

// Implemented by the metafile area. Record answers what the public call answers (a handle as its 32-bit
// value). A metafile DC is made with CreateDcOfKind(DcKind::Metafile, recorder); DeleteDC destroys the
// recorder, so the owner moves it out of the Dc first when it wants to keep what was recorded.
class DcRecorder {
  public:
    virtual ~DcRecorder() = default;
    virtual int64_t Record(const RecordedCall& call) = 0;
    // StretchDIBits: the DIB's header and table at dib, its bits apart. Answers the source lines, or 0
    // when this recorder keeps no DIBs (the DIB area calls through here, below the metafile area).
    virtual int RecordStretchDib(const StretchArgs& a, const uint8_t* dib, const ZcDibLayout& layout,
                                 const uint8_t* bits) {
        return 0;
    }
};

}  // namespace pl::gdi

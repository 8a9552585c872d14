// Drawing calls with arbitrary coordinates, modes, mappings and objects on a small memory DC: every call
// answers, nothing hangs, nothing is written outside the surface, nothing leaks.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zcwin/gdi.h"

namespace {

// Reads the input as a little drawing program for one memory DC with a 32 by 32 bitmap. A byte
// modulo 24 picks each step's GDI call and the following bytes become its arguments, so mapping,
// clip, selected objects and saved levels pile up from step to step. Reader answers zeros once the
// bytes run out, which lets a step that has begun finish. The teardown unwinds the saved levels,
// puts the first objects back and only then deletes.
struct Reader {
    const uint8_t* p;
    size_t n;
    bool More() const { return n > 0; }
    uint8_t Byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    // Mostly small values, sometimes far ones.
    int Coord() {
        const uint8_t kind = Byte();
        // Near values run from -64 to 191, around and across the bitmap: bytes 10, 96 give 32, the
        // first column past its right edge.
        if (kind < 200) return static_cast<int>(Byte()) - 64;
        int32_t v = 0;
        // Big-endian; shifting as unsigned avoids signed overflow. FF FF FF FE gives -2.
        for (int i = 0; i < 4; ++i) v = static_cast<int32_t>(static_cast<uint32_t>(v) << 8 | Byte());
        return v;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in{data, size};
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen DC: a new memory DC holds a monochrome bitmap, and one made from it
    // would be monochrome too.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    // CreateBitmap pads each row to 16 bits, so 8 rows of 8 one-bit pixels take 16 bytes.
    static const uint8_t kRows[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kRows);
    // Case 0 indexes this modulo 10, so the count there must follow the array.
    HGDIOBJ objects[] = {
        CreatePen(PS_SOLID, 0, RGB(1, 2, 3)),
        CreatePen(PS_DASHDOTDOT, 1, RGB(9, 9, 9)),
        CreatePen(PS_INSIDEFRAME, 5, RGB(200, 0, 0)),
        CreatePen(PS_SOLID, 40, RGB(0, 200, 0)),
        CreateSolidBrush(RGB(7, 8, 9)),
        CreateHatchBrush(HS_DIAGCROSS, RGB(50, 60, 70)),
        CreatePatternBrush(pattern),
        GetStockObject(NULL_PEN),
        GetStockObject(NULL_BRUSH),
        CreateRectRgn(3, 3, 20, 25),
    };
    // Taken before the loop, which drops what SelectObject returns.
    const HGDIOBJ old_pen = GetCurrentObject(dc, OBJ_PEN), old_brush = GetCurrentObject(dc, OBJ_BRUSH);
    POINT pts[16];
    INT counts[4];
    // The cap bounds the time for one input, however long it is.
    for (int steps = 0; in.More() && steps < 64; ++steps) {
        switch (in.Byte() % 24) {
            case 0:
                SelectObject(dc, objects[in.Byte() % 10]);
                break;
            case 1:
                // 0 and 17 lie just outside the valid modes 1 to 16.
                SetROP2(dc, in.Byte() % 18);
                break;
            case 2:
                // Valid modes are 1 to 8, so 0 and 9 test refusal.
                SetMapMode(dc, in.Byte() % 10);
                break;
            case 3:
                SetWindowExtEx(dc, in.Coord(), in.Coord(), nullptr);
                break;
            case 4:
                SetViewportExtEx(dc, in.Coord(), in.Coord(), nullptr);
                break;
            case 5:
                SetWindowOrgEx(dc, in.Coord(), in.Coord(), nullptr);
                break;
            case 6:
                SetViewportOrgEx(dc, in.Coord(), in.Coord(), nullptr);
                break;
            case 7:
                IntersectClipRect(dc, in.Coord(), in.Coord(), in.Coord(), in.Coord());
                break;
            case 8:
                SaveDC(dc);
                break;
            case 9:
                // Signed, so both kinds of level occur: 0xFF is -1, the latest save, while
                // positive values name an absolute level.
                RestoreDC(dc, static_cast<int8_t>(in.Byte()));
                break;
            case 10:
                Rectangle(dc, in.Coord(), in.Coord(), in.Coord(), in.Coord());
                break;
            case 11:
                Ellipse(dc, in.Coord(), in.Coord(), in.Coord(), in.Coord());
                break;
            case 12:
            case 13:
            case 14: {
                int a[8];
                for (int& v : a) v = in.Coord();
                // A second byte is read only when the first is no multiple of 3: bytes 4, 3 give
                // Chord.
                auto f = (in.Byte() % 3 == 0) ? Arc : (in.Byte() % 2 ? Chord : Pie);
                f(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
                break;
            }
            case 15:
            case 16: {
                // 1 to 16 points, never more than pts holds.
                const int n = in.Byte() % 16 + 1;
                for (int i = 0; i < n; ++i) pts[i] = POINT{in.Coord(), in.Coord()};
                if (in.Byte() & 1)
                    Polygon(dc, pts, n);
                else
                    Polyline(dc, pts, n);
                break;
            }
            case 17: {
                int used = 0, k = 0;
                for (; k < 4 && used < 14; ++k) {
                    counts[k] = in.Byte() % 5 + 2;
                    // A polygon that would overrun pts is dropped whole: after 6 and 6 points, a
                    // count of 5 would make 17, so k stays 2 and two polygons are drawn.
                    if (used + counts[k] > 16) break;
                    for (int i = 0; i < counts[k]; ++i) pts[used + i] = POINT{in.Coord(), in.Coord()};
                    used += counts[k];
                }
                if (k > 0) PolyPolygon(dc, pts, counts, k);
                break;
            }
            case 18:
                MoveToEx(dc, in.Coord(), in.Coord(), nullptr);
                break;
            case 19:
                LineTo(dc, in.Coord(), in.Coord());
                break;
            case 20: {
                static const DWORD kRops[] = {PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, SRCCOPY};
                // Source and target are the same DC, so the two areas may overlap.
                BitBlt(dc, in.Coord(), in.Coord(), in.Coord(), in.Coord(), dc, in.Coord(), in.Coord(),
                       kRops[in.Byte() % 6]);
                break;
            }
            case 21: {
                // Nothing orders the corners, so the rectangle may be inverted or empty.
                const RECT r{in.Coord(), in.Coord(), in.Coord(), in.Coord()};
                DrawFocusRect(dc, &r);
                break;
            }
            case 22:
                SetPixel(dc, in.Coord(), in.Coord(), RGB(in.Byte(), in.Byte(), in.Byte()));
                break;
            default:
                SetPolyFillMode(dc, in.Byte() % 3);
                SetBkMode(dc, in.Byte() % 3);
                break;
        }
    }
    SelectClipRgn(dc, nullptr);
    // Each call pops one saved level and the loop ends when none is left. It must precede the
    // reselecting below, as a restored level brings its own pen, brush and bitmap back.
    while (RestoreDC(dc, -1)) {
    }
    // GDI does not delete a pen or brush that is still selected in a DC.
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_bitmap);
    // The two stock objects are in the array too; deleting those is harmless.
    for (HGDIOBJ o : objects) DeleteObject(o);
    // A pattern brush does not own its bitmap, so this needs its own delete.
    DeleteObject(pattern);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
    return 0;
}

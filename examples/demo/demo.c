/* Demo host: what a program does with the engine through its public C headers and libzcchart alone.
 * It asks the engine's version, makes a window and runs its message loop (painting, a posted message, a
 * timer), draws a small picture into a memory bitmap and writes it as host.bmp, records the same picture
 * as the metafile host.wmf, makes, places, copies and deletes charts (one in a window of its own, one in
 * a window it owns), and frees everything it made but one chart, which the library releases when it is
 * unloaded. Files go to the folder named on the command
 * line, else by ZC_DEMO_OUT, else the current folder. Exit status 0 only when every step worked. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "zcchart/zcchart.h"

enum { kWidth = 320, kHeight = 200, kTimerId = 7 };

static const char kClassName[] = "ZcDemoHost";

/* What the window saw, checked once its loop has ended. */
static struct { int creates, paints, posted, timers, destroys; } seen;

static int Fail(const char* step) {
    fprintf(stderr, "demo host: %s failed\n", step);
    return 0;
}

/* Bars of a small chart with an axis and a caption, drawn with the device's own objects. */
static int DrawPicture(HDC dc) {
    static const COLORREF colors[] = {RGB(231, 76, 60), RGB(52, 152, 219), RGB(46, 204, 113),
                                      RGB(241, 196, 15)};
    static const int values[] = {60, 110, 85, 140};
    int ok = 1;
    RECT all = {0, 0, kWidth, kHeight};
    ok &= FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH)) != 0;

    HPEN pen = CreatePen(PS_SOLID, 2, RGB(40, 44, 52));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    for (int i = 0; i < 4; ++i) {
        HBRUSH brush = CreateSolidBrush(colors[i]);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        const int left = 40 + i * 65;
        ok &= Rectangle(dc, left, 170 - values[i], left + 45, 170) != 0;
        SelectObject(dc, oldBrush);
        ok &= DeleteObject(brush) != 0;
    }
    ok &= MoveToEx(dc, 30, 20, NULL) && LineTo(dc, 30, 170) && LineTo(dc, 300, 170);
    SelectObject(dc, oldPen);
    ok &= DeleteObject(pen) != 0;

    LOGFONTA face;
    memset(&face, 0, sizeof face);
    face.lfHeight = -14;
    face.lfWeight = FW_BOLD;
    strcpy(face.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&face);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(40, 44, 52));
    static const char caption[] = "Four bars from a host";
    ok &= TextOutA(dc, 40, 180, caption, (int)strlen(caption)) != 0;
    SelectObject(dc, oldFont);
    ok &= font && DeleteObject(font);
    return ok;
}

static LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE:
            ++seen.creates;
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc && DrawPicture(dc)) ++seen.paints;
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_USER:
            ++seen.posted;
            return 0;
        case WM_TIMER:
            ++seen.timers;
            KillTimer(hwnd, kTimerId);
            DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            ++seen.destroys;
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

/* A window's life: created, painted, a posted message taken with PeekMessageA, then the GetMessageA loop
 * until a timer closes the window and WM_QUIT ends it. */
static int RunWindow(void) {
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = HostProc;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = kClassName;
    if (!RegisterClassA(&wc)) return Fail("RegisterClassA");
    HWND hwnd = CreateWindowExA(0, kClassName, "Demo host", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                kWidth, kHeight, NULL, NULL, NULL, NULL);
    if (!hwnd) return Fail("CreateWindowExA");
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);

    MSG msg;
    PostMessageA(hwnd, WM_USER, 0, 0);
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    if (!SetTimer(hwnd, kTimerId, 50, NULL)) return Fail("SetTimer");
    BOOL got;
    while ((got = GetMessageA(&msg, NULL, 0, 0)) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (got < 0 || IsWindow(hwnd)) return Fail("message loop");
    if (!UnregisterClassA(kClassName, NULL)) return Fail("UnregisterClassA");
    if (seen.creates != 1 || seen.paints < 1 || seen.posted != 1 || seen.timers != 1 || seen.destroys != 1)
        return Fail("window messages");
    return 1;
}

/* A chart in a window the host owns gets its messages from the host's procedure. */
static const char kChartHostClass[] = "ZcDemoChartHost";

static LRESULT CALLBACK ChartHostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    const ZcChHandle chart = (ZcChHandle)GetWindowLongA(hwnd, 0);
    if (chart) return ZcChWinProc(chart, hwnd, message, wparam, lparam, 0);
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

static void RunUntilIdle(void) {
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

static int RunCharts(void) {
    ZcChHandle own = 0, copy = 0, hosted = 0;
    if (ZcChCreateWindow(&own, NULL) != ZC_OK || !own) return Fail("ZcChCreateWindow");
    if (ZcChMove(own, 10, 10, kWidth, kHeight) != ZC_OK || !ZcChGetHWND(own)) return Fail("ZcChMove");
    RunUntilIdle();
    if (ZcChCopy(own, &copy, 0) != ZC_OK || !copy || copy == own || ZcChGetHWND(copy))
        return Fail("ZcChCopy");
    if (ZcChDelete(copy) != ZC_OK || ZcChDelete(copy) != ZC_E_NOCHART) return Fail("ZcChDelete");
    if (ZcChDelete(own) != ZC_OK) return Fail("ZcChDelete");

    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = ChartHostProc;
    wc.cbWndExtra = 4;
    wc.lpszClassName = kChartHostClass;
    if (!RegisterClassA(&wc)) return Fail("RegisterClassA");
    HWND hwnd = CreateWindowExA(0, kChartHostClass, "Chart", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                NULL, NULL, NULL, NULL);
    if (!hwnd || ZcChNew(&hosted, hwnd) != ZC_OK) return Fail("ZcChNew");
    SetWindowLongA(hwnd, 0, (LONG)hosted);
    InvalidateRect(hwnd, NULL, FALSE);
    RunUntilIdle();
    /* The hosted chart stays registered for the library to release; the window is the host's own. */
    SetWindowLongA(hwnd, 0, 0);
    DestroyWindow(hwnd);
    return UnregisterClassA(kChartHostClass, NULL) ? 1 : Fail("UnregisterClassA");
}

/* A 24-bit bottom-up bitmap file of a bitmap's rows. */
static int WriteBitmapFile(const char* path, HDC dc, HBITMAP bitmap) {
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const DWORD stride = ((DWORD)kWidth * 3 + 3) & ~3u;
    const DWORD bytes = stride * kHeight;
    unsigned char* bits = malloc(bytes);
    if (!bits) return 0;
    int ok = GetDIBits(dc, bitmap, 0, kHeight, bits, &info, DIB_RGB_COLORS) == kHeight;
    BITMAPFILEHEADER file;
    memset(&file, 0, sizeof file);
    file.bfType = 0x4D42; /* "BM" */
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + bytes;
    FILE* out = ok ? fopen(path, "wb") : NULL;
    if (out) {
        ok = fwrite(&file, sizeof file, 1, out) == 1 &&
             fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 && fwrite(bits, bytes, 1, out) == 1;
        ok &= fclose(out) == 0;
    } else {
        ok = 0;
    }
    free(bits);
    return ok;
}

/* The picture in a bitmap compatible with the display (a memory DC's own would be monochrome). */
static int WriteBitmap(const char* path) {
    HDC screen = CreateDCA("DISPLAY", NULL, NULL, NULL);
    HDC dc = screen ? CreateCompatibleDC(screen) : NULL;
    HBITMAP bitmap = dc ? CreateCompatibleBitmap(screen, kWidth, kHeight) : NULL;
    int ok = bitmap != NULL;
    if (ok) {
        HGDIOBJ old = SelectObject(dc, bitmap);
        ok = old && DrawPicture(dc);
        SelectObject(dc, old);
        ok = ok && WriteBitmapFile(path, dc, bitmap);
    }
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
    if (screen) DeleteDC(screen);
    return ok ? 1 : Fail("bitmap");
}

static int WriteMetafile(const char* path) {
    HDC dc = CreateMetaFileA(path);
    if (!dc) return Fail("CreateMetaFileA");
    int ok = SetMapMode(dc, MM_ANISOTROPIC) && SetWindowExtEx(dc, kWidth, kHeight, NULL) && DrawPicture(dc);
    HMETAFILE metafile = CloseMetaFile(dc);
    ok = ok && metafile;
    if (metafile) DeleteMetaFile(metafile);
    return ok ? 1 : Fail("metafile");
}

int main(int argc, char** argv) {
    int32_t major = 0, minor = 0;
    if (ZcChGetDLLVersion(&major, &minor) != ZC_OK) {
        Fail("ZcChGetDLLVersion");
        return EXIT_FAILURE;
    }
    printf("zcchart engine %d.%d\n", major, minor);

    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        const int asked = argc == 2 && (!strcmp(argv[1], "--help") || !strcmp(argv[1], "-h"));
        fprintf(asked ? stdout : stderr, "usage: %s [OUTPUT-FOLDER]\n", argv[0]);
        return asked ? EXIT_SUCCESS : 2;
    }
    const char* folder = argc > 1 ? argv[1] : getenv("ZC_DEMO_OUT");
    if (!folder || !*folder) folder = ".";
    char bmp[4096], wmf[4096];
    struct stat made;
    if ((mkdir(folder, 0777) != 0 && errno != EEXIST) || stat(folder, &made) != 0 || !S_ISDIR(made.st_mode) ||
        snprintf(bmp, sizeof bmp, "%s/host.bmp", folder) >= (int)sizeof bmp ||
        snprintf(wmf, sizeof wmf, "%s/host.wmf", folder) >= (int)sizeof wmf) {
        fprintf(stderr, "demo host: cannot write into the folder %s\n", folder);
        return EXIT_FAILURE;
    }

    int ok = RunWindow();
    ok &= RunCharts();
    ok &= WriteBitmap(bmp);
    ok &= WriteMetafile(wmf);
    if (ok) printf("window loop ran; charts made, copied and deleted; bitmap: %s; metafile: %s\n", bmp, wmf);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

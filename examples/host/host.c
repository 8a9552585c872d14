/* A host program: it sees only the installed headers and links only libzcchart. It makes a chart in a
 * window of its own and one in a window it owns, places, copies and deletes them, runs the message loop
 * until it is idle, and leaves one chart registered for the library to release when it is unloaded. */
#include <stdio.h>

#include "zcchart/zcchart.h"

static LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ZcChHandle chart = (ZcChHandle)GetWindowLongA(hwnd, 0);
    if (chart) return ZcChWinProc(chart, hwnd, message, wParam, lParam, 0);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

static void RunUntilIdle(void) {
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

#define CHECK(cond)                                                          \
    do {                                                                     \
        if (!(cond)) {                                                       \
            fprintf(stderr, "host: %s failed (line %d)\n", #cond, __LINE__); \
            return 1;                                                        \
        }                                                                    \
    } while (0)

int main(void) {
    int32_t major = 0, minor = 0;
    CHECK(ZcChGetDLLVersion(&major, &minor) == ZC_OK && major == 1 && minor == 10);

    ZcChHandle own = 0;
    CHECK(ZcChCreateWindow(&own, NULL) == ZC_OK && own != 0);
    CHECK(ZcChMove(own, 10, 10, 640, 480) == ZC_OK);
    CHECK(ZcChGetHWND(own) != NULL);

    WNDCLASSA wc = {0};
    wc.lpfnWndProc = HostProc;
    wc.cbWndExtra = 4;
    wc.lpszClassName = "HostChartWindow";
    CHECK(RegisterClassA(&wc) != 0);
    HWND window = CreateWindowExA(0, "HostChartWindow", "chart", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, NULL,
                                  NULL, NULL, NULL);
    CHECK(window != NULL);
    ZcChHandle hosted = 0;
    CHECK(ZcChNew(&hosted, window) == ZC_OK);
    SetWindowLongA(window, 0, (LONG)hosted);
    InvalidateRect(window, NULL, FALSE);
    RunUntilIdle();

    ZcChHandle copy = 0;
    CHECK(ZcChCopy(own, &copy, 0) == ZC_OK && copy != 0 && copy != own);
    CHECK(ZcChGetHWND(copy) == NULL);
    CHECK(ZcChDelete(copy) == ZC_OK);
    CHECK(ZcChDelete(copy) == ZC_E_NOCHART);

    CHECK(ZcChDelete(own) == ZC_OK);
    RunUntilIdle();

    /* The hosted chart stays registered: unloading releases it; the window is the host's to destroy. */
    SetWindowLongA(window, 0, 0);
    DestroyWindow(window);
    printf("host: charts made, copied and deleted\n");
    return 0;
}

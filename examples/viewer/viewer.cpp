// viewer: shows a chart in a window on the X display, where it can be clicked, dragged, resized and turned.
//   viewer [--display NAME] [--size WxH] [--type N] [FILE.zcc]
// Without a file it shows the default chart. Closing the window ends the program.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "zcchart/zcchart.h"
#include "zcwin/display.h"
#include "zcwin/user.h"

namespace {

constexpr char kClass[] = "ZcViewer";
constexpr int kMaxSide = 8192;

struct Options {
    std::string display;
    std::string file;
    int type = -1;  // the chart's own
    int width = 800;
    int height = 600;
};

// Shared by Run, which creates the chart, and FrameProc, which deletes it with the window. It is
// set back to 0 there so that Run does not delete it a second time.
ZcChHandle g_chart = 0;

int Usage(const std::string& why) {
    std::fprintf(stderr, "viewer: %s\nusage: viewer [--display NAME] [--size WxH] [--type N] [FILE.zcc]\n",
                 why.c_str());
    return 2;
}

// Accepts a decimal number only if it fills the whole text and lies in lo..hi; "12a" stops at the
// a and fails. Empty text is refused first because strtol would read it as 0. On failure out is
// left alone.
bool ParseInt(const std::string& text, long lo, long hi, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end || errno == ERANGE || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2", which
// ParseInt refuses. The caller's size changes only when both sides pass.
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    long a = 0, b = 0;
    if (x == std::string::npos || !ParseInt(text.substr(0, x), 1, kMaxSide, a) ||
        !ParseInt(text.substr(x + 1), 1, kMaxSide, b))
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// The frame's messages go to the chart it holds; closing it ends the loop.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        if (g_chart) ZcChDelete(g_chart);
        g_chart = 0;
        PostQuitMessage(0);
    }
    // Messages sent while the window is being created come before there is a chart and take the
    // default path, as does WM_DESTROY once the chart is deleted above.
    if (g_chart) return ZcChWinProc(g_chart, hwnd, message, wparam, lparam, 0);
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

int Run(const Options& o) {
    // Nothing has been made yet, so this failure can return at once; later ones go through the
    // clean-up at the end.
    const int opened = ZcOpenDisplay(o.display.empty() ? nullptr : o.display.c_str());
    if (opened != ZC_OK) {
        std::fprintf(stderr, "viewer: cannot open the display%s%s (status %d)\n",
                     o.display.empty() ? "" : " ", o.display.c_str(), opened);
        return 1;
    }
    WNDCLASSA wc{};
    // Without this style the window gets no double-click messages to pass on to the chart.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = FrameProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kClass;
    HWND frame = RegisterClassA(&wc) ? CreateWindowExA(0, kClass, o.file.empty() ? "Chart" : o.file.c_str(),
                                                       WS_OVERLAPPEDWINDOW, 40, 40, o.width, o.height,
                                                       nullptr, nullptr, nullptr, nullptr)
                                     : nullptr;
    std::string error;
    if (!frame || ZcChNew(&g_chart, frame) != ZC_OK) {
        error = "cannot make the chart window";
    } else if (!o.file.empty()) {
        const int32_t read = ZcChReadFromFile(g_chart, o.file.c_str());
        // A spreadsheet link that cannot be connected here leaves the chart as read, shown unlinked.
        if (read == ZC_E_FACILITY)
            std::fprintf(stderr,
                         "viewer: %s: its spreadsheet link cannot be connected here; shown unlinked\n",
                         o.file.c_str());
        else if (read != ZC_OK)
            error = "cannot read " + o.file + " (status " + std::to_string(read) + ")";
    }
    // Applied after the file is read, so --type overrides the type the file brought.
    if (error.empty() && o.type >= 0 && ZcChSetChartType(g_chart, o.type) != ZC_OK)
        error = "cannot set the type";
    int status = 0;
    if (error.empty()) {
        ShowWindow(frame, SW_SHOW);
        MSG m;
        // GetMessageA returns 0 for WM_QUIT and -1 on an error; the test ends the loop for both.
        while (GetMessageA(&m, nullptr, 0, 0) > 0) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    } else {
        std::fprintf(stderr, "viewer: %s\n", error.c_str());
        status = 1;
    }
    // After a normal close the window is already gone. On an error path it still exists, and
    // destroying it makes FrameProc delete the chart. Windows must go before their class can be
    // unregistered.
    if (IsWindow(frame)) DestroyWindow(frame);
    if (g_chart) ZcChDelete(g_chart);
    UnregisterClassA(kClass, nullptr);
    ZcCloseDisplay();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        long v = 0;
        // An option that comes last, without its value, fails the test of more and ends in the
        // unknown-argument branch, as do an empty argument and a second file name.
        if (a == "--display" && more) {
            o.display = argv[++i];
        } else if (a == "--size" && more) {
            if (!ParseSize(argv[++i], o.width, o.height)) return Usage("bad size");
        } else if (a == "--type" && more) {
            if (!ParseInt(argv[++i], 0, 26, v)) return Usage("the type is 0-26");
            o.type = static_cast<int>(v);
        } else if (!a.empty() && a[0] != '-' && o.file.empty()) {
            o.file = a;
        } else {
            return Usage("unknown argument " + a);
        }
    }
    return Run(o);
}

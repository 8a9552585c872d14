/*
 * Routes menu commands sent to a hidden window into operations on one chart. The install function
 * puts a maker into the shared chart interaction record; the maker builds the object and then its
 * Win32 window, registering the window class on first use. After that a WM_COMMAND goes from the
 * window procedure to the object attached to the handle, through a table search, to a handler that
 * calls the chart. The object keeps only a plain pointer to the chart, so the chart must stay
 * alive while commands can still arrive.
 */
#include "interaction/commands/command_wnd.h"

#include <iterator>

#include "model/chart/chart.h"
#include "model/chart/format_menu.h"
#include "model/parts/chart_item_selection.h"
#include "support/error.h"
#include "zcwin/menu.h"

namespace {

constexpr char kClassName[] = "AfxWnd";

struct MapEntry {
    uint32_t command;
    void (ZcChCommandWnd::*handler)();
};

// Searched from the top, so the first entry for a command wins. A new command needs an entry here
// as well as its handler; without one it ends in DefWindowProcA.
constexpr MapEntry kMessageMap[] = {
    {ZcCmdFormatGeneral, &ZcChCommandWnd::OnFormatGeneral},
    {ZcCmdFormatPlot, &ZcChCommandWnd::OnFormatPlot},
    {ZcCmdFormatSeries, &ZcChCommandWnd::OnFormatSeries},
    {ZcCmdFormatSeriesLabel, &ZcChCommandWnd::OnFormatSeriesLabel},
    {ZcCmdFormatDataPoint, &ZcChCommandWnd::OnFormatDataPoint},
    {ZcCmdFormatDataPointLabel, &ZcChCommandWnd::OnFormatDataPointLabel},
    {ZcCmdFormatAxis, &ZcChCommandWnd::OnFormatAxis},
    {ZcCmdFormatAxisLabels, &ZcChCommandWnd::OnFormatAxisLabels},
    {ZcCmdFormatAxisTitle, &ZcChCommandWnd::OnFormatAxisTitle},
    {ZcCmdFormatLegend, &ZcChCommandWnd::OnFormatLegend},
    {ZcCmdFormatTitle, &ZcChCommandWnd::OnFormatTitle},
    {ZcCmdFormatFootnote, &ZcChCommandWnd::OnFormatFootnote},
    {ZcCmdEditCopy, &ZcChCommandWnd::OnEditCopy},
    {ZcCmdEditPaste, &ZcChCommandWnd::OnEditPaste},
    {ZcCmdFilePrint, &ZcChCommandWnd::OnFilePrint},
    {ZcCmdFileSaveAs, &ZcChCommandWnd::OnFileSaveAs},
    {ZcCmdFileLoad, &ZcChCommandWnd::OnFileLoad},
};

LRESULT CALLBACK CommandProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Menu commands only (notification code 0); everything else is the default window's.
    if (message == WM_COMMAND && HIWORD(wParam) == 0) {
        // A handle with no object attached, or one of another class, gives null, and the message
        // goes on to the default procedure. An accelerator carries 1 in the high word, so it does
        // not get this far.
        if (auto* self = dynamic_cast<ZcChCommandWnd*>(CWnd::FromHandlePermanent(hwnd));
            self && self->OnCommand(LOWORD(wParam)))
            return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool RegisterOnce() {
    // The static keeps the first answer for the life of the process, so a failed registration is
    // not tried again.
    static const bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &CommandProc;
        wc.lpszClassName = kClassName;
        return RegisterClassA(&wc) != 0;
    }();
    return registered;
}

CWnd* MakeCommandWindow(ZcChart& chart) {
    // The caller gets either an object with a live window or null, when memory or the window could
    // not be had.
    auto* wnd = new (std::nothrow) ZcChCommandWnd(&chart);
    if (wnd && !wnd->Create()) {
        delete wnd;
        wnd = nullptr;
    }
    return wnd;
}

}  // namespace

void ZcInstallCommandWindowMaker() {
    ZcTheChartInteraction().makeCommandWindow = &MakeCommandWindow;
}

ZcChCommandWnd::~ZcChCommandWnd() {
    // Detach goes first, so messages sent while the window is destroyed no longer find this
    // half-destroyed object.
    if (HWND hwnd = Detach()) ::DestroyWindow(hwnd);
}

BOOL ZcChCommandWnd::Create() {
    // A second call on a live window is refused; taking a new handle would lose the first window.
    if (m_hWnd || !RegisterOnce()) return FALSE;
    HWND hwnd = CreateWindowExA(WS_EX_TRANSPARENT, kClassName, "temp", WS_POPUP, 1, 1, 10, 10, nullptr,
                                nullptr, nullptr, nullptr);
    if (!hwnd) return FALSE;
    // Until Attach succeeds the destructor knows nothing of this handle, so the window has to be
    // destroyed here.
    if (!Attach(hwnd)) {
        ::DestroyWindow(hwnd);
        return FALSE;
    }
    return TRUE;
}

bool ZcChCommandWnd::OnCommand(uint32_t command) {
    // True means that a handler ran, not that its operation succeeded: a failed copy still counts
    // as handled.
    for (const MapEntry& e : kMessageMap)
        if (e.command == command) {
            (this->*e.handler)();
            return true;
        }
    return false;
}

void ZcChCommandWnd::OnFormatGeneral() {
    chart_->SelectChart();
}
void ZcChCommandWnd::OnFormatPlot() {
    chart_->SelectPlot();
}
void ZcChCommandWnd::OnFormatSeries() {
    chart_->SelectSeries();
}
void ZcChCommandWnd::OnFormatSeriesLabel() {
    chart_->SelectSeriesLabels();
}
void ZcChCommandWnd::OnFormatDataPoint() {
    chart_->SelectDataPoint();
}
void ZcChCommandWnd::OnFormatDataPointLabel() {
    chart_->SelectPointLabel();
}
void ZcChCommandWnd::OnFormatAxis() {
    chart_->SelectAxis();
}
void ZcChCommandWnd::OnFormatAxisLabels() {
    chart_->SelectAxisLabels();
}
void ZcChCommandWnd::OnFormatAxisTitle() {
    chart_->SelectAxisTitle();
}
void ZcChCommandWnd::OnFormatLegend() {
    chart_->SelectLegend();
}
void ZcChCommandWnd::OnFormatTitle() {
    chart_->SelectTitle();
}
void ZcChCommandWnd::OnFormatFootnote() {
    chart_->SelectFootnote();
}
void ZcChCommandWnd::OnEditCopy() {
    ZcWaive(chart_->Copy(), "a menu command has no caller to tell");
}
void ZcChCommandWnd::OnEditPaste() {
    ZcWaive(chart_->Paste(), "a menu command has no caller to tell");
}
void ZcChCommandWnd::OnFilePrint() {
    ZcWaive(chart_->OnPrintSetup(), "the command answers the user through its own dialogs");
}
void ZcChCommandWnd::OnFileSaveAs() {
    ZcWaive(chart_->OnFileSaveAs(), "the command answers the user through its own dialogs");
}
void ZcChCommandWnd::OnFileLoad() {
    ZcWaive(chart_->OnFileOpen(), "the command answers the user through its own dialogs");
}

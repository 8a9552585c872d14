// For the managers' tests: the chart's settings as the exports read them, and a dialog entry run by a
// script of steps on its pages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/managers/testing/manager_run_testing_p.h"
#include "framework/app/application_testhooks.h"
#include "graphics/drivers/gdi_resources.h"
#include "platform/mfc/win_app.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zcchart.h"
#include "zcwin/user.h"

namespace zc::testing {

// A chart in its host window for the dialogs; the script of the last dialog goes with the test.
class ChartDialogTest : public charttest::ChartFixture {
  protected:
    // The pattern bitmaps are made once for the process: made first, they are no test's leak.
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void SetUp() override {
        ChartFixture::SetUp();
        hadPrinter_ = AfxGetApp() && AfxGetApp()->m_hDevMode;
    }
    // The printer settings a print or the Print Setup page made the application take go with the test.
    void TearDown() override {
        pl::testing::SetDialogScript({});
        pl::testing::MoveMouse(POINT{-1000, -1000});  // off every window the next test makes
        zc::testing::ResetDefaultPrinter();
        if (!hadPrinter_ && AfxGetApp()) AfxGetApp()->SelectPrinter(nullptr, nullptr);
        ChartFixture::TearDown();
    }

  private:
    bool hadPrinter_ = false;
};

// One named entry per getter call: what the formatting dialogs load and store, with the call's status.
// Plain floats are kept apart and compare within a relative 1e-5: a setting in degrees or percent that
// goes to the page and back may come back an ulp away.
struct StateEntry {
    std::string name;
    std::vector<uint8_t> bytes;
    std::vector<float> floats;
    bool operator==(const StateEntry& o) const {
        if (bytes != o.bytes || floats.size() != o.floats.size()) return false;
        for (size_t i = 0; i < floats.size(); ++i)
            if (std::fabs(floats[i] - o.floats[i]) > 1e-5f * std::max(1.0f, std::fabs(floats[i])))
                return false;
        return true;
    }
};
using ChartState = std::vector<StateEntry>;

struct StateReader {
    template <class... T>
    void Put(const std::string& name, int32_t status, const T&... values) {
        StateEntry entry{name, {}, {}};
        Append(entry, status);
        (Append(entry, values), ...);
        state.push_back(std::move(entry));
    }
    template <class T>
    static void Append(StateEntry& e, const T& value) {
        const auto* p = reinterpret_cast<const uint8_t*>(&value);
        e.bytes.insert(e.bytes.end(), p, p + sizeof(T));
    }
    static void Append(StateEntry& e, float value) { e.floats.push_back(value); }
    template <size_t N>
    static void Append(StateEntry& e, const float (&values)[N]) {
        e.floats.insert(e.floats.end(), values, values + N);
    }
    ChartState state;
};

// Every backdrop as the Backdrop page writes it back, so that a round trip shows what else a dialog
// changes.
inline void StoreBackdropsAsThePageDoes(ZcChHandle h) {
    using Get = decltype(&ZcChGetChartBackdrop);
    using Set = decltype(&ZcChSetChartBackdrop);
    const std::pair<Get, Set> parts[] = {{ZcChGetChartBackdrop, ZcChSetChartBackdrop},
                                         {ZcChGetTitleBackdrop, ZcChSetTitleBackdrop},
                                         {ZcChGetFootnoteBackdrop, ZcChSetFootnoteBackdrop},
                                         {ZcChGetLegendBackdrop, ZcChSetLegendBackdrop},
                                         {ZcChGetPlotBackdrop, ZcChSetPlotBackdrop}};
    for (const auto& [get, set] : parts) {
        ZcChBackdrop b{};
        if (get(h, &b) != ZC_OK) continue;
        AsTheBackdropPageStoresIt(b);
        (void)set(h, &b);
    }
}

// Records are zeroed before each call, so that their padding compares.
#define ZC_STATE(name, call, ...)          \
    do {                                   \
        a = b = c = d = e = 0;             \
        g = k = 0;                         \
        std::memset(f, 0, sizeof f);       \
        backdrop = {};                     \
        font = {};                         \
        layout = {};                       \
        brush = {};                        \
        pen = {};                          \
        std::memset(text, 0, sizeof text); \
        const int32_t status = call;       \
        r.Put(name, status, __VA_ARGS__);  \
    } while (0)

inline ChartState ExportedState(ZcChHandle h) {
    StateReader r;
    int32_t a = 0, b = 0, c = 0, d = 0, e = 0;
    float f[4] = {}, g = 0, k = 0;
    ZcChBackdrop backdrop{};
    ZcChFont font{};
    ZcChTextLayout layout{};
    ZcChBrush brush{};
    ZcChPen pen{};
    char text[256] = {};
    ZC_STATE("chart type", ZcChGetChartType(h, &a), a);
    ZC_STATE("3D", ZcChGet3dChart(h, &a), a);
    ZC_STATE("series in rows", ZcChGetDataSeriesInRows(h, &a), a);
    ZC_STATE("text length type", ZcChGetTextLengthType(h, &a), a);
    ZC_STATE("chart backdrop", ZcChGetChartBackdrop(h, &backdrop), backdrop);
    ZC_STATE("title backdrop", ZcChGetTitleBackdrop(h, &backdrop), backdrop);
    ZC_STATE("title font", ZcChGetTitleFont(h, &font), font);
    ZC_STATE("title location", ZcChGetTitleLocation(h, &a, &b, f), a, b, f);
    ZC_STATE("title", ZcChGetTitle(h, text, sizeof text), text);
    ZC_STATE("title layout", ZcChGetTitleTextLayout(h, &layout), layout);
    ZC_STATE("footnote backdrop", ZcChGetFootnoteBackdrop(h, &backdrop), backdrop);
    ZC_STATE("footnote font", ZcChGetFootnoteFont(h, &font), font);
    ZC_STATE("footnote location", ZcChGetFootnoteLocation(h, &a, &b, f), a, b, f);
    ZC_STATE("footnote", ZcChGetFootnote(h, text, sizeof text), text);
    ZC_STATE("footnote layout", ZcChGetFootnoteTextLayout(h, &layout), layout);
    ZC_STATE("legend backdrop", ZcChGetLegendBackdrop(h, &backdrop), backdrop);
    ZC_STATE("legend font", ZcChGetLegendFont(h, &font), font);
    ZC_STATE("legend location", ZcChGetLegendLocation(h, &a, &b, f), a, b, f);
    for (int32_t axis = 0; axis < 4; ++axis)
        ZC_STATE("axis type " + std::to_string(axis), ZcChGetAxisType(h, axis, 0, &a, &b, &c, &d), a, b, c,
                 d);
    ZC_STATE("plot backdrop", ZcChGetPlotBackdrop(h, &backdrop), backdrop);
    ZC_STATE("plot location", ZcChGetPlotLocation(h, &a, f), a, f);
    ZC_STATE("gaps", ZcChGetPlotGaps(h, &f[0], &f[1], &f[2]), f);
    ZC_STATE("angle units", ZcChGetAngleUnits(h, &a), a);
    ZC_STATE("scale angle", ZcChGetScaleAngle(h, &g), g);
    ZC_STATE("starting angle", ZcChGetStartingAngle(h, &g), g);
    ZC_STATE("clockwise", ZcChGetPlotClockwise(h, &a), a);
    ZC_STATE("sort", ZcChGetPlotSort(h, &a), a);
    ZC_STATE("weighting", ZcChGetPlotWeighting(h, &a, &b), a, b);
    ZC_STATE("pie", ZcChGetPieAttributes(h, &g, &k), g, k);
    ZC_STATE("doughnut", ZcChGetDoughnutAttributes(h, &g, &a), g, a);
    ZC_STATE("bubble", ZcChGetBubbleAttributes(h, &g), g);
    ZC_STATE("sub-plot labels", ZcChGetSubPlotLabelPosition(h, &a), a);
    ZC_STATE("ratios", ZcChGetPlotRatios(h, &g, &k), g, k);
    ZC_STATE("projection", ZcChGetProjection(h, &a), a);
    ZC_STATE("3D view", ZcChGet3DView(h, &g, &k), g, k);
    ZC_STATE("perspective", ZcChGetPerspective(h, f), f);
    ZC_STATE("lighting", ZcChGetLighting(h, &g, &a, &k), g, a, k);
    ZC_STATE("lights", ZcChGetLightCount(h, &a), a);
    ZC_STATE("base", ZcChGetBaseAttributes(h, &g, &brush, &pen), g, brush, pen);
    ZC_STATE("walls", ZcChGetWallAttributes(h, &g, &brush, &pen), g, brush, pen);
    ZC_STATE("surface", ZcChGetSurfaceAttributes(h, &brush, &pen), brush, pen);
    ZC_STATE("surface options", ZcChGetSurfaceOptions(h, &a, &b, &c, &d, &e), a, b, c, d, e);
    ZC_STATE("elevation options", ZcChGetElevationOptions(h, &a, &b, &c), a, b, c);
    ZC_STATE("contour options", ZcChGetContourOptions(h, &a, &b, &c), a, b, c);
    int32_t series = 0, inRows = 0;
    (void)ZcChGetDataSeriesInRows(h, &inRows);
    (void)(inRows ? ZcChGetRowCount(h, &series) : ZcChGetColumnCount(h, &series));
    for (int32_t n = 1; n <= series; ++n) {
        const std::string s = "series " + std::to_string(n) + " ";
        ZC_STATE(s + "type", ZcChGetSeriesType(h, n, &a), a);
        ZC_STATE(s + "markers and lines", ZcChGetSeriesMarkersAndLines(h, n, &a, &b, &c), a, b, c);
        ZC_STATE(s + "position", ZcChGetSeriesPosition(h, n, &a, &b, &c, &d), a, b, c, d);
        ZC_STATE(s + "second axis", ZcChGetSeriesSecondaryAxis(h, n, &a), a);
    }
    ZcChPrintInformation print{};
    r.Put("print record", ZcChGetPrintInformation(h, &print), print);
    return r.state;
}

#undef ZC_STATE

// The names of the entries that differ, for a failure message.
inline std::string Differences(const ChartState& a, const ChartState& b) {
    std::string out;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (!(a[i] == b[i])) {
            out += a[i].name + ":";
            for (size_t at = 0; at < a[i].bytes.size() && at < b[i].bytes.size(); ++at)
                if (a[i].bytes[at] != b[i].bytes[at])
                    out += " @" + std::to_string(at) + " " + std::to_string(a[i].bytes[at]) + "/" +
                           std::to_string(b[i].bytes[at]);
            for (size_t at = 0; at < a[i].floats.size() && at < b[i].floats.size(); ++at)
                if (a[i].floats[at] != b[i].floats[at])
                    out += " #" + std::to_string(at) + " " + std::to_string(a[i].floats[at]) + "/" +
                           std::to_string(b[i].floats[at]);
            out += "; ";
        }
    if (a.size() != b.size()) out += "entries " + std::to_string(a.size()) + "/" + std::to_string(b.size());
    return out;
}

// The tab button of a page-table row on the page shown.
inline HWND TabOf(HWND page, int row) {
    return ::GetDlgItem(page, 9000 + row);
}
inline bool TabEnabled(HWND page, int row) {
    HWND tab = TabOf(page, row);
    return tab && ::IsWindowEnabled(tab);
}

// Shows every enabled tab of the dialog once, from the page it opens on; `onPage` sees each page before
// its tab is left. The current page's tab is the one that takes the tab stop. A page that refuses to be
// left ends the tour there.
inline pl::testing::Steps& VisitEveryTab(pl::testing::Steps& steps,
                                         std::function<void(HWND page)> onPage = {}) {
    auto shown = std::make_shared<std::vector<int>>();
    auto pressed = std::make_shared<int>(-1);
    return steps.Repeat([shown, pressed, onPage](HWND d) {
        int current = -1;
        for (int row = 0; TabOf(d, row); ++row)
            if (::GetWindowLongA(TabOf(d, row), GWL_STYLE) & WS_TABSTOP) current = row;
        if (*pressed != -1 && current != *pressed) {
            ADD_FAILURE() << "the page of template " << pl::testing::DialogTemplateId(d) << " was not left";
            return false;
        }
        if (onPage) onPage(d);
        shown->push_back(current);
        for (int row = 0; TabOf(d, row); ++row) {
            if (!::IsWindowEnabled(TabOf(d, row)) ||
                std::find(shown->begin(), shown->end(), row) != shown->end())
                continue;
            *pressed = row;
            return pl::testing::PressTab(d, 9000 + row, pl::testing::Press::Mouse);
        }
        return false;
    });
}

// A face the font dialog lists for each text section.
inline void UseListedFaces(ZcChHandle h) {
    using Font = decltype(&ZcChGetTitleFont);
    const std::pair<Font, Font> parts[] = {{ZcChGetTitleFont, ZcChSetTitleFont},
                                           {ZcChGetFootnoteFont, ZcChSetFootnoteFont},
                                           {ZcChGetLegendFont, ZcChSetLegendFont}};
    for (const auto& [get, set] : parts) {
        ZcChFont font{};
        if (get(h, &font) != ZC_OK) continue;
        InstalledFace(font);
        font.size = 10;
        (void)set(h, &font);
    }
}

// Runs `entry` with the steps; each step acts on the dialog shown at its turn. The script is removed after.
inline void RunScripted(pl::testing::Steps& steps, const std::function<void()>& entry) {
    steps.Install();
    entry();
    pl::testing::SetDialogScript({});
}

// The strongest check against unit, index and flag mistakes: `entry` run through every page it lets the
// user reach, then OK, leaves every setting as it was. Answers the pages shown.
inline int ExpectOkKeepsEverySetting(ZcChHandle chart, const std::function<int32_t()>& entry) {
    StoreBackdropsAsThePageDoes(chart);
    EXPECT_EQ(ZcChLayout(chart), ZC_OK);
    const ChartState before = ExportedState(chart);
    int pages = 0;
    pl::testing::Steps steps;
    VisitEveryTab(steps, [&](HWND) { ++pages; }).Then([](HWND d) { pl::testing::ClickControl(d, IDOK); });
    RunScripted(steps, [&] { EXPECT_EQ(entry(), ZC_OK); });
    const ChartState after = ExportedState(chart);
    EXPECT_TRUE(after == before) << Differences(after, before);
    return pages;
}

}  // namespace zc::testing

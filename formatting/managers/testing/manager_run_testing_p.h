// For the managers' tests: a chart's stored form (what a round trip through a dialog must keep), a
// manager's dialog run by a script, and every page of it drawn against pictures a person has looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/managers/ch_tab_dlg_mgr.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "graphics/drivers/gdi_resources.h"
#include "platform/user/dialog_steps_testing.h"
#include "zcwin/dialog.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace zc::testing {

class ManagerTest : public charttest::ChartFixture {
  protected:
    // The pattern bitmaps the colour pickers draw with are made once for the process; made here they
    // do not count as left alive by the first test that shows a picker.
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void TearDown() override {
        pl::testing::SetDialogScript({});
        ChartFixture::TearDown();
    }

    // The chart as its blob stores it, laid out first as every Apply does and painted as it is while a
    // dialog runs over its window (a paint keeps what it drew where).
    std::vector<uint8_t> Stored() {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        EXPECT_EQ(ZcChLayout(h), ZC_OK);
        HGLOBAL blob = nullptr;
        if (ZcChWriteToBlob(h, &blob) != ZC_OK) return {};
        const auto* bytes = static_cast<const uint8_t*>(GlobalLock(blob));
        std::vector<uint8_t> copy(bytes, bytes + GlobalSize(blob));
        GlobalUnlock(blob);
        GlobalFree(blob);
        return copy;
    }

    // Runs the manager's dialog with the steps, each at one idle of the innermost dialog.
    static int32_t Run(ZcChTabDlgMgr& manager, pl::testing::Steps& steps) {
        steps.Install();
        const int32_t result = manager.Run();
        pl::testing::SetDialogScript({});
        return result;
    }

    // Every tab pressed in turn, then OK: each page takes and gives back what the manager loaded, and
    // Store writes it all. The Font tab (`fontTab`, -1 for none) comes last, its page left with OK.
    static pl::testing::Steps& VisitTabsThenOk(pl::testing::Steps& steps, int tabs, int fontTab = -1) {
        const auto press = [&steps](int i) {
            steps.Then([i](HWND page) {
                pl::testing::PressTab(page, CTabDlgMgr::kFirstTabId + i, pl::testing::Press::Mouse);
            });
        };
        for (int i = 0; i < tabs; ++i)
            if (i != fontTab) press(i);
        if (fontTab >= 0) press(fontTab);
        return steps.Then([](HWND page) { pl::testing::ClickControl(page, IDOK); });
    }

    // Template ids of the pages the dialog showed, in order, while visiting the tabs.
    static pl::testing::Steps& NotePage(pl::testing::Steps& steps, std::vector<UINT>* shown) {
        return steps.Then([shown](HWND page) { shown->push_back(pl::testing::DialogTemplateId(page)); });
    }

    // A manager's page made and given the manager's values without showing it, as the dialog does
    // before it shows the page; `Take` gives it back as when the page is left.
    template <class Page>
    static std::unique_ptr<Page> Put(ZcChTabDlgMgr& manager, int32_t caption, int32_t templateId) {
        TabPageRow row{caption, templateId, 0, 0};
        std::unique_ptr<Page> page(static_cast<Page*>(manager.CreatePage(&row)));
        if (page) manager.PutPageData(&row, page.get());
        return page;
    }
    static void Take(ZcChTabDlgMgr& manager, int32_t caption, int32_t templateId, CTabDlg* page) {
        TabPageRow row{caption, templateId, 0, 0};
        manager.GetPageData(&row, page);
    }

    // Which tabs of the page shown are enabled, '1' or '0' per tab.
    static std::string EnabledTabs(HWND page, int tabs) {
        std::string enabled;
        for (int i = 0; i < tabs; ++i)
            enabled += ::IsWindowEnabled(::GetDlgItem(page, CTabDlgMgr::kFirstTabId + i)) ? '1' : '0';
        return enabled;
    }
};

// A font the font dialog lists: the chart's default face may not be installed, and the dialog refuses
// a face it does not list.
inline void InstalledFace(ZcChFont& font) {
    std::strncpy(font.faceName, "Liberation Sans", sizeof font.faceName);
}

// A backdrop as the Backdrop page writes one back: its gradient colours are the fill brush's colours
// and both shadow offsets one, whatever kind of fill it has.
inline void AsTheBackdropPageStoresIt(ZcChBackdrop& backdrop) {
    backdrop.fill.gradient.firstColor = backdrop.fill.brush.fillColor;
    backdrop.fill.gradient.secondColor = backdrop.fill.brush.patternColor;
    const float offsetX = backdrop.shadow.offsetX, offsetY = backdrop.shadow.offsetY;
    backdrop.shadow.offsetX = backdrop.shadow.offsetY = offsetX > offsetY ? offsetX : offsetY;
}

// Where two stored forms part: "same", or the sizes and the first differing offset with the bytes
// from there, to find what a round trip changed.
inline std::string StoredDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a == b) return "same";
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    std::string out =
        std::to_string(a.size()) + "/" + std::to_string(b.size()) + " at " + std::to_string(at) + ":";
    char hex[8];
    for (size_t i = at - (at >= 16 ? 16 : at); i < at + 24 && i < a.size(); ++i) {
        std::snprintf(hex, sizeof hex, " %02x", a[i]);
        out += hex;
    }
    out += " |";
    for (size_t i = at - (at >= 16 ? 16 : at); i < at + 24 && i < b.size(); ++i) {
        std::snprintf(hex, sizeof hex, " %02x", b[i]);
        out += hex;
    }
    return out;
}

// Each listed tab of the manager's dialog pressed and its page drawn against testdata/`golden[i]`;
// an empty name leaves a tab out (one disabled for the part the dialog edits). The Font tab
// (`fontTab`) comes last, its page left with Cancel.
// The first control of a page that the page's edge cuts, as its id, text and overhang, or "".
inline std::string FirstClippedControl(HWND page) {
    RECT client{};
    GetClientRect(page, &client);
    const LONG right = client.right, bottom = client.bottom;
    for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(c);
        if (!IsWindowVisible(c) || (id >= CTabDlgMgr::kFirstTabId && id < CTabDlgMgr::kFirstTabId + 100))
            continue;
        RECT r{};
        GetWindowRect(c, &r);
        POINT far{r.right, r.bottom};
        ScreenToClient(page, &far);
        if (far.x > right || far.y > bottom) {
            char text[64] = {};
            GetWindowTextA(c, text, sizeof text);
            return std::to_string(id) + " " + text + " over by " + std::to_string(far.x - right) + "," +
                   std::to_string(far.y - bottom);
        }
    }
    return "";
}

inline void ExpectPagesMatchGolden(ZcChTabDlgMgr& manager, const std::vector<std::string>& golden,
                                   int fontTab = -1) {
    std::vector<int32_t> differing(golden.size(), -1);
    std::vector<std::string> clipped(golden.size());
    std::vector<size_t> order;
    for (size_t i = 0; i < golden.size(); ++i)
        if (static_cast<int>(i) != fontTab) order.push_back(i);
    if (fontTab >= 0 && static_cast<size_t>(fontTab) < golden.size())
        order.push_back(static_cast<size_t>(fontTab));
    pl::testing::Steps steps;
    for (size_t i : order) {
        if (golden[i].empty()) continue;
        steps.Then([i](HWND page) {
            pl::testing::PressTab(page, CTabDlgMgr::kFirstTabId + static_cast<int>(i),
                                  pl::testing::Press::Mouse);
        });
        steps.Then([&, i](HWND page) {
            clipped[i] = FirstClippedControl(page);
            cairo_surface_t* drawn = pl::testing::ComposeFramed(page);
            differing[i] =
                pl::testing::DifferFromGolden(drawn, std::string(ZC_TESTDATA_DIR) + "/testdata/" + golden[i]);
            cairo_surface_destroy(drawn);
        });
    }
    steps.Then([](HWND page) { pl::testing::ClickControl(page, IDCANCEL); });
    steps.Install();
    (void)manager.Run();
    pl::testing::SetDialogScript({});
    for (size_t i = 0; i < golden.size(); ++i) {
        if (golden[i].empty()) continue;
        SCOPED_TRACE(golden[i]);
        EXPECT_GE(differing[i], 0);
        EXPECT_LE(differing[i], kPictureTolerance);
        EXPECT_EQ(clipped[i], "");
    }
}

}  // namespace zc::testing

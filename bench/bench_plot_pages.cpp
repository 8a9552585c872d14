// The Type page's work on every click over 1000 series: renumbering the stacks, and a series-type
// choice that applies to all series and fills the series list again. Baseline: one copy of the records.
#include <benchmark/benchmark.h>

#include <string>

#include "formatting/pages/chart_type_tab_dlg.h"
#include "formatting/pages/page_list.h"
#include "formatting/pages/series_data.h"
#include "formatting/pages/testing/page_host_testing.h"
#include "framework/objects/string.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/dialog_testhooks.h"

namespace {

constexpr int kSeries = 1000;

// Line series in chart type 3, every second one stacked on the one before.
void MakeRecords(ZcArray& series) {
    for (int i = 0; i < kSeries; ++i) {
        auto* r = new ZcSeriesData();
        r->seriesNumber = i + 1;
        auto* name = new ZcString();
        (void)name->Assign(("Series " + std::to_string(i + 1)).c_str());
        r->SetName(name);
        name->Release();
        for (int32_t& t : r->types) t = 6;
        r->order = i / 2;
        r->stackOrder = i % 2;
        (void)series.SetAtIndex(i, r);
        r->Release();
    }
}

void BM_RenumberStacks_Ours(benchmark::State& state) {
    ZcArray series;
    MakeRecords(series);
    for (auto _ : state) benchmark::DoNotOptimize(ZcSeriesData::RenumberStacks(series, 2, 3));
    series.RemoveAll();
}
BENCHMARK(BM_RenumberStacks_Ours);

void BM_RenumberStacks_Baseline(benchmark::State& state) {
    ZcArray series;
    MakeRecords(series);
    for (auto _ : state) {
        ZcArray copy;
        for (int i = 0; i < kSeries; ++i) {
            ZcObject* c = series.GetAtIndex(i)->Clone();
            (void)copy.SetAtIndex(i, c);
            c->Release();
        }
        benchmark::DoNotOptimize(copy.GetSize());
        copy.RemoveAll();
    }
    series.RemoveAll();
}
BENCHMARK(BM_RenumberStacks_Baseline);

void BM_SeriesListFill_Ours(benchmark::State& state) {
    ZcArray series;
    MakeRecords(series);
    int32_t chartType = 3, is3d = 0;
    zc::testing::PageHost host(ZcChChartTypeTabDlg::kTemplateId, [&](CTabDlgMgr* m) {
        return new ZcChChartTypeTabDlg(m, 1, chartType, 0, kSeries, series, is3d);
    });
    pl::testing::Steps steps;
    steps
        .Then([&](HWND page) {
            // Choosing the series type the series have: applied to all, the list filled again.
            const HWND types = GetDlgItem(page, ZcChChartTypeTabDlg::kIdSeriesTypes);
            for (auto _ : state) {
                SendMessageA(types, LB_SETCURSEL, 0, 0);
                SendMessageA(page, WM_COMMAND, MAKEWPARAM(ZcChChartTypeTabDlg::kIdSeriesTypes, LBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(types));
            }
            state.counters["lines"] = ZcPageList(page, ZcChChartTypeTabDlg::kIdSeriesNames).Count();
        })
        .Then([](HWND page) { pl::testing::ClickControl(page, IDCANCEL); });
    steps.Install();
    host.DoModal();
    pl::testing::SetDialogScript({});
    series.RemoveAll();
}
BENCHMARK(BM_SeriesListFill_Ours);

void BM_SeriesListFill_Baseline(benchmark::State& state) {
    BM_RenumberStacks_Baseline(state);
}
BENCHMARK(BM_SeriesListFill_Baseline);

}  // namespace

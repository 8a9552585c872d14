#include "model/libraries/chart_ui_dll.h"

#include "model/libraries/chart_ui_testhooks.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ChartUiDLL, 1, &ZcMakeDefault<ChartUiDLL>, &ZcDynamicLinkLibrary::ClassInfo)

namespace {

// Table positions of the names in the order they are looked up.
constexpr struct {
    const char* name;
    int32_t position;
} kLookups[ChartUiDLL::kEntryCount] = {
    {"UiChartTabDlgMgr", 0},          {"UiChAxisLabelTabDlgMgr", 1},      {"UiChAxisTabDlgMgr", 2},
    {"UiChAxisTitleTabDlgMgr", 3},    {"UiChDataPointLabelTabDlgMgr", 4}, {"UiChDataPointTabDlgMgr", 5},
    {"UiChFootnoteTabDlgMgr", 6},     {"UiChLegendTabDlgMgr", 7},         {"UiChPlotTabDlgMgr", 8},
    {"UiChSeriesLabelTabDlgMgr", 10}, {"UiChSeriesTabDlgMgr", 11},        {"UiChTitleTabDlgMgr", 12},
    {"UiDoCSelectAxisDlg", 13},       {"UiDoCSelectAxisLabelDlg", 14},    {"UiDoCSelectDataPointDlg", 16},
    {"UiDoCSelectSeriesDlg", 15},     {"UiChPrintTabDlgMgr", 9},
};

chartui::testing::PrintTabScript& Script() {
    static chartui::testing::PrintTabScript script;
    return script;
}

// Until the dialogs exist the print tab is headless: it records the call and answers the script.
int32_t HeadlessPrintTab(HWND parent, uint32_t chart, ZcChPrintInformation* record, int32_t page,
                         int32_t* result, int32_t* request, int32_t* copies) {
    chartui::testing::PrintTabScript& s = Script();
    s.calls.push_back({parent, chart, record ? *record : ZcChPrintInformation{}, page});
    if (record && s.edit) *record = s.edited;
    if (result) *result = s.result;
    if (request) *request = s.request;
    if (copies) *copies = s.copies;
    return s.answer;
}

}  // namespace

namespace chartui::testing {
PrintTabScript& PrintTab() {
    return Script();
}
}  // namespace chartui::testing

ZcDynamicLinkLibrary*& ChartUiDLL::Holder() {
    static ZcDynamicLinkLibrary* holder = nullptr;
    return holder;
}

ChartUiDLL* ChartUiDLL::AcquireShared() {
    return static_cast<ChartUiDLL*>(Acquire(Holder(), ChartUiDLL::ClassInfo));
}

ChartUiDLL::Entries& ChartUiDLL::BuiltInEntries() {
    static Entries entries = [] {
        Entries e{};
        e[kPrintTab] = reinterpret_cast<Entry>(&HeadlessPrintTab);
        return e;
    }();
    return entries;
}

int32_t ChartUiDLL::ResolveEntries() {
    valid_ = 0;
    for (const auto& lookup : kLookups) {
        Entry entry = Find<Entry>(lookup.name);
        if (!entry) return 0;
        entries_[lookup.position] = entry;
    }
    valid_ = kZcTrue;
    return valid_;
}

void ChartUiDLL::FillBuiltIns() {
    if (valid_) return;
    entries_ = BuiltInEntries();
    valid_ = kZcTrue;
}

int32_t ChartUiDLL::UiChPrintTabDlgMgr(HWND parent, uint32_t chart, ZcChPrintInformation* record,
                                       int32_t page, int32_t* result, int32_t* request,
                                       int32_t* copies) const {
    Entry entry = entries_[kPrintTab];
    if (!entry) return ZcError(ZC_E_FACILITY);
    return reinterpret_cast<PrintTabProc>(entry)(parent, chart, record, page, result, request, copies);
}

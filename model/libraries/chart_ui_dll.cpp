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
    // The position is stored with each name because the two orders differ: position 9 is looked up
    // last, and 16 comes before 15.
    int32_t position;
} kLookups[ChartUiDLL::kEntryCount] = {
    {"UiChartTabDlgMgr", 0},          {"UiChAxisLabelTabDlgMgr", 1},      {"UiChAxisTabDlgMgr", 2},
    {"UiChAxisTitleTabDlgMgr", 3},    {"UiChDataPointLabelTabDlgMgr", 4}, {"UiChDataPointTabDlgMgr", 5},
    {"UiChFootnoteTabDlgMgr", 6},     {"UiChLegendTabDlgMgr", 7},         {"UiChPlotTabDlgMgr", 8},
    {"UiChSeriesLabelTabDlgMgr", 10}, {"UiChSeriesTabDlgMgr", 11},        {"UiChTitleTabDlgMgr", 12},
    {"UiDoCSelectAxisDlg", 13},       {"UiDoCSelectAxisLabelDlg", 14},    {"UiDoCSelectDataPointDlg", 16},
    {"UiDoCSelectSeriesDlg", 15},     {"UiChPrintTabDlgMgr", 9},
};

// One script for the whole process, created on first use; calls pile up in it until a test clears
// them.
chartui::testing::PrintTabScript& Script() {
    static chartui::testing::PrintTabScript script;
    return script;
}

// Until the dialogs exist the print tab is headless: it records the call and answers the script.
int32_t HeadlessPrintTab(HWND parent, uint32_t chart, ZcChPrintInformation* record, int32_t page,
                         int32_t* result, int32_t* request, int32_t* copies) {
    chartui::testing::PrintTabScript& s = Script();
    // The record is copied before any edit, so the logged call shows what the caller passed in. A
    // null record is logged as a default one.
    s.calls.push_back({parent, chart, record ? *record : ZcChPrintInformation{}, page});
    if (record && s.edit) *record = s.edited;
    // The outputs are filled whatever the answer is, unlike in Recorded, which leaves them alone
    // on a failing answer.
    if (result) *result = s.result;
    if (request) *request = s.request;
    if (copies) *copies = s.copies;
    return s.answer;
}

chartui::testing::EntryScript& EntryRecord() {
    static chartui::testing::EntryScript script;
    return script;
}

// The two overloads turn any dialog argument into a plain number for the log: a value as it is, a
// pointer as what it points to before the call changes it.
int32_t Word(int32_t value) {
    return value;
}
int32_t Word(const int32_t* value) {
    return value ? *value : 0;
}
// A value argument takes nothing from the script's choices.
void Choose(int32_t, std::size_t&) {}
void Choose(int32_t* value, std::size_t& next) {
    const std::vector<int32_t>& choice = EntryRecord().choice;
    if (value && next < choice.size()) *value = choice[next];
    // A null pointer uses up its choice too, so later outputs keep their place in the list. When
    // the list is too short the output is left unchanged.
    ++next;
}

// A headless stand-in for a dialog entry: records the call and answers the script.
template <int32_t Position, class... Args>
int32_t Recorded(HWND parent, uint32_t chart, Args... args) {
    chartui::testing::EntryScript& s = EntryRecord();
    s.calls.push_back({Position, parent, chart, {Word(args)...}});
    // The call is already logged at this point; a failing answer only keeps the outputs from being
    // written.
    if (s.answer != ZC_OK) return s.answer;
    // Runs through the arguments from left to right: with choices {2, 5}, the data point selection
    // gets series 2 and point 5.
    std::size_t next = 0;
    (Choose(args, next), ...);
    return ZC_OK;
}

// Position is a template argument, so each table position gets a function of its own that knows
// which entry it stands for. The cast drops the signature; Call has to restore the same one.
template <int32_t Position, class... Args>
ChartUiDLL::Entry RecordedEntry() {
    return reinterpret_cast<ChartUiDLL::Entry>(&Recorded<Position, Args...>);
}

}  // namespace

namespace chartui::testing {
PrintTabScript& PrintTab() {
    return Script();
}
EntryScript& Entries() {
    return EntryRecord();
}
}  // namespace chartui::testing

// The single slot for the shared library object, returned by reference so that the code acquiring
// it can fill it in.
ZcDynamicLinkLibrary*& ChartUiDLL::Holder() {
    static ZcDynamicLinkLibrary* holder = nullptr;
    return holder;
}

ChartUiDLL* ChartUiDLL::AcquireShared() {
    return static_cast<ChartUiDLL*>(Acquire(Holder(), ChartUiDLL::ClassInfo));
}

namespace {

// The headless stand-ins: each records its call and answers the test's script.
ChartUiDLL::Entries StandIns() {
    using I = int32_t;
    using P = int32_t*;
    using C = ChartUiDLL;
    // Starts with all positions null; one left unset would make its call answer ZC_E_FACILITY.
    C::Entries e{};
    e[C::kChartTab] = RecordedEntry<C::kChartTab, I>();
    e[C::kAxisLabelTab] = RecordedEntry<C::kAxisLabelTab, I, I, I, I>();
    e[C::kAxisTab] = RecordedEntry<C::kAxisTab, I, I>();
    e[C::kAxisTitleTab] = RecordedEntry<C::kAxisTitleTab, I, I>();
    e[C::kDataPointLabelTab] = RecordedEntry<C::kDataPointLabelTab, I, I, I>();
    e[C::kDataPointTab] = RecordedEntry<C::kDataPointTab, I, I, I>();
    e[C::kFootnoteTab] = RecordedEntry<C::kFootnoteTab, I>();
    e[C::kLegendTab] = RecordedEntry<C::kLegendTab, I>();
    e[C::kPlotTab] = RecordedEntry<C::kPlotTab, I>();
    // The print entry needs its own function: it takes a record pointer, which neither Word nor
    // Choose accepts.
    e[C::kPrintTab] = reinterpret_cast<C::Entry>(&HeadlessPrintTab);
    e[C::kSeriesLabelTab] = RecordedEntry<C::kSeriesLabelTab, I, I>();
    e[C::kSeriesTab] = RecordedEntry<C::kSeriesTab, I, I>();
    e[C::kTitleTab] = RecordedEntry<C::kTitleTab, I>();
    e[C::kSelectAxis] = RecordedEntry<C::kSelectAxis, P>();
    e[C::kSelectAxisLabel] = RecordedEntry<C::kSelectAxisLabel, P, P>();
    e[C::kSelectSeries] = RecordedEntry<C::kSelectSeries, P>();
    e[C::kSelectDataPoint] = RecordedEntry<C::kSelectDataPoint, P, P>();
    return e;
}

}  // namespace

namespace chartui::testing {
// Resets the shared built-in table only. Objects filled earlier hold a copy and keep their old
// entries.
void RestoreStandIns() {
    ChartUiDLL::BuiltInEntries() = StandIns();
}
}  // namespace chartui::testing

ChartUiDLL::Entries& ChartUiDLL::BuiltInEntries() {
    static Entries entries = StandIns();
    return entries;
}

int32_t ChartUiDLL::ResolveEntries() {
    // Cleared first, so a lookup that stops halfway leaves the table invalid and FillBuiltIns can
    // still take over.
    valid_ = 0;
    for (const auto& lookup : kLookups) {
        Entry entry = Find<Entry>(lookup.name);
        // Names found before the missing one stay in the table; FillBuiltIns later overwrites all
        // the positions, so the two sources do not mix in a valid table.
        if (!entry) return 0;
        entries_[lookup.position] = entry;
    }
    valid_ = kZcTrue;
    return valid_;
}

void ChartUiDLL::FillBuiltIns() {
    // A table resolved from the library, or filled before, is left alone; later changes to the
    // built-in entries do not reach it.
    if (valid_) return;
    entries_ = BuiltInEntries();
    valid_ = kZcTrue;
}

int32_t ChartUiDLL::UiChartTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const {
    return Call(kChartTab, parent, chart, page);
}
int32_t ChartUiDLL::UiChAxisLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t labelSet,
                                           int32_t fourth, int32_t page) const {
    return Call(kAxisLabelTab, parent, chart, axis, labelSet, fourth, page);
}
int32_t ChartUiDLL::UiChAxisTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t page) const {
    return Call(kAxisTab, parent, chart, axis, page);
}
int32_t ChartUiDLL::UiChAxisTitleTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t page) const {
    return Call(kAxisTitleTab, parent, chart, axis, page);
}
int32_t ChartUiDLL::UiChDataPointLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t point,
                                                int32_t page) const {
    return Call(kDataPointLabelTab, parent, chart, series, point, page);
}
int32_t ChartUiDLL::UiChDataPointTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t point,
                                           int32_t page) const {
    return Call(kDataPointTab, parent, chart, series, point, page);
}
int32_t ChartUiDLL::UiChFootnoteTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const {
    return Call(kFootnoteTab, parent, chart, page);
}
int32_t ChartUiDLL::UiChLegendTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const {
    return Call(kLegendTab, parent, chart, page);
}
int32_t ChartUiDLL::UiChPlotTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const {
    return Call(kPlotTab, parent, chart, page);
}
int32_t ChartUiDLL::UiChSeriesLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t series,
                                             int32_t page) const {
    return Call(kSeriesLabelTab, parent, chart, series, page);
}
int32_t ChartUiDLL::UiChSeriesTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t page) const {
    return Call(kSeriesTab, parent, chart, series, page);
}
int32_t ChartUiDLL::UiChTitleTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const {
    return Call(kTitleTab, parent, chart, page);
}
// The selection dialogs pass the caller's pointer through, and the entry writes the choice
// straight into it.
int32_t ChartUiDLL::UiDoCSelectAxisDlg(HWND parent, uint32_t chart, int32_t* axis) const {
    return Call(kSelectAxis, parent, chart, axis);
}
int32_t ChartUiDLL::UiDoCSelectAxisLabelDlg(HWND parent, uint32_t chart, int32_t* axis,
                                            int32_t* labelSet) const {
    return Call(kSelectAxisLabel, parent, chart, axis, labelSet);
}
int32_t ChartUiDLL::UiDoCSelectSeriesDlg(HWND parent, uint32_t chart, int32_t* series) const {
    return Call(kSelectSeries, parent, chart, series);
}
int32_t ChartUiDLL::UiDoCSelectDataPointDlg(HWND parent, uint32_t chart, int32_t* series,
                                            int32_t* point) const {
    return Call(kSelectDataPoint, parent, chart, series, point);
}
// The argument types must stay those of PrintTabProc, which HeadlessPrintTab follows as well.
int32_t ChartUiDLL::UiChPrintTabDlgMgr(HWND parent, uint32_t chart, ZcChPrintInformation* record,
                                       int32_t page, int32_t* result, int32_t* request,
                                       int32_t* copies) const {
    return Call(kPrintTab, parent, chart, record, page, result, request, copies);
}

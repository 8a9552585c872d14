// ChartUiDLL: the formatting-dialog bridge, one table of 17 entries shaped as the export table of the
// formatting-dialog library. Users fill it with the built-in entries while it is not valid.
#pragma once

#include <array>
#include <cstdint>

#include "model/libraries/dynamic_link_library.h"
#include "zcchart/zc_status.h"
#include "zcchart/zcchart_picture.h"

class ChartUiDLL : public ZcDynamicLinkLibrary {
    ZC_DECLARE_CLASS(ChartUiDLL)

  public:
    static constexpr int32_t kEntryCount = 17;
    // Table positions, 0-based.
    enum Position : int32_t {
        kChartTab = 0,
        kAxisLabelTab = 1,
        kAxisTab = 2,
        kAxisTitleTab = 3,
        kDataPointLabelTab = 4,
        kDataPointTab = 5,
        kFootnoteTab = 6,
        kLegendTab = 7,
        kPlotTab = 8,
        kPrintTab = 9,
        kSeriesLabelTab = 10,
        kSeriesTab = 11,
        kTitleTab = 12,
        kSelectAxis = 13,
        kSelectAxisLabel = 14,
        kSelectSeries = 15,
        kSelectDataPoint = 16,
    };
    using Entry = void (*)();
    using Entries = std::array<Entry, kEntryCount>;
    // Parent window, chart handle, print record (in and out), start page, out dialog result, out print
    // request, out copies.
    using PrintTabProc = int32_t (*)(HWND parent, uint32_t chart, ZcChPrintInformation* record, int32_t page,
                                     int32_t* result, int32_t* request, int32_t* copies);

    static ZcDynamicLinkLibrary*& Holder();
    static ChartUiDLL* AcquireShared();
    // The entries that stand in for the library; the dialog layer installs its own.
    static Entries& BuiltInEntries();

    const char* GetModuleName() const override { return "ZCCHUI32.DLL"; }
    // Looks the 17 names up in table order; stops at the first missing one (validity 0).
    [[nodiscard]] int32_t ResolveEntries() override;
    // While not valid, every position takes its built-in entry and the table becomes valid.
    void FillBuiltIns();
    [[nodiscard]] int32_t IsValid() const { return valid_; }
    Entry GetEntry(int32_t position) const { return entries_[position]; }

    // Each calls its table position with the arguments unchanged; 1000 when the entry is missing.
    [[nodiscard]] int32_t UiChartTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const;
    [[nodiscard]] int32_t UiChAxisLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t labelSet,
                                                 int32_t fourth, int32_t page) const;
    [[nodiscard]] int32_t UiChAxisTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t page) const;
    [[nodiscard]] int32_t UiChAxisTitleTabDlgMgr(HWND parent, uint32_t chart, int32_t axis,
                                                 int32_t page) const;
    [[nodiscard]] int32_t UiChDataPointLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t series,
                                                      int32_t point, int32_t page) const;
    [[nodiscard]] int32_t UiChDataPointTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t point,
                                                 int32_t page) const;
    [[nodiscard]] int32_t UiChFootnoteTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const;
    [[nodiscard]] int32_t UiChLegendTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const;
    [[nodiscard]] int32_t UiChPlotTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const;
    [[nodiscard]] int32_t UiChSeriesLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t series,
                                                   int32_t page) const;
    [[nodiscard]] int32_t UiChSeriesTabDlgMgr(HWND parent, uint32_t chart, int32_t series,
                                              int32_t page) const;
    [[nodiscard]] int32_t UiChTitleTabDlgMgr(HWND parent, uint32_t chart, int32_t page) const;
    [[nodiscard]] int32_t UiDoCSelectAxisDlg(HWND parent, uint32_t chart, int32_t* axis) const;
    [[nodiscard]] int32_t UiDoCSelectAxisLabelDlg(HWND parent, uint32_t chart, int32_t* axis,
                                                  int32_t* labelSet) const;
    [[nodiscard]] int32_t UiDoCSelectSeriesDlg(HWND parent, uint32_t chart, int32_t* series) const;
    [[nodiscard]] int32_t UiDoCSelectDataPointDlg(HWND parent, uint32_t chart, int32_t* series,
                                                  int32_t* point) const;
    [[nodiscard]] int32_t UiChPrintTabDlgMgr(HWND parent, uint32_t chart, ZcChPrintInformation* record,
                                             int32_t page, int32_t* result, int32_t* request,
                                             int32_t* copies) const;

  private:
    template <class... Args>
    [[nodiscard]] int32_t Call(int32_t position, Args... args) const {
        Entry entry = entries_[position];
        if (!entry) return ZC_E_FACILITY;
        return reinterpret_cast<int32_t (*)(Args...)>(entry)(args...);
    }

    int32_t valid_ = 0;
    Entries entries_{};
};

// ChartUiDLL: the formatting-dialog bridge, one table of 17 entries shaped as the export table of the
// formatting-dialog library. Users fill it with the built-in entries while it is not valid.
#pragma once

#include <array>
#include <cstdint>

#include "model/libraries/dynamic_link_library.h"
#include "zcchart/zcchart_picture.h"

class ChartUiDLL : public ZcDynamicLinkLibrary {
    ZC_DECLARE_CLASS(ChartUiDLL)

  public:
    static constexpr int32_t kEntryCount = 17;
    static constexpr int32_t kPrintTab = 9;  // table position of UiChPrintTabDlgMgr, 0-based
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
    int32_t ResolveEntries() override;
    // While not valid, every position takes its built-in entry and the table becomes valid.
    void FillBuiltIns();
    int32_t IsValid() const { return valid_; }
    Entry GetEntry(int32_t position) const { return entries_[position]; }

    // 1000 when the entry is missing.
    int32_t UiChPrintTabDlgMgr(HWND parent, uint32_t chart, ZcChPrintInformation* record, int32_t page,
                               int32_t* result, int32_t* request, int32_t* copies) const;

  private:
    int32_t valid_ = 0;
    Entries entries_{};
};

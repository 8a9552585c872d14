// Tests' hold on the test spreadsheet library: loaded from the test library folder and kept loaded
// (through the shared wrapper) while the test runs, with the entries that fill its cells.
#pragma once

#include <cstdint>
#include <string>

#include "model/libraries/dynamic_link_library.h"
#include "model/link/ss_link.h"
#include "zcchart/zc_status.h"

namespace zc::testing {

class TestSheet {
  public:
    // False when the library cannot be had.
    bool Open() {
        if (!ZcWinSetLibraryFolder((std::string(ZC_TEST_LIBRARY_DIR) + "/whole").c_str())) return false;
        library_ = LedgerlineDLL::AcquireShared();
        if (!library_ || library_->Load() != ZC_OK) return false;
        reset = Find<void (*)()>("LedgerTestReset");
        setCell = Find<void (*)(int32_t, int32_t, int32_t, double, const char*)>("LedgerTestSetCell");
        refuseNew = Find<void (*)(int32_t)>("LedgerTestRefuseNew");
        reads = Find<int32_t (*)()>("LedgerTestReads");
        links = Find<int32_t (*)()>("LedgerTestLinks");
        linkText = Find<const char* (*)(int32_t)>("LedgerTestLinkText");
        message = Find<uint32_t (*)()>("LedgerTestMessage");
        if (!reset || !setCell || !refuseNew || !reads || !links || !linkText || !message) return false;
        reset();
        return true;
    }
    // Lets go of the library (it unloads once no link holds it) and of the folder.
    void Close() {
        if (library_) library_->Release();
        library_ = nullptr;
        ZcWinSetLibraryFolder(nullptr);
    }
    ~TestSheet() { Close(); }

    void Number(int32_t row, int32_t column, double v) {
        setCell(row, column, ZcChSsLink::kCellNumber, v, nullptr);
    }
    void Text(int32_t row, int32_t column, const char* t) {
        setCell(row, column, ZcChSsLink::kCellText, 0.0, t);
    }

    void (*reset)() = nullptr;
    void (*setCell)(int32_t, int32_t, int32_t, double, const char*) = nullptr;
    void (*refuseNew)(int32_t) = nullptr;
    int32_t (*reads)() = nullptr;
    int32_t (*links)() = nullptr;
    const char* (*linkText)(int32_t) = nullptr;
    uint32_t (*message)() = nullptr;

  private:
    template <class F>
    F Find(const char* name) const {
        FARPROC entry = GetProcAddress(library_->GetModule(), name);
        return reinterpret_cast<F>(reinterpret_cast<void (*)()>(entry));
    }
    LedgerlineDLL* library_ = nullptr;
};

// An update request over rows x columns cells, as the library hands it.
struct TestUpdate {
    TestUpdate(int32_t id, int32_t rows, int32_t columns)
        : range{{0, 0}, rows, columns}, list{1, &range}, request{id, &list} {}
    TestUpdate(const TestUpdate&) = delete;
    TestUpdate& operator=(const TestUpdate&) = delete;
    ZcChSsLink::Range range;
    ZcChSsLink::RangeList list;
    ZcChSsLink::UpdateRequest request;
};

}  // namespace zc::testing

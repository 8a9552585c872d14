#include "model/libraries/dynamic_link_library.h"

#include <gtest/gtest.h>

#include <string>

#include "model/libraries/chart_ui_dll.h"
#include "model/libraries/chart_ui_testhooks.h"
#include "platform/testhooks.h"
#include "zcchart/zc_status.h"

namespace {

// Tests that choose a library folder use this fixture, because the choice outlives the test body
// and TearDown has to take it back.
class RunTimeWrapper : public ::testing::Test {
  protected:
    // A failed ASSERT_TRUE returns from this helper alone, so the calling test would still go on.
    void UseFolder(const char* sub) {
        ASSERT_TRUE(ZcWinSetLibraryFolder((std::string(ZC_TEST_LIBRARY_DIR) + "/" + sub).c_str()));
    }
    void TearDown() override { ZcWinSetLibraryFolder(nullptr); }
};

TEST_F(RunTimeWrapper, MissingLibraryOrEntryLeavesItUnloaded) {
    // The count is a baseline: modules that are already live do not disturb the comparison below.
    const std::size_t modules = pl::testing::LiveCount(pl::HandleKind::Module);
    LedgerlineDLL* wrapper = LedgerlineDLL::AcquireShared();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->Load(), ZC_E_CANNOTOPEN);
    // The same instance can try again, because a failed Load leaves its module null. This time the
    // file opens but lacks an entry, so it has to be freed again, and the module count shows that.
    UseFolder("partial");
    EXPECT_EQ(wrapper->Load(), ZC_E_FACILITY);
    EXPECT_EQ(wrapper->GetModule(), nullptr);
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Module), modules);
    // Calls through entries that are not there answer 1.
    int32_t id = 0;
    EXPECT_EQ(wrapper->SSLinkNew("a", "b", nullptr, 0, &id), 1);
    EXPECT_EQ(wrapper->SSLinkDelete(7), 1);
    wrapper->Release();
    EXPECT_EQ(LedgerlineDLL::Holder(), nullptr);
}

TEST_F(RunTimeWrapper, SharedUntilTheLastHolderLetsGo) {
    UseFolder("whole");
    const std::size_t modules = pl::testing::LiveCount(pl::HandleKind::Module);
    LedgerlineDLL* first = LedgerlineDLL::AcquireShared();
    LedgerlineDLL* second = LedgerlineDLL::AcquireShared();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Load(), ZC_OK);
    EXPECT_EQ(second->Load(), ZC_OK);
    // Two successful Loads add one module, since the second finds module_ set and returns at once.
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Module), modules + 1);
    int32_t id = 0;
    EXPECT_EQ(first->SSLinkNew("a", "b", nullptr, 0x464, &id), 0);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(first->SSLinkGetData(id, nullptr, nullptr), 0);
    EXPECT_EQ(first->Clone(), nullptr);
    // Both pointers name one object with two references, so this Release leaves it alive and the
    // calls through second still work.
    first->Release();
    EXPECT_EQ(LedgerlineDLL::Holder(), second);
    EXPECT_EQ(second->SSLinkDelete(id), 0);
    second->Release();
    EXPECT_EQ(LedgerlineDLL::Holder(), nullptr);
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Module), modules);
    // The next acquisition makes a new, unloaded instance.
    LedgerlineDLL* again = LedgerlineDLL::AcquireShared();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetModule(), nullptr);
    again->Release();
}

TEST_F(RunTimeWrapper, AnAbstractClassMakesNothing) {
    ZcDynamicLinkLibrary* holder = nullptr;
    // The base class is declared with a null factory, and ZcObject does not derive from the
    // wrapper class. Acquire turns both down before it touches the holder.
    EXPECT_EQ(ZcDynamicLinkLibrary::Acquire(holder, ZcDynamicLinkLibrary::ClassInfo), nullptr);
    EXPECT_EQ(ZcDynamicLinkLibrary::Acquire(holder, ZcObject::ClassInfo), nullptr);
    EXPECT_EQ(holder, nullptr);
}

}  // namespace

namespace {

TEST(FormattingBridge, SharedAndFilledWithTheBuiltInsOnlyWhileInvalid) {
    ChartUiDLL* bridge = ChartUiDLL::AcquireShared();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->IsValid(), 0);
    EXPECT_EQ(bridge->GetEntry(ChartUiDLL::kPrintTab), nullptr);
    // Without the library nothing loads and the table stays empty.
    EXPECT_EQ(bridge->Load(), ZC_E_CANNOTOPEN);
    int32_t result = 0, request = 0, copies = 0;
    ZcChPrintInformation record{};
    // With the table empty the call has no entry to go to and answers an error instead of showing
    // a dialog.
    EXPECT_EQ(bridge->UiChPrintTabDlgMgr(nullptr, 1, &record, 0, &result, &request, &copies), ZC_E_FACILITY);
    bridge->FillBuiltIns();
    EXPECT_EQ(bridge->IsValid(), -1);
    EXPECT_EQ(bridge->GetEntry(ChartUiDLL::kPrintTab), ChartUiDLL::BuiltInEntries()[ChartUiDLL::kPrintTab]);
    ChartUiDLL* again = ChartUiDLL::AcquireShared();
    EXPECT_EQ(again, bridge);
    again->Release();
    bridge->Release();
    EXPECT_EQ(ChartUiDLL::Holder(), nullptr);
}

}  // namespace

namespace {

TEST_F(RunTimeWrapper, DialogEntriesResolveAllOrNoneAndTheBuiltInsFillAnIncompleteTable) {
    const auto answer = [](const ChartUiDLL& bridge) { return bridge.UiChLegendTabDlgMgr(nullptr, 1, 0); };
    UseFolder("whole");
    ChartUiDLL* bridge = ChartUiDLL::AcquireShared();
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->Load(), ZC_OK);
    EXPECT_EQ(bridge->IsValid(), -1);
    // The test library's legend entry sits at position 7 and so answers 107, which tells it apart
    // from a built-in that answers 0.
    EXPECT_EQ(answer(*bridge), 100 + ChartUiDLL::kLegendTab);
    bridge->FillBuiltIns();  // a resolved table keeps the library's entries
    EXPECT_EQ(answer(*bridge), 100 + ChartUiDLL::kLegendTab);
    bridge->Release();

    // Without its last entry the library is not taken; the built-ins replace what it had resolved.
    UseFolder("partial");
    bridge = ChartUiDLL::AcquireShared();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->Load(), ZC_E_FACILITY);
    EXPECT_EQ(bridge->IsValid(), 0);
    // The script is shared by all built-in entries, so calls and choices left by earlier code are
    // cleared before counting.
    chartui::testing::Entries() = {};
    bridge->FillBuiltIns();
    // Each slot is compared, so a table that mixes library entries with built-ins would fail here.
    for (int32_t i = 0; i < ChartUiDLL::kEntryCount; ++i)
        EXPECT_EQ(bridge->GetEntry(i), ChartUiDLL::BuiltInEntries()[i]) << i;
    EXPECT_EQ(answer(*bridge), ZC_OK);
    int32_t series = 2, point = 5;
    chartui::testing::Entries().choice = {3, 0};
    EXPECT_EQ(bridge->UiDoCSelectDataPointDlg(nullptr, 9, &series, &point), ZC_OK);
    EXPECT_EQ(series, 3);
    EXPECT_EQ(point, 0);
    const auto& calls = chartui::testing::Entries().calls;
    // The two calls are the legend call made through the lambda and the select call. The select
    // entry recorded 2 and 5 before it wrote the choice 3 and 0 back.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].position, ChartUiDLL::kLegendTab);
    EXPECT_EQ(calls[1].args, (std::vector<int32_t>{2, 5}));
    // A cancelled select dialog leaves the numbers alone.
    chartui::testing::Entries().answer = ZC_E_CANCELLED;
    EXPECT_EQ(bridge->UiDoCSelectDataPointDlg(nullptr, 9, &series, &point), ZC_E_CANCELLED);
    EXPECT_EQ(series, 3);
    chartui::testing::Entries() = {};
    bridge->Release();
}

}  // namespace

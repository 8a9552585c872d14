/*
 * Checks that host handlers stored through the event exports are called with the chart's own
 * handle, their data word and 1-based part indices, and that their cancel word is obeyed. Each
 * test gets a fresh chart, installs a callback and raises the event, either by calling FireEvent
 * with a handmade record or by selecting a part. The callbacks are plain functions without a
 * fixture pointer, so they append to a shared static list that the tests empty before the call
 * they examine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "api/events/event_trampoline_p.h"
#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "framework/objects/array.h"
#include "interaction/selections/point_selections.h"
#include "interaction/selections/series_selections.h"
#include "model/chart/chart.h"
#include "model/chart/chart_text.h"
#include "model/chart/testing/host_window.h"
#include "model/parts/chart_item_selection.h"
#include "zcchart/zcchart.h"

namespace {

class EventTest : public charttest::HostWindows {
  protected:
    void SetUp() override {
        HostWindows::SetUp();
        ZcChHandleTable().RemoveAll();
        ASSERT_EQ(ZcChNew(&handle_, MakeHost(300, 200)), ZC_OK);
        ASSERT_EQ(ZcChLookupHandle(handle_, nullptr, &chart_), ZC_OK);
        seen.clear();
    }
    void TearDown() override {
        ZcChHandleTable().RemoveAll();
        HostWindows::TearDown();
    }
    // Records what the host sees and cancels.
    static int32_t WINAPI Cancel(ZcChHandle chart, int32_t code, void* record, int32_t data) {
        auto* words = static_cast<int32_t*>(record);
        // The words are copied before the cancel word is set, so the list shows the record as it
        // arrived. Six words are read whatever the code, so a record fired at this handler needs
        // at least six.
        seen.push_back({chart, code, data, std::vector<int32_t>(words, words + 6)});
        words[5] = 1;
        // 42 differs from the -1 and 0 that FireEvent answers without a handler, so it proves that
        // this function's answer came back.
        return 42;
    }
    // Event 0's record is one word: only who was told is noted.
    static int32_t WINAPI Note(ZcChHandle chart, int32_t code, void*, int32_t data) {
        seen.push_back({chart, code, data, {}});
        return 0;
    }
    struct Seen {
        ZcChHandle chart;
        int32_t code, data;
        std::vector<int32_t> words;
    };
    static inline std::vector<Seen> seen;
    ZcChHandle handle_ = 0;
    ZcChart* chart_ = nullptr;
};

TEST_F(EventTest, HandlersAreStoredPerCodeAndOutsideCodesChangeNothing) {
    EXPECT_EQ(ZcChSetEventHandler(handle_, 9, &Cancel, 77), ZC_OK);
    ZcChEventHandler handler = nullptr;
    int32_t data = 0;
    EXPECT_EQ(ZcChGetEventHandler(handle_, 9, &handler, &data), ZC_OK);
    EXPECT_EQ(handler, &Cancel);
    EXPECT_EQ(data, 77);
    // The chart's slot holds the trampoline with the handle as its data; the host's function and
    // its 77 stay in the instance's own table, where the trampoline looks them up.
    EXPECT_EQ(chart_->GetEventSlot(9).handler, &ZcChEventTrampoline);
    EXPECT_EQ(chart_->GetEventSlot(9).data, static_cast<int32_t>(handle_));
    // 25 is the last valid code. Codes outside the range answer ZC_OK before anything is looked up
    // or written, so word keeps its 5.
    for (int32_t code : {-1, 26, 27}) {
        EXPECT_EQ(ZcChSetEventHandler(handle_, code, &Cancel, 1), ZC_OK);
        ZcChEventHandler untouched = &Cancel;
        int32_t word = 5;
        EXPECT_EQ(ZcChGetEventHandler(handle_, code, &untouched, &word), ZC_OK);
        EXPECT_EQ(word, 5);
    }
    EXPECT_EQ(ZcChGetEventHandler(handle_, 25, &handler, &data), ZC_OK);
    EXPECT_EQ(handler, nullptr);
    // The fixture's chart is the only one in the table, so the next handle names none. Code 0 is
    // valid, which lets the call get as far as the handle lookup.
    EXPECT_EQ(ZcChSetEventHandler(handle_ + 1, 0, &Cancel, 0), ZC_E_NOCHART);
    EXPECT_EQ(ZcChGetEventHandler(handle_ + 1, 0, &handler, &data), ZC_E_NOCHART);
}

TEST_F(EventTest, TheTrampolineMakesThePartIndicesOneBased) {
    // Record words as the engine fires them (0-based) and as the host sees them.
    const struct {
        int32_t code;
        std::vector<int32_t> sent, seen;
    } table[] = {
        {0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},  {1, {8, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0}},
        {6, {1, 0, 8, 0, 0, 0}, {1, 1, 8, 0, 0, 0}},   // axis: id kept, index 1-based
        {19, {2, 0, 3, 4, 8, 0}, {2, 1, 4, 5, 8, 0}},  // axis labels
        {8, {1, 0, 8, 0, 0, 0}, {1, 0, 8, 0, 0, 0}},   // axis title: index left 0
        {9, {0, 0, 8, 0, 0, 0}, {1, 1, 8, 0, 0, 0}},   // data point
        {22, {2, 5, 8, 0, 0, 0}, {3, 6, 8, 0, 0, 0}},  // data-point label
        {11, {0, 8, 0, 0, 0, 0}, {1, 8, 0, 0, 0, 0}},  // series
        {24, {3, 8, 0, 0, 0, 0}, {4, 8, 0, 0, 0, 0}},  // series label
        {20, {1, 0, 8, 0, 0, 0}, {1, 0, 8, 0, 0, 0}},
    };
    for (const auto& t : table) {
        ASSERT_EQ(ZcChSetEventHandler(handle_, t.code, &Cancel, t.code * 10), ZC_OK);
        // A copy is fired because the trampoline raises the indices in place and Cancel sets word
        // 5. For code 19 the part is 19 - 12 = 7, so words 1 to 3 go up by one: {2, 0, 3, 4}
        // arrives as {2, 1, 4, 5}.
        std::vector<int32_t> record = t.sent;
        seen.clear();
        EXPECT_EQ(chart_->FireEvent(t.code, record.data()), 42);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].chart, handle_);
        EXPECT_EQ(seen[0].code, t.code);
        EXPECT_EQ(seen[0].data, t.code * 10);
        EXPECT_EQ(seen[0].words, t.seen) << t.code;
        EXPECT_EQ(record[5], 1);  // the sender reads the cancel word afterwards
    }
}

TEST_F(EventTest, ANullHandlerLeavesTheRecordAlone) {
    // Storing null still puts the trampoline in the slot. It finds no handler and answers -1
    // before it raises any index, which tells this slot from one that was not set.
    ASSERT_EQ(ZcChSetEventHandler(handle_, 9, nullptr, 0), ZC_OK);
    int32_t record[4] = {0, 0, 8, 0};
    EXPECT_EQ(chart_->FireEvent(9, record), -1);
    EXPECT_EQ(record[0], 0);
    EXPECT_EQ(record[1], 0);
    // An empty slot answers 0.
    EXPECT_EQ(chart_->FireEvent(10, record), 0);
}

TEST_F(EventTest, ACopiedChartReportsItsOwnHandle) {
    ASSERT_EQ(ZcChSetEventHandler(handle_, 0, &Note, 3), ZC_OK);
    ZcChHandle copy = 0;
    ASSERT_EQ(ZcChCopy(handle_, &copy, 0), ZC_OK);
    ZcChart* copied = nullptr;
    ASSERT_EQ(ZcChLookupHandle(copy, nullptr, &copied), ZC_OK);
    seen.clear();  // the copy may have told of its own changes already
    int32_t zero = 0;
    // The copied slot still carries handle_ as its data word; the trampoline prefers the handle of
    // the chart that fires, and looks up the handler and its 3 under that.
    EXPECT_EQ(copied->FireEvent(0, &zero), ZC_OK);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].chart, copy);
    EXPECT_EQ(seen[0].data, 3);
    ZcChDelete(copy);
}

TEST_F(EventTest, AHostThatCancelsAPartsSelectEventLeavesItUnselected) {
    // A section's record is its key flags and the cancel word.
    static constexpr auto cancelSecond = [](ZcChHandle chart, int32_t code, void* record,
                                            int32_t data) -> int32_t {
        auto* words = static_cast<int32_t*>(record);
        seen.push_back({chart, code, data, {words[0], words[1]}});
        words[1] = 1;
        return 0;
    };
    ASSERT_EQ(ZcChSetEventHandler(handle_, 2, cancelSecond, 5), ZC_OK);
    // The test holds its own reference to the clone, so it survives the cancelled click and can be
    // clicked again below; it is released at the end.
    ZcObject* copy = chart_->GetTitle()->GetSelection()->Clone();
    ASSERT_NE(copy, nullptr);
    auto* title = static_cast<ZcChartItemSelection*>(copy);
    title->keyFlags = 9;
    EXPECT_EQ(title->OnClick(), ZC_OK);
    EXPECT_EQ(chart_->GetSelection(), nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].chart, handle_);
    EXPECT_EQ(seen[0].words, (std::vector<int32_t>{9, 0}));
    // Without a handler the part is selected.
    ASSERT_EQ(ZcChSetEventHandler(handle_, 2, nullptr, 0), ZC_OK);
    EXPECT_EQ(title->OnClick(), ZC_OK);
    EXPECT_EQ(chart_->GetSelection(), title);
    static_cast<void>(chart_->SetSelection(nullptr));
    title->Release();
}

TEST_F(EventTest, TheHostSeesSeriesAndPointNumbersOneBasedAndMayCancel) {
    // The records are {series, [point,] key flags, cancel}: the point's select event is cancelled.
    static constexpr auto record = [](ZcChHandle chart, int32_t code, void* words, int32_t data) -> int32_t {
        auto* w = static_cast<int32_t*>(words);
        seen.push_back({chart, code, data, {w[0], w[1], w[2], w[3]}});
        // Only point 2 of series 1 is refused, so the first case, which arrives as point 4, still
        // goes through with the same handler.
        if (code == 9 && w[0] == 1 && w[1] == 2) w[3] = 1;
        return 0;
    };
    ASSERT_NE(chart_->GetSeries(0), nullptr);
    for (int32_t code : {9, 10, 11, 12}) ASSERT_EQ(ZcChSetEventHandler(handle_, code, record, 0), ZC_OK);
    const struct {
        ZcChItemSelection* sel;
        int32_t code;
        std::vector<int32_t> words;
    } cases[] = {
        {new ZcChDataPointSelection(chart_, 0, 3), 9, {1, 4, 8, 0}},
        {new ZcChDataPointLabelSelection(chart_, 0, 3), 10, {1, 4, 8, 0}},
        {new ZcChSeriesSelection(chart_, 0, 0), 11, {1, 8, 0, 0}},
        {new ZcChSeriesLabelSelection(chart_, 0, 0), 12, {1, 8, 0, 0}},
    };
    for (const auto& c : cases) {
        seen.clear();
        c.sel->keyFlags = 8;
        ASSERT_EQ(c.sel->Select(), ZC_OK);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].code, c.code);
        EXPECT_EQ(seen[0].words, c.words);
        EXPECT_EQ(chart_->GetSelection(), c.sel);
    }
    // Point 2 of series 1 (0-based 1) is cancelled: the series label stays selected.
    auto* other = new ZcChDataPointSelection(chart_, 0, 1);
    EXPECT_EQ(other->Select(), ZC_OK);
    EXPECT_EQ(chart_->GetSelection(), cases[3].sel);
    other->Release();
    // The chart lets go of the selection before the test gives up its own references.
    static_cast<void>(chart_->SetSelection(nullptr));
    for (const auto& c : cases) c.sel->Release();
}

}  // namespace

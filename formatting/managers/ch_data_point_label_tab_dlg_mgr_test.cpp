#include <gtest/gtest.h>

#include <string>

#include "formatting/managers/ch_data_point_label_tab_dlg_mgr_p.h"
#include "formatting/managers/testing/manager_run_testing_p.h"

namespace {

using pl::testing::Steps;
using M = ZcChDataPointLabelTabDlgMgr;

class DataPointLabelManagerTest : public zc::testing::ManagerTest {
  protected:
    // Point `point` (1-based) of series 1 gets a label of its own above it.
    // A point's font, backdrop and layout are records of its own, as the dialog's setters would make them.
    void Label(int32_t point, const char* value, const char* percent) {
        ASSERT_EQ(ZcChSetPointLabelAttributes(h, 1, point, 1, 0, 1, 0), ZC_OK);
        ASSERT_EQ(ZcChSetPointLabelFormatStrings(h, 1, point, value, percent), ZC_OK);
        ZcChFont font{};
        ASSERT_EQ(ZcChGetPointLabelFont(h, 1, point, &font), ZC_OK);
        zc::testing::InstalledFace(font);
        ASSERT_EQ(ZcChSetPointLabelFont(h, 1, point, &font), ZC_OK);
        if (point == 0) return;  // the series default has its other records from the start
        ZcChBackdrop backdrop{};
        ZcChTextLayout layout{};
        ASSERT_EQ(ZcChGetPointLabelFont(h, 1, point, &font), ZC_OK);
        ASSERT_EQ(ZcChSetPointLabelFont(h, 1, point, &font), ZC_OK);
        ASSERT_EQ(ZcChGetPointLabelBackdrop(h, 1, point, &backdrop), ZC_OK);
        zc::testing::AsTheBackdropPageStoresIt(backdrop);
        ASSERT_EQ(ZcChSetPointLabelBackdrop(h, 1, point, &backdrop), ZC_OK);
        ASSERT_EQ(ZcChGetPointLabelTextLayout(h, 1, point, &layout), ZC_OK);
        ASSERT_EQ(ZcChSetPointLabelTextLayout(h, 1, point, &layout), ZC_OK);
    }
    // What the getters answer of a point's label (1-based; 0 the series default), as bytes.
    std::string Exported(int32_t point) {
        struct {
            int32_t location, custom, contents, lineStyle;
            ZcChFont font;
            ZcChBackdrop backdrop;
            ZcChTextLayout layout;
            char value[64], percent[64];
        } label{};
        EXPECT_EQ(ZcChGetPointLabelAttributes(h, 1, point, &label.location, &label.custom, &label.contents,
                                              &label.lineStyle),
                  ZC_OK);
        EXPECT_EQ(ZcChGetPointLabelFont(h, 1, point, &label.font), ZC_OK);
        EXPECT_EQ(ZcChGetPointLabelBackdrop(h, 1, point, &label.backdrop), ZC_OK);
        EXPECT_EQ(ZcChGetPointLabelTextLayout(h, 1, point, &label.layout), ZC_OK);
        EXPECT_EQ(ZcChGetPointLabelFormatStrings(h, 1, point, label.value, 64, label.percent, 64), ZC_OK);
        return std::string(reinterpret_cast<const char*>(&label), sizeof label);
    }
};

TEST_F(DataPointLabelManagerTest, OkWithoutEditsKeepsTheChart) {
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    Label(1, "0.0", "0%");
    for (int32_t point : {0, 1}) {  // a label of its own, one that follows the series
        SCOPED_TRACE(point);
        const auto before = Stored();
        M manager(nullptr, h, 0, point, 0);
        Steps steps;
        EXPECT_EQ(Run(manager, VisitTabsThenOk(steps, 6, 2)), IDOK);
        EXPECT_EQ(zc::testing::StoredDifference(Stored(), before), "same");
    }
    // The series default: writing its records back keeps what the getters answer of it and of the
    // points that follow it, though the series may then hold them as records of its own.
    Label(0, "0.00", "0.0%");
    ZcChBackdrop backdrop{};
    ASSERT_EQ(ZcChGetPointLabelBackdrop(h, 1, 0, &backdrop), ZC_OK);
    zc::testing::AsTheBackdropPageStoresIt(backdrop);
    ASSERT_EQ(ZcChSetPointLabelBackdrop(h, 1, 0, &backdrop), ZC_OK);
    const std::string seriesDefault = Exported(0), following = Exported(3);
    M manager(nullptr, h, 0, -1, 0);
    Steps steps;
    EXPECT_EQ(Run(manager, VisitTabsThenOk(steps, 6, 2)), IDOK);
    EXPECT_EQ(Exported(0), seriesDefault);
    EXPECT_EQ(Exported(3), following);
}

// Codes longer than the first buffer are read whole, so OK keeps them whole.
TEST_F(DataPointLabelManagerTest, LongFormatCodesSurviveOk) {
    const std::string value = "#,##0.00\" thousand units sold in the northern region\"";
    const std::string percent = "0.0%\" of all units sold in every region of the year\"";
    ASSERT_GT(value.size(), 49u);
    Label(2, value.c_str(), percent.c_str());
    M manager(nullptr, h, 0, 1, 0);
    Steps steps;
    steps.Then([](HWND page) { pl::testing::ClickControl(page, IDOK); });
    EXPECT_EQ(Run(manager, steps), IDOK);
    EXPECT_EQ(manager.valueFormat(), value);
    char readValue[128] = {}, readPercent[128] = {};
    ASSERT_EQ(ZcChGetPointLabelFormatStrings(h, 1, 2, readValue, 128, readPercent, 128), ZC_OK);
    EXPECT_EQ(readValue, value);
    EXPECT_EQ(readPercent, percent);
}

}  // namespace

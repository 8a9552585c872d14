/*
 * Runs the exchange and check functions against a live modeless dialog and compares the value, the
 * control text, the focus and the message boxes after each UpdateData. The fixture registers a
 * template with two edits and creates the dialog from it; each test then puts its own lambda in
 * `exchange`, which UpdateData reaches through DoDataExchange. UpdateData(FALSE) loads the
 * controls from the variables the lambda captured by reference, and UpdateData(TRUE) saves the
 * controls into them. Messages are read through Shown(), which returns only those not returned
 * before.
 */
#include "formatting/pickers/dialog_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/app/units.h"
#include "framework/format/date_time.h"
#include "platform/mfc/dialog.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_test_fixture.h"
#include "zcchart/zc_status.h"

namespace {

using pl::user::DialogItem;
using pl::user::DialogTemplate;

constexpr UINT kTemplate = 9701;
constexpr int kEdit = 100;
constexpr int kOther = 101;

// A modeless dialog of two edits whose data exchange is the test's.
class ExchangeDialog : public CDialog {
  public:
    ExchangeDialog() : CDialog(kTemplate) {}
    void DoDataExchange(CDataExchange* dx) override {
        // `exchange` is still empty while SetUp creates the dialog, and calling an empty
        // std::function throws, so an exchange at that time does nothing.
        if (exchange) exchange(dx);
    }
    std::function<void(CDataExchange*)> exchange;
};

class DialogDataTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        ASSERT_EQ(ZcUnits::Initialize(), ZC_OK);
        DialogTemplate t{kTemplate, WS_POPUP | WS_CAPTION | DS_SETFONT, "Data", RECT{0, 0, 120, 60}, "", 8,
                         {}};
        // The ids are consecutive, so id - kEdit is the row: kEdit spans 4 to 16 vertically and
        // kOther 20 to 32.
        for (int id : {kEdit, kOther})
            t.items.push_back(DialogItem{id,
                                         "edit",
                                         WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                                         "",
                                         RECT{4, 4 + 16 * (id - kEdit), 100, 16 + 16 * (id - kEdit)},
                                         {}});
        // Registered before Create, which finds the template by its number.
        pl::testing::AddDialogTemplate(t);
        ASSERT_TRUE(dialog_.Create(kTemplate));
    }
    void TearDown() override {
        dialog_.DestroyWindow();
        UserTest::TearDown();
    }
    std::string Text(int id = kEdit) const { return pl::testing::ControlText(dialog_.m_hWnd, id); }
    void SetText(const std::string& text, int id = kEdit) {
        pl::testing::SetControlText(dialog_.m_hWnd, id, text);
    }
    // The messages shown since the last call, joined.
    std::string Shown() {
        const auto& boxes = pl::testing::MessageBoxes();
        std::string out;
        // Two new messages "a" and "b" come back as "a | b"; with none new the result is empty.
        for (; seen_ < boxes.size(); ++seen_) out += (out.empty() ? "" : " | ") + boxes[seen_].text;
        return out;
    }
    // How many recorded messages Shown() has already returned.
    size_t seen_ = 0;

    ExchangeDialog dialog_;
};

TEST_F(DialogDataTest, LengthsAndAnglesLoadInTheDisplayUnitAndParseUnitNames) {
    struct Case {
        const char* name;
        bool angle;
        float value;
        int32_t display, valueUnit;
        const char* typed;  // null: loading
        int32_t status;
        float after;
        const char* shown;
    };
    // A point is 20 twips: 480 loads as 24pt and a typed 24.5 saves as 490. 2 cm is 2 / 2.54 *
    // 1440 = 1133.86 twips, saved as 1134 and shown again as 57pt (56.7).
    const Case cases[] = {
        {"load points", false, 480, ZcLengthPoint, ZcLengthTwip, nullptr, ZC_OK, 480, "24pt"},
        {"load inches", false, 1440, ZcLengthInch, ZcLengthTwip, nullptr, ZC_OK, 1440, "1.00\""},
        {"no unit: the display's", false, 0, ZcLengthPoint, ZcLengthTwip, "24.5", ZC_OK, 490, "24pt"},
        {"a unit name", false, 0, ZcLengthPoint, ZcLengthTwip, "1 in", ZC_OK, 1440, "72pt"},
        {"rounded to the value unit", false, 0, ZcLengthPoint, ZcLengthTwip, "2 cm", ZC_OK, 1134, "57pt"},
        {"empty keeps", false, 200, ZcLengthPoint, ZcLengthTwip, "", ZC_OK, 200, "10pt"},
        {"unknown unit: silent", false, 200, ZcLengthPoint, ZcLengthTwip, "3 furlongs", ZC_E_RANGE, 200,
         "3 furlongs"},
        {"radians to degrees", true, 0, ZcAngleDegree, ZcAngleDegree, "1 rad", ZC_OK, 57.3f, "57.30 d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = c.value;
        int32_t status = -1;
        dialog_.exchange = [&](CDataExchange* dx) {
            status = (c.angle ? DDX_Angle : DDX_Length)(dx, kEdit, value, c.display, -1, c.valueUnit);
        };
        if (c.typed) SetText(c.typed);
        // TRUE is expected for the unknown unit too: that shows in the returned status alone and
        // does not fail the exchange.
        EXPECT_TRUE(dialog_.UpdateData(c.typed != nullptr));
        EXPECT_EQ(status, c.status);
        EXPECT_NEAR(value, c.after, 0.01);
        EXPECT_EQ(Text(), c.shown);
    }
    EXPECT_EQ(Shown(), "");
}

// The range check reports both ends in the display unit and stops the exchanges after it.
TEST_F(DialogDataTest, RangeChecksReportTheirEndsInTheDisplayUnit) {
    float width = 0, other = 7;
    // Captured by reference, so the empty range set further down reaches the same lambda.
    float minimum = 0, maximum = 480;
    dialog_.exchange = [&](CDataExchange* dx) {
        DDX_Length(dx, kEdit, width, ZcLengthPoint, -1, ZcLengthTwip);
        // Directly after the exchange of its own control, because a failed check puts the focus on
        // the control exchanged last. The exchange of kOther follows so that the test can see it
        // being skipped.
        DDV_Length(dx, width, minimum, maximum, ZcLengthPoint, -1, ZcLengthTwip);
        DDX_Length(dx, kOther, other, ZcLengthTwip, -1, ZcLengthTwip);
    };
    // 490 twips, 10 above the maximum.
    SetText("24.5");
    SetText("99", kOther);
    EXPECT_FALSE(dialog_.UpdateData(TRUE));
    EXPECT_EQ(Shown(), "Valid range is from 0pt to 24pt");
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog_.m_hWnd, kEdit));
    EXPECT_EQ(other, 7);  // not reached
    SetText("24");
    EXPECT_TRUE(dialog_.UpdateData(TRUE));
    // 24 points are exactly 480 twips: the ends belong to the range.
    EXPECT_EQ(width, 480);
    EXPECT_EQ(other, 99);

    // An empty range fails loading and saving alike.
    minimum = maximum = 100;
    EXPECT_FALSE(dialog_.UpdateData(FALSE));
    // Shown() was last read before the successful save of "24", so this also proves that save
    // showed nothing.
    EXPECT_EQ(Shown(), "Maximum must be greater than minimum.");

    float angle = 0;
    dialog_.exchange = [&](CDataExchange* dx) {
        DDX_Angle(dx, kEdit, angle, ZcAngleDegree, -1, ZcAngleDegree);
        DDV_Angle(dx, angle, -90, 90, ZcAngleDegree, -1, ZcAngleDegree);
    };
    // About 114.59 degrees, above the maximum of 90.
    SetText("2 rad");
    EXPECT_FALSE(dialog_.UpdateData(TRUE));
    EXPECT_EQ(Shown(), "Valid range is from -90.00 d to 90.00 d");
}

// The lambda holds `code` by reference, so each assignment changes what the next UpdateData
// checks.
TEST_F(DialogDataTest, FormatCodesAreCheckedWhenSaved) {
    CString code = "0.00;[Red]-0.00";
    dialog_.exchange = [&](CDataExchange* dx) { DDV_FormatCode(dx, kEdit, code); };
    EXPECT_TRUE(dialog_.UpdateData(TRUE));
    code = "0.0\"";
    EXPECT_TRUE(dialog_.UpdateData(FALSE));  // loading checks nothing
    // The quote at index 3 is never closed, and that index is the number in the message.
    EXPECT_FALSE(dialog_.UpdateData(TRUE));
    EXPECT_EQ(Shown(), "Invalid format code '0.0\"' (3).");
    // A code longer than the message holds is cut, not overrun.
    code = "[" + std::string(400, 'x');
    EXPECT_FALSE(dialog_.UpdateData(TRUE));
    // The code has 401 characters, yet the whole message ends at 199.
    EXPECT_EQ(Shown().size(), 199u);
}

TEST_F(DialogDataTest, DatesShowInTheShortDateFormat) {
    double serial = 36526;  // 1 January 2000
    dialog_.exchange = [&](CDataExchange* dx) { DDX_Date(dx, kEdit, serial); };
    EXPECT_TRUE(dialog_.UpdateData(FALSE));
    EXPECT_EQ(Text(), "01/01/2000");
    SetText("3/15/2001");
    EXPECT_TRUE(dialog_.UpdateData(TRUE));
    // 1 January 2001 is 36526 + 366 = 36892, and 15 March lies 31 + 28 + 14 = 73 days later.
    EXPECT_EQ(serial, 36965);
    EXPECT_EQ(Text(), "03/15/2001");
    SetText("the ides of March");
    EXPECT_TRUE(dialog_.UpdateData(TRUE));  // not a date: kept, and nothing shown
    EXPECT_EQ(serial, 36965);
    EXPECT_EQ(Text(), "the ides of March");
    // Unlike a text that is not a date, an empty one is replaced by the kept value.
    SetText("");
    EXPECT_TRUE(dialog_.UpdateData(TRUE));
    EXPECT_EQ(Text(), "03/15/2001");
    EXPECT_EQ(Shown(), "");
}

}  // namespace

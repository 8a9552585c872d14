/*
 * Exercises the shared application object against the engine's real resources, the system cursors
 * and the default printer. Since the object is shared by the whole process, the tests put back
 * what they change: the shown cursor is cleared and the printer blocks are freed.
 */
#include "framework/app/application.h"

#include <gtest/gtest.h>

#include "framework/app/application_testhooks.h"
#include "framework/objects/string.h"
#include "zcwin/user.h"

TEST(Application, LoadStringWithCutAndMissingResource) {
    ZcString s;
    EXPECT_EQ(ZcTheApplication().LoadString(s, 3200, 128), 0);
    EXPECT_STREQ(s.CStr(), "January");
    // Four bytes hold three characters and the terminating null.
    EXPECT_EQ(ZcLoadString(s, 3200, 4), 0);
    EXPECT_STREQ(s.CStr(), "Jan");
    EXPECT_EQ(ZcLoadString(s, 9999, 128), 1112);
    EXPECT_STREQ(s.CStr(), "(9999)Can't load string");
    EXPECT_EQ(ZcTheApplication().UnsupportedA(0), 1004);
}

TEST(Application, SystemAndResourceCursors) {
    ZcApplication& app = ZcTheApplication();
    // Codes just outside 1-10 must give null and never reach the id table.
    EXPECT_EQ(app.CreateSystemCursor(11), nullptr);
    EXPECT_EQ(app.CreateSystemCursor(0), nullptr);
    for (int32_t code = ZcCursorArrow; code <= ZcCursorWait; ++code) {
        ZcCursor* c = app.CreateSystemCursor(code);
        ASSERT_NE(c, nullptr) << code;
        EXPECT_EQ(c->IsLoaded(), -1);
        EXPECT_EQ(c->GetCode(), code);
        // The caller owns each cursor, so it is released here.
        c->Release();
    }
    EXPECT_EQ(app.LoadCursor("no such cursor"), nullptr);

    ZcCursor* wait = app.CreateSystemCursor(ZcCursorWait);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(app.SetCursor(wait), 0);
    EXPECT_EQ(GetCursor(), wait->GetHandle());
    ZcCursor unloaded;
    EXPECT_EQ(app.SetCursor(&unloaded), 1104);
    EXPECT_EQ(app.SetCursor(nullptr), 1104);
    EXPECT_EQ(GetCursor(), wait->GetHandle());  // a refused cursor leaves the shown one
    // The cursor is taken out of use before its object is released.
    SetCursor(nullptr);
    wait->Release();
}

TEST(Application, DefaultPrinterIsAskedOnce) {
    ZcApplication& app = ZcTheApplication();
    PRINTDLGA* pd = app.GetDefaultPrinter();
    ASSERT_NE(pd, nullptr);
    EXPECT_EQ(pd->lStructSize, 66u);
    EXPECT_EQ(pd->nCopies, 1);
    // Without a default printer the handles stay null and there is nothing to compare.
    if (pd->hDevNames) {
        HGLOBAL names = pd->hDevNames, mode = pd->hDevMode;
        EXPECT_EQ(app.GetDefaultPrinter()->hDevNames, names);  // answered without a second query
        EXPECT_EQ(app.GetDefaultPrinter()->hDevMode, mode);
    }
    // Leaves no cached printer behind for later tests.
    zc::testing::ResetDefaultPrinter();
}

/*
 * Drives the spreadsheet link against a scripted test sheet that stands in for the library, with a
 * real data grid behind it. Cells are set on the sheet, an update is handed straight to
 * OnLinkUpdate as the window would do on a message, and the grid is compared afterwards. Counts of
 * sheet reads, live links and grid notices show what the link did as well as what it left behind.
 * The sheet has to be open before a link is initialized and closed after the link is released.
 */
#include "model/link/ss_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/data_grid.h"
#include "framework/objects/double.h"
#include "framework/objects/integer.h"
#include "framework/objects/testing/archive_test_support.h"
#include "model/link/testing/test_sheet.h"
#include "zcchart/zc_status.h"

namespace {

constexpr uint32_t kMessage = 0x0400 + 100;
// Counts the notices of the grid it is attached to, which lets a test tell a cell that was written
// from one that was merely read.
class Counter : public ZcObject {
  public:
    void Update(ZcObject*, int32_t, ZcNoticeData) override { ++notices; }
    int32_t notices = 0;
};

// A null value gets its own text, so a failed comparison shows it apart from an empty string.
std::string Text(const ZcValue* v) {
    if (!v) return "<empty>";
    ZcString s;
    EXPECT_EQ(v->ToString(s), ZC_OK);
    return s.CStr();
}

class LinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sheet_.Open());
        grid_ = new ZcDataGrid;
        EXPECT_EQ(counter_.Attach(grid_), ZC_OK);
    }
    // The link goes first, since its destructor calls the library to delete its link and gives up
    // its hold on the grid. The sheet is closed last for the same reason.
    void TearDown() override {
        if (link_) link_->Release();
        counter_.Detach(grid_);
        grid_->Release();
        sheet_.Close();
    }
    // Texts and mode have to be set before Initialize, which passes the texts to the library and
    // does nothing in mode 0. The fixture releases the link.
    ZcChSsLink& Linked(int32_t mode) {
        link_ = new ZcChSsLink;
        EXPECT_EQ(link_->FirstText().Assign("Book1"), ZC_OK);
        EXPECT_EQ(link_->SecondText().Assign("R1C1:R3C3"), ZC_OK);
        link_->SetMode(mode);
        EXPECT_EQ(link_->Initialize(nullptr, grid_, kMessage), ZC_OK);
        return *link_;
    }
    // An update of rows x columns cells for the link.
    int32_t Update(int32_t code, int32_t rows, int32_t columns, int32_t id = 7) {
        // The default id 7 is the one the test sheet gives to a new link. The update object lives
        // until OnLinkUpdate returns, which is as long as the link borrows it.
        const zc::testing::TestUpdate update(id, rows, columns);
        return link_->OnLinkUpdate(code, &update.request);
    }
    void Number(int32_t r, int32_t c, double v) { sheet_.Number(r, c, v); }
    void Label(int32_t r, int32_t c, const char* t) { sheet_.Text(r, c, t); }

    zc::testing::TestSheet sheet_;
    ZcDataGrid* grid_ = nullptr;
    Counter counter_;
    ZcChSsLink* link_ = nullptr;
};

TEST_F(LinkTest, LinksAndUnlinksThroughTheLibrary) {
    ZcChSsLink& link = Linked(ZcChSsLink::kLinked);
    EXPECT_EQ(link.IsLinked(), -1);
    EXPECT_EQ(link.GetLinkId(), 7);
    EXPECT_STREQ(sheet_.linkText(0), "Book1");
    EXPECT_STREQ(sheet_.linkText(1), "R1C1:R3C3");
    EXPECT_EQ(sheet_.message(), kMessage);
    // Linking again lets go of the former link first.
    EXPECT_EQ(link.Initialize(nullptr, grid_, kMessage), ZC_OK);
    // A count of 1 after the second Initialize shows that the first link was deleted and not
    // merely forgotten.
    EXPECT_EQ(sheet_.links(), 1);
    // Mode 0 with a link present unlinks it.
    link.SetMode(ZcChSsLink::kNotLinked);
    EXPECT_EQ(link.Initialize(nullptr, grid_, kMessage), ZC_OK);
    EXPECT_EQ(link.IsLinked(), 0);
    EXPECT_EQ(link.GetLinkId(), 0);
    EXPECT_EQ(sheet_.links(), 0);
    // With nothing linked Unlink answers an error and does not reach the library.
    EXPECT_EQ(link.Unlink(), ZC_E_FACILITY);
    // Released while linked, the link lets go of the library's.
    link.SetMode(ZcChSsLink::kLinked);
    EXPECT_EQ(link.Initialize(nullptr, grid_, kMessage), ZC_OK);
    // The pointer is nulled as well, so TearDown does not release the link a second time.
    ZcReleaseAndNull(link_);
    EXPECT_EQ(sheet_.links(), 0);
}

TEST_F(LinkTest, RefusedLinksLeaveItUnlinked) {
    link_ = new ZcChSsLink;
    // Mode 0 needs no library.
    EXPECT_EQ(link_->Initialize(nullptr, grid_, kMessage), ZC_OK);
    link_->SetMode(ZcChSsLink::kLinked);
    // The library's own code, here 5, is not passed on; the caller gets the facility error.
    sheet_.refuseNew(5);
    EXPECT_EQ(link_->Initialize(nullptr, grid_, kMessage), ZC_E_FACILITY);
    EXPECT_EQ(link_->IsLinked(), 0);
    sheet_.refuseNew(0);
    // Without a grid the library is not asked, so it holds no link nobody would delete.
    EXPECT_EQ(link_->Initialize(nullptr, nullptr, kMessage), ZC_E_FACILITY);
    EXPECT_EQ(sheet_.links(), 0);
    EXPECT_EQ(link_->IsLinked(), 0);
    // Without the library file.
    ZcReleaseAndNull(link_);
    sheet_.Close();
    {
        // This object lives on the stack, so the closing brace runs its destructor, which has to
        // cope with having no library and no link.
        ZcChSsLink other;
        other.SetMode(ZcChSsLink::kLinked);
        EXPECT_EQ(other.Initialize(nullptr, grid_, kMessage), ZC_E_FACILITY);
        EXPECT_EQ(other.IsLinked(), 0);
    }
}

TEST_F(LinkTest, RefreshWritesOnlyChangedCells) {
    // One label level each way and two by two data cells match a sheet of three by three.
    ASSERT_EQ(grid_->SetDimensions(1, 1, 2, 2), ZC_OK);
    EXPECT_EQ(Linked(ZcChSsLink::kLinked).IsLinked(), -1);
    Label(0, 1, "North");
    Label(0, 2, "South");
    Label(1, 0, "Q1");
    // The sheet's boolean 1 is expected back as the integer -1, the library's value for true.
    sheet_.setCell(2, 0, ZcChSsLink::kCellBoolean, 1.0, nullptr);
    Number(1, 1, 1.5);
    Number(1, 2, 2.5);
    // A text filling the whole value area without its zero is read within the area.
    const std::string full(ZcChSsLink::kValueBytes, 'x');
    Label(2, 1, full.c_str());
    Number(2, 2, 4.0);
    ASSERT_EQ(Update(0, 3, 3), ZC_OK);
    EXPECT_EQ(Text(grid_->GetColumnLabel(0, 0)), "North");
    EXPECT_EQ(Text(grid_->GetColumnLabel(1, 0)), "South");
    EXPECT_EQ(Text(grid_->GetRowLabel(0, 0)), "Q1");
    const ZcValue* flag = grid_->GetRowLabel(1, 0);
    ASSERT_TRUE(flag && flag->IsKindOf(&ZcInteger::ClassInfo));
    EXPECT_EQ(static_cast<const ZcInteger*>(flag)->GetValue(), -1);
    ASSERT_TRUE(grid_->DataAt(0, 1)->IsKindOf(&ZcDouble::ClassInfo));
    EXPECT_DOUBLE_EQ(static_cast<const ZcDouble*>(grid_->DataAt(0, 1))->GetValue(), 2.5);
    EXPECT_EQ(Text(grid_->DataAt(1, 0)), full);
    // The same cells again: read, but nothing written and nothing notified.
    const int32_t notices = counter_.notices;
    // Nine cells less the corner make eight reads: two column labels, two row labels and four data
    // cells.
    const int32_t reads = sheet_.reads();
    ASSERT_EQ(Update(1, 3, 3), ZC_OK);
    EXPECT_EQ(sheet_.reads(), reads + 8);  // not the corner cell
    EXPECT_EQ(counter_.notices, notices);
    // One changed cell, one notice; cells the sheet no longer has are emptied.
    Number(1, 1, 9.0);
    ASSERT_EQ(Update(0, 3, 3), ZC_OK);
    EXPECT_EQ(counter_.notices, notices + 1);
    ASSERT_EQ(Update(2, 3, 2), ZC_OK);
    // The update is one column narrower, so one column label and two data cells are emptied. These
    // three notices and the one for the changed number make four.
    EXPECT_EQ(counter_.notices, notices + 4);
    EXPECT_EQ(grid_->DataAt(1, 1), nullptr);
    EXPECT_EQ(grid_->GetColumnLabel(1, 0), nullptr);
}

TEST_F(LinkTest, UpdatesThatAreNotForThisLinkAreIgnored) {
    ASSERT_EQ(grid_->SetDimensions(0, 0, 1, 1), ZC_OK);
    ZcChSsLink& link = Linked(ZcChSsLink::kLinked);
    Number(0, 0, 3.0);
    // The three updates that follow have a wrong code, a wrong id and no request; an unchanged
    // read count shows that each was turned away before a cell was asked for.
    const int32_t reads = sheet_.reads();
    EXPECT_EQ(Update(3, 1, 1), ZC_OK);
    EXPECT_EQ(Update(0, 1, 1, 8), ZC_OK);
    EXPECT_EQ(link.OnLinkUpdate(0, nullptr), ZC_OK);
    EXPECT_EQ(sheet_.reads(), reads);
    EXPECT_EQ(grid_->DataAt(0, 0), nullptr);
    // No range list, or no range: no cells, so nothing is read.
    zc::testing::TestUpdate update(7, 1, 1);
    update.request.ranges = nullptr;
    EXPECT_EQ(link.OnLinkUpdate(0, &update.request), ZC_OK);
    update.request.ranges = &update.list;
    // The list still claims a range while its pointer is null, so the count alone is not enough to
    // go by.
    update.list.range = nullptr;
    EXPECT_EQ(link.OnLinkUpdate(0, &update.request), ZC_OK);
    EXPECT_EQ(sheet_.reads(), reads);
    // Unlinked, an update is not served.
    link.SetMode(ZcChSsLink::kNotLinked);
    ASSERT_EQ(link.Initialize(nullptr, grid_, kMessage), ZC_OK);
    // An unlinked object holds id 0, so an update with id 0 passes the id check. It is the linked
    // flag, tested in Refresh, that refuses it.
    EXPECT_EQ(Update(0, 1, 1, 0), ZC_E_FACILITY);
}

TEST_F(LinkTest, UsedRangeShapesTheGrid) {
    // The four numbers are in the order row label levels, column label levels, data rows, data
    // columns.
    struct Case {
        const char* name;
        std::vector<std::vector<const char*>> cells;  // "" empty, digits a number, else a text
        int32_t rowLevels, columnLevels, rows, columns;
    };
    // The cases cover the branches of the fitting: an empty corner, a filled corner and no value
    // at all. With numbers only, the first of three rows is still taken as column labels, which
    // leaves two data rows.
    const Case cases[] = {
        {"label columns left of the first value",
         {{"", "A", "B"}, {"", "1", "2"}, {"7", "3", "4"}},
         1,
         2,
         1,
         2},
        {"corner label", {{"Title", "A", "B"}, {"x", "1", "2"}, {"y", "3", "4"}}, 1, 1, 2, 2},
        {"numbers only", {{"1", "2"}, {"3", "4"}, {"5", "6"}}, 0, 1, 2, 2},
        {"empty sheet", {{"", ""}, {"", ""}}, 0, 0, 2, 2},
    };
    // This mode is what makes an update resize the grid; in plain linked mode the grid would keep
    // its size.
    ZcChSsLink& link = Linked(ZcChSsLink::kLinkedWithShape);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet_.reset();
        const auto rows = static_cast<int32_t>(c.cells.size());
        const auto columns = static_cast<int32_t>(c.cells[0].size());
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t col = 0; col < columns; ++col) {
                const std::string t = c.cells[r][col];
                // Nothing is written for an empty string, so the cell has to be vacant already
                // after the reset above.
                if (t.empty()) continue;
                // A string made up of digits becomes a number cell and anything else a text, the
                // difference the fitting relies on.
                if (t.find_first_not_of("0123456789") == std::string::npos)
                    Number(r, col, std::stod(t));
                else
                    Label(r, col, t.c_str());
            }
        ASSERT_EQ(Update(0, rows, columns), ZC_OK);
        EXPECT_EQ(grid_->GetRowLabelCount(), c.rowLevels);
        EXPECT_EQ(grid_->GetColumnLabelCount(), c.columnLevels);
        EXPECT_EQ(grid_->GetRowCount(), c.rows);
        EXPECT_EQ(grid_->GetColumnCount(), c.columns);
    }
    EXPECT_EQ(link.IsLinked(), -1);
}

TEST_F(LinkTest, StoresTextsAndModeAndCopiesUnlinked) {
    ZcChSsLink& link = Linked(ZcChSsLink::kLinkedWithShape);
    int32_t status = 0;
    const auto bytes = zc::testing::Save(&link, &status);
    ASSERT_EQ(status, ZC_OK);
    auto* read = static_cast<ZcChSsLink*>(zc::testing::Load(bytes, &ZcChSsLink::ClassInfo, &status));
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->FirstText().CStr(), "Book1");
    EXPECT_STREQ(read->SecondText().CStr(), "R1C1:R3C3");
    EXPECT_EQ(read->GetMode(), ZcChSsLink::kLinkedWithShape);
    // The link id and the linked flag are not stored, so a loaded object has to be initialized
    // before it serves updates.
    EXPECT_EQ(read->IsLinked(), 0);
    read->Release();
    auto* copy = static_cast<ZcChSsLink*>(link.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->SecondText().CStr(), "R1C1:R3C3");
    EXPECT_EQ(copy->GetMode(), ZcChSsLink::kLinkedWithShape);
    EXPECT_EQ(copy->IsLinked(), 0);
    copy->Release();
    // A mode no setter stores reads back unlinked; every cut of the body fails cleanly.
    link.SetMode(5);
    const auto odd = zc::testing::Save(&link, &status);
    read = static_cast<ZcChSsLink*>(zc::testing::Load(odd, &ZcChSsLink::ClassInfo, &status));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetMode(), ZcChSsLink::kNotLinked);
    read->Release();
    // Each shorter prefix is tried, from no bytes up to one byte less than the whole, and each has
    // to report an error.
    for (size_t keep = 0; keep < bytes.size(); ++keep) {
        const zc::testing::ByteList cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
        ZcObject* part = zc::testing::Load(cut, &ZcChSsLink::ClassInfo, &status);
        EXPECT_NE(status, ZC_OK);
        // A failed load may still hand back an object, and the test then owns it.
        if (part) part->Release();
    }
}

}  // namespace

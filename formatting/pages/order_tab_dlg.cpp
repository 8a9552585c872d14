/*
 * Lets the user reorder and stack the chart's series. The page works on stacks_, a grid whose rows
 * are the stacks from first to last and whose columns are the layers within one. The constructor
 * builds it from the series records, the buttons change it through OnButton, and after a move
 * FillList redraws the list and WriteOrder copies the positions into the records. Series with an
 * owner stay out of the grid; CommitOrder gives them their owner's place, so it has to run after
 * the last move.
 */
#include "formatting/pages/order_tab_dlg.h"

#include <new>
#include <string>

#include "formatting/pages/page_list.h"
#include "formatting/pages/series_order_info_p.h"
#include "formatting/pages/series_type_info_p.h"
#include "framework/objects/btree.h"
#include "framework/objects/string.h"
#include "platform/mfc/data_exchange.h"
#include "zcchart/zc_status.h"

namespace {

constexpr int32_t kStackHeadingText = 5473;

// A chart that cannot stack has its stacks taken apart, both when the page opens and when the
// order is committed.
ZcSeriesData::StackMode CommitMode(int32_t canStack) {
    return canStack ? ZcSeriesData::kKeepStacks : ZcSeriesData::kUnstackAll;
}

}  // namespace

// The records are renumbered before BuildStacks reads them, because it recognises a stack by equal
// order numbers.
ZcChOrderTabDlg::ZcChOrderTabDlg(CTabDlgMgr* manager, ZcArray& series, int32_t chartType, int32_t canStack)
    : CTabDlg(manager, kTemplateId), canStack_(canStack), series_(series) {
    (void)ZcSeriesData::RenumberStacks(series_, CommitMode(canStack_), chartType);
    BuildStacks(chartType);
    MapCommand(kIdUp, BN_CLICKED, [this] { OnButton(kIdUp, &ZcChOrderTabDlg::MoveUp); });
    MapCommand(kIdDown, BN_CLICKED, [this] { OnButton(kIdDown, &ZcChOrderTabDlg::MoveDown); });
    MapCommand(kIdStack, BN_CLICKED, [this] { OnButton(kIdStack, &ZcChOrderTabDlg::Stack); });
    MapCommand(kIdUnstack, BN_CLICKED, [this] { OnButton(kIdUnstack, &ZcChOrderTabDlg::Unstack); });
    MapCommand(kIdList, LBN_SELCHANGE, [this] { Refresh(); });
}

ZcChOrderTabDlg::~ZcChOrderTabDlg() {
    stacks_.RemoveAll();
}

// The row goes into the upper 16 bits and the column into the lower: {1, 3} is 65539 and the
// heading {0, -1} is 65535. Without the mask a column of -1 would overwrite the row. Rows and
// columns must stay below 32768 to come back unchanged.
intptr_t ZcChOrderTabDlg::Pack(Place p) {
    return static_cast<intptr_t>(static_cast<uint32_t>(p.row) << 16 |
                                 (static_cast<uint32_t>(p.column) & 0xFFFFu));
}

ZcChOrderTabDlg::Place ZcChOrderTabDlg::Unpack(intptr_t data) {
    const auto word = static_cast<uint32_t>(data);
    // The signed 16-bit casts turn 0xFFFF back into -1, the column of a heading.
    return Place{static_cast<int16_t>(word >> 16), static_cast<int16_t>(word & 0xFFFFu)};
}

ZcSeriesOrderInfo* ZcChOrderTabDlg::Entry(int32_t row, int32_t column) const {
    return static_cast<ZcSeriesOrderInfo*>(stacks_.GetAt(row, column));
}

ZcSeriesData* ZcChOrderTabDlg::RecordOf(const ZcSeriesOrderInfo* entry) const {
    // Entries hold 1-based series numbers, while the array is indexed from 0.
    return entry ? ZcSeriesRecordAt(series_, entry->seriesNumber - 1) : nullptr;
}

// Walks the records in sorted sequence and puts a run of equal order numbers into one row. The
// records are renumbered on the way, without gaps.
void ZcChOrderTabDlg::BuildStacks(int32_t chartType) {
    ZcBtree byOrder;
    for (int32_t i = 0; i < series_.GetSize(); ++i)
        if (ZcSeriesData* r = ZcSeriesRecordAt(series_, i)) (void)byOrder.Add(r, nullptr);
    int32_t row = -1;
    int32_t layer = 0;
    bool havePrevious = false;
    int32_t previousOrder = 0;
    ZcPosition pos = nullptr;
    for (ZcObject* item = byOrder.GetHead(&pos); item; item = byOrder.GetNext(&pos)) {
        auto* r = static_cast<ZcSeriesData*>(item);
        if (r->owner) continue;
        auto* entry = new (std::nothrow) ZcSeriesOrderInfo();
        if (!entry) break;  // the list shows the series made so far
        entry->SetName(r->GetName());
        entry->seriesNumber = r->seriesNumber;
        entry->secondaryAxis = r->secondaryAxis;
        entry->stackable = ZcSeriesTypeCanStack(chartType, r->GetType(chartType));
        // Kept because r->order is overwritten below, while the next record still has to be
        // compared with the old number.
        const int32_t oldOrder = r->order;
        // Old orders 3, 3, 7 become the places {0, 0}, {0, 1} and {1, 0}.
        if (havePrevious && oldOrder == previousOrder) {
            r->order = row;
            r->stackOrder = ++layer;
        } else {
            layer = 0;
            r->order = ++row;
            r->stackOrder = 0;
            previousOrder = oldOrder;
            havePrevious = true;
        }
        int32_t status = ZC_OK;
        // The grid grows as places are needed: first the row, then its columns, since SetAt needs
        // the slot to exist.
        if (stacks_.GetRowCount() < r->order + 1) status = stacks_.SetRowCount(r->order + 1);
        if (status == ZC_OK && stacks_.GetColumns(r->order) < r->stackOrder + 1)
            status = stacks_.SetRowSize(r->order, r->stackOrder + 1);
        if (status == ZC_OK) status = stacks_.SetAt(r->order, r->stackOrder, entry);
        entry->Release();  // the stacks hold it, or nothing does
        if (status != ZC_OK) break;
    }
    // No stack keeps an empty slot, and no stack is empty.
    for (int32_t r = stacks_.GetRowCount() - 1; r >= 0; --r) {
        // Both loops run backwards, as TakeOut may shorten or remove the row and so shift what
        // follows it.
        for (int32_t c = stacks_.GetColumns(r) - 1; c >= 0; --c)
            if (!stacks_.GetAt(r, c)) (void)TakeOut(r, c, nullptr);
    }
}

// Rebuilds the list and selects the line that stands for the given place. A stack of two or more
// gets a heading line with column -1, so {A}, {B, C} makes four lines: A, the heading, B and C.
void ZcChOrderTabDlg::FillList(Place select) {
    const ZcPageList list(m_hWnd, kIdList);
    list.Reset();
    // Stays -1 when no line matches, for instance for column -1 in a row that has a single series
    // and therefore no heading.
    selectedLine_ = -1;
    const std::string heading = ZcPageText(kStackHeadingText);
    for (int32_t r = 0; r < stacks_.GetRowCount(); ++r) {
        const int32_t columns = stacks_.GetColumns(r);
        if (columns >= 2) {
            const int line = list.Add(heading.c_str(), Pack({r, -1}));
            if (select.row == r && select.column == -1) selectedLine_ = line;
        }
        for (int32_t c = 0; c < columns; ++c) {
            const ZcSeriesOrderInfo* entry = Entry(r, c);
            std::string text = columns >= 2 ? " -" : "";
            text += entry ? entry->GetNameText() : "";
            const int line = list.Add(text.c_str(), Pack({r, c}));
            if (select.row == r && select.column == c) selectedLine_ = line;
        }
    }
    list.Select(selectedLine_);
}

// Reaches the records that have an entry in the grid. Owned series keep their old numbers until
// CommitOrder.
void ZcChOrderTabDlg::WriteOrder() {
    for (int32_t r = 0; r < stacks_.GetRowCount(); ++r)
        for (int32_t c = 0; c < stacks_.GetColumns(r); ++c)
            if (ZcSeriesData* record = RecordOf(Entry(r, c))) {
                record->order = r;
                record->stackOrder = c;
            }
}

void ZcChOrderTabDlg::CommitOrder(int32_t chartType) {
    for (int32_t i = 0; i < series_.GetSize(); ++i) {
        ZcSeriesData* r = ZcSeriesRecordAt(series_, i);
        // Owned series copy the place first, so that the renumbering below sees them together with
        // their owner.
        if (r && r->owner) {
            r->order = r->owner->order;
            r->stackOrder = r->owner->stackOrder;
        }
    }
    (void)ZcSeriesData::RenumberStacks(series_, CommitMode(canStack_), chartType);
}

void ZcChOrderTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_LBIndex(dx, kIdList, selectedLine_);
}

BOOL ZcChOrderTabDlg::OnInitDialog() {
    // Filled ahead of the base class, so that the list has its lines when the selection is loaded.
    // If the first stack has a heading, {0, 0} selects the series below it.
    FillList({0, 0});
    CTabDlg::OnInitDialog();
    return FALSE;
}

// Removes one entry and closes the gap. A row that loses its last entry goes too, which moves the
// later rows up by one. An entry handed out through out is released by the caller.
int32_t ZcChOrderTabDlg::TakeOut(int32_t row, int32_t column, ZcObject** out) {
    const int32_t columns = stacks_.GetColumns(row);
    const int32_t status = stacks_.TakeAt(row, column, out);
    if (status != ZC_OK) return status;
    return columns > 1 ? stacks_.SetRowSize(row, columns - 1) : stacks_.RemoveRow(row);
}

bool ZcChOrderTabDlg::SelectedPlace(Place* place) const {
    if (selectedLine_ < 0) return false;
    const intptr_t data = ZcPageList(m_hWnd, kIdList).Data(selectedLine_);
    // -1 is LB_ERR, the answer for a line that does not exist. It cannot be mistaken for the first
    // heading, which is packed as 65535.
    if (data == -1) return false;
    *place = Unpack(data);
    return place->row >= 0 && place->row < stacks_.GetRowCount();
}

// True for a heading and for a series that is alone in its row. Moving either one moves the whole
// row, while other lines move within their stack.
bool ZcChOrderTabDlg::StandsForStack(Place p) const {
    return p.column == -1 || stacks_.GetColumns(p.row) == 1;
}

void ZcChOrderTabDlg::UpdateControls() {
    Place p;
    // Without a window there is no list to ask, and the four buttons count as disabled.
    const bool selected = m_hWnd && SelectedPlace(&p);
    bool up = false, down = false, stack = false, unstack = false;
    if (selected) {
        const int32_t rows = stacks_.GetRowCount();
        const int32_t columns = stacks_.GetColumns(p.row);
        if (StandsForStack(p)) {
            down = p.row < rows - 1;
            up = p.row > 0;
        } else {
            down = p.column < columns - 1;
            up = p.column > 0;
        }
        if (canStack_) {
            unstack = columns >= 2;
            // Stacking joins a whole stack to the one before it, so the first row and single
            // layers of a larger stack are ruled out.
            if (rows >= 2 && p.row > 0 && StandsForStack(p)) {
                const ZcSeriesOrderInfo* mine = Entry(p.row, 0);
                const ZcSeriesOrderInfo* before = Entry(p.row - 1, 0);
                // The first entries speak for their stacks: both must be on the same axis and of a
                // stackable type. Comparing with 0 makes different nonzero axis flags count as
                // equal.
                stack = mine && before && (mine->secondaryAxis != 0) == (before->secondaryAxis != 0) &&
                        mine->stackable && before->stackable;
            }
        }
    }
    const struct {
        int id;
        bool enable;
    } buttons[] = {{kIdUp, up}, {kIdDown, down}, {kIdStack, stack}, {kIdUnstack, unstack}};
    for (const auto& b : buttons) {
        EnableControl(b.id, b.enable);
        // A button that disables itself hands the keyboard to the list.
        if (!b.enable && handlingButton_ == b.id) ::SetFocus(::GetDlgItem(m_hWnd, kIdList));
    }
}

void ZcChOrderTabDlg::OnButton(int id, void (ZcChOrderTabDlg::*move)(Place)) {
    // Brings selectedLine_ up to date with the list before the place is looked up.
    UpdateData(TRUE);
    Place p;
    if (SelectedPlace(&p)) (this->*move)(p);
    // Set just around this update, so that the focus moves after a click on the button but not
    // when a new selection disables it.
    handlingButton_ = id;
    UpdateControls();
    handlingButton_ = 0;
}

void ZcChOrderTabDlg::MoveDown(Place p) {
    if (StandsForStack(p)) {
        if (p.row >= stacks_.GetRowCount() - 1) return;
        (void)stacks_.SwapRows(p.row, p.row + 1);
        // The selection follows the moved stack. Its column stays as it was, -1 for a heading or 0
        // for a lone series.
        FillList({p.row + 1, p.column});
    } else {
        if (p.column >= stacks_.GetColumns(p.row) - 1) return;
        (void)stacks_.SwapItems(p.row, p.column, p.row, p.column + 1);
        FillList({p.row, p.column + 1});
    }
    WriteOrder();
}

// Mirrors MoveDown, with the first row and the first layer as the limits.
void ZcChOrderTabDlg::MoveUp(Place p) {
    if (StandsForStack(p)) {
        if (p.row == 0) return;
        (void)stacks_.SwapRows(p.row, p.row - 1);
        FillList({p.row - 1, p.column});
    } else {
        if (p.column == 0) return;
        (void)stacks_.SwapItems(p.row, p.column, p.row, p.column - 1);
        FillList({p.row, p.column - 1});
    }
    WriteOrder();
}

void ZcChOrderTabDlg::Unstack(Place p) {
    const int32_t columns = stacks_.GetColumns(p.row);
    // With two or more entries one remains after TakeOut, so the row survives and the row numbers
    // used below stay valid.
    if (columns < 2) return;
    if (p.column == -1) {
        // The later entries become stacks of their own after this one, in their sequence.
        for (int32_t c = 1; c < columns; ++c) {
            ZcObject* entry = nullptr;
            // Index 1 is right in each round, because the rest moves down after a removal. With A,
            // B, C in row 2, B goes to row 3 and C to row 4, while A stays.
            if (TakeOut(p.row, 1, &entry) != ZC_OK || !entry) break;
            if (stacks_.InsertRow(p.row + c, 1) == ZC_OK) (void)stacks_.SetAt(p.row + c, 0, entry);
            entry->Release();
        }
        FillList({p.row, 0});
    } else {
        ZcObject* entry = nullptr;
        if (TakeOut(p.row, p.column, &entry) != ZC_OK || !entry) return;
        // Taking B out of A, B, C in row 2 leaves A, C there and puts B into a new row 3, where
        // the selection follows it.
        if (stacks_.InsertRow(p.row + 1, 1) == ZC_OK) (void)stacks_.SetAt(p.row + 1, 0, entry);
        entry->Release();
        FillList({p.row + 1, 0});
    }
    WriteOrder();
}

void ZcChOrderTabDlg::Stack(Place p) {
    // Tests the position alone. That axis and type match is decided in UpdateControls, which
    // enables the button.
    if (!StandsForStack(p) || p.row == 0) return;
    const int32_t target = p.row - 1;
    // Counted before the merge, as it is the column where the first moved entry lands. Joining {C}
    // to {A, B} gives 2, so C is selected at column 2; a moved heading selects the merged stack's
    // heading instead.
    const int32_t firstMoved = stacks_.GetColumns(target);
    if (stacks_.MergeRow(p.row, target) != ZC_OK) return;
    (void)stacks_.RemoveRow(p.row);
    FillList(p.column == -1 ? Place{target, -1} : Place{target, firstMoved});
    WriteOrder();
}

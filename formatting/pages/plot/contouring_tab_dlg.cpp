/*
 * Edits the contour levels held by the chart, one at a time. The page keeps a copy of the current
 * level only; DoDataExchange fetches it before each transfer and, on a save, writes it back. The
 * list runs from the highest index down, so line and index convert as count_ minus the other, and
 * count_, current_ and the list must change together. Handlers that change the set of levels
 * therefore refill the list and then call UpdateData(FALSE), which shows the current level and
 * sets the enables.
 */
#include "formatting/pages/plot/contouring_tab_dlg.h"

#include <cstdio>
#include <vector>

#include "formatting/pages/page_list.h"
#include "framework/objects/string.h"
#include "platform/mfc/data_exchange.h"
#include "zcwin/controls.h"

namespace {

// The mode values double as positions in the kIdColors box, because DoDataExchange transfers
// colorMode by index.
constexpr int32_t kGradient = 1;
constexpr int32_t kManual = 2;
enum : int32_t { kValueText = 8100, kOverText = 8101, kFromText = 8102, kToText = 8103 };

// A level's label, however long the chart holds it; empty when the level is not there.
bool FetchLevel(ZcChHandle chart, int32_t index, double* value, ZcChBrush* brush, ZcChPen* pen,
                std::string* label) {
    std::vector<char> text(static_cast<size_t>(ZcString::kMaxLength) + 1, '\0');
    if (ZcChGetContourAttributes(chart, index, value, brush, pen, text.data(),
                                 static_cast<int32_t>(text.size())) != ZC_OK)
        return false;
    if (label) *label = text.data();
    return true;
}

std::string Formatted(int32_t stringId, double value) {
    // The resource text is itself the printf format and may use at most one double. A text without
    // a placeholder, such as "To", just ignores the value.
    const std::string format = ZcPageText(stringId);
    char text[128];
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

}  // namespace

ZcChContouringTabDlg::ZcChContouringTabDlg(CTabDlgMgr* manager, ZcChHandle chart)
    : CTabDlg(manager, kTemplateId),
      chart_(chart),
      bandGroup_(std::make_unique<ZcFillAttrGroup>(this, kIdBandColor, 0, 0, -1)),
      lineGroup_(std::make_unique<ZcLineAttrGroup>(this, kIdLineColor, kIdLineWidth, 0, 0, 0, -1)) {
    MapCommand(kIdColors, CBN_SELCHANGE, [this] { OnRecompute(); });
    MapCommand(kIdAutomatic, BN_CLICKED, [this] { OnRecompute(); });
    MapCommand(kIdList, LBN_SELCHANGE, [this] { OnListSelect(); });
    MapCommand(kIdNew, BN_CLICKED, [this] { OnNew(); });
    MapCommand(kIdDelete, BN_CLICKED, [this] { OnDelete(); });
    MapCommand(kIdBandColor, CBN_SELCHANGE, [this] { Refresh(); });
    MapCommand(kIdLineColor, CBN_SELCHANGE, [this] { Refresh(); });
}

ZcChContouringTabDlg::~ZcChContouringTabDlg() = default;

bool ZcChContouringTabDlg::Fetch(int32_t index) {
    return FetchLevel(chart_, index, &value_, &brush_, &pen_, &label_);
}

// The ends are index 0 and index count_: with a count of 3, indices 0 and 3 are ends while 1 and 2
// lie between.
bool ZcChContouringTabDlg::GradientEnd() const {
    return colorMode == kGradient && (current_ == 0 || current_ == count_);
}

// Returns false for an index without a level, which is how FillItemList finds its end. A label
// wins over the value texts. For manual levels 10, 20 and 30, index 3 takes the value of index 2
// and reads "Over 20".
bool ZcChContouringTabDlg::LineText(int32_t index, std::string* text) const {
    double value = 0;
    std::string label;
    if (index < 0 || !FetchLevel(chart_, index, &value, nullptr, nullptr, &label)) return false;
    const bool highest = index == count_;
    // The top band reaches up from the level below it.
    if (highest && colorMode != kGradient)
        (void)ZcChGetContourAttributes(chart_, index - 1, &value, nullptr, nullptr, nullptr, 0);
    if (!label.empty()) {
        *text = label;
    } else if (colorMode == kGradient && (highest || index == 0)) {
        *text = Formatted(highest ? kToText : kFromText, value);
    } else {
        *text = Formatted(highest ? kOverText : kValueText, value);
    }
    return true;
}

void ZcChContouringTabDlg::FillItemList() {
    const ZcPageList list(m_hWnd, kIdList);
    list.Reset();
    std::string text;
    // Stops at the first index that has no level: 0 in manual mode, -1 in a gradient. The indices
    // must be contiguous, or the lines below a gap would be lost.
    for (int32_t index = count_; LineText(index, &text); --index) list.Add(text.c_str(), index);
    list.Select(count_ - current_);
}

void ZcChContouringTabDlg::ReplaceLine(int32_t index) {
    std::string text;
    if (!LineText(index, &text)) return;
    const ZcPageList list(m_hWnd, kIdList);
    const int selected = list.Selected();
    // The new text goes in at the old line's place and pushes it down by one, so line + 1 is the
    // one to delete. The selection is put back afterwards because both messages can disturb it.
    const WPARAM line = static_cast<WPARAM>(count_ - index);
    ::SendMessageA(list.Window(), LB_INSERTSTRING, line, reinterpret_cast<LPARAM>(text.c_str()));
    ::SendMessageA(list.Window(), LB_DELETESTRING, line + 1, 0);
    list.Select(selected);
}

void ZcChContouringTabDlg::DoDataExchange(CDataExchange* dx) {
    // The level is fetched on a save too, which gives the stored label to compare the typed one
    // with. If current_ no longer exists, as when index 0 of a gradient meets manual mode, the
    // page falls back to level 1; without that one nothing is transferred.
    if (!Fetch(current_)) {
        current_ = 1;
        if (!Fetch(current_)) return;
    }
    if (colorMode != kGradient && current_ == count_)
        (void)ZcChGetContourAttributes(chart_, current_ - 1, &value_, nullptr, nullptr, nullptr, 0);
    const bool saving = dx->m_bSaveAndValidate;
    // The controls fill locals, so a failed transfer leaves the page's modes alone. On a save the
    // line read back is not applied: the list may already show a new choice, while the data still
    // belongs to the old current_.
    int bandStyle = brush_.style == 1 ? 1 : 0;
    int line = count_ - current_;
    int mode = colorMode;
    int automatic = automaticValues ? 1 : 0;
    CString label = label_;
    if (!saving) {
        bandGroup_->LoadBrush(brush_);
        lineGroup_->LoadPen(pen_);
    }
    DDX_CBIndex(dx, kIdColors, mode);
    DDX_Check(dx, kIdAutomatic, automatic);
    DDX_LBIndex(dx, kIdList, line);
    DDX_Text(dx, kIdValue, value_);
    DDX_Text(dx, kIdLabel, label);
    DDX_CBIndex(dx, kIdBandStyle, bandStyle);
    bandGroup_->Exchange(dx);
    lineGroup_->Exchange(dx);
    if (dx->m_bFailed) return;
    if (!saving) {
        UpdateControls();
        return;
    }
    bandGroup_->StoreBrush(brush_);
    lineGroup_->StorePen(pen_);
    // A label the user did not touch stays as the chart holds it, however long.
    if (label != label_) label_ = label.substr(0, kLabelLength);
    colorMode = mode;
    automaticValues = automatic ? -1 : 0;
    brush_.style = bandStyle == 1 ? 1 : 0;
    int32_t index = current_;
    if (ZcChSetContourAttributes(chart_, &index, value_, &brush_, &pen_, label_.c_str()) != ZC_OK) return;
    // The chart can hand back another index for the stored level. If it is unchanged, one line is
    // replaced; otherwise several lines may have shifted and the whole list is filled again.
    if (index == current_) {
        ReplaceLine(index);
    } else {
        current_ = index;
        FillItemList();
    }
}

BOOL ZcChContouringTabDlg::OnInitDialog() {
    bandGroup_->Create();
    lineGroup_->Create();
    // Count and lines must be ready before the base call, whose first transfer selects line count_
    // - current_.
    if (ZcChGetContourAttributesCount(chart_, &count_) != ZC_OK) count_ = 0;
    FillItemList();
    CTabDlg::OnInitDialog();
    // FALSE keeps Windows from setting the default keyboard focus.
    return FALSE;
}

void ZcChContouringTabDlg::UpdateControls() {
    bandGroup_->UpdateControls();
    lineGroup_->UpdateControls();
    const bool manualValues = automaticValues == 0;
    const bool end = GradientEnd();
    const bool highest = current_ == count_;
    for (int id : {kIdNew, kIdBandStyle, kIdLineWidth}) EnableControl(id, manualValues);
    // The last remaining level cannot be deleted.
    EnableControl(kIdDelete, manualValues && count_ >= 2);
    // The top manual level shows the value of the one below, so its box is off. The top end of a
    // gradient has a value of its own and stays editable.
    EnableControl(kIdValue, manualValues && (end || !highest));
    EnableControl(kIdLabel, manualValues && !end && !highest);
    EnableControl(kIdBandColor, colorMode == kManual || end);
    EnableControl(kIdLineColor, colorMode == kManual || end);
}

void ZcChContouringTabDlg::OnRecompute() {
    if (!UpdateData(TRUE)) return;
    // Automatic values do not go with manual colours. The transfer at the end shows the changed
    // mode in its box.
    if (automaticValues && colorMode == kManual) colorMode = kGradient;
    int32_t count = 0;
    if (ZcChComputeChartContouring(chart_, colorMode, automaticValues, &count) != ZC_OK) return;
    count_ = count;
    FillItemList();
    UpdateData(FALSE);
}

void ZcChContouringTabDlg::OnListSelect() {
    // Read first, because the save below may refill the list and select the old level again.
    const int line = ZcPageList(m_hWnd, kIdList).Selected();
    // Stores the item that was current before the new one is shown.
    if (UpdateData(TRUE)) {
        ZcPageList(m_hWnd, kIdList).Select(line);
        current_ = count_ - line;
    }
    // After a rejected entry current_ is unchanged, so this reloads the old level and moves the
    // selection back to it.
    UpdateData(FALSE);
}

void ZcChContouringTabDlg::OnNew() {
    if (!UpdateData(TRUE)) return;
    int32_t index = -1;
    if (ZcChAddContourAttributes(chart_, &index, value_, &brush_, &pen_, label_.c_str()) != ZC_OK) return;
    // If the index is still negative, count_ and current_ stay as they are.
    if (index >= 0) {
        ++count_;
        current_ = index;
    }
    FillItemList();
    UpdateData(FALSE);
}

void ZcChContouringTabDlg::OnDelete() {
    // Index 0 (the first end of a gradient) would remove every level.
    if (current_ < 1) return;
    // No save comes before this, since edits to a level about to go need no storing.
    if (ZcChRemoveContourAttributes(chart_, current_) != ZC_OK) return;
    --count_;
    // Deleting the highest of three, index 3, leaves a count of 2 and makes index 2 current; any
    // other deletion keeps the index, which now names the next level up.
    if (current_ > count_) current_ = count_;
    FillItemList();
    UpdateData(FALSE);
}

void ZcChContouringTabDlg::OnApply() {
    CTabDlg::OnApply();
    // The fill starts from the count_ the page already has; it is not read from the chart again
    // here.
    FillItemList();
    UpdateData(FALSE);
}

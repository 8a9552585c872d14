/*
 * Lets the user choose the chart type, the type of one series or of all, stacking, a percent axis,
 * lines and markers. The click and selection handlers change the chart type, the records or a
 * state, refill the lists that depend on it and end with UpdateData(FALSE). That runs ShowRecords,
 * which derives the stacking, line and marker states anew from the records, so a change must reach
 * the records first. FillSeriesNames also sets the owner links that ShowRecords and OnSeriesKey
 * rely on, so it must run between a change of chart type and the next display.
 */
#include "formatting/pages/chart_type_tab_dlg.h"

#include <string>

#include "formatting/pages/page_list.h"
#include "formatting/pages/series_type_info_p.h"
#include "model/chart/chart_type_table.h"
#include "platform/mfc/data_exchange.h"

namespace {

constexpr int32_t kAllSeriesText = 5472;
constexpr int32_t kSurface3d = 23;
constexpr int32_t kContour2d = 24;

// The chart type a kind switch lands on: its kin of the other kind, else that kind's bar chart.
int32_t TwoDKin(int32_t type) {
    switch (type) {
        case 2:
            return 3;
        case 4:
            return 5;
        case 6:
            return 7;
        case 8:
            return 9;
        case 10:
            return 11;
        case 13:
            return 14;
        case 22:
            return 21;
        case 23:
            return 24;
        case 25:
        // Types 25 and 26 share this kin, while ThreeDKin answers 25 for 16, so 26 comes back as
        // 25 after a switch to 2D and back.
        case 26:
            return 16;
        default:
            return 1;
    }
}

int32_t ThreeDKin(int32_t type) {
    switch (type) {
        case 3:
            return 2;
        case 5:
            return 4;
        case 7:
            return 6;
        case 9:
            return 8;
        case 11:
            return 10;
        case 14:
            return 13;
        case 16:
            return 25;
        case 21:
            return 22;
        case 24:
            return 23;
        default:
            return 0;
    }
}

bool TakesPercentAxis(int32_t type) {
    return type != 13 && type != 14 && type != 15 && type != 21 && type != 22;
}

// A three-state check clicked on from "mixed" comes back off, never mixed again.
int32_t TwoState(int32_t state) {
    return state == 1 ? 1 : 0;
}

}  // namespace

ZcChChartTypeTabDlg::ZcChChartTypeTabDlg(CTabDlgMgr* manager, int32_t chart, int32_t& chartType,
                                         int32_t percentState, int32_t seriesCount, ZcArray& series,
                                         int32_t& is3d)
    : CTabDlg(manager, kTemplateId),
      chart_(chart),
      chartType_(chartType),
      seriesCount_(seriesCount),
      series_(series),
      is3d_(is3d),
      percentState_(percentState) {
    (void)ZcSeriesData::RenumberStacks(series_, ZcSeriesData::kKeepStacks, chartType_);
    MapCommand(kIdTwoD, BN_CLICKED, [this] { OnTwoD(); });
    MapCommand(kIdThreeD, BN_CLICKED, [this] { OnThreeD(); });
    MapCommand(kIdChartTypes, LBN_SELCHANGE, [this] { OnChartTypeChosen(); });
    MapCommand(kIdSeriesNames, LBN_SELCHANGE, [this] { OnSeriesChosen(); });
    MapCommand(kIdSeriesTypes, LBN_SELCHANGE, [this] { OnSeriesTypeChosen(); });
    MapCommand(kIdStacked, BN_CLICKED, [this] { OnStacked(); });
    MapCommand(kIdPercentAxis, BN_CLICKED, [this] { OnPercentAxis(); });
    MapCommand(kIdLines, BN_CLICKED, [this] { OnLinesOrMarkers(linesState_); });
    MapCommand(kIdMarkers, BN_CLICKED, [this] { OnLinesOrMarkers(markersState_); });
    MapMessage(WM_VKEYTOITEM, [this](WPARAM wparam, LPARAM lparam) -> LRESULT {
        if (reinterpret_cast<HWND>(lparam) != ::GetDlgItem(m_hWnd, kIdSeriesNames)) return -1;
        return OnSeriesKey(wparam);
    });
}

ZcSeriesData* ZcChChartTypeTabDlg::Record(int32_t index) const {
    // Answers null outside the counted series, for example when a group's columns run past the
    // last one, so callers must test the result.
    return index >= 0 && index < seriesCount_ ? ZcSeriesRecordAt(series_, index) : nullptr;
}

bool ZcChChartTypeTabDlg::ShowsNoSeries() const {
    return chartType_ == kSurface3d || chartType_ == kContour2d;
}

void ZcChChartTypeTabDlg::FillChartTypes() {
    const ZcPageList list(m_hWnd, kIdChartTypes);
    list.Reset();
    for (const ZcChartTypeInfo* row = ZcChartTypeTable(); row->nameId != 0; ++row)
        if ((row->is3d != 0) == (is3d_ != 0)) list.Add(ZcPageText(row->nameId).c_str(), row->type);
}

void ZcChChartTypeTabDlg::FillSeriesTypes() {
    const ZcPageList list(m_hWnd, kIdSeriesTypes);
    list.Reset();
    for (const ZcSeriesTypeInfo* row = ZcSeriesTypeTable(); row->nameId != 0; ++row)
        if (row->chartType == chartType_) list.Add(ZcPageText(row->nameId).c_str(), row->seriesType);
}

void ZcChChartTypeTabDlg::FillSeriesNames() {
    const ZcPageList list(m_hWnd, kIdSeriesNames);
    const int oldLine = list.Selected();
    // The line keeps its selection only when the same place again starts a group; a vanished line, or
    // one that is now a further column, falls back to "All Series".
    int32_t key = oldLine == 0 ? 0 : -1;
    list.Reset();
    list.Add(ZcPageText(kAllSeriesText).c_str(), -1);
    if (!ShowsNoSeries()) {
        for (int32_t index = 0; index < seriesCount_;) {
            ZcSeriesData* head = Record(index);
            if (!head) {
                ++index;
                continue;
            }
            // A group must count at least one column, or the outer loop would not advance.
            const int32_t columns = ZcSeriesGroupColumns(chartType_, *head);
            for (int32_t k = 0; k < columns; ++k) {
                ZcSeriesData* record = Record(index + k);
                if (!record) break;
                std::string text;
                if (k == 0) {
                    record->owner = nullptr;
                } else {
                    // Further columns point at their head, which makes the stacking test in
                    // ShowRecords and the arrow keys pass over them.
                    record->owner = head;
                    text = " -";
                }
                text += record->GetNameText();
                if (list.Add(text.c_str(), index) == oldLine && oldLine > 0) key = index + 1;
            }
            index += columns;
        }
    }
    // When the place is kept nothing is selected here; the next UpdateData(FALSE) restores the
    // line from selectedSeries_.
    if (key != oldLine) {
        selectedSeries_ = 0;
        list.Select(0);
    }
}

void ZcChChartTypeTabDlg::FillAllLists() {
    FillChartTypes();
    FillSeriesTypes();
    FillSeriesNames();
}

void ZcChChartTypeTabDlg::ShowRecords() {
    const ZcPageList chartTypes(m_hWnd, kIdChartTypes);
    for (int line = 0; line < chartTypes.Count(); ++line)
        if (chartTypes.Data(line) == chartType_) {
            chartTypeIndex_ = line;
            break;
        }

    // Stacked: on when the first stack holds more than one series; mixed when a later stack does too,
    // or when a later series stands in a stack while the first stack is stacked.
    stackedState_ = 0;
    // Written as (order, stackOrder): (0,0) (1,0) (2,0) stays 0, (0,0) (0,1) gives 1, and a
    // following (1,0) turns that into 2. The test counts on the first stack's series coming before
    // the others.
    for (int32_t i = 0; i < seriesCount_; ++i) {
        const ZcSeriesData* r = Record(i);
        if (!r || r->owner) continue;
        if (r->order == 0) {
            if (r->stackOrder != 0 && stackedState_ == 0) stackedState_ = 1;
        } else if (stackedState_ != 0 || r->stackOrder != 0) {
            stackedState_ = 2;
            break;
        }
    }

    if (selectedSeries_ >= 1) {
        if (const ZcSeriesData* r = Record(selectedSeries_ - 1)) {
            seriesType_ = r->GetType(chartType_);
            linesState_ = r->showLines ? 1 : 0;
            markersState_ = r->showMarkers ? 1 : 0;
        }
    } else if (const ZcSeriesData* first = Record(0)) {
        seriesType_ = first->GetType(chartType_);
        linesState_ = first->showLines ? 1 : 0;
        markersState_ = first->showMarkers ? 1 : 0;
        for (int32_t i = 1; i < seriesCount_; ++i) {
            const ZcSeriesData* r = Record(i);
            if (!r) continue;
            // Mixed, once set, stays: a later record that differs from -2, or from 2 for the
            // checks, only writes the same value again.
            if (r->GetType(chartType_) != seriesType_) seriesType_ = -2;
            if ((r->showLines ? 1 : 0) != linesState_) linesState_ = 2;
            if ((r->showMarkers ? 1 : 0) != markersState_) markersState_ = 2;
        }
    }

    seriesTypeIndex_ = -1;
    const ZcPageList seriesTypes(m_hWnd, kIdSeriesTypes);
    for (int line = 0; line < seriesTypes.Count(); ++line)
        if (seriesTypes.Data(line) == seriesType_) seriesTypeIndex_ = line;

    const ZcSeriesTypeInfo* info = ZcFindSeriesTypeInfo(chartType_, seriesType_);
    EnableControl(kIdLines, !info || info->lines);
    EnableControl(kIdMarkers, !info || info->markers);
    EnableControl(kIdStacked, ZcChartTypeCanStack(chartType_) != 0);
    EnableControl(kIdPercentAxis, TakesPercentAxis(chartType_));
    EnableControl(kIdSeriesNames, !ShowsNoSeries());
    EnableControl(kIdSeriesTypes, !ShowsNoSeries());
}

void ZcChChartTypeTabDlg::DoDataExchange(CDataExchange* dx) {
    // The records are turned into line indexes and check states first, because the exchanges below
    // only copy those members to the controls.
    if (!dx->m_bSaveAndValidate) ShowRecords();
    DDX_Radio(dx, kIdTwoD, is3d_);
    DDX_LBIndex(dx, kIdSeriesNames, selectedSeries_);
    DDX_LBIndex(dx, kIdSeriesTypes, seriesTypeIndex_);
    DDX_LBIndex(dx, kIdChartTypes, chartTypeIndex_);
    DDX_Check(dx, kIdStacked, stackedState_);
    DDX_Check(dx, kIdPercentAxis, percentState_);
    DDX_Check(dx, kIdLines, linesState_);
    DDX_Check(dx, kIdMarkers, markersState_);
    // The manager enables the plot dialog's tabs for the chart type now shown.
    if (!dx->m_bSaveAndValidate) InitPage();
}

BOOL ZcChChartTypeTabDlg::OnInitDialog() {
    // The kind is taken from the chart type here, whatever flag was passed in.
    is3d_ = ZcChartTypeIs3d(chartType_) ? 1 : 0;
    FillChartTypes();
    FillSeriesNames();
    selectedSeries_ = 0;
    FillSeriesTypes();
    // The lists are filled before this because the base class's exchange looks up and selects
    // lines in them.
    CTabDlg::OnInitDialog();
    return TRUE;
}

void ZcChChartTypeTabDlg::OnApply() {
    CTabDlg::OnApply();
    FillAllLists();
    UpdateData(FALSE);
}

void ZcChChartTypeTabDlg::OnTwoD() {
    is3d_ = 0;
    // The controls are not read first: the kin depends on the old type alone, and the display
    // below looks up the new type's line.
    chartType_ = TwoDKin(chartType_);
    FillAllLists();
    UpdateData(FALSE);
}

void ZcChChartTypeTabDlg::OnThreeD() {
    is3d_ = 1;
    chartType_ = ThreeDKin(chartType_);
    FillAllLists();
    UpdateData(FALSE);
}

void ZcChChartTypeTabDlg::OnChartTypeChosen() {
    UpdateData(TRUE);
    const intptr_t type = ZcPageList(m_hWnd, kIdChartTypes).Data(chartTypeIndex_);
    if (type >= 0) {
        chartType_ = static_cast<int32_t>(type);
        FillSeriesTypes();
        // The number of columns in a group depends on the chart type, so the names are grouped
        // again.
        FillSeriesNames();
    }
    UpdateData(FALSE);
}

void ZcChChartTypeTabDlg::OnSeriesChosen() {
    UpdateData(TRUE);
    const ZcPageList list(m_hWnd, kIdSeriesNames);
    // Any line of a group stands for the group's first line.
    const intptr_t data = list.Data(selectedSeries_);
    selectedSeries_ = selectedSeries_ <= 0 || data < 0 ? 0 : static_cast<int32_t>(data) + 1;
    UpdateData(FALSE);
}

// Win32 takes -1 as a request for the list box's own key action and -2 as a key fully dealt with.
// The high word of wparam is the caret's line.
LRESULT ZcChChartTypeTabDlg::OnSeriesKey(WPARAM wparam) {
    const int key = LOWORD(wparam);
    if (key != VK_UP && key != VK_DOWN) return -1;
    const ZcPageList list(m_hWnd, kIdSeriesNames);
    const int step = key == VK_UP ? -1 : 1;
    int line = static_cast<int16_t>(HIWORD(wparam));
    for (;;) {
        line += step;
        if (line < 0 || line >= list.Count()) return -2;  // past either end: the selection stays
        const ZcSeriesData* r = line >= 1 ? Record(line - 1) : nullptr;
        if (!r || !r->owner) break;
    }
    selectedSeries_ = line;
    UpdateData(FALSE);
    return -2;
}

void ZcChChartTypeTabDlg::ApplyToSelection() {
    // Selection 0 covers all records, selection 5 only the one at index 4. Mixed states are not
    // written below, so the series keep their differing values.
    const int32_t first = selectedSeries_ < 1 ? 0 : selectedSeries_ - 1;
    const int32_t last = selectedSeries_ < 1 ? seriesCount_ - 1 : selectedSeries_ - 1;
    for (int32_t i = first; i <= last; ++i) {
        ZcSeriesData* r = Record(i);
        if (!r) continue;
        if (seriesType_ != -2) r->SetType(chartType_, seriesType_);
        if (markersState_ != 2) r->showMarkers = markersState_ == 1 ? -1 : 0;
        if (linesState_ != 2) r->showLines = linesState_ == 1 ? -1 : 0;
    }
}

void ZcChChartTypeTabDlg::OnSeriesTypeChosen() {
    UpdateData(TRUE);
    const intptr_t type = ZcPageList(m_hWnd, kIdSeriesTypes).Data(seriesTypeIndex_);
    if (type >= 0) {
        // Compared before the assignment, so choosing the same type again leaves the stacks as
        // they are.
        const bool changed = type != seriesType_;
        seriesType_ = static_cast<int32_t>(type);
        ApplyToSelection();
        if (changed) (void)ZcSeriesData::RenumberStacks(series_, stackedState_, chartType_);
        // Group widths are worked out from the head records, which have just changed, so the names
        // are listed again.
        FillSeriesNames();
    }
    UpdateData(FALSE);
}

void ZcChChartTypeTabDlg::OnStacked() {
    UpdateData(TRUE);
    // This value lasts only through RenumberStacks: the display below derives stackedState_ again
    // from the records, so they must be renumbered before it.
    stackedState_ = TwoState(stackedState_);
    (void)ZcSeriesData::RenumberStacks(series_, stackedState_, chartType_);
    UpdateData(FALSE);
}

void ZcChChartTypeTabDlg::OnPercentAxis() {
    UpdateData(TRUE);
    // ShowRecords does not derive this state, so the member alone carries it from one exchange to
    // the next.
    percentState_ = TwoState(percentState_);
    UpdateData(FALSE);
}

void ZcChChartTypeTabDlg::OnLinesOrMarkers(int32_t& state) {
    UpdateData(TRUE);
    // state is linesState_ or markersState_ itself, so it is settled after the read above, which
    // overwrites it, and before ApplyToSelection, which copies both into the records.
    state = TwoState(state);
    ApplyToSelection();
    UpdateData(FALSE);
}

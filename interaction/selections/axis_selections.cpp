/*
 * Implements the selections of an axis, its labels and its title: how they find their axis,
 * compare, copy, report ids and open dialogs. The shared base keeps the axis pointer and leaves
 * the extra comparison, the question for an axis and the dialog call to virtual methods. A
 * selection without an axis stays open until BindAxisPart or ResolvePart sets one; activation
 * tries to resolve it, while Select refuses it. The owning chart must be set for that, since the
 * plot and the dialog's parent window are reached through it.
 */
#include "interaction/selections/axis_selections_p.h"
#include "interaction/selections/selected_part_p.h"
#include "model/axis/axis.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/libraries/chart_ui_dll.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// Registered without a maker, unlike the three concrete classes below.
ZC_IMPLEMENT_CLASS(ZcChAxisItemSelection, 1, nullptr, &ZcChItemSelection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChAxisSelection, 1, ZcMakeDefault<ZcChAxisSelection>, &ZcChAxisItemSelection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChAxisLabelSelection, 1, ZcMakeDefault<ZcChAxisLabelSelection>,
                   &ZcChAxisItemSelection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChAxisTitleSelection, 1, ZcMakeDefault<ZcChAxisTitleSelection>,
                   &ZcChAxisItemSelection::ClassInfo)

namespace {

// Compares instead of subtracting, which could overflow for values far apart.
int32_t Sign(int32_t a, int32_t b) {
    return a == b ? 0 : (a < b ? -1 : 1);
}

// A missing chart or plot gives null, so callers need to check only the result.
ZcAxis* AxisOf(ZcChart* chart, int32_t id) {
    ZcChartPlot* plot = chart ? chart->GetPlot() : nullptr;
    return plot ? plot->GetAxis(id) : nullptr;
}

// Either output may be null when the caller wants just the other.
int32_t AnswerAxisPart(int32_t code, const int32_t values[4], int32_t* partCode, int32_t indices[4]) {
    if (partCode) *partCode = code;
    if (indices)
        for (int32_t i = 0; i < 4; ++i) indices[i] = values[i];
    return ZC_OK;
}

}  // namespace

ZcChAxisItemSelection::ZcChAxisItemSelection(int32_t partCode, ZcChart* chart, int32_t axisId)
    : ZcChItemSelection(partCode) {
    // Without a chart the selection is left open, with no owner, part or axis.
    if (!chart) return;
    SetOwner(chart);
    SetPartObject(chart->GetPlot());
    axis = AxisOf(chart, axisId);
}

void ZcChAxisItemSelection::CopyAxisInto(ZcChAxisItemSelection& copy) const {
    CopyInto(copy);
    // The copy points to the same axis; no reference is taken.
    copy.axis = axis;
}

// Ids outside 0 to kAxisCount - 1 are also reported as -1, so callers see a valid index or -1.
int32_t ZcChAxisItemSelection::AxisId() const {
    const int32_t id = axis ? axis->GetAxisId() : -1;
    return id >= 0 && id < ZcChartPlot::kAxisCount ? id : -1;
}

int32_t ZcChAxisItemSelection::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // The class must be compared first: only equal classes make the cast below, and the one in
    // CompareMore, valid.
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    const auto& theirs = static_cast<const ZcChAxisItemSelection&>(*other);
    // Address order is consistent while the axes live, but says nothing about their place in the
    // chart.
    if (axis != theirs.axis) return axis < theirs.axis ? -1 : 1;
    // The qualified call avoids coming back to this override.
    if (const int32_t byPart = ZcChartItemSelection::Compare(other)) return byPart;
    return CompareMore(theirs);
}

void ZcChAxisItemSelection::BindAxisPart(ZcAxis& bound, int32_t page, int32_t) {
    axis = &bound;
    // The page is kept as the sub-part, which later picks grid or outline handles and is passed on
    // to the dialog. The label set matters only to the label override.
    subPart = page;
    if (ZcChart* chart = GetChart()) SetPartObject(chart->GetPlot());
}

int32_t ZcChAxisItemSelection::Select() {
    // An open part has no axis to name in its event record.
    if (!axis) return ZcError(ZC_E_STATE);
    return ZcChItemSelection::Select();
}

int32_t ZcChAxisItemSelection::OnActivate() {
    if (!axis) {
        if (const int32_t status = ResolvePart(); status != ZC_OK) return status;
        // Checked again because ResolvePart can answer ZC_OK and still find no axis for the id the
        // dialog gave.
        if (!axis) return ZcError(ZC_E_STATE);
    }
    return ZcChItemSelection::OnActivate();
}

void ZcChAxisItemSelection::GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) {
    if (!axis || axis->GetHidden()) return;
    // Picked on a grid line: the handles sit on the grid.
    if (subPart == kZcAxisGridPage)
        axis->GetGridHandlePoints(driver, out);
    else
        axis->DrawSelectionFeedback(driver, out);
}

// Slots that do not apply to this part hold -1.
int32_t ZcChAxisItemSelection::GetPartId(int32_t* partCode, int32_t indices[4]) const {
    const int32_t values[4] = {AxisId(), -1, -1, -1};
    return AnswerAxisPart(GetPartCode(), values, partCode, indices);
}

int32_t ZcChAxisItemSelection::GetEventIndices(int32_t words[4]) const {
    words[0] = AxisId();
    words[1] = 0;
    // The result is the number of words filled; the last two are left untouched.
    return 2;
}

int32_t ZcChAxisItemSelection::AskForAxis(const ChartUiDLL& bridge, HWND parent, uint32_t chart,
                                          const int32_t[4], int32_t& axisId) {
    return bridge.UiDoCSelectAxisDlg(parent, chart, &axisId);
}

// Asks the user for the axis once; later calls return at the first line.
int32_t ZcChAxisItemSelection::ResolvePart() {
    if (axis) return ZC_OK;
    ZcChart* chart = GetChart();
    if (!chart) return ZcError(ZC_E_STATE);
    const ZcChSelectedAxisPart selected = ZcChSelectedAxisPart::FromChart(*chart);
    ChartUiDLL* bridge = ChartUiDLL::AcquireShared();
    if (!bridge) return ZcError(ZC_E_FACILITY);
    bridge->FillBuiltIns();
    // Starts as the preset, so a dialog that leaves it alone keeps the axis already selected.
    int32_t id = selected.index[0];
    const int32_t status =
        AskForAxis(*bridge, chart->GetHwnd(), static_cast<uint32_t>(chart->GetHandle()), selected.index, id);
    // Released before the status is looked at, so that a refused dialog gives the bridge back too.
    bridge->Release();
    if (status != ZC_OK) return status;
    // An id the plot has no axis for leaves the pointer null although the status is ZC_OK.
    axis = AxisOf(chart, id);
    return ZC_OK;
}

// The axis.

ZcObject* ZcChAxisSelection::Clone() const {
    // When memory runs out the caller gets null instead of an exception.
    auto* copy = new (std::nothrow) ZcChAxisSelection;
    if (copy) CopyAxisInto(*copy);
    return copy;
}

int32_t ZcChAxisSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    return bridge.UiChAxisTabDlgMgr(parent, chart, AxisId(), subPart);
}

// The labels.

ZcChAxisLabelSelection::ZcChAxisLabelSelection(ZcChart* chart, int32_t axisId, int32_t secondIndex,
                                               int32_t set, int32_t fourthIndex)
    : ZcChAxisItemSelection(ZcPartAxisLabel, chart, axisId),
      axisIdMade(axisId),
      second(secondIndex),
      labelSet(set),
      fourth(fourthIndex) {}

// Every field that CompareMore looks at is copied; one left out could make a copy differ from its
// source.
ZcObject* ZcChAxisLabelSelection::Clone() const {
    auto* copy = new (std::nothrow) ZcChAxisLabelSelection;
    if (!copy) return nullptr;
    CopyAxisInto(*copy);
    copy->axisIdMade = axisIdMade;
    copy->second = second;
    copy->labelSet = labelSet;
    copy->fourth = fourth;
    return copy;
}

void ZcChAxisLabelSelection::BindAxisPart(ZcAxis& bound, int32_t page, int32_t set) {
    ZcChAxisItemSelection::BindAxisPart(bound, page, set);
    // Read back through AxisId after the base has set the axis, so an id out of range is stored as
    // -1.
    axisIdMade = AxisId();
    labelSet = set;
    fourth = 0;
}

// The first difference decides: with equal axis ids and second indices, label set 0 against 1
// gives -1 whatever the fourth index is.
int32_t ZcChAxisLabelSelection::CompareMore(const ZcChAxisItemSelection& other) const {
    const auto& theirs = static_cast<const ZcChAxisLabelSelection&>(other);
    if (const int32_t d = Sign(axisIdMade, theirs.axisIdMade)) return d;
    if (const int32_t d = Sign(second, theirs.second)) return d;
    if (const int32_t d = Sign(labelSet, theirs.labelSet)) return d;
    return Sign(fourth, theirs.fourth);
}

int32_t ZcChAxisLabelSelection::AskForAxis(const ChartUiDLL& bridge, HWND parent, uint32_t chart,
                                           const int32_t preset[4], int32_t& axisId) {
    // Slot 2 carries the label set, in the same order as GetPartId fills it.
    int32_t set = preset[2];
    const int32_t status = bridge.UiDoCSelectAxisLabelDlg(parent, chart, &axisId, &set);
    // The fields change only on success, so a refused dialog leaves the selection as it was. The
    // axis pointer itself is set by ResolvePart afterwards.
    if (status == ZC_OK) {
        labelSet = set;
        axisIdMade = axisId;
    }
    return status;
}

int32_t ZcChAxisLabelSelection::GetPartId(int32_t* partCode, int32_t indices[4]) const {
    const int32_t values[4] = {AxisId(), second, labelSet, fourth};
    return AnswerAxisPart(ZcPartAxisLabel, values, partCode, indices);
}

int32_t ZcChAxisLabelSelection::GetEventIndices(int32_t words[4]) const {
    words[0] = AxisId();
    // The event gets 0 here, while GetPartId reports the second index in the same slot.
    words[1] = 0;
    words[2] = labelSet;
    words[3] = fourth;
    return 4;
}

int32_t ZcChAxisLabelSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    // The label set and the fourth index go along, as the axis id alone does not tell which labels
    // are meant.
    return bridge.UiChAxisLabelTabDlgMgr(parent, chart, AxisId(), labelSet, fourth, subPart);
}

// The title.

ZcObject* ZcChAxisTitleSelection::Clone() const {
    auto* copy = new (std::nothrow) ZcChAxisTitleSelection;
    if (copy) CopyAxisInto(*copy);
    return copy;
}

void ZcChAxisTitleSelection::GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) {
    // A hidden axis gives no title handles either, even when the title itself is not marked
    // hidden.
    if (axis && !axis->GetHidden() && !axis->GetTitleHidden()) axis->GetTitleBounds(driver, out);
}

int32_t ZcChAxisTitleSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    return bridge.UiChAxisTitleTabDlgMgr(parent, chart, AxisId(), subPart);
}

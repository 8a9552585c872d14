// The selections of an axis's parts: the axis itself (line, ticks and grid), its labels and its title.
// They only select (no move or resize) and open the axis dialogs through the bridge. Made without an
// axis (from a menu), they ask for one through the select-axis dialogs, preset from the selected axis
// part; one that still has no axis is refused before any event fires.
#pragma once

#include "interaction/selections/item_selection.h"
#include "model/axis/axis_pick.h"

class ZcAxis;
class ZcChart;

class ZcChAxisItemSelection : public ZcChItemSelection, public ZcAxisPartSelection {
    ZC_DECLARE_CLASS(ZcChAxisItemSelection)

  public:
    // The chart owns it, the plot is its part, the axis the plot's of that id (none outside 0-3).
    ZcChAxisItemSelection(int32_t partCode, ZcChart* chart, int32_t axisId);
    explicit ZcChAxisItemSelection(int32_t partCode) : ZcChItemSelection(partCode) {}

    // The class order, the axes by identity, the part, then CompareMore.
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    // 1104 without an axis.
    [[nodiscard]] int32_t Select() override;
    // Completes an open part first; 1104 when it stays without an axis.
    [[nodiscard]] int32_t OnActivate() override;
    // The axis's outline; nothing for a hidden axis.
    void GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) override;
    // With the axis set, 0. Otherwise the select dialog preset from the selected axis part; its answer.
    [[nodiscard]] int32_t ResolvePart() override;
    void BindAxisPart(ZcAxis& axis, int32_t page, int32_t labelSet) override;
    // The part code, the axis id, then -1, -1, -1.
    [[nodiscard]] int32_t GetPartId(int32_t* partCode, int32_t indices[4]) const override;
    // The axis id and 0.
    [[nodiscard]] int32_t GetEventIndices(int32_t words[4]) const override;

    // The axis's id, or -1 without one.
    [[nodiscard]] int32_t AxisId() const;

    ZcAxis* axis = nullptr;  // not counted

  protected:
    void CopyAxisInto(ZcChAxisItemSelection& copy) const;
    [[nodiscard]] virtual int32_t CompareMore(const ZcChAxisItemSelection& other) const { return 0; }
    // The select dialog with the preset axis part; non-zero answers are passed on.
    [[nodiscard]] virtual int32_t AskForAxis(const ChartUiDLL& bridge, HWND parent, uint32_t chart,
                                             const int32_t preset[4], int32_t& axisId);
};

class ZcChAxisSelection : public ZcChAxisItemSelection {
    ZC_DECLARE_CLASS(ZcChAxisSelection)

  public:
    ZcChAxisSelection() : ZcChAxisItemSelection(ZcPartAxis) {}
    // Chart, axis id, an index that is not used.
    ZcChAxisSelection(ZcChart* chart, int32_t axisId, int32_t unused)
        : ZcChAxisItemSelection(ZcPartAxis, chart, axisId) {}
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChAxisSelection; }
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;
};

class ZcChAxisLabelSelection : public ZcChAxisItemSelection {
    ZC_DECLARE_CLASS(ZcChAxisLabelSelection)

  public:
    ZcChAxisLabelSelection() : ZcChAxisItemSelection(ZcPartAxisLabel) {}
    ZcChAxisLabelSelection(ZcChart* chart, int32_t axisId, int32_t second, int32_t labelSet, int32_t fourth);
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChAxisLabelSelection; }
    ZcObject* Clone() const override;

    [[nodiscard]] int32_t GetPartId(int32_t* partCode, int32_t indices[4]) const override;
    [[nodiscard]] int32_t GetEventIndices(int32_t words[4]) const override;
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;
    void BindAxisPart(ZcAxis& axis, int32_t page, int32_t labelSet) override;

    int32_t axisIdMade = -1;  // as constructed
    int32_t second = 0;
    int32_t labelSet = 0;  // the label level
    int32_t fourth = 0;

  protected:
    // The axis id, the second index, the label set and the fourth index, in this order.
    [[nodiscard]] int32_t CompareMore(const ZcChAxisItemSelection& other) const override;
    // Also presets and takes back the label set.
    [[nodiscard]] int32_t AskForAxis(const ChartUiDLL& bridge, HWND parent, uint32_t chart,
                                     const int32_t preset[4], int32_t& axisId) override;
};

class ZcChAxisTitleSelection : public ZcChAxisItemSelection {
    ZC_DECLARE_CLASS(ZcChAxisTitleSelection)

  public:
    ZcChAxisTitleSelection() : ZcChAxisItemSelection(ZcPartAxisTitle) {}
    ZcChAxisTitleSelection(ZcChart* chart, int32_t axisId, int32_t unused)
        : ZcChAxisItemSelection(ZcPartAxisTitle, chart, axisId) {}
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChAxisTitleSelection; }
    ZcObject* Clone() const override;

    // The title's corners; nothing while the title is hidden.
    void GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) override;
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;
};

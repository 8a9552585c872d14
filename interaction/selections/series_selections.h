// The selections of a whole series and of its labels. A press on a series' drawing or legend key selects
// the series; a later single press on one of its points (after the double-click time) selects that
// point; its labels select and drag together. Both open their series dialogs through the bridge and take
// a pasted picture.
#pragma once

#include "interaction/selections/label_selection.h"
#include "interaction/selections/series_part.h"
#include "model/series/series_pick.h"

class ZcChart;

class ZcChSeriesSelection : public ZcChItemSelection, public ZcSeriesPartSelection {
    ZC_DECLARE_CLASS(ZcChSeriesSelection)

  public:
    static constexpr int32_t kHandleTolerance = 3;

    ZcChSeriesSelection() : ZcChItemSelection(ZcPartSeries) {}
    // The chart's series at the index (none when there is none); the third number is not used.
    ZcChSeriesSelection(ZcChart* chart, int32_t series, int32_t unused);
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChSeriesSelection; }
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;

    // The hit on a handle of the series' data elements: 9 with the point under it bound into the
    // series' point selection and the drill-down flag set.
    [[nodiscard]] int32_t HitTest(const ZcPoint& point) override;
    // Drills down to the point when this series is the selected part and the flag is set.
    [[nodiscard]] int32_t OnClick() override;
    // -1 (at once) unless the press drills down: then the click waits for the double-click time.
    [[nodiscard]] int32_t WantsImmediateClick() override { return partWord == 0 ? -1 : 0; }
    [[nodiscard]] int32_t Paste(int32_t* done) override;

    void GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) override;
    // The handles inside the plot or the legend.
    void DrawHandles(ZcRenderDriverBase& driver) override;
    [[nodiscard]] int32_t GetPartId(int32_t* partCode, int32_t indices[4]) const override;
    [[nodiscard]] int32_t ResolvePart() override;
    [[nodiscard]] int32_t GetEventIndices(int32_t words[4]) const override;
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;

    // With series selection off, or with a point of this series selected, the hit goes to the series'
    // point selection; on this series itself it drills down.
    ZcPartSelection* BindSeriesPart(const ZcSeriesPartBinding& binding) override;

    ZcChSeriesPart part;
};

class ZcChSeriesLabelSelection : public ZcChBaseLabelSelection, public ZcSeriesPartSelection {
    ZC_DECLARE_CLASS(ZcChSeriesLabelSelection)

  public:
    ZcChSeriesLabelSelection() : ZcChBaseLabelSelection(ZcPartSeriesLabel) {}
    ZcChSeriesLabelSelection(ZcChart* chart, int32_t series, int32_t unused);
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChSeriesLabelSelection; }
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t CompareLabelTo(const ZcChBaseLabelSelection& other) const override;

    [[nodiscard]] int32_t Paste(int32_t* done) override;
    void GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) override;
    [[nodiscard]] int32_t GetPartId(int32_t* partCode, int32_t indices[4]) const override;
    [[nodiscard]] int32_t ResolvePart() override;
    [[nodiscard]] int32_t GetEventIndices(int32_t words[4]) const override;
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;
    ZcPartSelection* BindSeriesPart(const ZcSeriesPartBinding& binding) override;

    ZcChSeriesPart part;

  protected:
    void CollectOutline(ZcPointFList& out) override;
    ZcSeriesLabel* GetLabelBlock() override;
    void StoreOffset(const ZcPoint& twips) override;
};

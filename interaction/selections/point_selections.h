// The selections of one data point and of its label. A point is selected by a press on it (or by a
// drill-down from its selected series); in the charts whose painter allows it (pies) a drag pulls the
// slice out. A point label selects and drags to a custom offset. Both open their point dialogs through
// the bridge and take a pasted picture.
#pragma once

#include "graphics/geometry/transform3d.h"
#include "interaction/selections/label_selection.h"
#include "interaction/selections/series_part.h"
#include "model/series/series_pick.h"

class ZcChart;

class ZcChDataPointSelection : public ZcChItemSelection, public ZcSeriesPartSelection {
    ZC_DECLARE_CLASS(ZcChDataPointSelection)

  public:
    ZcChDataPointSelection() : ZcChItemSelection(ZcPartDataPoint) {}
    ZcChDataPointSelection(ZcChart* chart, int32_t series, int32_t point);
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChDataPointSelection; }
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;

    // Selects; then, while user changes are allowed, the painter allows point drags and the left
    // button is still down, starts the drag.
    [[nodiscard]] int32_t OnClick() override;
    [[nodiscard]] int32_t WantsImmediateClick() override { return partWord == 0 ? -1 : 0; }
    [[nodiscard]] int32_t Paste(int32_t* done) override;
    // The painter's feedback of the point dragged by the offset, in twips.
    void DrawMoveFeedback(const ZcRect& r, const ZcPoint& offset) override;
    // The painter turns a drag that moved into the model's change.
    void EndMove() override;
    // A hit on the whole series' drawing names the point nearest to the pick.
    void UpdateBounds() override;

    void GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) override;
    [[nodiscard]] int32_t GetPartId(int32_t* partCode, int32_t indices[4]) const override;
    [[nodiscard]] int32_t ResolvePart() override;
    [[nodiscard]] int32_t GetEventIndices(int32_t words[4]) const override;
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;
    ZcPartSelection* BindSeriesPart(const ZcSeriesPartBinding& binding) override;

    ZcChSeriesPart part;

  private:
    bool findNearest_ = false;
};

class ZcChDataPointLabelSelection : public ZcChBaseLabelSelection, public ZcSeriesPartSelection {
    ZC_DECLARE_CLASS(ZcChDataPointLabelSelection)

  public:
    ZcChDataPointLabelSelection() : ZcChBaseLabelSelection(ZcPartDataPointLabel) {}
    ZcChDataPointLabelSelection(ZcChart* chart, int32_t series, int32_t point);
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChDataPointLabelSelection; }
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
    // The view the label was drawn under when it was picked (-1 in the word); identity otherwise.
    int32_t labelViewSet = 0;
    ZcTransform3D labelView;

  protected:
    void CollectOutline(ZcPointFList& out) override;
    ZcSeriesLabel* GetLabelBlock() override;
    void StoreOffset(const ZcPoint& twips) override;
};

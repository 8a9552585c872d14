// The selections of the chart-level parts: the whole chart, which only selects, and the title, footnote
// and legend, which also move and resize with the mouse. Each pastes a clipboard picture into its part's
// backdrop and opens its part's formatting dialog.
#pragma once

#include "interaction/selections/item_selection.h"

class ZcBackdrop;

class ZcChartSelection : public ZcChItemSelection {
    ZC_DECLARE_CLASS(ZcChartSelection)

  public:
    ZcChartSelection() : ZcChItemSelection(ZcPartChart) {}
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChartSelection; }

    [[nodiscard]] int32_t GetPartId(int32_t* partCode, int32_t indices[4]) const override;
    [[nodiscard]] int32_t Paste(int32_t* done) override;
    // The chart's rectangle, 3 device units inside its outline.
    ZcRect GetBounds() override;
    void DrawPart(ZcRenderDriverBase& driver) override;
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;
};

// A selection of a chart section: hit by its rectangle and handles, tracked after a press while the
// chart allows user changes, pasted into the section's backdrop.
class ZcChSectionSelection : public ZcChItemSelection {
    ZC_DECLARE_CLASS(ZcChSectionSelection)

  public:
    using ZcChItemSelection::ZcChItemSelection;

    [[nodiscard]] int32_t GetPartId(int32_t* partCode, int32_t indices[4]) const override;
    [[nodiscard]] int32_t HitTest(const ZcPoint& point) override { return HitTestBounds(point); }
    [[nodiscard]] int32_t OnClick() override;
    [[nodiscard]] int32_t Paste(int32_t* done) override;
};

class ZcChTitleSelection : public ZcChSectionSelection {
    ZC_DECLARE_CLASS(ZcChTitleSelection)

  public:
    ZcChTitleSelection() : ZcChSectionSelection(ZcPartTitle) {}
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChTitleSelection; }
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;
};

class ZcChFootnoteSelection : public ZcChSectionSelection {
    ZC_DECLARE_CLASS(ZcChFootnoteSelection)

  public:
    ZcChFootnoteSelection() : ZcChSectionSelection(ZcPartFootnote) {}
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChFootnoteSelection; }
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;
};

class ZcChLegendSelection : public ZcChSectionSelection {
    ZC_DECLARE_CLASS(ZcChLegendSelection)

  public:
    ZcChLegendSelection() : ZcChSectionSelection(ZcPartLegend) {}
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChLegendSelection; }
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;
};

// Reads a clipboard picture through the window into a copy of the backdrop's fill; the copy goes to
// `store` only when the paste worked.
[[nodiscard]] int32_t ZcPasteIntoBackdrop(ZcWindow& window, const ZcBackdrop& backdrop, int32_t* done,
                                          const std::function<void(const ZcBackdrop&)>& store);

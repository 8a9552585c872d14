// ZcChartLegend: the legend section: the entry font and text layout, and the grid of entries its painter
// counted, measured and laid out. What the entries are and how they look is the painter's.
#pragma once

#include <cstdint>

#include "graphics/attributes/font.h"
#include "graphics/geometry/point_list.h"
#include "graphics/text/text_layout.h"
#include "model/chart/chart_section.h"

class ZcChartLegendPainter;
class ZcSeries;

class ZcChartLegend : public ZcChartSection {
    ZC_DECLARE_CLASS(ZcChartLegend)

  public:
    ZcChartLegend();
    ~ZcChartLegend() override;

    ZcObject* NewInstance() const override;
    ZcObject* Clone() const override;
    // The font, the text layout, then the section level. Counts, sizes and the painter are not stored.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    // A series changed: the dependents hear the painter's translation of the change.
    void Update(ZcObject* sender, int32_t code, ZcNoticeData data) override;
    ZcChartItemSelection* CreateSelection() override;
    // The section defaults, then right centred and hidden; font and layout keep their values.
    [[nodiscard]] int32_t SetToDefaults() override;
    void DrawContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) override;
    void LayoutContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) override;
    // The size of the grid laid out in the largest room; 1000 without a painter or a fresh layout.
    [[nodiscard]] int32_t GetPreferredSize(ZcRenderDriverBase& driver, const ZcPointF& largest,
                                           ZcChart& chart, ZcPointF& size) override;
    // The entries are measured again after any change, then the section is placed.
    [[nodiscard]] int32_t Place(ZcRenderDriverBase& driver, ZcRectF& area, ZcChart& chart) override;

    // The section part and the font, then flags, layout, counts and sizes; not the painter.
    [[nodiscard]] int32_t CopyFrom(const ZcChartLegend& other);
    void GetEntryHandlePoints(ZcRenderDriverBase& driver, ZcChart& chart, const ZcSeries& series,
                              ZcPointFList& out);

    ZcChartLegendPainter* GetPainter() const { return painter_; }
    // Takes a reference to the new painter and releases the old one.
    void SetPainter(ZcChartLegendPainter* painter);

    ZcFont& Font() { return font_; }
    ZcTextLayout& Layout() { return layout_; }

    int32_t gridLaidOut = 0;
    uint32_t rowCount = 0;
    uint32_t columnCount = 0;
    uint32_t entryCount = 0;
    ZcPointF largestKey;
    ZcPointF largestText;

  private:
    ZcFont font_;
    ZcTextLayout layout_{ZcTextHCentre, ZcTextVCentre, ZcTextHorizontal, 0};
    ZcChartLegendPainter* painter_ = nullptr;
};

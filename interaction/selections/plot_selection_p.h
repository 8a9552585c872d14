// ZcChPlotSelection: the plot's selection. Like the other sections it selects, moves, resizes and takes
// a pasted backdrop picture; a Control press on it, while the chart allows dynamic rotation, hands the
// mouse to the rotate manager, which turns the 3D view with the drag.
#pragma once

#include "interaction/mouse/rotate_manager.h"
#include "interaction/selections/section_selections_p.h"

class ZcChartPlot;

class ZcChPlotSelection : public ZcChSectionSelection, public ZcRotationTarget {
    ZC_DECLARE_CLASS(ZcChPlotSelection)

  public:
    static constexpr int32_t kPlotAreaPage = 170;
    static constexpr int32_t kLimitedTurn = 89;

    ZcChPlotSelection() : ZcChSectionSelection(ZcPartPlot) {}
    ZcObject* NewInstance() const override { return new (std::nothrow) ZcChPlotSelection; }

    // The rotation cursor while Control is held over a 3D plot that may rotate.
    ZcCursor* GetHandleCursor() override;
    [[nodiscard]] int32_t OnClick() override;
    // On the plot area (start page 170) the painter's points of it, else the rectangle's eight.
    void GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) override;
    void DrawPart(ZcRenderDriverBase& driver) override;
    // Framed by the plot's rectangle on the screen: the rotation box.
    ZcChartItemSelection* GetFramingSelection() override;
    [[nodiscard]] int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                          uint32_t chart) const override;

    void DrawRotationFeedback(float rotation, float elevation, float offset) override;
    void EraseRotationFeedback(float offset) override;
    void ApplyRotation(float rotation, float offset, float elevation) override;

  private:
    ZcChartPlot* GetPlot() const;
    bool CanRotate() const;
};

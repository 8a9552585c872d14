// ZcChItemSelection: the behaviour every chart-part selection shares. Selecting fires the part's select
// event (the host may cancel), activation its format event and then the part's entry of the dialog
// bridge; the handles around the part are drawn in the not-xor mode, so drawing them again erases them;
// hit tests find the handle or the body under a point, and a finished move or resize rewrites the
// part's rectangle in chart twips.
#pragma once

#include <cstdint>
#include <functional>

#include "graphics/geometry/point.h"
#include "graphics/geometry/rect.h"
#include "model/parts/chart_item_selection.h"
#include "zcwin/windef.h"

class ChartUiDLL;
class ZcChart;
class ZcChartSection;
class ZcDsGdi2;
class ZcRenderDriver;
class ZcRenderDriverBase;

// Feedback is a hint on the screen: a piece of it that fails to draw loses nothing.
inline constexpr const char* kZcFeedbackWaiver = "feedback is only a hint on the screen";

class ZcChItemSelection : public ZcChartItemSelection {
    ZC_DECLARE_CLASS(ZcChItemSelection)

  public:
    static constexpr int32_t kHandleReach = 3;  // device units on each axis, edges included
    static constexpr int32_t kFormatEventStep = 12;

    explicit ZcChItemSelection(int32_t partCode) : ZcChartItemSelection(partCode) {}

    // ZcObject: a new selection of the same class with this one's state, part, start page and part word.
    ZcObject* Clone() const override;

    // ZcSelection
    [[nodiscard]] int32_t Deselect() override;
    void ShowFeedback() override;
    void HideFeedback() override;
    // The move or resize frame, already moved or resized by the manager: the offset is not used.
    void DrawMoveFeedback(const ZcRect& r, const ZcPoint& offset) override;
    ZcCursor* GetHandleCursor() override;
    [[nodiscard]] int32_t OnDoubleClick() override;
    [[nodiscard]] int32_t OnActivate() override;
    [[nodiscard]] int32_t OnClick() override;
    void OnWindowSize() override;
    [[nodiscard]] int32_t HitTest(const ZcPoint& point) override { return HitTestHandles(point); }
    [[nodiscard]] int32_t Select() override;
    void EndMove() override;
    [[nodiscard]] int32_t EndResize(const ZcRectF& r, int32_t changed) override;
    void UpdateBounds() override;

    // The part's rectangle in window device units, normalised; empty at (0, 0) without a section.
    virtual ZcRect GetBounds();
    // The corners, the middles of the top and bottom edges, then of the left and right edges.
    virtual void GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out);
    virtual void DrawHandles(ZcRenderDriverBase& driver);
    virtual void SetTrackingLimits() {}
    // Prepares the render driver for the part's feedback.
    virtual void DrawPart(ZcRenderDriverBase& driver);
    // Hit code 9 on an outline point; 1 when hit.
    [[nodiscard]] int32_t HitTestHandles(const ZcPoint& point);
    // The handle under the point (1-8), else 0 inside the rectangle; 1 when either.
    [[nodiscard]] int32_t HitTestBounds(const ZcPoint& point);
    // Hands the mouse to the drag manager (hit code 0 or 9) or the resize manager.
    [[nodiscard]] int32_t BeginTracking();

    // The select event of the part; its format event is 12 further on.
    [[nodiscard]] int32_t GetSelectEvent() const;
    // The part's indices as its events carry them (0-based); how many. None here.
    [[nodiscard]] virtual int32_t GetEventIndices(int32_t words[4]) const { return 0; }
    // Calls the part's bridge entry; 1104 here.
    [[nodiscard]] virtual int32_t CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                                  uint32_t chart) const;

    // Device offsets to twips at the display's resolution, y turned upward.
    ZcPointF DeviceToTwips(const ZcPoint& offset) const;
    ZcRectF DeviceRectOffsetToTwips(const ZcRect& start, const ZcRect& tracked) const;

    ZcChart* GetChart() const;
    // The section the selection moves and resizes, or none.
    ZcChartSection* GetSection() const;

  protected:
    // Hands the owner's mouse back to the select manager once a move or resize ends.
    void ReturnMouseToSelecting();
    // Fires the event with the record {indices, key flags, cancel}; true when the host cancelled it.
    bool FireCancelled(int32_t code);
    // Fills the state a clone takes from this one.
    void CopyInto(ZcChItemSelection& copy) const;
    // Attaches the chart's drivers and draws with them (in the not-xor mode when asked), then restores
    // the mode and detaches; false, with a debugger note, when a driver is missing.
    bool WithDrivers(bool notXor, const std::function<void(ZcDsGdi2&, ZcRenderDriver&)>& draw);
    ZcPoint DisplayResolution() const;
    // Moves the section's rectangle by the twips offsets of its corners and tells its dependents.
    void MoveSection(const ZcPointF& first, const ZcPointF& second);
};

// ZcDataElement: the drawable form of one data point (a bar) or of a whole series (a line, an area). It
// fixes the order among data elements, draws shape, parts and point labels in that sequence, links the
// elements of stacked series so that the top element draws the parts and labels of those beneath, clips
// 2D drawing to the axes' rectangle, and offers the per-point services the subclasses share.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/objects/list.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/point_list.h"
#include "methods/elements/chart_element.h"

class ZcBtree;
class ZcElementIndex;
class ZcGraphicsDriver;
class ZcMethodSeries;

inline constexpr int32_t kZcPickDataPoint = 165;
inline constexpr int32_t kZcPickPointLabel = 174;

// A handle takes the mouse within the tolerance on both axes, edges included.
inline bool ZcNearHandle(const ZcPoint& mouse, const ZcPointF& handle, float tolerance) {
    const float dx = static_cast<float>(mouse.x) - handle.x, dy = static_cast<float>(mouse.y) - handle.y;
    return dx <= tolerance && -dx <= tolerance && dy <= tolerance && -dy <= tolerance;
}

class ZcDataElement : public ZcChartElement {
    ZC_DECLARE_CLASS(ZcDataElement)

  public:
    ZcDataElement() = default;
    // Takes a reference to the owner and to the series.
    ZcDataElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, float orderKey, float depth);
    ~ZcDataElement() override;

    // ZcObject, ZcChartElement
    const ZcClassInfo* GetKindClass() const override { return &ZcDataElement::ClassInfo; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    void DrawLabels(ZcDisplayDriver& driver, int32_t pass, const ZcRectF& plotRect) override;
    void EndDraw(ZcDisplayDriver& driver, ZcMethodPlot& plot) override;
    // 2D: pushes the clip of the X and Y axes' rectangle; its failure skips the element.
    [[nodiscard]] int32_t BeginDraw(ZcDisplayDriver& driver, ZcMethodPlot& plot) override;

    // The greater order key first, then (two point elements) the greater depth, then the lower stack
    // order, then the higher series position, then the earlier made.
    [[nodiscard]] virtual int32_t CompareData(const ZcDataElement& other) const;       // 22
    virtual void DrawShape(ZcDisplayDriver& driver) {}                                 // 23
    virtual void DrawParts(ZcDisplayDriver& driver) {}                                 // 24
    virtual void DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) {}  // 25
    virtual void DrawMarkers(ZcDisplayDriver& driver) {}                               // 26
    // The point's marker when it is shown, tagged as the data point.
    virtual void DrawMarker(ZcGraphicsDriver& driver, int32_t point, const ZcPointF& position);  // 27
    [[nodiscard]] virtual int32_t GetStackOrder() const;                                         // 28
    // Where a label of half extent `half` goes along a bar from base to end.
    virtual float GetLabelPosition(const ZcPointF& half, float base, float end, int32_t horizontal,
                                   int32_t point) const;  // 29
    // The end of the adopted element of that point; 0 without one.
    [[nodiscard]] virtual int32_t GetPointBase(int32_t point, ZcPointF& out) const;              // 30
    [[nodiscard]] virtual int32_t GetPointEnd(int32_t point, ZcPointF& out) const { return 0; }  // 31
    virtual void GetHandlePoints(ZcDisplayDriver& driver, int32_t point, ZcPointFList& out) {}   // 32
    [[nodiscard]] virtual int32_t HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse,
                                                 int32_t& point, int32_t tolerance) {
        return 0;
    }  // 33
    // Adopts the elements of the series stacked directly beneath, for the same point, in tree order: -1
    // when there is a series beneath. With the tree's index the candidates come from it instead of a walk
    // of the whole tree.
    [[nodiscard]] virtual int32_t LinkStack(const std::vector<ZcMethodSeries*>& drawn, ZcBtree& tree,
                                            const ZcElementIndex* index = nullptr);  // 34

    // A label between two corners along a bar, placed by the point's label location.
    void DrawBarLabel(ZcGraphicsDriver& driver, const ZcPointF& p1, const ZcPointF& p2, int32_t horizontal,
                      int32_t point, const ZcRectF& plotRect);
    // The point's label beside `centre`, pushed out by `clearance` plus the label's distance on the side
    // its location names (1 below, 2 above, 7 left, 8 right; on the centre otherwise).
    void DrawLabelAround(ZcGraphicsDriver& driver, int32_t point, const ZcPointF& centre, float clearance,
                         const ZcRectF& plotRect);
    // A two-point polyline with the series' guide-line pen.
    void DrawGuideLine(ZcDisplayDriver& driver, const ZcPointF& from, const ZcPointF& to);

    ZcObject* GetOwner() const { return owner_; }
    ZcMethodSeries* GetSeries() const { return series_; }
    [[nodiscard]] int32_t GetPointIndex() const { return point_; }
    float GetOrderKey() const { return orderKey_; }
    [[nodiscard]] int32_t GetOwnParts() const { return ownParts_; }
    [[nodiscard]] int32_t GetStacked() const { return stacked_; }
    [[nodiscard]] int32_t GetLabelPass() const { return labelPass_; }
    const ZcList& GetChildren() const { return children_; }

  protected:
    // A series that is there and not hidden.
    bool Shows() const;

    int32_t labelPass_ = 0;

  private:
    void PartsWalk(ZcDisplayDriver& driver);
    void LabelWalk(ZcDisplayDriver& driver, int32_t pass, const ZcRectF& plotRect);
    // Only elements of a series beneath for the same point are adopted.
    bool MatchesPoint(const ZcDataElement& other) const;
    ZcMethodSeries* FindSeriesBeneath(const std::vector<ZcMethodSeries*>& drawn);
    void Adopt(ZcDataElement& e);

    ZcObject* owner_ = nullptr;
    ZcMethodSeries* series_ = nullptr;
    ZcList children_;
    int32_t ownParts_ = -1;
    int32_t stacked_ = 0;
    int32_t point_ = 0;
    float orderKey_ = 0.0f;
    int32_t clipped_ = 0;  // BeginDraw pushed a clip that EndDraw pops
};

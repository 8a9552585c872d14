/*
 * Orders data elements, chains those of stacked series and draws their markers, labels and guide
 * lines. LinkStack finds the series just beneath and adopts its matching elements as children,
 * which clears their ownParts_. That flag later decides who draws: an adopted element draws only
 * its shape, while the top of the chain walks its children for parts and labels. The lower series'
 * elements must be in the tree first, or the walk cannot find them.
 */
#include "methods/elements/data_element.h"

#include <algorithm>
#include <cmath>

#include "framework/objects/btree.h"
#include "graphics/drivers/display_driver.h"
#include "methods/elements/axis_element_p.h"
#include "methods/elements/element_index.h"
#include "model/series/chart_method.h"
#include "model/series/method_views.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcDataElement, 1, &ZcMakeDefault<ZcDataElement>, &ZcChartElement::ClassInfo)

ZcDataElement::ZcDataElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, float orderKey,
                             float depth)
    : ZcChartElement(depth),
      owner_(ZcAddRef(owner)),
      series_(ZcAddRef(series)),
      point_(point),
      orderKey_(orderKey) {}

ZcDataElement::~ZcDataElement() {
    children_.RemoveAll();
    ZcReleaseAndNull(series_);
    ZcReleaseAndNull(owner_);
}

ZcObject* ZcDataElement::NewInstance() const {
    return new (std::nothrow) ZcDataElement;
}

bool ZcDataElement::Shows() const {
    return series_ && !series_->hidden;
}

// The background returns -1 against data, so this returns 1 and data follows it. Negating the
// other family's answer keeps both directions of a comparison in agreement.
int32_t ZcDataElement::Compare(const ZcObject* other) const {
    if (other == this) return 0;
    const ZcChartElement* e = AsElement(other);
    if (!e) return GetClass()->Compare(other->GetClass());
    const ZcClassInfo* kind = e->GetKindClass();
    if (kind == &ZcDataElement::ClassInfo) return CompareData(*static_cast<const ZcDataElement*>(e));
    // The base and axis families answer their side of the order.
    if (kind == &ZcBaseElement::ClassInfo || kind == &ZcAxisElement::ClassInfo) return -e->Compare(this);
    return CompareDepth(*e);
}

int32_t ZcDataElement::CompareData(const ZcDataElement& other) const {
    if (&other == this) return 0;
    // Subtracting this key from the other one sorts the greater key first: own key 3 against 1
    // gives -2, hence -1.
    float d = ZcOrderable(other.orderKey_) - ZcOrderable(orderKey_);
    // Depth counts only between two single points; when either index is negative, stack order
    // decides next.
    if (d == 0.0f && point_ >= 0 && other.point_ >= 0)
        d = ZcOrderable(other.GetDepth()) - ZcOrderable(GetDepth());
    if (d != 0.0f) return ZcSignOf(d);
    const int32_t byStack = GetStackOrder() - other.GetStackOrder();
    if (byStack != 0) return byStack < 0 ? -1 : 1;
    const int32_t position = series_ ? series_->position : 0;
    const int32_t otherPosition = other.series_ ? other.series_->position : 0;
    if (position != otherPosition) return otherPosition < position ? -1 : 1;
    return CompareSerial(other);
}

int32_t ZcDataElement::GetStackOrder() const {
    return series_ ? series_->stackOrder : 0;
}

void ZcDataElement::Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    if (Shows()) DrawShape(driver);
    if (ownParts_) {
        PartsWalk(driver);
        // Labels with pass -1 are drawn here, right after the parts; those with another pass wait
        // for DrawLabels.
        LabelWalk(driver, -1, plotRect);
    }
}

void ZcDataElement::DrawLabels(ZcDisplayDriver& driver, int32_t pass, const ZcRectF& plotRect) {
    if (ownParts_) LabelWalk(driver, pass, plotRect);
}

// Children go first, so parts are drawn from the bottom of the stack upwards. A hidden element
// leaves out its own parts, not its children's.
void ZcDataElement::PartsWalk(ZcDisplayDriver& driver) {
    ZcPosition pos = nullptr;
    for (ZcObject* o = children_.GetHead(&pos); o; o = children_.GetNext(&pos))
        static_cast<ZcDataElement*>(o)->PartsWalk(driver);
    if (Shows()) DrawParts(driver);
}

void ZcDataElement::LabelWalk(ZcDisplayDriver& driver, int32_t pass, const ZcRectF& plotRect) {
    ZcPosition pos = nullptr;
    for (ZcObject* o = children_.GetHead(&pos); o; o = children_.GetNext(&pos))
        static_cast<ZcDataElement*>(o)->LabelWalk(driver, pass, plotRect);
    if (Shows() && labelPass_ == pass) DrawPointLabels(driver, plotRect);
}

int32_t ZcDataElement::BeginDraw(ZcDisplayDriver& driver, ZcMethodPlot& plot) {
    clipped_ = 0;
    ZcRectF r;
    if (!plot.GetFlatArea(r)) return 0;  // 3D, or nothing to clip to
    const int32_t status = driver.PushClipRect(r);
    // Only a push that succeeded is remembered, so EndDraw cannot pop a clip that this element did
    // not set.
    clipped_ = status == 0 ? -1 : 0;
    return status;
}

void ZcDataElement::EndDraw(ZcDisplayDriver& driver, ZcMethodPlot&) {
    if (!clipped_) return;
    clipped_ = 0;
    driver.PopClip();
}

// Picks the visible stackable series at the same position with the highest stack order below this
// one. Order 3 among 0, 1 and 3 gets 1, or 0 when 1 is hidden. Among equal orders the first in the
// list wins.
ZcMethodSeries* ZcDataElement::FindSeriesBeneath(const std::vector<ZcMethodSeries*>& drawn) {
    if (!series_ || !series_->method || !series_->method->CanStack() || series_->stackOrder <= 0)
        return nullptr;
    // A hidden series is never beneath another; were it to adopt, the series above it would take the
    // same elements and draw their parts and labels twice.
    if (series_->hidden) return nullptr;
    ZcMethodSeries* beneath = nullptr;
    for (ZcMethodSeries* s : drawn) {
        if (!s || s == series_ || s->hidden || !s->method || !s->method->CanStack() ||
            s->position != series_->position)
            continue;
        // Set for a companion above as well as below, so an element can count as stacked although
        // this method returns null.
        stacked_ = -1;
        if (s->stackOrder < series_->stackOrder && (!beneath || s->stackOrder > beneath->stackOrder))
            beneath = s;
    }
    return beneath;
}

void ZcDataElement::Adopt(ZcDataElement& e) {
    // When the add fails, e keeps its own parts and still draws them itself.
    if (children_.Add(&e, nullptr) != 0) return;
    e.ownParts_ = 0;
    e.stacked_ = -1;
}

int32_t ZcDataElement::LinkStack(const std::vector<ZcMethodSeries*>& drawn, ZcBtree& tree,
                                 const ZcElementIndex* index) {
    stacked_ = 0;
    ZcMethodSeries* beneath = FindSeriesBeneath(drawn);
    if (!beneath) return 0;
    if (index) {
        std::vector<ZcDataElement*> matches;
        index->Find(beneath, point_, matches);
        // Children in tree order, as a walk of the tree would find them.
        std::sort(matches.begin(), matches.end(),
                  [](const ZcDataElement* a, const ZcDataElement* b) { return a->Compare(b) < 0; });
        for (ZcDataElement* e : matches) Adopt(*e);
        return -1;
    }
    ZcPosition pos = nullptr;
    for (ZcObject* o = tree.GetHead(&pos); o; o = tree.GetNext(&pos)) {
        if (!o->IsKindOf(&ZcChartElement::ClassInfo) ||
            static_cast<ZcChartElement*>(o)->GetKindClass() != &ZcDataElement::ClassInfo)
            continue;
        auto* e = static_cast<ZcDataElement*>(o);
        if (e->series_ == beneath && MatchesPoint(*e)) Adopt(*e);
    }
    return -1;
}

bool ZcDataElement::MatchesPoint(const ZcDataElement& other) const {
    // A negative index on either side matches any point: -1 takes points 0, 1 and 2, whereas 1
    // does not take 2.
    return point_ < 0 || other.point_ < 0 || point_ == other.point_;
}

float ZcDataElement::GetLabelPosition(const ZcPointF& half, float base, float end, int32_t horizontal,
                                      int32_t point) const {
    const int32_t location = series_ ? series_->GetPointLabelLocation(point) : 0;
    const int32_t distance = series_ ? series_->GetPointLabelDistance(point) : 0;
    // The result is the label's centre. Distance 4 and half height 6 make d 10, so from base 20 to
    // end 80 location 2 gives 70, location 4 gives 30 and the default gives 90.
    float d = static_cast<float>(distance) + (horizontal ? half.x : half.y);
    // A bar running towards smaller coordinates needs the offset reversed to keep inside and
    // beyond apart: base 80, end 20 and d -10 give 30 for location 2.
    if (base > end) d = -d;
    switch (location) {
        case 2:
        case 5:
            return end - d;  // inside the end
        case 3:
            return (base + end) / 2.0f;
        case 4:
            return base + d;  // inside the base
        default:
            return end + d;  // beyond the end
    }
}

int32_t ZcDataElement::GetPointBase(int32_t point, ZcPointF& out) const {
    ZcPosition pos = nullptr;
    ZcObject* o = children_.GetHead(&pos);
    // A whole-series element may have several children, so it searches for this point or another
    // whole-series element. A point element takes its first child, since adoption already matched
    // the point. Without a child, out stays untouched.
    if (point_ < 0) {
        for (; o; o = children_.GetNext(&pos)) {
            const int32_t p = static_cast<ZcDataElement*>(o)->point_;
            if (p == -1 || p == point) break;
        }
    }
    return o ? static_cast<ZcDataElement*>(o)->GetPointEnd(point, out) : 0;
}

void ZcDataElement::DrawMarker(ZcGraphicsDriver& driver, int32_t point, const ZcPointF& position) {
    if (!series_) return;
    const ZcPointAttributes& marker = series_->GetPointMarker(point);
    if (!marker.shown) return;
    series_->TagDataPoint(driver, owner_, point);
    // A failure is waived so that the tag is still cleared below; left set, it would mark later
    // drawing as this data point.
    ZcWaive(marker.DrawMarker(&driver, position, 0), "drawing goes on past a piece that failed");
    driver.ClearPartTag();
}

void ZcDataElement::DrawBarLabel(ZcGraphicsDriver& driver, const ZcPointF& p1, const ZcPointF& p2,
                                 int32_t horizontal, int32_t point, const ZcRectF& plotRect) {
    if (!series_ || series_->GetPointLabelLocation(point) == 0) return;
    const ZcPointF extent = series_->MeasurePointLabel(driver, point);
    const ZcPointF half(extent.x / 2.0f, extent.y / 2.0f);
    // The label's centre: placed along the bar by its location and halfway across it. A vertical
    // bar from (10, 0) to (30, 100) with a 40 by 20 label, distance 5 and location 2 gives (20,
    // 85), so topLeft is (0, 75).
    ZcPointF anchor;
    if (horizontal) {
        anchor = ZcPointF(GetLabelPosition(half, p1.x, p2.x, 1, point), (p1.y + p2.y) / 2.0f);
    } else {
        anchor = ZcPointF((p1.x + p2.x) / 2.0f, GetLabelPosition(half, p1.y, p2.y, 0, point));
    }
    const auto round = [](float v) { return static_cast<int32_t>(std::lround(v)); };
    const ZcPoint topLeft(round(anchor.x - half.x), round(anchor.y - half.y));
    const ZcPoint at(round(anchor.x), round(anchor.y));
    series_->TagPointLabel(driver, owner_, point);
    series_->DrawPointLabel(driver, point, series_->GetPointLabelFlags(point), topLeft,
                            series_->GetPointLabelOffset(point), at, plotRect);
    driver.ClearPartTag();
}

void ZcDataElement::DrawLabelAround(ZcGraphicsDriver& driver, int32_t point, const ZcPointF& centre,
                                    float clearance, const ZcRectF& plotRect) {
    const int32_t location = series_ ? series_->GetPointLabelLocation(point) : 0;
    if (location == 0) return;
    const ZcPointF extent = series_->MeasurePointLabel(driver, point);
    const ZcPointF h(extent.x / 2.0f, extent.y / 2.0f);
    // The gap between the centre and the label's near edge; half the label is added to reach its
    // middle. With clearance 3, distance 5, centre (100, 100) and a 40 by 20 label at location 8,
    // x is 100 + 8 + 20 = 128 and the top left corner (108, 90).
    const float d = clearance + static_cast<float>(series_->GetPointLabelDistance(point));
    ZcPointF at = centre;
    switch (location) {
        case 1:
            at.y += d + h.y;
            break;
        case 2:
            at.y -= d + h.y;
            break;
        case 7:
            at.x -= d + h.x;
            break;
        case 8:
            at.x += d + h.x;
            break;
        default:
            break;
    }
    const auto round = [](float v) { return static_cast<int32_t>(std::lround(v)); };
    series_->TagPointLabel(driver, owner_, point);
    // The last point passed is the centre the label belongs to, not the label's own centre as in
    // DrawBarLabel.
    series_->DrawPointLabel(
        driver, point, series_->GetPointLabelFlags(point), ZcPoint(round(at.x - h.x), round(at.y - h.y)),
        series_->GetPointLabelOffset(point), ZcPoint(round(centre.x), round(centre.y)), plotRect);
    driver.ClearPartTag();
}

void ZcDataElement::DrawGuideLine(ZcDisplayDriver& driver, const ZcPointF& from, const ZcPointF& to) {
    if (!series_) return;
    ZcPointFList line;
    if (line.Append(from) != 0 || line.Append(to) != 0) return;
    ZcWaiveDrawing(driver.DrawPolyline(line, series_->guidePen));
}

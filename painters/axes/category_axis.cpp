/*
 * Turns category numbers into positions along an axis and prepares the label extents that the
 * layout and drawing of the labels rely on. GetLabelLevelCount stores the level count and passes
 * the division count to the scale interval; SetUpScale then sizes its per-level extents by that
 * level count and measures the labels. CommitScale divides the axis length among the divisions and
 * gives the interval a signed division length, which CategoryToPosition uses afterwards. The
 * z-clustered variant reuses these steps but reports a single level and reduces the first count to
 * 0 or 1.
 */
#include "painters/axes/category_axis.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/data/chart_data_source.h"
#include "model/scale/scale_interval.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcCategoryAxis, 1, &ZcMakeDefault<ZcCategoryAxis>, &ZcAxisPainter::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcZClusteredAxis, 1, &ZcMakeDefault<ZcZClusteredAxis>, &ZcCategoryAxis::ClassInfo)

ZcObject* ZcCategoryAxis::NewInstance() const {
    return new (std::nothrow) ZcCategoryAxis;
}

ZcObject* ZcZClusteredAxis::NewInstance() const {
    return new (std::nothrow) ZcZClusteredAxis;
}

// The unchecked cast relies on the base clone being a ZcCategoryAxis. If copying a vector runs out
// of memory, the half-filled copy is released and null is returned.
ZcObject* ZcCategoryAxis::Clone() const {
    auto* copy = static_cast<ZcCategoryAxis*>(ZcAxisPainter::Clone());
    if (!copy) return nullptr;
    try {
        copy->labelKind_ = labelKind_;
        copy->levelCount_ = levelCount_;
        copy->shown_ = shown_;
        copy->order_ = order_;
        copy->widths_ = widths_;
        copy->heights_ = heights_;
        copy->unitWidths_ = unitWidths_;
        copy->unitHeights_ = unitHeights_;
    } catch (const std::bad_alloc&) {
        copy->Release();
        return nullptr;
    }
    return copy;
}

bool ZcCategoryAxis::OnTickMode(const ZcAxis& axis) {
    return axis.GetOnTick() && axis.GetOnTickMark();
}

// A length of 1000, an extent of 140 and a gap of 60 give room for 5 labels, so 12 divisions yield
// (12 - 1) / 5 + 1 = 3: every third category is labelled. The fit is capped before the cast to
// keep it in integer range. If not even one label fits, the result equals the division count.
int32_t ZcCategoryAxis::LabelFrequency(float length, float unitExtent, float gap, int32_t divisions) {
    const float room = unitExtent + gap;
    const double fit = room > 0.0f ? std::floor(static_cast<double>(length) / room) : 1.0;
    const int32_t k = fit >= 1.0 ? static_cast<int32_t>(std::min(fit, 2147483647.0)) : 1;
    return std::max((std::max(divisions, 1) - 1) / k + 1, 1);
}

void ZcCategoryAxis::SetDisplayOrder(const int32_t* order, int32_t count) {
    order_.clear();
    if (order && count > 0) order_.assign(order, order + count);
}

// Positions outside the stored order map to themselves, so an empty order means the natural one.
int32_t ZcCategoryAxis::DisplayIndex(int32_t position) const {
    if (position >= 0 && position < static_cast<int32_t>(order_.size())) return order_[position];
    return position;
}

int32_t ZcCategoryAxis::ItemCount(const ZcChartDataSource* source) const {
    if (!source) return 0;
    return labelKind_ == kSeriesLabels ? source->GetSeriesCount() : source->GetPointCount();
}

// Five categories between ticks make 5 divisions, but on the ticks they make 4, because the first
// and last sit on the ends.
int32_t ZcCategoryAxis::CountLevels(const ZcAxis& axis, const ZcChartDataSource* source,
                                    int32_t& divisions) const {
    int32_t levels = 0;
    if (source)
        levels = labelKind_ == kSeriesLabels ? source->GetSeriesLabelLevels() : source->GetPointLabelLevels();
    divisions = ItemCount(source);
    if (OnTickMode(axis)) divisions -= 1;
    // A lone category on the ticks still takes one division, so no length is divided by zero.
    divisions = std::max(divisions, 1);
    return std::max(levels, 1);
}

// Although const, this updates the level count and the interval. SetUpScale reads that level
// count, so a changed source needs this call first.
int32_t ZcCategoryAxis::GetLabelLevelCount(const ZcAxis& axis, const ZcChartDataSource* source) const {
    int32_t divisions = 0;
    levelCount_ = CountLevels(axis, source, divisions);
    ZcScaleInterval* interval = GetInterval();
    if (interval && interval->GetDivisionCount() != divisions) interval->SetDivisionCount(divisions);
    return levelCount_;
}

int32_t ZcZClusteredAxis::GetLabelLevelCount(const ZcAxis& axis, const ZcChartDataSource* source) const {
    ZcWaive(ZcCategoryAxis::GetLabelLevelCount(axis, source),
            "only the count's side effect on the interval is wanted");
    levelCount_ = 1;
    return 1;
}

float ZcCategoryAxis::CategoryToPosition(const ZcAxis& axis, double category) const {
    const ZcScaleInterval* interval = GetInterval();
    if (!interval) return 0.0f;
    float position = static_cast<float>(interval->ScaleUnits(category));
    // The division length carries the axis's sign, so the half step goes the right way: +100 for a
    // length of 200, -100 for -200.
    if (!OnTickMode(axis)) position += interval->GetDivisionLength() / 2.0f;
    return position;
}

float ZcCategoryAxis::ValueToPosition(const ZcAxis& axis, double value) const {
    // Fractions are dropped towards zero, so 2.9 lands on category 2.
    return CategoryToPosition(axis, std::trunc(value));
}

void ZcCategoryAxis::SetMinorCount(int32_t) {
    ZcAxisPainter::SetMinorCount(1);
}

void ZcCategoryAxis::CommitScale(ZcRenderDriverBase&, ZcAxis& axis, ZcChartDataSource*, ZcAxisPlace&) {
    ZcScaleInterval* interval = GetInterval();
    const int32_t count = interval ? std::max(interval->GetDivisionCount(), 1) : 1;
    ZcAxisGeometry& g = axis.Geometry();
    // A length of 1000 over 4 divisions gives 250. The geometry keeps it unsigned, while the
    // interval gets -250 when the first sign is -1.
    g.divisionLength = g.length / static_cast<float>(count);
    if (interval) interval->SetDivisionLength(g.divisionLength * static_cast<float>(g.signs[0]));
    PublishScale(axis);
}

int32_t ZcCategoryAxis::SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                   ZcAxisPlace&, int32_t firstCount, int32_t secondCount) {
    ClearLabelSizes();
    SetMinorCount(1);
    ZcScaleInterval* interval = GetInterval();
    shown_ = -1;
    // Differing counts switch the labels off: the extents stay empty, LayoutLabels asks for no
    // length and DrawLabels returns at once.
    if (firstCount >= 1 && firstCount != secondCount) {
        if (interval) interval->SetDivisionCount(firstCount);
        shown_ = 0;
        return ZC_OK;
    }
    try {
        const auto levels = static_cast<size_t>(std::max(levelCount_, 1));
        widths_.assign(levels, 1.0f);
        heights_.assign(levels, 1.0f);
        unitWidths_.assign(levels, 1.0f);
        unitHeights_.assign(levels, 1.0f);
    } catch (const std::bad_alloc&) {
        // The label rows are read by the widths' count: none stay half assigned.
        ClearLabelSizes();
        return ZcError(ZC_E_NOMEMORY);
    }
    if (labelKind_ == kSeriesLabels && interval)
        interval->SetDivisionCount(std::max(secondCount - (OnTickMode(axis) ? 1 : 0), 1));
    // An automatic scale labels and ticks every category until the layout thins them out.
    if (!axis.GetFixedScale()) axis.SetCategoryCounts(1, 1);
    MeasureLabels(driver, axis, source);
    return ZC_OK;
}

void ZcCategoryAxis::ClearLabelSizes() {
    widths_.clear();
    heights_.clear();
    unitWidths_.clear();
    unitHeights_.clear();
    across_.clear();
}

int32_t ZcZClusteredAxis::SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) {
    // Any nonzero first count becomes 1, so the labels stay shown for a first count of 0 or a
    // second count of 1.
    return ZcCategoryAxis::SetUpScale(driver, axis, source, place, firstCount == 0 ? 0 : 1, secondCount);
}

void ZcCategoryAxis::DrawGridLine(ZcAxisTick& tick) {
    const int32_t every = std::max(tick.axis ? tick.axis->GetCategorySecond() : 1, 1);
    if (tick.index % every == 0) ZcAxisPainter::DrawGridLine(tick);
}

int32_t ZcCategoryAxis::GetTypeNameId(int32_t axisId, int32_t& id) const {
    if (axisId < 0 || axisId > 3) return ZcError(ZC_E_RANGE);
    id = kTypeNameId;
    return ZC_OK;
}

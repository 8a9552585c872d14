#include "model/chart/chart_section.h"

#include "model/chart/chart.h"
#include "model/parts/chart_item_selection.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartSection, 1, &ZcMakeDefault<ZcChartSection>, &ZcObject::ClassInfo)

ZcChartSection::ZcChartSection() {
    ResetBackdrop();
}

ZcChartSection::~ZcChartSection() {
    ZcReleaseAndNull(selection_);
}

ZcObject* ZcChartSection::NewInstance() const {
    return new (std::nothrow) ZcChartSection;
}

ZcObject* ZcChartSection::Clone() const {
    auto* copy = static_cast<ZcChartSection*>(NewInstance());
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

int32_t ZcChartSection::IsEqual(const ZcObject* other) const {
    return Compare(other) == 0 ? 1 : 0;
}

int32_t ZcChartSection::Compare(const ZcObject* other) const {
    if (!other) return 1;
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    return CompareMembers(*static_cast<const ZcChartSection*>(other));
}

ZcChartItemSelection* ZcChartSection::CreateSelection() {
    return nullptr;
}

int32_t ZcChartSection::Attach(ZcChart* chart) {
    if (!selection_) selection_ = CreateSelection();  // the creator's reference
    if (!selection_) return ZC_E_NOMEMORY;
    selection_->SetOwner(chart);
    selection_->SetPartObject(this);
    return ZC_OK;
}

void ZcChartSection::ResetBackdrop() {
    backdrop_.Shadow().Set(0, ZcBrush(ZcColor(0, 0, 0)), ZcPoint(100, 100));
    backdrop_.Frame().Set(0, ZcColor(0, 0, 0), ZcColor(255, 255, 255), 20.0f);
    backdrop_.Fill().Init(0, 0);
}

int32_t ZcChartSection::SetToDefaults() {
    margin = kDefaultMargin;
    spacing = kDefaultSpacing;
    Unplace();
    location_.type = ZcLocationTop;
    ResetBackdrop();
    return ZC_OK;
}

int32_t ZcChartSection::CopyFrom(const ZcChartSection& other) {
    margin = other.margin;
    spacing = other.spacing;
    location_ = other.location_;
    placed = other.placed;
    contentsLaidOut = other.contentsLaidOut;
    backdrop_ = other.backdrop_;
    return ZC_OK;
}

void ZcChartSection::FollowChartResize(const ZcRectF& oldBounds, const ZcRectF& newBounds) {
    if (location_.type == ZcLocationCustom) {
        const float rise = newBounds.p2.y - oldBounds.p2.y;
        location_.rect.p1.y += rise;
        location_.rect.p2.y += rise;
    }
    Unplace();
}

#include "model/chart/chart_text.h"

#include "framework/objects/string.h"
#include "model/parts/chart_item_selection.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartText, 1, &ZcMakeDefault<ZcChartText>, &ZcChartSection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChartTitle, 1, &ZcMakeDefault<ZcChartTitle>, &ZcChartText::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChartFootnote, 1, &ZcMakeDefault<ZcChartFootnote>, &ZcChartText::ClassInfo)

namespace {
constexpr int32_t kMaxDefaultText = 128;
}

ZcObject* ZcChartText::NewInstance() const {
    return new (std::nothrow) ZcChartText;
}

ZcObject* ZcChartText::Clone() const {
    auto* copy = static_cast<ZcChartText*>(NewInstance());
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

int32_t ZcChartText::CopyFrom(const ZcChartText& other) {
    const int32_t status = ZcChartSection::CopyFrom(other);
    return status != ZC_OK ? status : block_.Assign(other.block_);
}

int32_t ZcChartText::SetToDefaults() {
    int32_t status = ZcChartSection::SetToDefaults();
    if (status != ZC_OK) return status;
    const ZcTextBlock fresh;
    status = block_.Assign(fresh);
    if (status != ZC_OK) return status;
    Unplace();
    spacing = kTextSpacing;
    NotifyDependents(1, 0);
    return ZC_OK;
}

int32_t ZcChartText::SetTextDefaults(int32_t stringId, int32_t locationType) {
    const int32_t status = ZcChartText::SetToDefaults();
    if (status != ZC_OK) return status;
    auto* text = new (std::nothrow) ZcString;
    if (!text) return ZC_E_NOMEMORY;
    text->LoadString(stringId, kMaxDefaultText);  // a missing resource leaves the text empty
    block_.SetText(text);
    text->Release();
    Location().type = locationType;
    Location().visible = 0;
    return ZC_OK;
}

ZcObject* ZcChartTitle::NewInstance() const {
    return new (std::nothrow) ZcChartTitle;
}

ZcChartItemSelection* ZcChartTitle::CreateSelection() {
    return ZcMakePartSelection(ZcPartTitle);
}

ZcObject* ZcChartFootnote::NewInstance() const {
    return new (std::nothrow) ZcChartFootnote;
}

ZcChartItemSelection* ZcChartFootnote::CreateSelection() {
    return ZcMakePartSelection(ZcPartFootnote);
}

// The fill group: fill colour, pattern and pattern colour of a brush.
#include "formatting/pickers/attr_groups.h"
#include "formatting/pickers/color_picker.h"
#include "formatting/pickers/pattern_fill_p.h"
#include "formatting/pickers/pattern_picker_p.h"
#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/data_exchange.h"

ZcFillAttrGroup::ZcFillAttrGroup(CTabDlg* page, int fillColorId, int patternId, int patternColorId,
                                 int32_t showAutomatic)
    : ZcColorAttrGroup(page, fillColorId, showAutomatic),
      patternId_(patternId),
      patternColorId_(patternColorId) {}

ZcFillAttrGroup::~ZcFillAttrGroup() = default;

// A picker whose dialog item cannot be subclassed is dropped again, so a non-null pointer means a
// bound control. The other methods rely on this and test only the pointer.
void ZcFillAttrGroup::Create() {
    ZcColorAttrGroup::Create();
    if (!page_) return;
    if (patternId_) {
        patternPicker_ = std::make_unique<CPatternPicker>();
        if (!patternPicker_->SubclassDlgItem(static_cast<UINT>(patternId_), page_)) patternPicker_.reset();
    }
    if (patternColorId_) {
        patternColorPicker_ =
            std::make_unique<CColorPicker>(page_, CColorPicker::kCustomTemplate, nullptr, nullptr, 0);
        if (!patternColorPicker_->SubclassDlgItem(static_cast<UINT>(patternColorId_), page_))
            patternColorPicker_.reset();
    }
}

void ZcFillAttrGroup::Exchange(CDataExchange* dx) {
    ZcColorAttrGroup::Exchange(dx);
    // A failure in the base class's exchange leaves the pattern and pattern colour of `brush_` as
    // they were.
    if (dx->m_bFailed) return;
    if (dx->m_bSaveAndValidate) {
        // For none or solid only the style is written; the pattern number in `brush_` keeps its
        // earlier value.
        if (patternPicker_) PatternIndexToBrush(patternPicker_->pattern, brush_);
        if (patternColorPicker_) brush_.patternColor = patternColorPicker_->color;
        return;
    }
    if (patternPicker_) {
        // A style other than 1, 2 or 3 becomes index 0, none.
        patternPicker_->pattern = static_cast<int16_t>(BrushToPatternIndex(brush_));
        patternPicker_->Invalidate(FALSE);
    }
    if (patternColorPicker_) {
        patternColorPicker_->color = brush_.patternColor;
        patternColorPicker_->Invalidate(FALSE);
    }
}

void ZcFillAttrGroup::GetColor(ZcChColor* out) const {
    if (out) *out = brush_.fillColor;
}

void ZcFillAttrGroup::SetColor(const ZcChColor& colour) {
    brush_.fillColor = colour;
}

void ZcFillAttrGroup::UpdateControls() {
    if (page_) page_->EnableControls(IsNone() ? FALSE : TRUE, patternId_, colorId_, patternColorId_, -1);
    if (!patternPicker_) return;
    // The pattern picker keeps its own copies of both colours, so a change in `brush_` reaches its
    // sample only through here.
    patternPicker_->fillColor = brush_.fillColor;
    patternPicker_->patternColor = brush_.patternColor;
    patternPicker_->Invalidate(FALSE);
}

// Reads the picker and not `brush_`, so a new choice counts before it is saved. Without a pattern
// picker the answer is 0.
int32_t ZcFillAttrGroup::IsNone() const {
    return patternPicker_ && patternPicker_->pattern == 0 ? -1 : 0;
}

void ZcFillAttrGroup::LoadBrush(const ZcChBrush& brush) {
    brush_.style = brush.style;
    brush_.fillColor = brush.fillColor;
    brush_.patternColor = brush.patternColor;
    brush_.pattern = brush.pattern;
}

// Writes only the attributes whose control id is not 0, so a page without a pattern control leaves
// the caller's style alone. Style and pattern go together because one picker index stands for
// both.
void ZcFillAttrGroup::StoreBrush(ZcChBrush& brush) const {
    if (colorId_) brush.fillColor = brush_.fillColor;
    if (patternColorId_) brush.patternColor = brush_.patternColor;
    if (patternId_) {
        brush.style = brush_.style;
        brush.pattern = brush_.pattern;
    }
}

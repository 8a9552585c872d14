// The colour group, base of the line and fill groups.
#include "formatting/pickers/attr_groups.h"
#include "formatting/pickers/color_picker.h"
#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/data_exchange.h"

// Only records its arguments. No control exists until Create runs, so methods that touch the
// control check colorPicker_ first.
ZcColorAttrGroup::ZcColorAttrGroup(CTabDlg* page, int colorId, int32_t showAutomatic)
    : page_(page), colorId_(colorId), showAutomatic_(showAutomatic) {}

ZcColorAttrGroup::~ZcColorAttrGroup() = default;

// A zero id or a null page leaves the group without a picker; the colour in color_ can still be
// set and read.
void ZcColorAttrGroup::Create() {
    if (!colorId_ || !page_) return;
    colorPicker_ = std::make_unique<CColorPicker>(page_, CColorPicker::kCustomTemplate, nullptr, nullptr,
                                                  showAutomatic_);
    // A template without the control: the group goes on without a picker.
    if (!colorPicker_->SubclassDlgItem(static_cast<UINT>(colorId_), page_)) colorPicker_.reset();
}

void ZcColorAttrGroup::Exchange(CDataExchange* dx) {
    if (!colorPicker_ || dx->m_bFailed) return;
    // Saving copies the picker's colour into the group through SetColor. Loading goes the other
    // way and then repaints, since writing the picker's color field draws nothing by itself.
    if (dx->m_bSaveAndValidate) {
        SetColor(colorPicker_->color);
        return;
    }
    GetColor(&colorPicker_->color);
    colorPicker_->Invalidate(FALSE);
}

void ZcColorAttrGroup::GetColor(ZcChColor* out) const {
    if (out) *out = color_;
}

void ZcColorAttrGroup::SetColor(const ZcChColor& colour) {
    color_ = colour;
}

// SetColor here changes just the group's copy, so the control is updated as well, without a
// message to the parent.
void ZcColorAttrGroup::SetColorAndControl(const ZcChColor& colour) {
    SetColor(colour);
    if (!colorPicker_) return;
    colorPicker_->color = colour;
    colorPicker_->Invalidate(FALSE);
}

void ZcColorAttrGroup::GetControlColor(ZcChColor* out) const {
    if (colorPicker_ && out) *out = colorPicker_->color;
}

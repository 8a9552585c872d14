// The line group: colour, width, style, join and cap of a pen.
#include "formatting/pickers/attr_groups.h"
#include "formatting/pickers/bitmap_picker_p.h"
#include "formatting/pickers/color_picker.h"
#include "formatting/pickers/line_width_picker_p.h"
#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/data_exchange.h"

namespace {

constexpr float kTwipsPerPoint = 20;

// Binds a picker to its dialog item; a template without the item leaves none.
template <class Picker>
void Attach(std::unique_ptr<Picker>& picker, int id, CTabDlg* page) {
    if (picker && !picker->SubclassDlgItem(static_cast<UINT>(id), page)) picker.reset();
}

}  // namespace

ZcLineAttrGroup::ZcLineAttrGroup(CTabDlg* page, int colorId, int widthId, int styleId, int joinId, int capId,
                                 int32_t showAutomatic)
    : ZcColorAttrGroup(page, colorId, showAutomatic),
      widthId_(widthId),
      styleId_(styleId),
      joinId_(joinId),
      capId_(capId) {}

ZcLineAttrGroup::~ZcLineAttrGroup() = default;

void ZcLineAttrGroup::Create() {
    ZcColorAttrGroup::Create();
    if (!page_) return;
    if (widthId_) {
        widthPicker_ = std::make_unique<CLineWidthPicker>(page_);
        Attach(widthPicker_, widthId_, page_);
        if (widthPicker_) widthPicker_->FillList();
    }
    if (styleId_) {
        if (noneOrSolid)
            stylePicker_ = std::make_unique<CLineOnOffPicker>();
        else
            stylePicker_ = std::make_unique<CLineStylePicker>();
        Attach(stylePicker_, styleId_, page_);
        if (stylePicker_) stylePicker_->FillList();
    }
}

void ZcLineAttrGroup::Exchange(CDataExchange* dx) {
    ZcColorAttrGroup::Exchange(dx);
    if (dx->m_bFailed) return;
    if (dx->m_bSaveAndValidate) {
        // The picker holds whole points: a width the user did not pick stays as it came.
        if (widthPicker_ && widthPicker_->chosen)
            pen_.width = static_cast<float>(widthPicker_->GetWidth()) * kTwipsPerPoint;
        // A style the picker has no row for (none selected) is kept.
        if (stylePicker_ && stylePicker_->GetCurSel() >= 0) pen_.style = stylePicker_->GetCurSel();
    } else {
        if (widthPicker_) {
            widthPicker_->SetWidth(static_cast<int32_t>(pen_.width * 0.05f));
            widthPicker_->Invalidate(FALSE);
        }
        if (stylePicker_) {
            stylePicker_->SetCurSel(pen_.style);
            stylePicker_->Invalidate(FALSE);
        }
    }
    // The join and cap lists; the record's fields are packed, so they go through locals.
    int join = pen_.join, cap = pen_.cap;
    if (joinId_) DDX_CBIndex(dx, joinId_, join);
    if (capId_) DDX_CBIndex(dx, capId_, cap);
    if (dx->m_bSaveAndValidate && !dx->m_bFailed) {
        pen_.join = join;
        pen_.cap = cap;
    }
}

void ZcLineAttrGroup::GetColor(ZcChColor* out) const {
    if (out) *out = pen_.color;
}

void ZcLineAttrGroup::SetColor(const ZcChColor& colour) {
    pen_.color = colour;
}

void ZcLineAttrGroup::UpdateControls() {
    if (page_)
        page_->EnableControls(IsNone() ? FALSE : TRUE, styleId_, colorId_, widthId_, joinId_, capId_, -1);
    if (widthPicker_) {
        widthPicker_->lineColor = pen_.color;
        widthPicker_->Invalidate(FALSE);
    }
    if (stylePicker_) {
        stylePicker_->lineColor = pen_.color;
        stylePicker_->Invalidate(FALSE);
    }
}

int32_t ZcLineAttrGroup::IsNone() const {
    return stylePicker_ && stylePicker_->GetCurSel() == 0 ? -1 : 0;
}

void ZcLineAttrGroup::LoadPen(const ZcChPen& pen) {
    pen_ = pen;
}

void ZcLineAttrGroup::StorePen(ZcChPen& pen) const {
    if (colorId_) pen.color = pen_.color;
    if (widthId_) pen.width = pen_.width;
    if (styleId_) pen.style = pen_.style;
    if (joinId_) pen.join = pen_.join;
    if (capId_) pen.cap = pen_.cap;
}

/*
 * Runs the page that places a chart section: whether it shows, which preset place it takes, or a
 * custom rectangle. SetLocation and GetLocation translate between a rectangle of edges and the
 * stored top, left, height and width. DoDataExchange moves these to and from the controls and
 * checks custom lengths against the chart's size. Clicks first take in the controls and then
 * refresh which of them are enabled.
 */
#include "formatting/pages/text/location_tab_dlg.h"

#include "formatting/pages/page_list.h"
#include "formatting/pickers/dialog_data.h"
#include "framework/app/units.h"
#include "platform/mfc/data_exchange.h"

ZcChLocationTabDlg::ZcChLocationTabDlg(CTabDlgMgr* manager, ZcChHandle chart)
    : CTabDlg(manager, kTemplateId), chart_(chart) {
    const auto update = [this] {
        UpdateData(TRUE);
        UpdateEnables();
    };
    MapCommand(kIdVisible, BN_CLICKED, update);
    for (int id : kPlaceIds)
        if (id != kIdCustom) MapCommand(id, BN_CLICKED, update);
    // Custom has its own handler because it also moves the focus into the length fields.
    MapCommand(kIdCustom, BN_CLICKED, [this] { OnCustom(); });
}

// The rectangle is left, top, right, bottom: {10, 20, 110, 70} is kept as left 10, top 20, width
// 100, height 50. A hidden section keeps its type but loses its lengths.
void ZcChLocationTabDlg::SetLocation(int32_t visible, int32_t type, const float rect[4]) {
    type_ = type;
    if (!visible) {
        visible_ = 0;
        top_ = left_ = height_ = width_ = 0;
    } else {
        visible_ = 1;
        top_ = rect[1];
        left_ = rect[0];
        height_ = rect[3] - rect[1];
        width_ = rect[2] - rect[0];
    }
    if (m_hWnd) UpdateEnables();
}

void ZcChLocationTabDlg::GetLocation(int32_t* visible, int32_t* type, float rect[4]) const {
    *type = type_;
    rect[0] = left_;
    rect[1] = top_;
    rect[2] = left_ + width_;
    rect[3] = top_ + height_;
    *visible = visible_ ? -1 : 0;
}

void ZcChLocationTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, kIdVisible, visible_);
    int place = type_;
    DDX_Radio(dx, kPlaceIds[0], place);
    // The place is -1 when no button is checked. In that case, or when the section is hidden, the
    // earlier type stays.
    if (dx->m_bSaveAndValidate && visible_ && place >= 0) type_ = place;

    SIZE chart{0, 0};
    (void)ZcChGetChartTwips(chart_, &chart);  // no chart: every custom length is refused but 0
    // The members are in the default length unit, while the fields and limits below work in twips.
    const auto twips = [](float v) { return static_cast<float>(ZcUnits::ToTwips(v, ZcLengthDefault)); };
    const auto back = [](float v) { return static_cast<float>(ZcUnits::FromTwips(v, ZcLengthDefault)); };
    float top = twips(top_), left = twips(left_), height = twips(height_), width = twips(width_);
    const float chartHeight = static_cast<float>(chart.cy), chartWidth = static_cast<float>(chart.cx);
    // Taken after type_ is updated, so the button just chosen decides whether the limits apply.
    const bool custom = type_ == kCustom;
    // In this order, so that the height and width limits use the top and left just read.
    const struct {
        int id;
        float& value;
    } fields[] = {{kIdTop, top}, {kIdLeft, left}, {kIdHeight, height}, {kIdWidth, width}};
    for (const auto& f : fields) {
        // Set before each field is read, so an early return leaves the id of the field that failed
        // for OnCustom.
        failedControl_ = f.id;
        (void)DDX_Length(dx, f.id, f.value, ZcLengthDefault, -1, ZcLengthTwip);  // a bad text keeps the value
        if (dx->m_bFailed) return;
        // With a chart 8000 twips high and a top of 3000, the height may be at most 5000.
        const float limit = f.id == kIdTop      ? chartHeight
                            : f.id == kIdLeft   ? chartWidth
                            : f.id == kIdHeight ? chartHeight - top
                                                : chartWidth - left;
        if (custom) DDV_Length(dx, f.value, 0, limit, ZcLengthDefault, -1, ZcLengthTwip);
        if (dx->m_bFailed) return;
    }
    failedControl_ = 0;
    // Reached only when all four fields passed, so a refused entry leaves the stored lengths as
    // they were.
    top_ = back(top);
    left_ = back(left);
    height_ = back(height);
    width_ = back(width);
}

BOOL ZcChLocationTabDlg::OnInitDialog() {
    CTabDlg::OnInitDialog();
    UpdateEnables();
    return TRUE;
}

// Reads the check boxes themselves and not the members. The length fields need both the section
// visible and the custom place checked.
void ZcChLocationTabDlg::UpdateEnables() {
    const bool shown = ZcIsChecked(m_hWnd, kIdVisible);
    for (int id : kPlaceIds) EnableControl(id, shown);
    const bool custom = shown && ZcIsChecked(m_hWnd, kIdCustom);
    for (int id : {kIdTop, kIdLeft, kIdWidth, kIdHeight}) EnableControl(id, custom);
    InitPage();
}

void ZcChLocationTabDlg::EnableTabsByVisibility() {
    EnableOtherTabs(visible_ != 0);
}

void ZcChLocationTabDlg::OnCustom() {
    const bool passed = UpdateData(TRUE) != FALSE;
    // Must come before the focus moves, since the length fields may still be disabled and a
    // disabled control cannot take it.
    UpdateEnables();
    ::SetFocus(::GetDlgItem(m_hWnd, passed ? kIdTop : failedControl_));
}

/*
 * Runs the common font dialog as a tab page and converts between a chart font record and the
 * dialog's LOGFONT. SetFontRecord fills m_lf and m_cf before the dialog opens and remembers the
 * face and size as loaded; GetFontRecord converts back and falls on those two where the dialog
 * could not hold or answer the value. Once the dialog exists, OnInitDialog lays a sample view and
 * a colour picker over two of its controls, and from then on the picker's colour takes precedence
 * over m_cf.rgbColors. Changes to font or colour mark the sample for repainting from the dialog's
 * current state.
 */
#include "formatting/pages/format/font_tab_dlg.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "formatting/pickers/color_picker.h"
#include "graphics/drivers/gdi_resources.h"
#include "interaction/dialogs/tab_dlg_mgr.h"
#include "platform/mfc/win_app.h"
#include "support/error.h"
#include "zcchart/zcchart_picture.h"

namespace {

// The first two are bits of the record's style, the other two of its effects. GetFontRecord builds
// both fields from these bits alone.
constexpr int32_t kBold = 1;
constexpr int32_t kItalic = 2;
constexpr int32_t kStrikeOut = 256;
constexpr int32_t kUnderline = 512;

// The part of a face name the dialog's face field holds.
std::string DialogFace(const std::string& face) {
    // 31 characters, which leaves room for the terminator. GetFontRecord cuts the loaded face the
    // same way to tell whether the user chose another.
    return face.substr(0, LF_FACESIZE - 1);
}

// The dialog's sample static, drawn by the page: the page's font and the picker's colour.
class SampleView : public CWnd {
  public:
    explicit SampleView(std::function<void(HDC, const RECT&)> draw) : draw_(std::move(draw)) {
        // Reports the background as erased, since DrawSample fills the whole client area itself;
        // erasing first would flicker.
        MapMessage(WM_ERASEBKGND, [](WPARAM, LPARAM) -> LRESULT { return TRUE; });
        MapMessage(WM_PAINT, [this](WPARAM, LPARAM) -> LRESULT {
            // BeginPaint also validates the update region; without it Windows would go on sending
            // WM_PAINT.
            PAINTSTRUCT ps;
            if (const HDC dc = BeginPaint(m_hWnd, &ps)) {
                RECT r{};
                GetClientRect(&r);
                draw_(dc, r);
                EndPaint(m_hWnd, &ps);
            }
            return 0;
        });
    }

  private:
    std::function<void(HDC, const RECT&)> draw_;
};

}  // namespace

CFontTabDlg::CFontTabDlg(CTabDlgMgr* manager, ZcChHandle chart, const ZcChFont& font, int32_t reserved,
                         const LOGFONTA* initial, DWORD flags, HDC printer)
    : CCommonTabDlg(manager, kTemplateId, initial, flags | CF_SHOWHELP | CF_ENABLEHOOK | CF_APPLY, printer,
                    nullptr),
      chart_(chart),
      reserved_(reserved) {
    m_cf.hwndOwner = FrameWindow();
    m_cf.hInstance = AfxGetInstanceHandle();
    m_cf.lpTemplateName = MAKEINTRESOURCEA(kTemplateId);
    // Comes after the base has been given `initial`, so the record's height, weight, effects, face
    // and colour are the ones that stand.
    SetFontRecord(font);
    MapCommand(cmb4, CBN_SELCHANGE, [this] { OnColorChosen(); });
    MapCommand(psh3, BN_CLICKED, [this] { OnApplyFont(); });
}

// Defined here, where CColorPicker is a complete type, as the unique_ptr to it needs for deletion;
// the header only declares the class.
CFontTabDlg::~CFontTabDlg() = default;

BOOL CFontTabDlg::OnInitDialog() {
    const BOOL focus = CCommonTabDlg::OnInitDialog();
    const HWND page = CWnd::m_hWnd;
    if (!page) return focus;
    sampleText_.clear();
    if (const HWND text = ::GetDlgItem(page, stc5)) sampleText_ = CWnd::FromHandle(text)->GetWindowText();
    sampleView_ = std::make_unique<SampleView>([this](HDC dc, const RECT& r) { DrawSample(dc, r); });
    // Without the control the view is dropped, and InvalidateSample then does nothing.
    if (!sampleView_->SubclassDlgItem(stc6, this)) sampleView_.reset();
    colorPicker_ = std::make_unique<CColorPicker>(this, CColorPicker::kCustomTemplate, nullptr, nullptr, 0);
    if (colorPicker_->SubclassDlgItem(cmb4, this)) {
        // The picker starts on the colour SetFontRecord stored. If the colour list cannot be
        // subclassed there is no picker, and m_cf.rgbColors remains the source of the colour.
        ZcWaive(ZkChGetZccColor(m_cf.rgbColors, &colorPicker_->color), "a colour reference always converts");
        colorPicker_->Invalidate(FALSE);
    } else {
        colorPicker_.reset();
    }
    return focus;
}

UINT_PTR CFontTabDlg::OnDialogMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) {
        switch (LOWORD(wparam)) {
            case chx1:
            case chx2:
            case cmb1:
            case cmb2:
            case cmb3:
                // This only marks the sample. The paint comes after the dialog has handled the
                // command, so it shows the new font.
                InvalidateSample();
                break;
            default:
                break;
        }
    }
    return CCommonTabDlg::OnDialogMessage(message, wparam, lparam);
}

COLORREF CFontTabDlg::SampleColor() const {
    // The mask keeps the three colour bytes and drops the top one, which can carry flags.
    if (!colorPicker_) return m_cf.rgbColors & 0xFFFFFFu;
    ZcChColor colour = colorPicker_->color;
    COLORREF ref = 0;
    ZcWaive(ZkChGetColorRef(&colour, &ref), "an unknown colour draws black");
    return ref == CLR_INVALID ? 0 : ref;
}

void CFontTabDlg::InvalidateSample() {
    if (sampleView_ && sampleView_->m_hWnd) sampleView_->Invalidate(TRUE);
}

void CFontTabDlg::OnColorChosen() {
    m_cf.rgbColors = SampleColor();
    InvalidateSample();
}

void CFontTabDlg::OnApplyFont() {
    // A failed validation stops here, so the manager does not apply the page.
    if (!UpdateData(TRUE)) return;
    GetCurrentFont(&m_lf);
    if (m_pManager) m_pManager->ApplyPage(this);
}

void CFontTabDlg::DrawSample(HDC dc, const RECT& where) {
    RECT r = where;
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    if (sampleText_.empty()) return;
    LOGFONTA lf{};
    // Read from the dialog rather than m_lf, so the sample follows choices that have not been
    // applied.
    GetCurrentFont(&lf);
    const HFONT font = CreateFontIndirectA(&lf);
    const HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SetTextColor(dc, SampleColor());
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    DrawTextA(dc, sampleText_.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // A font must be out of the device context before it can be deleted, so the old one goes back
    // first.
    if (old) SelectObject(dc, old);
    if (font) DeleteObject(font);
}

int32_t CFontTabDlg::Dpi() {
    const int32_t dpi = ZcGetScreenResolution().y;
    // The fallback also keeps GetFontRecord from dividing by zero.
    return dpi > 0 ? dpi : 96;
}

void CFontTabDlg::SetFontRecord(const ZcChFont& font) {
    // At 96 dpi, 12 points give (1152 - 48) / 72 + 1 = 16.33, cut to 16, and 10.5 points give
    // 14.33, cut to 14.
    const int32_t dpi = Dpi();
    // A positive height: the font mapper reads it as the cell height.
    m_lf.lfHeight =
        static_cast<LONG>((font.size * static_cast<float>(dpi) - static_cast<float>(dpi / 2)) / 72.0f + 1.0f);
    m_lf.lfWeight = (font.style & kBold) ? FW_BOLD : FW_NORMAL;
    m_lf.lfItalic = (font.style & kItalic) ? 1 : 0;
    m_lf.lfUnderline = (font.effects & kUnderline) ? 1 : 0;
    m_lf.lfStrikeOut = (font.effects & kStrikeOut) ? 1 : 0;
    loadedSize_ = font.size;
    // strnlen stops at the end of the field, so a name that fills it without a terminator is still
    // read correctly.
    loadedFace_.assign(font.faceName, strnlen(font.faceName, sizeof font.faceName));
    const std::string face = DialogFace(loadedFace_);
    std::memset(m_lf.lfFaceName, 0, sizeof m_lf.lfFaceName);
    std::memcpy(m_lf.lfFaceName, face.data(), face.size());
    m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    m_cf.rgbColors = RGB(font.red, font.green, font.blue);
}

void CFontTabDlg::GetFontRecord(ZcChFont* font) {
    if (!font) return;
    ZcChColor colour{};
    if (colorPicker_)
        colour = colorPicker_->color;
    else
        (void)ZkChGetZccColor(m_cf.rgbColors, &colour);
    m_cf.rgbColors = RGB(colour.red, colour.green, colour.blue);
    // With no dialog window, m_lf already holds the values to convert.
    if (CFontDialog::m_hWnd) GetCurrentFont(&m_lf);
    const int32_t dpi = Dpi();
    // The dialog answers a character height (negative); a positive height nobody changed is read as
    // the dialog reads it, so the size never turns negative. No height (a size field that holds no
    // number, as Apply may find it) keeps the record's size.
    const int32_t height = m_lf.lfHeight > 0 ? -m_lf.lfHeight : m_lf.lfHeight;
    // Adding half the dpi rounds to the nearest point. At 96 dpi a height of -16 gives (48 + 1152)
    // / 96 = 12, and -14 gives 1056 / 96 = 11, so an untouched 10.5 comes back as 11.
    const int32_t size = (dpi / 2 - height * 72) / dpi;
    font->size = height != 0 ? static_cast<float>(size) : loadedSize_;
    // Weights above 500 count as bold: 600 does, 500 does not.
    font->style = (m_lf.lfWeight > 500 ? kBold : 0) | (m_lf.lfItalic ? kItalic : 0);
    font->effects = (m_lf.lfStrikeOut ? kStrikeOut : 0) | (m_lf.lfUnderline ? kUnderline : 0);
    // The face only when the user chose another: a longer face than the dialog holds stays whole.
    const std::string chosen(m_lf.lfFaceName, strnlen(m_lf.lfFaceName, sizeof m_lf.lfFaceName));
    const std::string face = chosen == DialogFace(loadedFace_) ? loadedFace_ : chosen;
    std::memset(font->faceName, 0, sizeof font->faceName);
    // At most one byte less than the field is copied, so the zeros set above always end the name.
    std::memcpy(font->faceName, face.data(), std::min(face.size(), sizeof font->faceName - 1));
    font->red = colour.red;
    font->green = colour.green;
    font->blue = colour.blue;
}

#include "formatting/pages/format/font_tab_dlg.h"

#include <algorithm>
#include <cstring>

#include "formatting/pickers/color_picker.h"
#include "graphics/drivers/gdi_resources.h"
#include "zcchart/zcchart_picture.h"

namespace {

constexpr int32_t kBold = 1;
constexpr int32_t kItalic = 2;
constexpr int32_t kStrikeOut = 256;
constexpr int32_t kUnderline = 512;

// The part of a face name the dialog's face field holds.
std::string DialogFace(const std::string& face) {
    return face.substr(0, LF_FACESIZE - 1);
}

}  // namespace

CFontTabDlg::CFontTabDlg(CTabDlgMgr* manager, ZcChHandle chart, const ZcChFont& font, int32_t reserved,
                         const LOGFONTA* initial, DWORD flags, HDC printer)
    : CFontDialog(initial, flags | CF_SHOWHELP | CF_ENABLEHOOK | CF_APPLY, printer, nullptr),
      chart_(chart),
      manager_(manager),
      reserved_(reserved) {
    SetFontRecord(font);
}

CFontTabDlg::~CFontTabDlg() = default;

int32_t CFontTabDlg::Dpi() {
    const int32_t dpi = ZcGetScreenResolution().y;
    return dpi > 0 ? dpi : 96;
}

void CFontTabDlg::SetFontRecord(const ZcChFont& font) {
    const int32_t dpi = Dpi();
    // A positive height: the font mapper reads it as the cell height.
    m_lf.lfHeight =
        static_cast<LONG>((font.size * static_cast<float>(dpi) - static_cast<float>(dpi / 2)) / 72.0f + 1.0f);
    m_lf.lfWeight = (font.style & kBold) ? FW_BOLD : FW_NORMAL;
    m_lf.lfItalic = (font.style & kItalic) ? 1 : 0;
    m_lf.lfUnderline = (font.effects & kUnderline) ? 1 : 0;
    m_lf.lfStrikeOut = (font.effects & kStrikeOut) ? 1 : 0;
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
    if (m_hWnd) GetCurrentFont(&m_lf);
    const int32_t dpi = Dpi();
    // The dialog answers a character height (negative); a positive height nobody changed is read as
    // the dialog reads it, so the size never turns negative.
    const int32_t height = m_lf.lfHeight > 0 ? -m_lf.lfHeight : m_lf.lfHeight;
    const int32_t size = (dpi / 2 - height * 72) / dpi;
    font->size = static_cast<float>(size);
    font->style = (m_lf.lfWeight > 500 ? kBold : 0) | (m_lf.lfItalic ? kItalic : 0);
    font->effects = (m_lf.lfStrikeOut ? kStrikeOut : 0) | (m_lf.lfUnderline ? kUnderline : 0);
    // The face only when the user chose another: a longer face than the dialog holds stays whole.
    const std::string chosen(m_lf.lfFaceName, strnlen(m_lf.lfFaceName, sizeof m_lf.lfFaceName));
    const std::string face = chosen == DialogFace(loadedFace_) ? loadedFace_ : chosen;
    std::memset(font->faceName, 0, sizeof font->faceName);
    std::memcpy(font->faceName, face.data(), std::min(face.size(), sizeof font->faceName - 1));
    font->red = colour.red;
    font->green = colour.green;
    font->blue = colour.blue;
}

/*
 * Paints either a sunken frame or the picture fitted to the button, working from a private copy of
 * the picture record. SetPicture replaces that copy and invalidates the window; the repaint that
 * follows reaches DrawItem, which goes by the copy's kind and name.
 */
#include "formatting/pages/backdrop/picture_button_p.h"
#include "framework/objects/string.h"
#include "zcchart/zcchart_picture.h"

namespace {

constexpr int32_t kNoneText = 2003;

}  // namespace

ZcPictureButton::ZcPictureButton() : faceBrush_(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE))) {}

ZcPictureButton::~ZcPictureButton() {
    if (faceBrush_) ::DeleteObject(faceBrush_);
}

void ZcPictureButton::SetPicture(const ZcChPicture& picture) {
    picture_ = picture;
    // Before the control is subclassed there is no window, so the copy just waits for the first
    // paint.
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void ZcPictureButton::DrawItem(LPDRAWITEMSTRUCT item) {
    // A request for a focus or selection change alone is ignored, so the button does not show
    // those states.
    if (!item || item->itemAction != ODA_DRAWENTIRE) return;
    const HDC dc = item->hDC;
    RECT box = item->rcItem;
    const int saved = ::SaveDC(dc);
    const HPEN facePen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNFACE));
    if (facePen) ::SelectObject(dc, facePen);
    if (faceBrush_) ::FillRect(dc, &box, faceBrush_);
    if (picture_.name[0] == '\0') {
        ZcString none;
        if (none.LoadString(kNoneText, 64) == 0) {
            ::SetBkMode(dc, TRANSPARENT);
            ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
            ::DrawTextA(dc, none.CStr(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
    ::RestoreDC(dc, saved);
    // The pen may be deleted only now that RestoreDC has taken it out of the device context.
    if (facePen) ::DeleteObject(facePen);
    if (picture_.kind == 0) {
        // A sunken frame just inside the button.
        const POINT corners[] = {{box.left, box.bottom - 2}, {box.left, box.top}, {box.right - 2, box.top}};
        const POINT far[] = {
            {box.right - 2, box.top}, {box.right - 2, box.bottom - 2}, {box.left, box.bottom - 2}};
        const HPEN shadow = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
        const HPEN light = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        const HGDIOBJ old = ::SelectObject(dc, shadow);
        ::Polyline(dc, corners, 3);
        ::SelectObject(dc, light);
        ::Polyline(dc, far, 3);
        ::SelectObject(dc, old);
        ::DeleteObject(shadow);
        ::DeleteObject(light);
        return;
    }
    // This changes the button's own copy, so the page's record keeps its layout option.
    picture_.option = 1;  // best fit: the whole picture in the button
    (void)ZkChDrawPicture(dc, &picture_, &box);
}

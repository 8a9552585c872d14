// The "edit" class: single- and multi-line text with a length limit; EN_UPDATE and EN_CHANGE after every
// change, EN_MAXTEXT when typing meets the limit, EN_SETFOCUS and EN_KILLFOCUS.
#include <algorithm>
#include <string>

#include "platform/user/control_base.h"
#include "platform/user/edit_text.h"
#include "platform/user/window.h"
#include "zcwin/font.h"

namespace pl::user {
namespace {

struct EditData : ControlData {
    EditText edit;
    bool modified = false;
};

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

void Changed(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyParent(hwnd, EN_UPDATE);
    NotifyParent(hwnd, EN_CHANGE);
}

void TypeChar(HWND hwnd, EditData& d, char c) {
    const DWORD style = StyleOf(hwnd);
    if (style & ES_READONLY) return;
    bool maxed = false;
    const bool changed =
        c == '\b' ? d.edit.Erase(false) : d.edit.Type(c, (style & ES_MULTILINE) != 0, style, &maxed);
    if (maxed) NotifyParent(hwnd, EN_MAXTEXT);
    if (!changed) return;
    d.modified = true;
    Changed(hwnd);
}

void Paint(HWND hwnd, const EditData& d) {
    ControlPaint p(hwnd, d);
    if (!p.dc()) return;
    const DWORD style = StyleOf(hwnd);
    const bool border = (style & WS_BORDER) != 0;
    RECT inside = p.client();
    if (border)
        inside = SunkenBox(p.dc(), p.client(),
                           p.enabled() && !(style & ES_READONLY) ? COLOR_WINDOW : COLOR_BTNFACE);
    else
        FillSys(p.dc(), inside, COLOR_WINDOW);
    SetTextColor(p.dc(), GetSysColor(p.enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    RECT text{inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1};
    const std::string& s = d.edit.text();
    UINT format = DT_NOPREFIX | ((style & ES_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE);
    if ((style & 3) == ES_CENTER) format |= DT_CENTER;
    if ((style & 3) == ES_RIGHT) format |= DT_RIGHT;
    if (d.focused && d.edit.selStart() != d.edit.selEnd() && !(style & ES_MULTILINE)) {
        SIZE before{}, upto{};
        GetTextExtentPoint32A(p.dc(), s.data(), d.edit.selStart(), &before);
        GetTextExtentPoint32A(p.dc(), s.data(), d.edit.selEnd(), &upto);
        TEXTMETRICA tm{};
        GetTextMetricsA(p.dc(), &tm);
        FillSys(p.dc(), RECT{text.left + before.cx, text.top, text.left + upto.cx, text.top + tm.tmHeight},
                COLOR_HIGHLIGHT);
    }
    DrawTextA(p.dc(), s.c_str(), static_cast<int>(s.size()), &text, format);
    if (d.focused && d.edit.selStart() == d.edit.selEnd() && !(style & ES_MULTILINE)) {
        SIZE upto{};
        GetTextExtentPoint32A(p.dc(), s.data(), d.edit.selEnd(), &upto);
        TEXTMETRICA tm{};
        GetTextMetricsA(p.dc(), &tm);
        FillSys(p.dc(), RECT{text.left + upto.cx, text.top, text.left + upto.cx + 1, text.top + tm.tmHeight},
                COLOR_WINDOWTEXT);
    }
}

LRESULT DialogCode(HWND hwnd, LPARAM lparam) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const MSG* m = reinterpret_cast<const MSG*>(lparam);
    if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN &&
        (StyleOf(hwnd) & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN))
        code |= DLGC_WANTALLKEYS;
    return code;
}

}  // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto data = std::make_unique<EditData>();
        if (const Window* w = Find(hwnd)) data->edit.Set(w->text);
        data->edit.SetSelection(0, 0);
        data->setFocusCode = EN_SETFOCUS;
        data->killFocusCode = EN_KILLFOCUS;
        SetControlData(hwnd, std::move(data));
    }
    const auto d = DataOf<EditData>(hwnd);
    if (!d) return DefWindowProcA(hwnd, message, wparam, lparam);
    LRESULT out = 0;
    if (CommonMessage(hwnd, *d, message, wparam, lparam, &out)) return out;
    switch (message) {
        case WM_GETDLGCODE:
            return DialogCode(hwnd, lparam);
        case WM_SETTEXT:
            d->edit.Set(lparam ? reinterpret_cast<LPCSTR>(lparam) : "");
            d->edit.SetSelection(0, 0);
            d->modified = false;
            Changed(hwnd);
            return TRUE;
        case WM_GETTEXT:
            return CopyText(d->edit.text(), wparam, lparam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(d->edit.text().size());
        case EM_GETSEL:
            if (wparam) *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(d->edit.selStart());
            if (lparam) *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(d->edit.selEnd());
            return MAKELONG(d->edit.selStart(), d->edit.selEnd());
        case EM_SETSEL:
            d->edit.SetSelection(static_cast<int>(static_cast<INT_PTR>(wparam)), static_cast<int>(lparam));
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case EM_REPLACESEL:
            if (StyleOf(hwnd) & ES_READONLY) return 0;
            if (!d->edit.Replace(lparam ? reinterpret_cast<LPCSTR>(lparam) : ""))
                NotifyParent(hwnd, EN_MAXTEXT);
            d->modified = true;
            Changed(hwnd);
            return 0;
        case EM_LIMITTEXT:
            d->edit.SetLimit(static_cast<int>(std::min<WPARAM>(wparam, 0x7FFFFFFE)));
            return 0;
        case EM_GETLIMITTEXT:
            return d->edit.limit();
        case EM_GETMODIFY:
            return d->modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            d->modified = wparam != 0;
            return 0;
        case EM_GETLINECOUNT:
            return (StyleOf(hwnd) & ES_MULTILINE) ? d->edit.LineCount() : 1;
        case EM_SETREADONLY: {
            const DWORD style = StyleOf(hwnd);
            SetWindowLongA(hwnd, GWL_STYLE,
                           static_cast<LONG>(wparam ? style | ES_READONLY : style & ~ES_READONLY));
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case WM_CHAR:
            TypeChar(hwnd, *d, static_cast<char>(wparam));
            return 0;
        case WM_KEYDOWN:
            if (wparam == VK_DELETE) {
                if (!(StyleOf(hwnd) & ES_READONLY) && d->edit.Erase(true)) {
                    d->modified = true;
                    Changed(hwnd);
                }
            } else if (d->edit.MoveCaret(static_cast<int>(wparam))) {
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            d->edit.SetSelection(-1, -1);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_PAINT:
            Paint(hwnd, *d);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

}  // namespace pl::user

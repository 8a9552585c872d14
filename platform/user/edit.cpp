// The "edit" class: single- and multi-line text with a length limit; EN_UPDATE and EN_CHANGE after every
// change, EN_MAXTEXT when typing meets the limit, EN_SETFOCUS and EN_KILLFOCUS. The mouse places the caret
// (a press, shift and a press, a drag, a double click on a word) and so do the caret keys (a multi-line edit
// moves by lines and pages too); shift holds the selection.
#include <algorithm>
#include <string>

#include "platform/user/control_base_p.h"
#include "platform/user/edit_layout_p.h"
#include "platform/user/edit_text_p.h"
#include "platform/user/window.h"
#include "zcwin/font.h"

namespace pl::user {
namespace {

struct EditData : ControlData {
    EditText edit;
    bool modified = false;
    int topLine = 0;  // the first line shown by a multi-line edit
    int scrollX = 0;  // how far a single-line edit's text is scrolled left
};

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}
bool Multiline(HWND hwnd) {
    return (StyleOf(hwnd) & ES_MULTILINE) != 0;
}

// Where the text goes in the client area: inside the border, and a pixel's margin.
RECT TextBox(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    // A bordered client area 100 pixels wide leaves 94 for text, from 3 to 97; without a border it
    // leaves 98.
    const int inset = (StyleOf(hwnd) & WS_BORDER) ? 3 : 1;
    return RECT{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
}

EditLayout LayOut(HWND hwnd, HDC dc, const EditData& d) {
    const RECT box = TextBox(hwnd);
    // The low two style bits hold the alignment: ES_LEFT 0, ES_CENTER 1, ES_RIGHT 2.
    return EditLayout(dc, d.edit.text(), box.right - box.left, Multiline(hwnd),
                      static_cast<int>(StyleOf(hwnd) & 3));
}

int VisibleLines(HWND hwnd, const EditLayout& layout) {
    const RECT box = TextBox(hwnd);
    // Counts whole lines only: 50 pixels at a line height of 16 make 3. It never answers less than
    // 1, so the page keys still move in an edit lower than one line.
    return std::max((box.bottom - box.top) / layout.lineHeight(), 1);
}

// Runs `use` with the layout on a DC holding the edit's font.
template <class Use>
void WithLayout(HWND hwnd, const EditData& d, Use use) {
    const RECT box = TextBox(hwnd);
    WithEditLayout(hwnd, d.font, d.edit.text(), box.right - box.left, Multiline(hwnd),
                   static_cast<int>(StyleOf(hwnd) & 3), use);
}

// Scrolls so that the caret shows: a single-line edit sideways, a multi-line edit by lines.
void ShowCaret(HWND hwnd, EditData& d, const EditLayout& layout) {
    if (!Multiline(hwnd)) {
        const RECT box = TextBox(hwnd);
        const int x = layout.XOf(d.edit.caret()), width = box.right - box.left;
        if (x < d.scrollX) d.scrollX = x;
        // Puts the caret on the last visible pixel: at x 250 in a box 100 wide the scroll becomes
        // 151, and the caret shows at 99.
        if (x >= d.scrollX + width) d.scrollX = x - width + 1;
        // No room left empty after the text's end.
        const int end = layout.XOf(static_cast<int>(d.edit.text().size()));
        d.scrollX = std::clamp(d.scrollX, 0, std::max(end - width + 1, 0));
        return;
    }
    const int line = layout.LineOf(d.edit.caret()), rows = VisibleLines(hwnd, layout);
    const int last = static_cast<int>(layout.lines().size()) - 1;
    if (line < d.topLine) d.topLine = line;
    if (line >= d.topLine + rows) d.topLine = line - rows + 1;
    // Brings the top line back into range when the text has lost lines.
    d.topLine = std::clamp(d.topLine, 0, std::max(last, 0));
}

// To be called after every change of caret, selection or text. It scrolls before it invalidates;
// nothing is erased, because Paint fills the background itself.
void Moved(HWND hwnd, EditData& d) {
    WithLayout(hwnd, d, [&](const EditLayout& layout) { ShowCaret(hwnd, d, layout); });
    InvalidateRect(hwnd, nullptr, FALSE);
}

void Changed(HWND hwnd, EditData& d) {
    Moved(hwnd, d);
    // A false answer to EN_UPDATE ends the matter there, and EN_CHANGE is not sent.
    if (NotifyParent(hwnd, EN_UPDATE)) NotifyParent(hwnd, EN_CHANGE);
}

void TypeChar(HWND hwnd, EditData& d, char c) {
    const DWORD style = StyleOf(hwnd);
    if (style & ES_READONLY) return;
    bool maxed = false;
    const bool changed =
        c == '\b' ? d.edit.Erase(false) : d.edit.Type(c, (style & ES_MULTILINE) != 0, style, &maxed);
    // The limit notice goes out before any change notice, and a false answer stops the handling
    // before the edit's data is touched again.
    if (maxed && !NotifyParent(hwnd, EN_MAXTEXT)) return;
    if (!changed) return;
    // Set before the parent is told, so that EM_GETMODIFY already answers TRUE inside its
    // EN_UPDATE handler.
    d.modified = true;
    Changed(hwnd, d);
}

// The caret position under a client point.
int PosAt(HWND hwnd, const EditData& d, LPARAM lparam) {
    // Read as signed, because a drag with the mouse captured can leave the window to the left or
    // above.
    const int x = static_cast<SHORT>(LOWORD(lparam)), y = static_cast<SHORT>(HIWORD(lparam));
    const RECT box = TextBox(hwnd);
    int pos = d.edit.caret();
    WithLayout(hwnd, d, [&](const EditLayout& layout) {
        const int row = y < box.top ? -1 : (y - box.top) / layout.lineHeight();
        pos = layout.PosAt(d.topLine + row, x - box.left + d.scrollX);
    });
    return pos;
}

// Where a caret key takes the caret; -1 for another key.
int KeyTarget(HWND hwnd, const EditData& d, const EditLayout& layout, WPARAM vk) {
    const EditText& e = d.edit;
    const bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
    const bool selected = e.selStart() != e.selEnd();
    const int line = layout.LineOf(e.caret()), count = static_cast<int>(layout.lines().size());
    // Keeps the caret's x and takes the nearest position on the target line. The x is measured
    // anew for each key, so a caret that has passed through a short line does not return to its
    // old column.
    const auto toLine = [&](int target) {
        return layout.PosAt(std::clamp(target, 0, count - 1), layout.XOf(e.caret()));
    };
    const bool multi = Multiline(hwnd);
    switch (vk) {
        case VK_LEFT:
            // Without shift, a selection collapses to its left end (to its right end for VK_RIGHT)
            // and the caret does not step any further.
            return selected && !shift ? e.selStart() : e.Step(e.caret(), false);
        case VK_RIGHT:
            return selected && !shift ? e.selEnd() : e.Step(e.caret(), true);
        case VK_HOME:
            // Control, or a single-line edit, goes to the start of the whole text; otherwise Home
            // stops at the start of the line as laid out, which may be a wrapped one.
            return multi && !control ? layout.lines()[static_cast<size_t>(line)].start : 0;
        case VK_END:
            return multi && !control ? layout.LineEnd(line) : static_cast<int>(e.text().size());
        case VK_UP:
            return multi ? toLine(line - 1) : -1;
        case VK_DOWN:
            return multi ? toLine(line + 1) : -1;
        case VK_PRIOR:
            return multi ? toLine(line - VisibleLines(hwnd, layout)) : -1;
        case VK_NEXT:
            return multi ? toLine(line + VisibleLines(hwnd, layout)) : -1;
        default:
            return -1;
    }
}

void Key(HWND hwnd, EditData& d, WPARAM vk) {
    // Delete changes text where the other keys only move the caret, so it is handled apart and
    // does nothing in a read-only edit.
    if (vk == VK_DELETE) {
        if (!(StyleOf(hwnd) & ES_READONLY) && d.edit.Erase(true)) {
            d.modified = true;
            Changed(hwnd, d);
        }
        return;
    }
    int target = -1;
    WithLayout(hwnd, d, [&](const EditLayout& layout) { target = KeyTarget(hwnd, d, layout, vk); });
    if (target < 0) return;
    // Holding shift keeps the selection's other end where it is and extends the selection to the
    // target.
    d.edit.Place(target, GetKeyState(VK_SHIFT) < 0);
    Moved(hwnd, d);
}

void Paint(HWND hwnd, const EditData& d) {
    ControlPaint p(hwnd, d);
    if (!p.dc()) return;
    const DWORD style = StyleOf(hwnd);
    // The parent's answer (a read-only or disabled edit asks as a static) fills it and sets the text colour.
    if (style & WS_BORDER)
        SunkenBox(p.dc(), p.client(), p.background());
    else
        FillRect(p.dc(), &p.client(), p.background());
    const RECT box = TextBox(hwnd);
    const int saved = SaveDC(p.dc());
    // Text scrolled to the left and a last line that only partly fits would otherwise be drawn
    // over the border. RestoreDC lifts the clipping again.
    IntersectClipRect(p.dc(), box.left, box.top, box.right, box.bottom);
    SetTextAlign(p.dc(), TA_LEFT | TA_TOP);
    const EditLayout layout = LayOut(hwnd, p.dc(), d);
    for (size_t i = static_cast<size_t>(std::max(d.topLine, 0)), row = 0; i < layout.lines().size();
         ++i, ++row) {
        const int y = box.top + static_cast<int>(row) * layout.lineHeight();
        if (y >= box.bottom) break;
        PaintEditLine(p.dc(), d.edit, layout, i, box.left - d.scrollX, y, d.focused);
    }
    RestoreDC(p.dc(), saved);
}

LRESULT DialogCode(HWND hwnd, LPARAM lparam) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const MSG* m = reinterpret_cast<const MSG*>(lparam);
    // Return is claimed only when both styles are set; in other edits it stays with the dialog and
    // its default button. The claim depends on the key being asked about, so Tab and Escape still
    // reach the dialog. A null lparam is a general question without a key.
    if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN &&
        (StyleOf(hwnd) & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN))
        code |= DLGC_WANTALLKEYS;
    return code;
}

}  // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // The data is made at the first moment of creation, so the messages after it find it. The
    // caret starts before the text, not after it.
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
    // Messages answered by the shared control code never reach the switch below.
    if (CommonMessage(hwnd, *d, message, wparam, lparam, &out)) return out;
    switch (message) {
        case WM_GETDLGCODE:
            return DialogCode(hwnd, lparam);
        case WM_SETTEXT:
            d->edit.Set(lparam ? reinterpret_cast<LPCSTR>(lparam) : "");
            d->edit.SetSelection(0, 0);
            // Text set by the program does not count as the user's change, yet the parent still
            // gets EN_UPDATE and EN_CHANGE.
            d->modified = false;
            d->topLine = 0;
            Changed(hwnd, *d);
            return TRUE;
        case WM_GETTEXT:
            return CopyText(d->edit.text(), wparam, lparam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(d->edit.text().size());
        case EM_GETSEL:
            // Either pointer may be null. The return value has 16 bits for each end, so positions
            // above 65535 come through whole only by the pointers.
            if (wparam) *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(d->edit.selStart());
            if (lparam) *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(d->edit.selEnd());
            return MAKELONG(d->edit.selStart(), d->edit.selEnd());
        case EM_SETSEL:
            // Going through INT_PTR keeps a -1 passed as WPARAM negative.
            d->edit.SetSelection(static_cast<int>(static_cast<INT_PTR>(wparam)), static_cast<int>(lparam));
            Moved(hwnd, *d);
            return 0;
        case EM_REPLACESEL:
            if (StyleOf(hwnd) & ES_READONLY) return 0;
            // When Replace answers false the parent first gets EN_MAXTEXT; if NotifyParent answers
            // true, the change notices follow as usual.
            if (!d->edit.Replace(lparam ? reinterpret_cast<LPCSTR>(lparam) : "") &&
                !NotifyParent(hwnd, EN_MAXTEXT))
                return 0;
            d->modified = true;
            Changed(hwnd, *d);
            return 0;
        case EM_LIMITTEXT:
            // Capped before the cast, because a larger WPARAM could turn into a negative limit.
            d->edit.SetLimit(static_cast<int>(std::min<WPARAM>(wparam, 0x7FFFFFFE)));
            return 0;
        case EM_GETLIMITTEXT:
            return d->edit.limit();
        case EM_GETMODIFY:
            return d->modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            d->modified = wparam != 0;
            return 0;
        case EM_GETLINECOUNT: {
            if (!Multiline(hwnd)) return 1;
            // The lines shown, wrapped ones included.
            LRESULT count = d->edit.LineCount();
            WithLayout(hwnd, *d, [&](const EditLayout& layout) {
                count = static_cast<LRESULT>(layout.lines().size());
            });
            return count;
        }
        case EM_SETREADONLY: {
            const DWORD style = StyleOf(hwnd);
            // The style bit is the only record of the read-only state; typing, Delete and
            // EM_REPLACESEL each read it afresh.
            SetWindowLongA(hwnd, GWL_STYLE,
                           static_cast<LONG>(wparam ? style | ES_READONLY : style & ~ES_READONLY));
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case WM_CHAR:
            TypeChar(hwnd, *d, static_cast<char>(wparam));
            return 0;
        case WM_KEYDOWN:
            Key(hwnd, *d, wparam);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            // Taking the focus notifies the parent, whose handler may destroy this window.
            if (!IsWindow(hwnd)) return 0;
            d->edit.Place(PosAt(hwnd, *d, lparam), (wparam & MK_SHIFT) != 0);
            // With the capture held, a drag goes on outside the edit until the button is released.
            SetCapture(hwnd);
            Moved(hwnd, *d);
            return 0;
        case WM_MOUSEMOVE:
            // Only a drag that began with a press in this edit extends the selection; merely
            // passing over it does nothing.
            if (GetCapture() != hwnd || !(wparam & MK_LBUTTON)) return 0;
            d->edit.Place(PosAt(hwnd, *d, lparam), true);
            Moved(hwnd, *d);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == hwnd) ReleaseCapture();
            return 0;
        case WM_LBUTTONDBLCLK: {
            const auto [first, second] = d->edit.WordAt(PosAt(hwnd, *d, lparam));
            d->edit.SetSelection(first, second);
            Moved(hwnd, *d);
            return 0;
        }
        case WM_PAINT:
            Paint(hwnd, *d);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

}  // namespace pl::user

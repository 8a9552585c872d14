/*
 * Wraps the Windows list box messages the pages need, so that callers handle line indices, item
 * data and std::string rather than raw message results. A ZcPageList keeps nothing but the window
 * handle; its const methods change the control, not the object.
 */
#include "formatting/pages/page_list.h"

#include "framework/objects/string.h"

void ZcPageList::Reset() const {
    ::SendMessageA(list_, LB_RESETCONTENT, 0, 0);
}

int ZcPageList::Add(const char* text, intptr_t data) const {
    const LRESULT line = ::SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (line < 0) return -1;
    ::SendMessageA(list_, LB_SETITEMDATA, static_cast<WPARAM>(line), static_cast<LPARAM>(data));
    return static_cast<int>(line);
}

intptr_t ZcPageList::Data(int line) const {
    if (line < 0 || line >= Count()) return -1;
    return static_cast<intptr_t>(::SendMessageA(list_, LB_GETITEMDATA, static_cast<WPARAM>(line), 0));
}

int ZcPageList::Count() const {
    const LRESULT n = ::SendMessageA(list_, LB_GETCOUNT, 0, 0);
    // LB_ERR is negative and becomes 0, so a loop over the lines simply does not run.
    return n < 0 ? 0 : static_cast<int>(n);
}

int ZcPageList::Selected() const {
    return static_cast<int>(::SendMessageA(list_, LB_GETCURSEL, 0, 0));
}

void ZcPageList::Select(int line) const {
    ::SendMessageA(list_, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
}

std::string ZcPageList::Text(int line) const {
    const LRESULT length = ::SendMessageA(list_, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0);
    if (length < 0) return {};
    // LB_GETTEXT also writes a terminating null that LB_GETTEXTLEN does not count: "Over 20" has
    // length 7, needs 8 bytes and is cut back to 7 below.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(list_, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string ZcPageText(int32_t stringId) {
    ZcString text;
    if (text.LoadString(stringId, ZcString::kMaxLength) != 0) return {};
    return text.CStr();
}

bool ZcIsChecked(HWND page, int id) {
    const HWND button = ::GetDlgItem(page, id);
    return button && ::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

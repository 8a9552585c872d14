// Dialog data exchange and validation with the class library's prompts.
#include "platform/mfc/data_exchange.h"

#include <cerrno>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/user/dialog_state.h"

namespace {

// GetWindowTextA writes a terminator too, so the buffer is one longer than the reported length;
// resizing to the count really copied drops it again. For "abc" that is 4 bytes, 3 copied, a
// string of 3.
std::string TextOf(HWND control) {
    const int n = GetWindowTextLengthA(control);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), n + 1)));
    return text;
}

// Both markers must be in `text`: a missing one makes find return npos, and replace then throws.
// With "-5" and "50" the integer text becomes "Enter an integer between -5 and 50."
std::string Replace(std::string text, const std::string& low, const std::string& high) {
    text.replace(text.find("%1"), 2, low);
    text.replace(text.find("%2"), 2, high);
    return text;
}

// `format` has to suit T, since snprintf cannot check it. Exchange also instantiates this for
// float and double, but passes those through Real instead, as their format is null.
template <class T>
std::string Number(const char* format, T value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string Real(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

// The whole text as a number, blanks around it allowed.
bool ParseWhole(const std::string& text, const char* end) {
    // The strto functions leave `end` at the start when they convert nothing, so empty or blank
    // text is refused here instead of counting as 0.
    if (end == text.c_str()) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // Anything left after the number refuses it: "12x" stops at the x.
    return *end == 0;
}

constexpr const char* kInteger = "Please enter an integer.";
constexpr const char* kPositive = "Please enter a positive integer.";
constexpr const char* kNumber = "Please enter a number.";
// %1 and %2 are filled in by Replace; this is not a printf format.
constexpr const char* kIntegerRange = "Enter an integer between %1 and %2.";
constexpr const char* kNumberRange = "Enter a number between %1 and %2.";

// One exchange for every number type, in the direction m_bSaveAndValidate gives. A null `format`
// marks the real types, which are written by Real. A missing control is skipped without failing
// the exchange.
template <class T>
void Exchange(CDataExchange* dx, int id, T& value, const char* prompt, const char* format,
              bool (*parse)(const std::string&, T*)) {
    if (dx->m_bFailed) return;
    const HWND c = dx->PrepareEditCtrl(id);
    if (!c) return;
    if (!dx->m_bSaveAndValidate) {
        // A float gets only the 6 digits it can hold: 0.1f widened to double would show its
        // rounding error with 15 digits, but with 6 it reads "0.1".
        SetWindowTextA(
            c,
            format
                ? Number(format, value).c_str()
                : Real(static_cast<double>(value), sizeof(T) == sizeof(float) ? FLT_DIG : DBL_DIG).c_str());
        return;
    }
    // Parsed apart from `value`, so text that is refused leaves the member as it was.
    T parsed{};
    if (!parse(TextOf(c), &parsed)) {
        dx->Fail(prompt);
        return;
    }
    value = parsed;
}

bool ParseInt(const std::string& t, int* out) {
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older error would refuse good text.
    errno = 0;
    const long v = std::strtol(t.c_str(), &end, 10);
    // errno catches what does not fit a long; the comparisons catch what fits a 64-bit long but
    // not an int.
    if (!ParseWhole(t, end) || errno || v < INT32_MIN || v > INT32_MAX) return false;
    *out = static_cast<int>(v);
    return true;
}
bool ParseUnsigned(const std::string& t, unsigned* out) {
    char* end = nullptr;
    errno = 0;
    size_t skip = t.find_first_not_of(" \t");
    // strtoul accepts a minus sign and wraps the result, so "-1" would come out as a huge number.
    // The sign is looked for behind leading blanks before parsing.
    if (skip == std::string::npos || t[skip] == '-') return false;
    const unsigned long v = std::strtoul(t.c_str(), &end, 10);
    if (!ParseWhole(t, end) || errno || v > UINT32_MAX) return false;
    *out = static_cast<unsigned>(v);
    return true;
}
bool ParseDouble(const std::string& t, double* out) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(t.c_str(), &end);
    // "1e999" comes back as infinity with ERANGE, and is refused like text that is no number.
    if (!ParseWhole(t, end) || errno == ERANGE) return false;
    *out = v;
    return true;
}
bool ParseFloat(const std::string& t, float* out) {
    double d = 0;
    // The range is checked while the value is still a double, because converting one beyond
    // float's range is undefined. 1e39 is refused here.
    if (!ParseDouble(t, &d) || d > FLT_MAX || d < -FLT_MAX) return false;
    *out = static_cast<float>(d);
    return true;
}

// Both limits are allowed: for -5 to 50, 50 passes and 51 fails. The DDX_ call has already stored
// the value by then, so a failed check leaves it in the member. Fail goes to the control prepared
// last, so another exchange in between would move the focus to the wrong one.
template <class T>
void CheckRange(CDataExchange* dx, T value, T minimum, T maximum, const std::string& message) {
    if (dx->m_bFailed || !dx->m_bSaveAndValidate) return;
    if (value < minimum || value > maximum) dx->Fail(message);
}

}  // namespace

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
    // Stored even when null, so that a later Fail does not send the focus to an earlier control.
    last_ = ::GetDlgItem(m_pDlgWnd ? m_pDlgWnd->m_hWnd : nullptr, id);
    return last_;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    return PrepareCtrl(id);
}

// The message box returns only once it is answered, and the focus is moved after that.
// WM_NEXTDLGCTL with TRUE takes the window itself as its wParam.
void CDataExchange::Fail(const std::string& message) {
    const HWND dialog = m_pDlgWnd ? m_pDlgWnd->m_hWnd : nullptr;
    if (!message.empty()) {
        const CWinApp* app = AfxGetApp();
        MessageBoxA(dialog, message.c_str(), app ? app->m_pszAppName : nullptr, MB_OK | MB_ICONEXCLAMATION);
    }
    // The focus goes back to the control (an edit's text selected whole).
    if (last_ && IsWindow(last_)) SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(last_), TRUE);
    m_bFailed = true;
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    Exchange<int>(dx, id, value, kInteger, "%d", ParseInt);
}
void DDX_Text(CDataExchange* dx, int id, unsigned& value) {
    Exchange<unsigned>(dx, id, value, kPositive, "%u", ParseUnsigned);
}
void DDX_Text(CDataExchange* dx, int id, float& value) {
    Exchange<float>(dx, id, value, kNumber, nullptr, ParseFloat);
}
void DDX_Text(CDataExchange* dx, int id, double& value) {
    Exchange<double>(dx, id, value, kNumber, nullptr, ParseDouble);
}
// Any text is acceptable, so this overload never fails the exchange.
void DDX_Text(CDataExchange* dx, int id, std::string& value) {
    if (dx->m_bFailed) return;
    const HWND c = dx->PrepareEditCtrl(id);
    if (!c) return;
    if (dx->m_bSaveAndValidate)
        value = TextOf(c);
    else
        SetWindowTextA(c, value.c_str());
}

// The value is the button's BST_ state, so a three-state button also gives or takes 2,
// indeterminate.
void DDX_Check(CDataExchange* dx, int id, int& value) {
    if (dx->m_bFailed) return;
    const HWND c = dx->PrepareCtrl(id);
    if (!c) return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageA(c, BM_GETCHECK, 0, 0));
    else
        SendMessageA(c, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    if (dx->m_bFailed) return;
    const HWND first = dx->PrepareCtrl(id);
    if (!first) return;
    // Stays -1 unless the loop meets a checked button.
    if (dx->m_bSaveAndValidate) value = -1;
    int position = 0;
    for (HWND h : pl::user::GroupOf(GetParent(first), first)) {
        // Other controls in the group are passed over without taking a position, so positions
        // count radio buttons alone.
        if (!(SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
        if (dx->m_bSaveAndValidate) {
            if (SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED) value = position;
        } else {
            // With three buttons and a value of 1, only the second is checked; -1 matches no
            // position and clears them all.
            SendMessageA(h, BM_SETCHECK, position == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++position;
    }
}

namespace {
// Combo and list boxes use different messages for the same job, hence `get` and `set`. Both report
// -1 when nothing is chosen, and setting -1 clears the choice.
void ExchangeIndex(CDataExchange* dx, int id, int& index, UINT get, UINT set) {
    if (dx->m_bFailed) return;
    const HWND c = dx->PrepareCtrl(id);
    if (!c) return;
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageA(c, get, 0, 0));
    else
        SendMessageA(c, set, static_cast<WPARAM>(index), 0);
}
}  // namespace

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    ExchangeIndex(dx, id, index, CB_GETCURSEL, CB_SETCURSEL);
}
void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    ExchangeIndex(dx, id, index, LB_GETCURSEL, LB_SETCURSEL);
}

// Loading matches by prefix, ignoring case, and the -1 starts the search at the first item: "Thi"
// would choose "Thin". Saving takes the text shown, whether or not it is in the list.
void DDX_CBString(CDataExchange* dx, int id, std::string& value) {
    if (dx->m_bFailed) return;
    const HWND c = dx->PrepareCtrl(id);
    if (!c) return;
    if (dx->m_bSaveAndValidate) {
        value = TextOf(c);
        return;
    }
    // The item the text begins; an editable box shows the text itself when none does.
    if (SendMessageA(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str())) ==
            CB_ERR &&
        (GetWindowLongA(c, GWL_STYLE) & CBS_TYPEMASK) != CBS_DROPDOWNLIST)
        SetWindowTextA(c, value.c_str());
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
    CheckRange(dx, value, minimum, maximum,
               Replace(kIntegerRange, Number("%d", minimum), Number("%d", maximum)));
}
void DDV_MinMaxFloat(CDataExchange* dx, float value, float minimum, float maximum) {
    // The limits are widened to double for printing; FLT_DIG keeps that from showing as extra
    // digits.
    CheckRange(dx, value, minimum, maximum,
               Replace(kNumberRange, Real(minimum, FLT_DIG), Real(maximum, FLT_DIG)));
}
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum) {
    CheckRange(dx, value, minimum, maximum,
               Replace(kNumberRange, Real(minimum, DBL_DIG), Real(maximum, DBL_DIG)));
}

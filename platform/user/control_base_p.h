// What every control of the platform layer shares: its state kept beside the window, the parent's
// notifications and the paint context with the control's font.
#pragma once

#include <memory>
#include <string>

#include "zcwin/controls.h"
#include "zcwin/font.h"

namespace pl::user {

struct ControlData {
    virtual ~ControlData() = default;
    HFONT font = nullptr;  // from WM_SETFONT; not the control's to delete
    bool focused = false;
    int setFocusCode = -1;  // told to the parent when the focus comes and goes; -1 for nothing
    int killFocusCode = -1;
};

// The data of a control: made at WM_NCCREATE, let go with the window. A procedure holds what it found
// until it returns, so a control its parent destroys during a notification never leaves it dangling.
void SetControlData(HWND hwnd, std::shared_ptr<ControlData> data);
std::shared_ptr<ControlData> FindControlData(HWND hwnd);
template <class T>
std::shared_ptr<T> DataOf(HWND hwnd) {
    return std::dynamic_pointer_cast<T>(FindControlData(hwnd));
}

// The id a combo box's list speaks with to its box: WM_COMMAND (kComboListId, LBN_SELCHANGE) sent to the
// box is a choice from its list, which the box tells its parent as CBN_SELCHANGE.
constexpr int kComboListId = 1000;

// WM_COMMAND (id, code) from the control to its parent; answers whether the control outlived it.
bool NotifyParent(HWND control, int code);

// WM_SETFONT, WM_GETFONT, WM_ENABLE, WM_ERASEBKGND (controls paint all of themselves), WM_SETFOCUS and
// WM_KILLFOCUS (repainted, told by the data's codes) for every control; answers whether it took the
// message. A control with more to do on a focus change does it first.
bool CommonMessage(HWND hwnd, ControlData& data, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* out);

// Registers the control class of that name when it is one and not registered yet.
void RegisterControlClass(LPCSTR name);

// BeginPaint with the control's font selected, a transparent background and the colours its parent
// gives (the text grayed when the control is disabled); EndPaint when it goes.
class ControlPaint {
  public:
    ControlPaint(HWND hwnd, const ControlData& data);
    ~ControlPaint();
    ControlPaint(const ControlPaint&) = delete;
    ControlPaint& operator=(const ControlPaint&) = delete;
    HDC dc() const { return ps_.hdc; }
    const RECT& client() const { return client_; }
    bool enabled() const { return enabled_; }
    HBRUSH background() const { return background_; }

  private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    RECT client_{};
    HGDIOBJ oldFont_ = nullptr;
    HBRUSH background_ = nullptr;
    bool enabled_ = true;
};

// Fills with a system colour.
void FillSys(HDC dc, const RECT& r, int color);
// A one-pixel outline: `topLeft` along the left and top, `bottomRight` along the right and bottom.
void Edge(HDC dc, const RECT& r, int topLeft, int bottomRight);
// The sunken two-pixel border of edits and lists, the inside filled with `fill`; answers the inside.
RECT SunkenBox(HDC dc, const RECT& r, int fill);
RECT SunkenBox(HDC dc, const RECT& r, HBRUSH fill);

// A raised button face with a small triangle pointing up or down (the combo box's arrow, a scroll bar's).
void PaintArrowButton(HDC dc, const RECT& b, bool up);

// The lower-case letter after a text's single '&' (before any tab), 0 for none; "&&" is a plain '&'.
char MnemonicOf(const std::string& text);

// Text height of the control's font, at least 1.
int FontHeight(HWND hwnd, HFONT font);

}  // namespace pl::user

namespace pl::user {
// The class procedures.
LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
}  // namespace pl::user

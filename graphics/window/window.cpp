// ZcWindow: the object frame, binding to the system window and the window map, and the handlers that
// need nothing but the window itself.
#include "graphics/window/window.h"

#include "framework/app/application.h"
#include "framework/objects/archive.h"
#include "framework/objects/cursor.h"
#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "graphics/window/window_mapper_p.h"
#include "platform/mfc/wnd.h"
#include "zcchart/zc_status.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

ZC_IMPLEMENT_CLASS(ZcWindow, 1, &ZcMakeDefault<ZcWindow>, &ZcObject::ClassInfo)

ZcWindow::ZcWindow() = default;

ZcObject* ZcWindow::NewInstance() const {
    return new (std::nothrow) ZcWindow;
}

// The stored form is the class header and the object level only.
int32_t ZcWindow::ReadBody(ZcArchive& ar, int32_t) {
    return ZcObject::Read(ar);
}

int32_t ZcWindow::WriteBody(ZcArchive& ar) {
    return ZcObject::Write(ar);
}

int32_t ZcWindow::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcWindow::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcWindow::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // Classes are ordered first: the cast below is valid only once the class comparison has
    // answered 0. A null object sorts before this one.
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    if (byClass != 0) return byClass;
    return CompareTo(static_cast<const ZcWindow*>(other));
}

int32_t ZcWindow::ReadRoot(ZcArchive& ar) {
    // A read can take a while: the wait cursor shows meanwhile.
    HCURSOR shown = ::GetCursor();
    ZcApplication& app = ZcTheApplication();
    if (ZcCursor* wait = GetCursor(ZcCursorWait))
        ZcWaive(app.SetCursor(wait), "an unloaded cursor leaves the current one shown");
    const int32_t status = ZcObject::ReadRoot(ar);
    if (shown)
        ::SetCursor(shown);
    else if (currentCursor_)
        ZcWaive(app.SetCursor(currentCursor_), "an unloaded cursor leaves the current one shown");
    return status;
}

int32_t ZcWindow::CompareTo(const ZcWindow*) const {
    return 0;
}

// Binding to the system window.

void ZcWindow::ClearHwnd() {
    ownsWnd_ = 0;
    wnd_ = nullptr;
    hwnd_ = nullptr;
}

void ZcWindow::DetachHwnd() {
    if (ownsWnd_ && wnd_) {
        // An MFC wrapper deleted while still attached would destroy the system window too, so it
        // lets go of the handle first.
        wnd_->Detach();
        delete wnd_;
    }
    ClearHwnd();
}

int32_t ZcWindow::AttachHwnd(HWND hwnd) {
    // The old entry leaves the map before the old handle is given up. If the new wrapper cannot be
    // allocated, the window stays unbound, with neither the old handle nor the new one.
    UnmapHwnd();
    DetachHwnd();
    CWnd* wnd = new (std::nothrow) CWnd;
    if (!wnd) return ZC_E_NOMEMORY;
    wnd_ = wnd;
    hwnd_ = hwnd;
    wnd_->Attach(hwnd);
    ownsWnd_ = -1;
    return MapHwnd();
}

int32_t ZcWindow::MapHwnd() {
    if (!hwnd_) return ZC_OK;
    int32_t status = ZC_OK;
    // The entry is made once and kept through UnmapHwnd, so a later binding only gives it another
    // handle.
    if (!mapEntry_) mapEntry_ = new (std::nothrow) ZcWindowMapper;
    if (!mapEntry_) {
        status = ZC_E_NOMEMORY;
    } else {
        // The entry's handle is its key: it leaves the map before the key changes.
        UnmapHwnd();
        mapEntry_->Set(hwnd_, this);
        status = ZcTheWindowMap().Add(mapEntry_, nullptr);
    }
    // The window sets its own cursors.
    SetClassLongA(hwnd_, GCL_HCURSOR, 0);
    return status;
}

void ZcWindow::UnmapHwnd() {
    if (!mapEntry_) return;
    ZcObject* removed = nullptr;
    if (ZcTheWindowMap().Remove(mapEntry_, &removed) == ZC_OK && removed) removed->Release();
}

ZcWindow* ZcWindow::FromHandle(HWND hwnd) {
    // Only a key for the search: a stack entry that carries the handle and no window.
    ZcWindowMapper probe(hwnd, nullptr);
    ZcBtree& map = ZcTheWindowMap();
    const ZcPosition pos = map.Find(&probe);
    if (!pos) return nullptr;
    const auto* entry = static_cast<const ZcWindowMapper*>(map.GetAt(pos));
    return entry ? entry->GetWindow() : nullptr;
}

ZcWindow* ZcWindow::FromScreenPoint(const ZcPoint& screen) {
    // The point may lie over a window that is not in the map, such as another program's; the
    // answer is then null.
    return FromHandle(WindowFromPoint(POINT{screen.x, screen.y}));
}

ZcPoint ZcWindow::GetCursorPos() {
    POINT p{};
    ::GetCursorPos(&p);
    return {p.x, p.y};
}

ZcPoint ZcWindow::ClientToScreen(const ZcPoint& p) const {
    POINT q{p.x, p.y};
    ::ClientToScreen(hwnd_, &q);
    return {q.x, q.y};
}

ZcPoint ZcWindow::ScreenToClient(const ZcPoint& p) const {
    POINT q{p.x, p.y};
    ::ScreenToClient(hwnd_, &q);
    return {q.x, q.y};
}

int32_t ZcWindow::SyncWithHwnd() {
    if (hwnd_) {
        RECT r{};
        // A client rectangle starts at 0,0, so right and bottom are its width and height: an area
        // of 300 by 200 pixels reaches OnSize as {300, 200}.
        GetClientRect(hwnd_, &r);
        OnSize({r.right, r.bottom});
    }
    // Without a handle GetDC answers the DC of the whole screen, so the resolution is read even
    // for an unbound window.
    if (HDC dc = GetDC(hwnd_)) {
        resolution_ = {GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
        ReleaseDC(hwnd_, dc);
    }
    LoadCursors(&ZcTheApplication());
    return ZC_OK;
}

// Window state.

void ZcWindow::SetFocus() {
    ::SetFocus(hwnd_);
}

void ZcWindow::SetCapture() {
    ::SetCapture(hwnd_);
    capture_ = -1;
}

void ZcWindow::ReleaseCapture() {
    ::ReleaseCapture();
    capture_ = 0;
}

int32_t ZcWindow::Create() {
    OutputDebugStringA("window create\n");
    hwnd_ = nullptr;
    return ZC_E_UNSUPPORTED;
}

int32_t ZcWindow::Destroy() {
    if (hwnd_) DestroyWindow(hwnd_);
    return ZC_OK;
}

void ZcWindow::RequestUpdate() {
    updatePending_ = -1;
}

void ZcWindow::FlushUpdate() {
    if (!updatePending_) return;
    // The base version sets the flag again, so it can be cleared only after this call.
    RequestUpdate();
    updatePending_ = 0;
}

int32_t ZcWindow::IsKeyDown(int32_t virtualKey) {
    // The high bit means down, so a pressed key answers 0x8000, not 1 or -1. The toggle state in
    // the low bit is masked off.
    return GetKeyState(virtualKey) & 0x8000;
}

ZcMouseManager* ZcWindow::GetMouseManager() {
    return mouseManager_;
}

ZcSelection* ZcWindow::GetPressedSelection() {
    return pressedSelection_;
}

ZcSelection* ZcWindow::GetSelection() {
    return selection_;
}

int32_t ZcWindow::IsYDown() {
    return -1;
}

void ZcWindow::Invalidate() {
    // The null rectangle stands for the whole client area; FALSE leaves the background unerased
    // before the repaint.
    if (hwnd_) ::InvalidateRect(hwnd_, nullptr, FALSE);
}

void ZcWindow::InvalidateRect(const ZcRect& r) {
    if (!hwnd_) return;
    const RECT rect{r.p1.x, r.p1.y, r.p2.x, r.p2.y};
    ::InvalidateRect(hwnd_, &rect, FALSE);
}

// The object's reading slot would need an archive that this call does not have: the object is only
// handed back.
ZcObject* ZcWindow::PassToObject(ZcObject* object) {
    return object;
}

int32_t ZcWindow::MessageBox(ZcString* text, ZcString* caption, int32_t) {
    // A null caption makes the system show its default title. The box has just an OK button, so
    // there is no choice to report.
    MessageBoxA(hwnd_, text ? text->CStr() : nullptr, caption ? caption->CStr() : nullptr, MB_OK);
    return ZC_OK;
}

int32_t ZcWindow::OnCreate() {
    return -1;
}

int32_t ZcWindow::QueryEdit() {
    return 0;
}

void ZcWindow::OnCharacter(int32_t) {}

void ZcWindow::OnSetFocus() {
    focus_ = -1;
    // When part of the window already waits for a paint, the whole client area joins it and that
    // paint replaces the pending update. Otherwise the update is just requested.
    if (hwnd_ && GetUpdateRect(hwnd_, nullptr, FALSE)) {
        Invalidate();
        updatePending_ = 0;
    } else {
        RequestUpdate();
    }
    NotifyDependents(ZcWindowFocusGained, 0);
}

void ZcWindow::OnKillFocus() {
    focus_ = 0;
    FlushUpdate();
    NotifyDependents(ZcWindowFocusLost, 0);
}

void ZcWindow::OnSysColorChange() {
    ZcTheApplication().Reserved();
}

void ZcWindow::OnTimer(ZcTimer*) {}

void ZcWindow::LoadCursors(ZcApplication* application) {
    // Slot n lives at index n - 1. Filled slots are kept, so a repeated call fetches just the
    // missing cursors.
    for (int32_t slot = 1; slot <= kCursorSlots; ++slot)
        if (!cursors_[slot - 1] && application) cursors_[slot - 1] = application->CreateSystemCursor(slot);
    // Slot 1 becomes current again on each call, whatever SetCurrentCursor chose before.
    currentCursor_ = cursors_[0];
}

ZcCursor* ZcWindow::GetCursor(int32_t slot) const {
    return slot >= 1 && slot <= kCursorSlots ? cursors_[slot - 1] : nullptr;
}

// The platform answers the previous state from EnableWindow and ShowWindow; that is no failure.
int32_t ZcWindow::Enable(int32_t flag) {
    // Unlike Show, which accepts a missing system window, this reports one as an error.
    if (!hwnd_) return ZC_E_DEVICE;
    EnableWindow(hwnd_, flag ? TRUE : FALSE);
    return ZC_OK;
}

int32_t ZcWindow::Show(int32_t flag) {
    if (!hwnd_) return ZC_OK;
    ShowWindow(hwnd_, flag ? SW_SHOW : SW_HIDE);
    return ZC_OK;
}

void ZcWindow::Move(const ZcPoint& position, const ZcPoint& size) {
    if (hwnd_) MoveWindow(hwnd_, position.x, position.y, size.x, size.y, TRUE);
}

void ZcWindow::SetPosition(const ZcPoint& position) {
    position_ = position;
    NotifyDependents(ZcWindowPositionChanged, 0);
}

void ZcWindow::SetSize(const ZcPoint& size) {
    // Stored before the notification, so dependents that ask for the size get the new one.
    size_ = size;
    NotifyDependents(ZcWindowSizeChanged, 0);
}

int32_t ZcWindow::CompareObjects(ZcObject* a, ZcObject* b) {
    // b must not be null: its class decides what equal means.
    return b->IsEqual(a);
}

void ZcWindow::Update() {
    // Paints at once through a direct WM_PAINT, but only if some area is invalid.
    if (hwnd_) UpdateWindow(hwnd_);
}

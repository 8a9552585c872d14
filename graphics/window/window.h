// ZcWindow: the object behind one system window. Its virtual operations are the message handlers: the
// window procedure turns each message into one of them, mouse input goes on to the current mouse
// manager and keys to the current selection and the manager. It lends device contexts to drawing
// drivers (the paint context to the first display driver attached during a paint) and renders into
// pictures for the clipboard.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/rect.h"
#include "zcwin/windef.h"

class CWnd;
class ZcApplication;
class ZcCursor;
class ZcDsGdi2;
class ZcMouseManager;
class ZcPict;
class ZcSelection;
class ZcString;
class ZcTimer;
class ZcTxGdi2;
class ZcWindowMapper;

// What a window tells its dependents (ZcObject::NotifyDependents, data 0).
enum ZcWindowNotifyCode : int32_t {
    // Sent by OnSetFocus once the focus flag is set and the update is requested or left to a
    // coming paint.
    ZcWindowFocusGained = 1,
    ZcWindowFocusLost = 2,
    // Sent by SetSize, also when the size is the same as before.
    ZcWindowSizeChanged = 3,
    ZcWindowPositionChanged = 4,
};

// Picture kinds of BeginPicture and EndPicture.
enum ZcWindowPictureKind : int32_t {
    ZcWindowPictureBitmap = 1,
    ZcWindowPictureMetafile = 2,
    ZcWindowPictureBitmapAlso = 3,
    ZcWindowPictureMetafileAlso = 4,
};

// SetSelection answers the old selection's deselect, yet sets the new one all the same.
inline constexpr const char* kZcDeselectWaiver = "the selection changes whatever the old one answers";

// Member flags are int32_t with -1 for true and 0 for false. A null hwnd_ means unbound, a state
// many operations accept by doing nothing. The window map holds an entry pointing back at this
// object, so the object must leave the map before it goes; a copy would also share the wrapper in
// wnd_.
class ZcWindow : public ZcObject {
    ZC_DECLARE_CLASS(ZcWindow)

  public:
    // Highest slot number, not highest index: slot 10 is cursors_[9].
    static constexpr int32_t kCursorSlots = 10;

    // Starts unbound. AttachHwnd gives it a system window, and SyncWithHwnd then reads size,
    // resolution and cursors.
    ZcWindow();
    ~ZcWindow() override;
    ZcWindow(const ZcWindow&) = delete;
    ZcWindow& operator=(const ZcWindow&) = delete;

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override { return 0; }
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override { return nullptr; }
    int32_t ReadRoot(ZcArchive& ar) override;
    ZcObject* NewInstance() const override;
    using ZcObject::Update;

    // Slots 17-78, in order.
    [[nodiscard]] virtual int32_t CompareTo(const ZcWindow* other) const;                         // 17
    // Does not touch the window map: UnmapHwnd comes first, as in AttachHwnd, or FromHandle would
    // still find this object under the old handle. The system window itself lives on.
    virtual void DetachHwnd();                                                                    // 18
    virtual ZcMouseManager* GetDefaultMouseManager();                                             // 19
    virtual void SetFocus();                                                                      // 20
    virtual void SetCapture();                                                                    // 21
    // The base class makes no system window and answers ZC_E_UNSUPPORTED; a derived class has to
    // override it or be bound with AttachHwnd.
    [[nodiscard]] virtual int32_t Create();                                                       // 22
    [[nodiscard]] virtual int32_t Destroy();                                                      // 23
    // Lends paintDc for the length of one Draw call and clears both paint fields afterwards, so
    // the DC stays the caller's to release. Draw's status is the answer.
    [[nodiscard]] virtual int32_t OnPaint(HDC paintDc, const ZcRect& update);                     // 24
    [[nodiscard]] virtual int32_t Draw(const ZcRect& update);                                     // 25
    virtual void RequestUpdate();                                                                 // 26
    virtual void FlushUpdate();                                                                   // 27
    virtual ZcSelection* GetSelectionAt(const ZcPoint& point);                                    // 28
    virtual ZcSelection* CloneSelectionAt(const ZcPoint& point);                                  // 29
    [[nodiscard]] virtual int32_t IsKeyDown(int32_t virtualKey);                                  // 30
    virtual ZcMouseManager* GetMouseManager();                                                    // 31
    virtual ZcSelection* GetPressedSelection();                                                   // 32
    virtual ZcSelection* GetSelection();                                                          // 33
    [[nodiscard]] virtual int32_t IsYDown();                                                      // 34
    [[nodiscard]] virtual int32_t SyncWithHwnd();                                                 // 35
    virtual void Invalidate();                                                                    // 36
    // p1 gives left and top, p2 right and bottom, in client pixels. The system leaves out the
    // right and bottom edges: {0,0} to {10,10} covers pixels 0 to 9.
    virtual void InvalidateRect(const ZcRect& r);                                                 // 37
    virtual ZcObject* PassToObject(ZcObject* object);                                             // 38
    [[nodiscard]] virtual int32_t MessageBox(ZcString* text, ZcString* caption, int32_t unused);  // 39
    [[nodiscard]] virtual int32_t OnCreate();                                                     // 40
    virtual void OnChar(int32_t character, int32_t repeat, int32_t flags);                        // 41
    [[nodiscard]] virtual int32_t QueryEdit();                                                    // 42
    [[nodiscard]] virtual int32_t Copy();                                                         // 43
    [[nodiscard]] virtual int32_t EditCommandA();                                                 // 44
    [[nodiscard]] virtual int32_t EditCommandB();                                                 // 45
    [[nodiscard]] virtual int32_t Paste();                                                        // 46
    virtual void OnKeyDown(int32_t key, int32_t repeat, int32_t flags);                           // 47
    virtual void OnKeyUp(int32_t key, int32_t repeat, int32_t flags);                             // 48
    virtual void OnLButtonDblClk(int32_t keys, const ZcPoint& point);                             // 49
    virtual void OnLButtonDown(int32_t keys, const ZcPoint& point);                               // 50
    virtual void OnLButtonUp(int32_t keys, const ZcPoint& point);                                 // 51
    virtual void OnKillFocus();                                                                   // 52
    virtual void OnMButtonDblClk(int32_t keys, const ZcPoint& point);                             // 53
    virtual void OnMButtonDown(int32_t keys, const ZcPoint& point);                               // 54
    virtual void OnMButtonUp(int32_t keys, const ZcPoint& point);                                 // 55
    virtual void OnMouseMove(int32_t keys, const ZcPoint& point);                                 // 56
    virtual void OnCharacter(int32_t character);                                                  // 57
    virtual void OnRButtonDblClk(int32_t keys, const ZcPoint& point);                             // 58
    virtual void OnRButtonDown(int32_t keys, const ZcPoint& point);                               // 59
    virtual void OnRButtonUp(int32_t keys, const ZcPoint& point);                                 // 60
    virtual void OnSetFocus();                                                                    // 61
    virtual void OnKeyReleased(int32_t key);                                                      // 62
    virtual void OnSize(const ZcPoint& size);                                                     // 63
    virtual void OnKey(int32_t key);                                                              // 64
    virtual void OnSysColorChange();                                                              // 65
    // ZcTimer::OnTimer passes itself, so an override with several timers can tell them apart by
    // pointer. The base version does nothing.
    virtual void OnTimer(ZcTimer* timer);                                                         // 66
    // The system call names no window: it ends whatever capture the calling thread holds, then
    // this object's flag is cleared.
    virtual void ReleaseCapture();                                                                // 67
    [[nodiscard]] virtual int32_t SetSelection(ZcSelection* selection);                           // 68
    virtual void LoadCursors(ZcApplication* application);                                         // 69
    [[nodiscard]] virtual int32_t Enable(int32_t flag);                                           // 70
    // Moves the system window only, without writing position_ or size_ itself. The position counts
    // from the screen for a top-level window and from the parent's client area for a child.
    virtual void Move(const ZcPoint& position, const ZcPoint& size);                              // 71
    [[nodiscard]] virtual int32_t SetMouseManager(ZcMouseManager* manager);                       // 72
    // Records the position and tells the dependents; the system window is not moved, which is
    // Move's part.
    virtual void SetPosition(const ZcPoint& position);                                            // 73
    virtual void SetSize(const ZcPoint& size);                                                    // 74
    [[nodiscard]] virtual int32_t Show(int32_t flag);                                             // 75
    [[nodiscard]] virtual int32_t CompareObjects(ZcObject* a, ZcObject* b);                       // 76
    virtual void Update();                                                                        // 77
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);                       // 78

    // Binding to the system window and the window map.
    [[nodiscard]] int32_t AttachHwnd(HWND hwnd);
    [[nodiscard]] int32_t MapHwnd();
    // Keeps the entry object for the next MapHwnd. Does nothing before the first mapping.
    void UnmapHwnd();
    static ZcWindow* FromHandle(HWND hwnd);
    static ZcWindow* FromScreenPoint(const ZcPoint& screen);
    static ZcPoint GetCursorPos();
    ZcPoint ClientToScreen(const ZcPoint& p) const;
    ZcPoint ScreenToClient(const ZcPoint& p) const;

    // Lending device contexts to drivers.
    [[nodiscard]] int32_t AttachDisplayDriver(ZcDsGdi2* driver);
    // A paint DC goes back to paintDc_, so another driver can be attached within the same paint; a
    // DC from GetDC is released to the system. Call it before Draw returns, since OnPaint expects
    // the paint DC back by then.
    void DetachDisplayDriver(ZcDsGdi2* driver);
    [[nodiscard]] int32_t AttachTextDriver(ZcTxGdi2* driver);
    // Text drivers get a DC of their own from GetDC, even during a paint, so it is released here
    // and not handed back to OnPaint.
    void DetachTextDriver(ZcTxGdi2* driver);

    // One printed page on the default printer; sizes in twips.
    [[nodiscard]] int32_t AttachPrintDriver(ZcDsGdi2* driver, int32_t orientation, ZcPoint* resolution,
                                            ZcPoint* pageSize, ZcPoint* physicalPageSize, int32_t copies);
    // Ends the page and the document. If the page fails, the job is aborted and the answer is
    // ZC_E_DEVICE; the DC is deleted either way.
    [[nodiscard]] int32_t DetachPrintDriver(ZcDsGdi2* driver);
    // Orientation 1 is landscape, any other value portrait. Both settings are written into the
    // application's own printer block and so outlast the call. Null without a default printer or
    // with broken device names; otherwise the caller deletes the DC.
    static HDC CreatePrinterDC(ZcApplication* application, int32_t orientation, int32_t copies);

    // Rendering into a new picture (kinds ZcWindowPictureKind); the rectangle is in twips.
    [[nodiscard]] int32_t BeginPicture(ZcDsGdi2* driver, const ZcRect& r, int32_t kind,
                                       ZcString* description);
    [[nodiscard]] int32_t EndPicture(ZcDsGdi2* driver, const ZcRect& r, int32_t kind, ZcPict** out);

    // The caller's picture is released and its pointer cleared in every case.
    [[nodiscard]] int32_t CopyToClipboard(ZcPict** picture);
    [[nodiscard]] int32_t PasteFromClipboard(ZcPict** picture);

    // Fields the mouse managers and selections read and set.
    HWND GetHwnd() const { return hwnd_; }
    CWnd* GetWnd() const { return wnd_; }
    const ZcPoint& GetPosition() const { return position_; }
    const ZcPoint& GetSize() const { return size_; }
    const ZcPoint& GetResolution() const { return resolution_; }
    // Takes a reference to the new selection and releases the old one.
    void SetPressedSelection(ZcSelection* selection);
    // Cursor slots 1-10; null outside them or before LoadCursors.
    ZcCursor* GetCursor(int32_t slot) const;
    ZcCursor* GetCurrentCursor() const { return currentCursor_; }
    // Stores the pointer without taking a reference or changing the cursor on screen. LoadCursors
    // overwrites it with slot 1.
    void SetCurrentCursor(ZcCursor* cursor) { currentCursor_ = cursor; }
    [[nodiscard]] int32_t HasFocus() const { return focus_; }
    [[nodiscard]] int32_t IsUpdatePending() const { return updatePending_; }
    [[nodiscard]] int32_t HasCapture() const { return capture_; }
    // Null outside a paint and while a display driver has the paint DC.
    HDC GetPaintDc() const { return paintDc_; }
    // Set for the whole paint, lent or not; DetachDisplayDriver compares against it to tell the
    // paint DC from others.
    HDC GetCurrentPaintDc() const { return currentPaintDc_; }

  private:
    // Forgets the binding without detaching or deleting, so DetachHwnd calls it after the wrapper
    // is gone.
    void ClearHwnd();

    ZcPoint position_;
    ZcPoint size_;
    // Dots per inch, the usual 96 until SyncWithHwnd reads the device's.
    ZcPoint resolution_{96, 96};
    ZcSelection* selection_ = nullptr;
    ZcMouseManager* mouseManager_ = nullptr;
    ZcSelection* pressedSelection_ = nullptr;
    ZcCursor* cursors_[kCursorSlots] = {};
    ZcCursor* currentCursor_ = nullptr;
    int32_t focus_ = 0;
    int32_t updatePending_ = 0;
    int32_t capture_ = 0;
    HWND hwnd_ = nullptr;
    CWnd* wnd_ = nullptr;
    // -1 once AttachHwnd has made wnd_; DetachHwnd deletes the wrapper only then.
    int32_t ownsWnd_ = 0;
    // Made by the first MapHwnd that has a handle, then reused with a new key.
    ZcWindowMapper* mapEntry_ = nullptr;
    HDC paintDc_ = nullptr;
    HDC currentPaintDc_ = nullptr;
    HBITMAP savedBitmap_ = nullptr;
};

// A window procedure for classes whose windows are entered in the window map.
LRESULT CALLBACK ZcWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// New drivers for windows, printing and pictures; null when out of memory.
ZcDsGdi2* ZcCreateDisplayDriver();
// Creates the same class as its two neighbours: a driver becomes a print driver by the DC that
// AttachPrintDriver gives it.
ZcDsGdi2* ZcCreatePrintDriver();
ZcDsGdi2* ZcCreatePictureDriver();
ZcTxGdi2* ZcCreateTextDriver();

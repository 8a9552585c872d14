// ZcSelection: base of every selectable chart part. It knows its owner window, whether it is that
// window's selected part, which handle (or the body) the mouse is on, and the points and rectangles of
// a move or resize in progress; its virtual operations are the hooks through which the window and the
// mouse managers drive selection, clicks, edit commands, feedback drawing and tracking.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/rect.h"

class ZcCursor;
class ZcWindow;

// Where the mouse is on a selection. With y growing downward the handles sit on the edges and
// corners of the part's rectangle.
enum ZcSelectionHandle : int32_t {
    ZcHandleNone = 0,
    ZcHandleTop = 1,
    ZcHandleBottom = 2,
    ZcHandleRight = 3,
    ZcHandleLeft = 4,
    ZcHandleBottomRight = 5,
    ZcHandleBottomLeft = 6,
    ZcHandleTopRight = 7,
    ZcHandleTopLeft = 8,
    ZcHandleBody = 9,
};

class ZcSelection : public ZcObject {
    ZC_DECLARE_CLASS(ZcSelection)

  public:
    ZcSelection() = default;
    // Clears the tracking flag; a selection still marked selected is deselected first.
    ~ZcSelection() override;
    ZcSelection(const ZcSelection&) = delete;
    ZcSelection& operator=(const ZcSelection&) = delete;

    // Every concrete selection supplies these.
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override = 0;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override = 0;

    // Slots 17-49, in order.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcSelection* other) const;  // 17
    [[nodiscard]] virtual int32_t OnActivate();                                    // 18
    [[nodiscard]] virtual int32_t Format(int32_t argument);                        // 19
    // The delta is cut so that the current rectangle moved by it stays inside the limit (its
    // top-left edge wins when it is larger); no limit leaves it as it is.
    virtual void ConstrainDrag(ZcPoint& delta);    // 20
    [[nodiscard]] virtual int32_t StopTracking();  // 21
    [[nodiscard]] virtual int32_t Deselect();      // 22
    // Part selections draw their handles here in an inverting mode, so drawing again erases.
    virtual void ShowFeedback();                                                 // 23
    virtual void DrawMoveFeedback(const ZcRect& r, const ZcPoint& offset);       // 24
    virtual void DrawResizeFeedback(const ZcRect& r, const ZcPoint& point);      // 25
    virtual void HideFeedback();                                                 // 26
    virtual void EraseMoveFeedback();                                            // 27
    virtual void EraseResizeFeedback();                                          // 28
    virtual ZcCursor* GetHandleCursor();                                         // 29
    virtual ZcPoint GetCurrentPoint() const { return currentPoint; }             // 30
    [[nodiscard]] virtual int32_t GetHitCode() const { return hitCode_; }        // 31
    virtual ZcRectF GetRectangle() const { return currentRect.ToRectF(); }       // 32
    virtual ZcWindow* GetOwner() const { return owner_; }                        // 33
    [[nodiscard]] virtual int32_t OnDoubleClick();                               // 34
    [[nodiscard]] virtual int32_t OnClick();                                     // 35
    [[nodiscard]] virtual int32_t Copy(int32_t* out);                            // 36
    [[nodiscard]] virtual int32_t EditCommandA(int32_t* out);                    // 37
    [[nodiscard]] virtual int32_t EditCommandB(int32_t* out);                    // 38
    [[nodiscard]] virtual int32_t Paste(int32_t* out);                           // 39
    virtual void OnNotify(int32_t argument);                                     // 40
    virtual void OnWindowSize();                                                 // 41
    [[nodiscard]] virtual int32_t HitTest(const ZcPoint& point);                 // 42
    [[nodiscard]] virtual int32_t Query();                                       // 43
    [[nodiscard]] virtual int32_t Select();                                      // 44
    virtual void EndMove();                                                      // 45
    virtual void SetHitCode(int32_t code) { hitCode_ = code; }                   // 46
    [[nodiscard]] virtual int32_t EndResize(const ZcRectF& r, int32_t changed);  // 47
    virtual void SetOwner(ZcWindow* owner) { owner_ = owner; }                   // 48
    // -1: a press is acted on at once; 0 delays the click by the double-click time.
    [[nodiscard]] virtual int32_t WantsImmediateClick();  // 49

    // Everything but the limit rectangle; answers 0.
    [[nodiscard]] int32_t CopyState(const ZcSelection& other);

    // The dotted black pen of move and resize frames, and the brush the handles are filled with.
    static const ZcPen& GetFeedbackPen();
    static const ZcBrush& GetHandleBrush();

    // Tracking state that the mouse managers and the part selections read and set directly.
    int32_t trackingFlag = 0;      // non-zero while a move or resize is tracked
    int32_t spareWord = 0;         // copied, used by no operation here
    int32_t feedbackShown = 0;     // -1 while the handles are drawn
    int32_t trackingFeedback = 0;  // -1 while a move or resize frame is drawn
    int32_t state = 0;             // -1 while this is the owner's current selection
    ZcPoint pressPoint;
    int32_t keyFlags = 0;  // MK_ flags of the last mouse event
    ZcPoint previousPoint;
    ZcPoint currentPoint;
    ZcRect startRect;
    ZcRect previousRect;  // the frame drawn last
    ZcRect currentRect;
    // A first-corner y of -1 means no limit for moves.
    ZcRect limitRect{ZcPoint(0, -1), ZcPoint(0, 0)};

  private:
    ZcWindow* owner_ = nullptr;  // not counted
    int32_t hitCode_ = ZcHandleNone;
};

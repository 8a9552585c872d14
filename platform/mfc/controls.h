// CButton and CComboBox: wrappers of the control classes; an owner-drawn one draws, measures and
// compares its items in DrawItem, MeasureItem and CompareItem, reflected from its parent.
#pragma once

#include "platform/mfc/data_exchange.h"
#include "platform/mfc/wnd.h"

class CButton : public CWnd {
  public:
    // A child button of `parent`, bound to this wrapper and subclassed.
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL pushed);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);

    virtual void DrawItem(LPDRAWITEMSTRUCT item) {}
    BOOL OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
};

class CComboBox : public CWnd {
  public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCSTR text);
    int InsertString(int index, LPCSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetLBTextLen(int index) const;
    // CB_ERR (and an empty text) for a missing item.
    int GetLBText(int index, CString& text) const;
    int FindString(int after, LPCSTR text) const;
    int FindStringExact(int after, LPCSTR text) const;
    int SelectString(int after, LPCSTR text);
    ULONG_PTR GetItemData(int index) const;
    int SetItemData(int index, ULONG_PTR data);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    BOOL LimitText(int length);

    virtual void DrawItem(LPDRAWITEMSTRUCT item) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item) {}
    virtual int CompareItem(LPCOMPAREITEMSTRUCT item) { return 0; }
    BOOL OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
    // An owner-drawn box measured its items when it was made, before it was bound: MeasureItem is asked
    // again here.
    void PreSubclassWindow() override;
};

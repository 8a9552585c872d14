// Dialog data exchange: moving values between a dialog's members and its controls, and checking them.
// A failed parse or check shows the class library's message, puts the focus back on its control and
// fails the exchange: the exchanges after it do nothing and UpdateData answers FALSE.
#pragma once

#include <string>

#include "zcwin/controls.h"

class CWnd;

// The class library's string, as the dialogs keep their texts.
using CString = std::string;

class CDataExchange {
  public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);
    // The control `id` as the next one exchanged (null when the dialog has none).
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Shows `message` (when not empty) and fails on the last control prepared.
    void Fail(const std::string& message = {});

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    bool m_bFailed = false;

  private:
    HWND last_ = nullptr;
};

void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, unsigned& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The radio group that starts at `id` (a control with WS_GROUP): the position of the checked button, -1
// for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
// Checks run when saving, after the DDX_ of the same control.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxFloat(CDataExchange* dx, float value, float minimum, float maximum);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum);

// CFormatCodeTabDlg: the Format Code page (and the value and percent format pages of Format Data Point
// Label): a category list, the codes of the chosen category, and the code being edited.
#pragma once

#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/data_exchange.h"

class CFormatCodeTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 199;
    enum : int { kIdCategories = 2001, kIdCodes = 2002, kIdCode = 2003 };

    CFormatCodeTabDlg(CTabDlgMgr* manager, UINT templateId, const CString& code);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    CString m_code;

  private:
    void FillCodes(int category);
    void OnCategoryChosen();
    void OnCodeChosen();
};

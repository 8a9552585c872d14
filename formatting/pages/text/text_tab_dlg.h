// ZcChTextTabDlg: the "Text" page of titles, footnotes and series labels: alignment, orientation, word
// wrap and the text. Its axis variants add the automatic layout and standing labels of axis labels, and
// the visibility of axis titles; their orientation follows those checks.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/data_exchange.h"
#include "zcchart/zcchart.h"

class ZcChTextTabDlg : public CTabDlg {
  public:
    enum : int { kIdLeft = 2123, kIdRight = 2125, kIdCenter = 2124 };
    enum : int { kIdTop = 2128, kIdBottom = 2130, kIdMiddle = 2129 };
    enum : int { kIdHorizontal = 2132, kIdVertical = 2133, kIdUp = 2134, kIdDown = 2135 };
    enum : int { kIdWordWrap = 2136, kIdText = 2137 };

    ZcChTextTabDlg(CTabDlgMgr* manager, UINT templateId);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void UpdateControls() override;
    virtual void GetLayout(ZcChTextLayout* layout, CString* text) const;
    // A null text empties the text.
    void SetLayout(const ZcChTextLayout& layout, const char* text);

    int32_t wordWrapAvailable = -1;  // 0 hides "Word Wrap"

  protected:
    // The variants' checks before the orientation radios follow them; the plain page has none.
    virtual void UpdateOrientation() {}
    void EnableOrientation(BOOL enable, int master);

  private:
    int horizontal_ = -1;
    int vertical_ = -1;
    int orientation_ = -1;
    int wordWrap_ = 0;
    CString text_;
};

class ZcChAxisLabelTextTabDlg : public ZcChTextTabDlg {
  public:
    static constexpr UINT kTemplateId = 177;
    enum : int { kIdAutomatic = 2014, kIdStanding = 2126 };

    explicit ZcChAxisLabelTextTabDlg(CTabDlgMgr* manager);
    void DoDataExchange(CDataExchange* dx) override;

    int automatic = 0;
    int standing = 0;

  protected:
    void UpdateOrientation() override;
};

class ZcChAxisTitleTextTabDlg : public ZcChTextTabDlg {
  public:
    static constexpr UINT kTemplateId = 178;
    static constexpr int kIdVisible = 2157;

    explicit ZcChAxisTitleTextTabDlg(CTabDlgMgr* manager);
    void DoDataExchange(CDataExchange* dx) override;

    int visible = 0;

  protected:
    void UpdateOrientation() override;
};

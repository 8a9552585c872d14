// CFontTabDlg: the Font page of the text dialogs: the font dialog on the library's template, run as a
// tab page, editing a chart font record (face, size in points, bold and italic, strike-out and
// underline, colour). The page puts a colour picker in the dialog's colour list and draws the dialog's
// sample itself, in the picker's colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "interaction/dialogs/common_tab_dlg.h"
#include "platform/mfc/font_dialog.h"
#include "zcchart/zc_records.h"
#include "zcchart/zcchart.h"

class CColorPicker;

class CFontTabDlg : public CCommonTabDlg<CFontDialog> {
  public:
    static constexpr UINT kTemplateId = 1543;

    // The managers pass CF_SCREENFONTS, CF_TTONLY, CF_EFFECTS and CF_ENABLETEMPLATE; the page adds
    // help, its hook and Apply, and starts from the record. Made while the manager's frame exists, which
    // owns the dialog.
    CFontTabDlg(CTabDlgMgr* manager, ZcChHandle chart, const ZcChFont& font, int32_t reserved,
                const LOGFONTA* initial, DWORD flags, HDC printer);
    ~CFontTabDlg() override;

    void SetFontRecord(const ZcChFont& font);
    void GetFontRecord(ZcChFont* font);

    // The screen's vertical resolution the sizes are converted at (96 when it tells none).
    static int32_t Dpi();

  protected:
    BOOL OnInitDialog() override;
    UINT_PTR OnDialogMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

  private:
    void DrawSample(HDC dc, const RECT& where);
    void InvalidateSample();
    void OnColorChosen();
    void OnApplyFont();
    COLORREF SampleColor() const;

    std::string sampleText_;
    std::unique_ptr<CWnd> sampleView_;
    [[maybe_unused]] ZcChHandle chart_;
    std::unique_ptr<CColorPicker> colorPicker_;
    [[maybe_unused]] int32_t reserved_ = 0;
    // The record's face as it came, which may be longer than the dialog's face field holds.
    std::string loadedFace_;
    float loadedSize_ = 0;
};

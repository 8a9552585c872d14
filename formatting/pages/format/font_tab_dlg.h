// CFontTabDlg: the Font page of the text dialogs: the font dialog on the library's template, editing a
// chart font record (face, size in points, bold and italic, strike-out and underline, colour).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mfc/font_dialog.h"
#include "zcchart/zc_records.h"
#include "zcchart/zcchart.h"

class CColorPicker;
class CTabDlgMgr;

class CFontTabDlg : public CFontDialog {
  public:
    static constexpr UINT kTemplateId = 1543;

    // The managers pass CF_SCREENFONTS, CF_TTONLY, CF_EFFECTS and CF_ENABLETEMPLATE; the page adds
    // help, its hook and Apply, and starts from the record.
    CFontTabDlg(CTabDlgMgr* manager, ZcChHandle chart, const ZcChFont& font, int32_t reserved,
                const LOGFONTA* initial, DWORD flags, HDC printer);
    ~CFontTabDlg() override;

    void SetFontRecord(const ZcChFont& font);
    void GetFontRecord(ZcChFont* font);

    // The screen's vertical resolution the sizes are converted at (96 when it tells none).
    static int32_t Dpi();

  private:
    [[maybe_unused]] ZcChHandle chart_;  // for the hosted page, not yet built
    [[maybe_unused]] CTabDlgMgr* manager_;
    std::unique_ptr<CColorPicker> colorPicker_;
    [[maybe_unused]] int32_t reserved_ = 0;
    // The record's face as it came, which may be longer than the dialog's face field holds.
    std::string loadedFace_;
};

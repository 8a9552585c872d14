// The chart's Save As dialog: a file save dialog on the chart's own template, whose two check boxes
// (metafile without size header, text as curves) count only for the metafile type. Their states are
// shared by every chart of the process and kept only when the user presses OK.
#pragma once

#include <cstdint>

#include "platform/mfc/file_dialog.h"

class ZcSaveAsDialog : public CFileDialog {
  public:
    ZcSaveAsDialog(const char* defaultExtension, const char* fileName, const char* filter, CWnd* parent);

    static constexpr int kNoSizeHeaderBox = 2257;
    static constexpr int kTextAsCurvesBox = 2258;
    static constexpr int kTemplate = 190;
    // The remembered states (0 or 1), both 0 at start.
    static int32_t& NoSizeHeader();
    static int32_t& TextAsCurves();

  protected:
    BOOL OnInitDialog() override;
    void OnTypeChange() override;
    BOOL OnFileNameOK() override;
};

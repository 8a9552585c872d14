// ZcChart: reading and writing chart files, and the Load and Save As commands over the file dialogs.
#include <string>

#include "framework/app/application.h"
#include "framework/objects/file_archive.h"
#include "framework/objects/string.h"
#include "model/chart/chart.h"
#include "model/chart/save_as_dialog_p.h"
#include "platform/mfc/file_dialog.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

constexpr int32_t kMaxText = 128;
enum : int32_t {
    kLoadName = 6006,
    kChartExtension = 6007,
    kLoadFilter = 6010,
    kSaveName = 6011,
    kSaveError = 6012,
    kLoadError = 6013,
    kSaveFilter = 6014,
    kLoadTitle = 6015,
};
// These are positions in the filter text, counted from 1 as nFilterIndex counts them, so they must
// follow the order of the types in the kSaveFilter text.
enum : DWORD { kChartFileType = 1, kMetafileType = 2, kBitmapType = 3 };

// Returns its own copy of the text, so the callers can hand c_str() to a dialog for as long as
// they keep the string.
std::string Text(int32_t id) {
    ZcString s;
    ZcWaive(ZcLoadString(s, id, kMaxText), "a text missing from the resources stays empty");
    return s.CStr();
}

// Busy cursor while a file is read or written.
class WaitCursor {
  public:
    // SetCursor returns the cursor it replaces; the destructor puts that one back on whatever path
    // leaves the scope.
    WaitCursor() : kept_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(kept_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    HCURSOR kept_;
};

}  // namespace

int32_t ZcChart::ReadFile(const char* path) {
    if (!path) return ZcError(ZC_E_CANNOTOPEN);
    ZcFileArchive ar(path, false);
    if (const int32_t opened = ar.GetResult(); opened != ZC_OK) return opened;
    const int32_t status = Load(ar);
    // Closed even after a failed load. The load's error wins over one from closing, since it came
    // first.
    const int32_t closed = ar.Close();
    return status != ZC_OK ? status : closed;
}

int32_t ZcChart::WriteFile(const char* path) {
    if (!path) return ZcError(ZC_E_CANNOTOPEN);
    ZcFileArchive ar(path, true);
    // An archive that did not open is not written to. The result of Close is the only one handed
    // back.
    if (ar.IsHealthy()) ar.WriteObject(this);
    return ar.Close();
}

void ZcChart::ReportFileError(int32_t messageId, int32_t status) {
    const std::string message = Text(messageId) + std::to_string(status);
    ZcString text(message.c_str());
    ZcWaive(MessageBox(&text, nullptr, 0), "the report is all the user gets either way");
}

int32_t ZcChart::OnFileOpen() {
    // The dialog structure holds bare pointers, such as lpstrTitle, so these strings must outlive
    // DoModal.
    const std::string name = Text(kLoadName), extension = Text(kChartExtension), filter = Text(kLoadFilter),
                      title = Text(kLoadTitle);
    CFileDialog dialog(TRUE, extension.c_str(), name.c_str(), OFN_HIDEREADONLY, filter.c_str(), nullptr);
    dialog.m_ofn.hwndOwner = GetHwnd();
    dialog.m_ofn.lpstrTitle = title.c_str();
    // Cancelling is no error: the caller gets ZC_OK and cannot tell it from a finished load.
    if (dialog.DoModal() != IDOK) return ZC_OK;
    int32_t status = ZC_OK;
    {
        // The inner scope ends before the error report, so the message box does not appear under
        // the busy cursor.
        const WaitCursor busy;
        status = ReadFile(dialog.GetPathName().c_str());
    }
    if (status != ZC_OK) ReportFileError(kLoadError, status);
    return status;
}

int32_t ZcChart::OnFileSaveAs() {
    const std::string name = Text(kSaveName), extension = Text(kChartExtension), filter = Text(kSaveFilter);
    ZcSaveAsDialog dialog(extension.c_str(), name.c_str(), filter.c_str(), nullptr);
    dialog.m_ofn.hwndOwner = GetHwnd();
    if (dialog.DoModal() != IDOK) return ZC_OK;
    // Read only after OK, when the dialog has kept the boxes. Bit 1 is no size header and bit 2 is
    // text as curves, so both checked give 3.
    const int32_t options =
        (ZcSaveAsDialog::NoSizeHeader() ? 1 : 0) + (ZcSaveAsDialog::TextAsCurves() ? 2 : 0);
    const std::string path = dialog.GetPathName();
    int32_t status = ZC_OK;
    {
        const WaitCursor busy;
        switch (dialog.m_ofn.nFilterIndex) {
            case kMetafileType:
                // WritePicture numbers its formats differently from the filter: metafile is 2 in
                // both, but bitmap is filter 3 and format 1, so the index cannot be passed
                // through.
                status = WritePicture(path.c_str(), 2, options);
                break;
            case kBitmapType:
                status = WritePicture(path.c_str(), 1, options);
                break;
            case kChartFileType:
            default:
                status = WriteFile(path.c_str());
                break;
        }
    }
    if (status != ZC_OK) ReportFileError(kSaveError, status);
    return status;
}

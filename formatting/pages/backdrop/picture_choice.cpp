/*
 * Keeps the file name and embed flag that a page shows in step with the chart's picture record.
 * Load derives them from the record. Browse and TakeFileText change only the name, so Update must
 * follow to release the old picture and read the new one. Update leaves its outcome in valid and
 * errorId, for the enabling rules and ShowError, and StoreEmbed writes the flag back.
 */
#include "formatting/pages/backdrop/picture_choice.h"

#include <cstring>
#include <string>

#include "formatting/pages/page_list.h"
#include "platform/mfc/file_dialog.h"
#include "zcchart/zc_status.h"
#include "zcchart/zcchart_picture.h"

namespace {

constexpr int32_t kEmbeddedText = 6005;
constexpr int32_t kClipboardText = 6002;
constexpr int32_t kFilterText = 6001;

// The file dialog's filter: the resource's pieces without the blanks around them.
std::string Filter() {
    const std::string text = ZcPageText(kFilterText);
    std::string filter;
    size_t start = 0;
    // Empty pieces keep their bars, so the double bar that ends an MFC filter survives: "Maps |
    // *.bmp ||" gives "Maps|*.bmp||".
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        piece.erase(0, piece.find_first_not_of(' '));
        piece.erase(piece.find_last_not_of(' ') + 1);
        filter += piece;
        if (end < text.size()) filter += '|';
        start = end + 1;
    }
    return filter;
}

CString Loaded(int32_t id) {
    return ZcPageText(id);
}

}  // namespace

void ZcPictureChoice::Load(ZcChPicture* picture) {
    record = picture;
    if (!record) return;
    embedFlag = record->embedded != 0 ? 1 : 0;
    const CString embedded = Loaded(kEmbeddedText);
    // The length is bounded because a name may fill the whole array with no terminator.
    const CString name(record->name, strnlen(record->name, sizeof record->name));
    if (record->kind == 0)
        fileName.clear();
    else if (!embedded.empty() && name.compare(0, embedded.size(), embedded) == 0)
        fileName = embedded;
    else
        fileName = name;
}

void ZcPictureChoice::StoreEmbed() const {
    if (record && embedFlag != -1) record->embedded = embedFlag ? -1 : 0;
}

int32_t ZcPictureChoice::Update(HWND page, bool fromClipboard) {
    if (!record) return ZC_E_STATE;
    // A name exactly as long as the array is refused too, since the terminator needs the last
    // byte.
    if (!fromClipboard && fileName.size() >= sizeof record->name) {
        valid = 0;
        errorId = kUnableToOpen;
        return ZC_E_CANNOTOPEN;
    }
    (void)ZkChReleasePicture(record);
    valid = -1;
    int32_t status = ZC_OK;
    if (fromClipboard) {
        fileName = Loaded(kClipboardText);
        // A failed paste clears the name but leaves valid set, so it reports an error without
        // blocking OK.
        status = ZkChPastePictureFromClipboard(page, record);
        if (status == ZC_OK)
            embedFlag = 1;
        else
            fileName.clear();
    } else if (!fileName.empty()) {
        // Clearing first terminates the name and leaves no tail of a longer old one.
        std::memset(record->name, 0, sizeof record->name);
        std::memcpy(record->name, fileName.data(), fileName.size());
        status = ZkChImportPictureFromFile(record);
        if (status != ZC_OK) valid = 0;
    }
    errorId = status == ZC_OK ? 0 : status == ZC_E_CANNOTOPEN ? kUnableToOpen : kInvalidFormat;
    return status;
}

void ZcPictureChoice::ShowError(HWND page) const {
    const CString text = Loaded(errorId ? errorId : kInvalidFormat);
    ::MessageBoxA(page, text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
}

bool ZcPictureChoice::EmbedChangeable() const {
    if (!HasPicture()) return false;
    // A set flag can still be changed while the name is a file path; only the embedded and
    // clipboard texts lock it.
    return !embedFlag || (fileName != Loaded(kEmbeddedText) && fileName != Loaded(kClipboardText));
}

bool ZcPictureChoice::FileEditable() const {
    return !record || record->kind == 0 || EmbedChangeable();
}

bool ZcPictureChoice::Browse(CWnd* page) {
    const std::string filter = Filter();
    CFileDialog dialog(TRUE, nullptr, "*.bmp;*.wmf", OFN_PATHMUSTEXIST, filter.c_str(), page);
    if (dialog.DoModal() != IDOK) return false;
    fileName = dialog.GetPathName();
    return true;
}

bool ZcPictureChoice::TakeFileText(HWND page, int id) {
    char text[512] = {};
    ::GetDlgItemTextA(page, id, text, sizeof text);
    // Setting the edit's text from code raises EN_CHANGE too; equal text answers false so the
    // picture is not read again.
    if (fileName == text) return false;
    fileName = text;
    return true;
}

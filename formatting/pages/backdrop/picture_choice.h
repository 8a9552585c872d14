// ZcPictureChoice: the picture a page edits (the Backdrop page, the series Fill page): the manager's
// picture record, the file name the user sees, the embed flag, whether the picture read, and the
// message to show when it did not. Both pages read and enable their picture controls by these rules.
#pragma once

#include <cstdint>

#include "platform/mfc/data_exchange.h"

class CWnd;
#include "zcchart/zc_records_fill.h"

struct ZcPictureChoice {
    static constexpr int32_t kUnableToOpen = 6016;
    static constexpr int32_t kInvalidFormat = 6003;

    // Takes the record: the embed flag and the name shown ("<embedded>" for an embedded picture, empty
    // for none).
    void Load(ZcChPicture* picture);
    // Writes the embed word back: -1 when embedded, else 0; -1 in `embedFlag` leaves it.
    void StoreEmbed() const;

    // Reads the picture anew, from the file name or from the clipboard; answers the picture function's
    // status. A name longer than the record holds is refused (as a file that does not open) and the
    // record is left as it was, so a cut name never opens another file.
    int32_t Update(HWND page, bool fromClipboard);
    // The file dialog over pictures; on OK the chosen path becomes the file name (true).
    bool Browse(CWnd* page);
    // The file edit's text as the file name; false when it is the name already (shown again).
    bool TakeFileText(HWND page, int id);
    // The stored message (6003 when none) in a message box.
    void ShowError(HWND page) const;

    // The picture read and names something: clearing, layout and embedding make sense.
    bool HasPicture() const { return valid && !fileName.empty(); }
    // Embedding can still be changed: a picture from a file that is not embedded yet.
    bool EmbedChangeable() const;
    // The file name can be edited: no picture, or one that can still be embedded or not.
    bool FileEditable() const;

    ZcChPicture* record = nullptr;
    int32_t valid = -1;
    int32_t errorId = 0;
    int32_t embedFlag = 0;
    CString fileName;
};

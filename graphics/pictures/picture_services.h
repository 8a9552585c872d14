// Pictures and the rest of the engine: the clipboard transfer, bitmaps made into DIBs, drawing by kind
// and the import that tries both file formats.
#pragma once

#include <cstdint>

#include "graphics/pictures/pict.h"
#include "platform/mfc/wnd.h"

// Puts the picture on the clipboard (a DIB as CF_DIB, a metafile as CF_METAFILEPICT), emptying it first
// when empty_first is not 0. The picture gives up its data only once the clipboard has taken it. The
// picture is released and the pointer set to null in every case. 1102 when the clipboard cannot be
// opened, emptied or set, 1100 when the metafile's block cannot be made, 1101 for another kind.
[[nodiscard]] int32_t ZcCopyPictureToClipboard(CWnd* window, ZcPict*& pict, int32_t empty_first);
// A new picture from the clipboard's CF_DIB (tried first) or CF_METAFILEPICT data; the old picture is
// released on success only. 1102 when the clipboard cannot be opened or holds neither format; the
// failure of the last format tried when none could be copied.
[[nodiscard]] int32_t ZcPastePictureFromClipboard(CWnd* window, ZcPict*& pict);
// A packed DIB of the bitmap in a movable block, or null.
HGLOBAL ZcBitmapToDib(HDC dc, HBITMAP bitmap);
// Draws a bitmap or metafile picture; 1101 for anything else.
[[nodiscard]] int32_t ZcDrawPicture(HDC dc, const ZcPoint& resolution, ZcPict* pict, int32_t mode,
                                    const ZcRect& target);
// Reads the file as a bitmap, then (when that answers 1107) as a metafile; on success the new picture
// replaces the caller's.
[[nodiscard]] int32_t ZcImportPictureFromFile(const char* path, ZcPict*& pict);

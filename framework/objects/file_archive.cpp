/*
 * Opens the stream and data archive before the ZcArchive base that uses them, then settles a save
 * once, in Close or the destructor.
 */
#include "framework/objects/file_archive.h"

#include "support/error.h"

namespace zc::detail {
FileArchiveParts::FileArchiveParts(const char* path, bool storing)
    : stream(path, storing ? ZcFileMode::Save : ZcFileMode::Load), data(&stream) {}
}  // namespace zc::detail

ZcFileArchive::ZcFileArchive(const char* path, bool storing)
    : FileArchiveParts(path, storing), ZcArchive(&data, storing) {}

ZcFileArchive::~ZcFileArchive() {
    ZcWaive(Close(), "a destructor has no one to answer; Close is called explicitly to see the status");
}

int32_t ZcFileArchive::Close() {
    if (!closed_) {
        // Set before the work, so the destructor after an explicit Close neither commits nor
        // discards again.
        closed_ = true;
        if (GetError() != ZC_OK) {
            stream.Discard();
        } else {
            SetError(stream.Commit());
        }
    }
    return GetResult();
}

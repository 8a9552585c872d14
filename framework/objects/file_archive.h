// An archive over a file it opens itself (through a data archive and a file stream it owns).
// A save replaces the target file only at Close, and only when nothing failed.
#pragma once

#include "framework/objects/archive.h"
#include "framework/streams/file_stream.h"

namespace zc::detail {
struct FileArchiveParts {
    FileArchiveParts(const char* path, bool storing);
    ZcFileStream stream;
    ZcDataArchive data;
};
}  // namespace zc::detail

class ZcFileArchive : private zc::detail::FileArchiveParts, public ZcArchive {
  public:
    // Status 1111 (in GetResult) when the file cannot be opened.
    ZcFileArchive(const char* path, bool storing);
    // Closes without an answer when Close was not called (a save is then kept only if healthy).
    ~ZcFileArchive() override;

    // Ends the load or save and answers GetResult: a healthy save is moved over the target (1105
    // when that fails); a failed one is discarded and the target keeps its old bytes.
    [[nodiscard]] int32_t Close();

    ZcFileStream& GetFileStream() { return stream; }

  private:
    bool closed_ = false;
};

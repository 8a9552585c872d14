// Byte streams under the data archive: files, host functions and memory all answer the same five
// operations; the status is sticky, so a caller checks once at the end.
#pragma once

#include <cstdint>

#include "zcchart/zc_status.h"

enum ZcSeekOrigin : int32_t { ZC_SEEK_BEGIN = 0, ZC_SEEK_CURRENT = 1, ZC_SEEK_END = 2 };

class ZcStream {
  public:
    ZcStream() = default;
    ZcStream(const ZcStream&) = delete;
    ZcStream& operator=(const ZcStream&) = delete;

    virtual ~ZcStream();
    [[nodiscard]] virtual int32_t GetStatus();
    // Pushes pending output; answers GetStatus.
    [[nodiscard]] virtual int32_t Flush();
    // Reads count bytes; when the status afterwards is not 0 the whole buffer is zero-filled.
    [[nodiscard]] virtual int32_t Read(void* buffer, uint32_t count) = 0;
    // The base only answers the status.
    [[nodiscard]] virtual int32_t Seek(int32_t offset, int32_t origin);
    [[nodiscard]] virtual int32_t Write(const void* buffer, uint32_t count) = 0;
    // Bytes that can still be read, or -1 when the stream cannot tell (a host function).
    virtual int64_t Remaining();

    // Fails the stream as a read past its end would when fewer than bytes remain, so that nothing
    // is allocated from a stored count larger than the data; answers the status.
    [[nodiscard]] int32_t Require(uint64_t bytes);

    // Keeps the first failure; a status never returns to 0. Answers the status.
    int32_t SetStatus(int32_t status);

  protected:
    // The status a read past the end of the data gives.
    [[nodiscard]] virtual int32_t EndOfDataStatus() const { return ZC_E_FILE; }
    // Ends a read: zero-fills the buffer when the stream has failed; answers the status.
    [[nodiscard]] int32_t FinishRead(void* buffer, uint32_t count);

    int32_t status_ = ZC_OK;
};

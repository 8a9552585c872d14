// A stream over a C runtime file. The owning form opens the file by name: for loading it must exist;
// for saving the bytes go to a new file beside the target, which replaces the target only when
// Commit succeeds, so a failed save leaves the previous file as it was.
// The archive moves a few bytes at a time, so the stream gathers them in a buffer of its own and
// moves whole blocks through the file; Flush (and Commit, Seek, destruction) hands written bytes
// on, and a borrowed file gets back its position after the bytes actually read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "framework/streams/stream.h"

enum class ZcFileMode { Load, Save };

class ZcFileStream : public ZcStream {
  public:
    // Over a file the caller opened in binary mode and keeps.
    explicit ZcFileStream(std::FILE* file);
    // Owning: opens path; the status is 1111 when the file cannot be opened.
    ZcFileStream(const char* path, ZcFileMode mode);
    // An owning save that was never committed is discarded.
    ~ZcFileStream() override;

    // Turns a failed file state (end of file, error) into 1105, which then stays.
    [[nodiscard]] int32_t GetStatus() override;
    [[nodiscard]] int32_t Flush() override;
    [[nodiscard]] int32_t Read(void* buffer, uint32_t count) override;
    [[nodiscard]] int32_t Seek(int32_t offset, int32_t origin) override;
    [[nodiscard]] int32_t Write(const void* buffer, uint32_t count) override;
    int64_t Remaining() override;

    // Owning save: when the status is 0, flushes, closes and moves the new file over the target
    // (1105 when any of that fails); otherwise discards the new file. The target is untouched unless
    // the answer is 0. Reading and non-owning streams only answer the status.
    [[nodiscard]] int32_t Commit();
    // Owning save: drops what was written, keeping the target as it was.
    void Discard();

    std::FILE* GetFile() const { return file_; }

  private:
    static constexpr uint32_t kBlock = 8192;

    [[nodiscard]] int32_t OpenForSave(const char* path);
    void CloseFile();
    // Writes out gathered bytes (1105 when the file refuses them).
    bool WritePending();
    // Hands unread bytes of the read buffer back to the file's position.
    void ReturnUnread();
    bool MakeBuffer();

    std::FILE* file_ = nullptr;
    std::unique_ptr<uint8_t[]> buffer_;
    uint32_t begin_ = 0;  // unread bytes of a read: buffer_[begin_, end_)
    uint32_t end_ = 0;
    uint32_t pending_ = 0;    // written bytes not yet handed to the file: buffer_[0, pending_)
    bool readAhead_ = false;  // the file's end-of-file mark may come from reading ahead
    // The file's own position and size, so Remaining costs no system call per stored count;
    // -1 until asked, and again after a seek.
    int64_t filePosition_ = -1;
    int64_t size_ = -1;
    bool owning_ = false;
    bool saving_ = false;
    std::string target_;
    std::string temporary_;
};

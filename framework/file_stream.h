// A stream over a C runtime file. The owning form opens the file by name: for loading it must exist;
// for saving the bytes go to a new file beside the target, which replaces the target only when
// Commit succeeds, so a failed save leaves the previous file as it was.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/stream.h"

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
    int32_t GetStatus() override;
    int32_t Flush() override;
    int32_t Read(void* buffer, uint32_t count) override;
    int32_t Seek(int32_t offset, int32_t origin) override;
    int32_t Write(const void* buffer, uint32_t count) override;
    int64_t Remaining() override;

    // Owning save: when the status is 0, flushes, closes and moves the new file over the target
    // (1105 when any of that fails); otherwise discards the new file. The target is untouched unless
    // the answer is 0. Reading and non-owning streams only answer the status.
    int32_t Commit();
    // Owning save: drops what was written, keeping the target as it was.
    void Discard();

    std::FILE* GetFile() const { return file_; }

private:
    int32_t OpenForSave(const char* path);
    void CloseFile();

    std::FILE* file_ = nullptr;
    // Known read position and file size, so Remaining costs no system call per stored count;
    // -1 until asked, and again after a write or a seek.
    int64_t position_ = -1;
    int64_t size_ = -1;
    bool owning_ = false;
    bool saving_ = false;
    std::string target_;
    std::string temporary_;
};

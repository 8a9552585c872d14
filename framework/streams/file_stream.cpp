/*
 * Reads and writes a stdio file through one block buffer, and saves to a path by way of a
 * temporary file. The block holds either bytes read ahead (begin_ to end_) or bytes waiting to be
 * written (pending_), so each direction clears the other's before it starts. A save reaches its
 * target only through Commit; destroying the stream earlier removes the temporary file and leaves
 * the target as it was. filePosition_ and size_ are cached for Remaining, with -1 meaning unknown.
 */
#include "framework/streams/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include "support/error.h"

ZcFileStream::ZcFileStream(std::FILE* file) : file_(file) {
    if (!file_) status_ = ZcError(ZC_E_CANNOTOPEN);
}

ZcFileStream::ZcFileStream(const char* path, ZcFileMode mode) : owning_(true) {
    if (!path || !*path) {
        status_ = ZcError(ZC_E_CANNOTOPEN);
        return;
    }
    if (mode == ZcFileMode::Load) {
        file_ = std::fopen(path, "rb");
        if (!file_) status_ = ZcError(ZC_E_CANNOTOPEN);
        return;
    }
    saving_ = true;
    status_ = OpenForSave(path);
}

ZcFileStream::~ZcFileStream() {
    if (saving_) {
        // Still saving means Commit never ran, so the unfinished file is dropped.
        Discard();
    } else if (owning_) {
        CloseFile();
    } else if (file_) {
        // A borrowed file keeps everything written and stands after what was read.
        WritePending();
        ReturnUnread();
    }
}

bool ZcFileStream::MakeBuffer() {
    // A failed allocation is no error: Read and Write then go to the file directly.
    if (!buffer_) buffer_.reset(new (std::nothrow) uint8_t[kBlock]);
    return buffer_ != nullptr;
}

bool ZcFileStream::WritePending() {
    if (pending_ == 0) return true;
    const uint32_t n = pending_;
    // Cleared before the write, so a block that fails is not sent a second time by a later call or
    // the destructor.
    pending_ = 0;
    const size_t written = fwrite_unlocked(buffer_.get(), 1, n, file_);
    if (filePosition_ >= 0) filePosition_ += static_cast<int64_t>(written);
    size_ = -1;
    if (written != n) {
        SetStatus(ZC_E_FILE);
        return false;
    }
    return true;
}

void ZcFileStream::ReturnUnread() {
    if (end_ > begin_) {
        // Steps back over what was read ahead but not handed out: with 100 bytes buffered and 40
        // taken, the file moves back 60.
        std::fseek(file_, -static_cast<long>(end_ - begin_), SEEK_CUR);
        filePosition_ = -1;
    }
    begin_ = end_ = 0;
}

// The new file lives in the target's folder so that the final rename stays on one file system.
int32_t ZcFileStream::OpenForSave(const char* path) {
    // Used as given when realpath finds nothing, as for a file that does not exist yet.
    target_ = path;
    // Saving through a link replaces the file it names, not the link.
    if (char* resolved = realpath(path, nullptr)) {
        target_ = resolved;
        std::free(resolved);
    }
    struct stat old {};
    const bool existed = ::stat(target_.c_str(), &old) == 0;
    // The rename would put a plain file in place of a device or folder, so only regular files are
    // accepted.
    if (existed && !S_ISREG(old.st_mode)) return ZcError(ZC_E_CANNOTOPEN);

    // A short hidden name in the same folder, so a long target name cannot push it past the limit.
    const size_t slash = target_.rfind('/');
    // The slash is kept: "a/b" gives "a/". Without a slash the folder is empty and the temporary
    // file goes to the current directory.
    std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
    static const char kLeaf[] = ".zcsave-XXXXXX";
    // The name is made in place: once the file exists nothing may fail for memory and leave it behind.
    temporary_ = folder + kLeaf;
    // mkstemp overwrites the six X characters in place and creates the file, so temporary_ holds
    // the real name afterwards.
    const int fd = ::mkstemp(temporary_.data());
    if (fd < 0) {
        temporary_.clear();
        return ZcError(ZC_E_CANNOTOPEN);
    }

    // The replacement keeps the old file's permissions; a new file gets the usual ones.
    mode_t perms;
    if (existed) {
        perms = old.st_mode & 07777;
    } else {
        // The mask can be read only by setting it, so it is set to 0 and put back. A mask of 022
        // turns 0666 into 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        perms = 0666 & ~mask;
    }
    ::fchmod(fd, perms);

    file_ = ::fdopen(fd, "wb");
    // Until fdopen succeeds the descriptor is still ours, so it is closed here along with removing
    // the file.
    if (!file_) {
        ::close(fd);
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return ZcError(ZC_E_CANNOTOPEN);
    }
    return ZC_OK;
}

void ZcFileStream::CloseFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    begin_ = end_ = pending_ = 0;
}

// One thread uses a stream, so the unlocked stdio calls serve.
// An end-of-file mark that reading ahead left is not a failure: a read that cannot be served is.
int32_t ZcFileStream::GetStatus() {
    // Reading a block from a short file sets the end mark while bytes are still unread in the
    // buffer, which is why the mark is ignored after reading ahead.
    if (status_ == ZC_OK && file_ && ((!readAhead_ && feof_unlocked(file_)) || ferror_unlocked(file_))) {
        status_ = ZcError(ZC_E_FILE);
    }
    return status_;
}

int32_t ZcFileStream::Flush() {
    // Empties both the block and stdio's own buffer; during a save this reaches only the temporary
    // file.
    if (GetStatus() == ZC_OK && WritePending() && std::fflush(file_) != 0) SetStatus(ZC_E_FILE);
    return GetStatus();
}

int32_t ZcFileStream::Read(void* buffer, uint32_t count) {
    if (GetStatus() != ZC_OK || count == 0) return FinishRead(buffer, count);
    auto* out = static_cast<uint8_t*>(buffer);
    if (!WritePending()) return FinishRead(buffer, count);
    const uint32_t have = end_ - begin_;
    if (count <= have) {
        std::memcpy(out, buffer_.get() + begin_, count);
        begin_ += count;
        return status_;
    }
    // Buffered bytes come first: with 10 left and 30 asked, 10 are copied and the other 20 come
    // from the file.
    if (have) std::memcpy(out, buffer_.get() + begin_, have);
    begin_ = end_ = 0;
    const uint32_t want = count - have;
    readAhead_ = true;
    // A request of a block or more goes straight to the caller's memory, saving a copy.
    if (want >= kBlock || !MakeBuffer()) {
        const size_t n = fread_unlocked(out + have, 1, want, file_);
        if (filePosition_ >= 0) filePosition_ += static_cast<int64_t>(n);
        if (n != want) SetStatus(ZC_E_FILE);
    } else {
        const size_t n = fread_unlocked(buffer_.get(), 1, kBlock, file_);
        if (filePosition_ >= 0) filePosition_ += static_cast<int64_t>(n);
        // Fewer bytes than a whole block is normal near the end of the file; fewer than the caller
        // still needs is a failure.
        if (n < want) {
            SetStatus(ZC_E_FILE);
        } else {
            std::memcpy(out + have, buffer_.get(), want);
            begin_ = want;
            end_ = static_cast<uint32_t>(n);
        }
    }
    return FinishRead(buffer, count);
}

int32_t ZcFileStream::Seek(int32_t offset, int32_t origin) {
    if (GetStatus() != ZC_OK) return status_;
    int whence;
    switch (origin) {
        case ZC_SEEK_BEGIN:
            whence = SEEK_SET;
            break;
        case ZC_SEEK_CURRENT:
            whence = SEEK_CUR;
            break;
        case ZC_SEEK_END:
            whence = SEEK_END;
            break;
        default:
            return SetStatus(ZC_E_RANGE);
    }
    if (!WritePending()) return status_;
    // Relative to what the caller has read, not to how far the buffer reached.
    long target = offset;
    if (whence == SEEK_CUR) target -= static_cast<long>(end_ - begin_);
    begin_ = end_ = 0;
    // Both cached values are dropped, and Remaining measures them again when next asked.
    filePosition_ = size_ = -1;
    readAhead_ = false;
    if (std::fseek(file_, target, whence) != 0) SetStatus(ZC_E_FILE);
    return GetStatus();
}

int32_t ZcFileStream::Write(const void* buffer, uint32_t count) {
    if (GetStatus() != ZC_OK || count == 0) return status_;
    // The file stands past the caller's place after reading ahead; stepping back makes the write
    // land there and frees the block for pending bytes.
    if (end_ > begin_) ReturnUnread();
    if (pending_ + count > kBlock && !WritePending()) return status_;
    if (count >= kBlock || !MakeBuffer()) {
        const size_t n = fwrite_unlocked(buffer, 1, count, file_);
        if (filePosition_ >= 0) filePosition_ += static_cast<int64_t>(n);
        size_ = -1;
        if (n != count) SetStatus(ZC_E_FILE);
        return GetStatus();
    }
    // Success here means only that the bytes are buffered; a failing file shows when the block is
    // written out.
    std::memcpy(buffer_.get() + pending_, buffer, count);
    pending_ += count;
    return status_;
}

int64_t ZcFileStream::Remaining() {
    if (GetStatus() != ZC_OK || !WritePending()) return 0;
    if (filePosition_ < 0 || size_ < 0) {
        const long here = std::ftell(file_);
        struct stat st {};
        // Pipes and other files without a fixed size answer -1, which differs from the 0 of a
        // failed stream.
        if (here < 0 || ::fstat(::fileno(file_), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
        filePosition_ = here;
        size_ = st.st_size;
    }
    const int64_t unread = end_ - begin_;
    // Bytes read ahead still count as remaining: in a 100-byte file read to its end with 60
    // unread, the answer is 60 + 0.
    return unread + (size_ > filePosition_ ? size_ - filePosition_ : 0);
}

int32_t ZcFileStream::Commit() {
    if (!saving_) return GetStatus();
    if (GetStatus() != ZC_OK) {
        Discard();
        return status_;
    }
    // The data is forced to disk before the rename, so the target's name is not given to contents
    // still in memory.
    bool ok = WritePending() && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    // fclose stands first in the condition so that the file is closed even when an earlier step
    // failed.
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    // The rename swaps the files in one step: the target's name leads to the old contents or the
    // complete new ones.
    if (ok) ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary_.c_str());
        SetStatus(ZC_E_FILE);
    }
    temporary_.clear();
    // Ends the save, so the destructor does not try to discard it.
    saving_ = false;
    return status_;
}

void ZcFileStream::Discard() {
    CloseFile();
    // The name is empty when OpenForSave failed, and then there is no file to remove.
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    saving_ = false;
}

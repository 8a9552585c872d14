/*
 * Serves reads from a borrowed block or writes into a vector the stream owns, with one position
 * shared by both uses. The constructor fixes whether the stream is reading. Reads and seeks check
 * the range against the current size first, so a refused call leaves the position where it was.
 */
#include "framework/streams/memory_stream.h"

#include <cstring>
#include <new>
#include <stdexcept>

ZcMemoryStream::ZcMemoryStream() = default;

// A null block counts as empty whatever size is passed.
ZcMemoryStream::ZcMemoryStream(const void* data, size_t size)
    : source_(static_cast<const uint8_t*>(data)), sourceSize_(data ? size : 0), reading_(true) {}

ZcMemoryStream::~ZcMemoryStream() = default;

int32_t ZcMemoryStream::Read(void* buffer, uint32_t count) {
    if (status_ == ZC_OK) {
        // Comparing count with what is left avoids a sum that could overflow; the position test
        // before it keeps the subtraction from wrapping.
        if (!reading_ && position_ <= written_.size() && count <= written_.size() - position_) {
            std::memcpy(buffer, written_.data() + position_, count);
            position_ += count;
        } else if (reading_ && position_ <= sourceSize_ && count <= sourceSize_ - position_) {
            if (count != 0) std::memcpy(buffer, source_ + position_, count);
            position_ += count;
        } else {
            SetStatus(EndOfDataStatus());
        }
    }
    return FinishRead(buffer, count);
}

int32_t ZcMemoryStream::Seek(int32_t offset, int32_t origin) {
    if (status_ != ZC_OK) return status_;
    const int64_t size = static_cast<int64_t>(GetSize());
    int64_t base = 0;
    switch (origin) {
        case ZC_SEEK_BEGIN:
            base = 0;
            break;
        case ZC_SEEK_CURRENT:
            base = static_cast<int64_t>(position_);
            break;
        case ZC_SEEK_END:
            base = size;
            break;
        default:
            return SetStatus(ZC_E_RANGE);
    }
    // Worked in 64 bits so a negative offset stays signed: with size 3, offset -1 from the end
    // gives 2, and offset 1 gives 4, which is refused.
    const int64_t target = base + offset;
    // Reading may not move outside the block; writing may move up to its end.
    if (target < 0 || target > size) return SetStatus(ZC_E_RANGE);
    position_ = static_cast<size_t>(target);
    return status_;
}

int32_t ZcMemoryStream::Write(const void* buffer, uint32_t count) {
    if (status_ != ZC_OK || count == 0) return status_;
    if (reading_) return SetStatus(ZC_E_STATE);
    try {
        // Writing after a seek back overwrites in place; the vector grows only when the end passes
        // its size.
        const size_t end = position_ + count;
        if (end > written_.size()) written_.resize(end);
        std::memcpy(written_.data() + position_, buffer, count);
        position_ = end;
    } catch (const std::bad_alloc&) {
        SetStatus(ZC_E_NOMEMORY);
    } catch (const std::length_error&) {
        SetStatus(ZC_E_NOMEMORY);
    }
    return status_;
}

int64_t ZcMemoryStream::Remaining() {
    const size_t size = GetSize();
    return position_ < size ? static_cast<int64_t>(size - position_) : 0;
}

/*
 * Holds the default answers of a stream and the shared failure handling: the first failure is
 * kept, and a read that ends in failure leaves zeros.
 */
#include "framework/streams/stream.h"

#include <cstring>

#include "support/error.h"

ZcStream::~ZcStream() = default;

int32_t ZcStream::GetStatus() {
    return status_;
}

int32_t ZcStream::Flush() {
    return GetStatus();
}

int32_t ZcStream::Seek(int32_t, int32_t) {
    return GetStatus();
}

int64_t ZcStream::Remaining() {
    return -1;
}

int32_t ZcStream::Require(uint64_t bytes) {
    if (GetStatus() != ZC_OK) return status_;
    const int64_t left = Remaining();
    // A negative answer means the length is unknown, so the request passes and a shortage shows at
    // the read.
    if (left >= 0 && bytes > static_cast<uint64_t>(left)) SetStatus(EndOfDataStatus());
    return status_;
}

int32_t ZcStream::SetStatus(int32_t status) {
    if (status_ == ZC_OK && status != ZC_OK) status_ = ZcError(status);
    return status_;
}

int32_t ZcStream::FinishRead(void* buffer, uint32_t count) {
    const int32_t status = GetStatus();
    if (status != ZC_OK && count != 0) std::memset(buffer, 0, count);
    return status;
}

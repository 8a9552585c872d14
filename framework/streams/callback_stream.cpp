#include "framework/streams/callback_stream.h"

#include "support/error.h"

ZcCallbackStream::ZcCallbackStream(ZcStreamFunction function, uint32_t userData)
    : function_(function), userData_(userData) {
    if (!function_) status_ = ZcError(ZC_E_HOSTIO);
}

ZcCallbackStream::~ZcCallbackStream() = default;

int32_t ZcCallbackStream::Call(void* buffer, uint32_t count) {
    // After a failure nothing more is asked of the host.
    if (status_ != ZC_OK) return status_;
    lastAnswer_ = function_(userData_, buffer, count);
    if (lastAnswer_ != 0) SetStatus(ZC_E_HOSTIO);
    return status_;
}

int32_t ZcCallbackStream::Read(void* buffer, uint32_t count) {
    ZcWaive(Call(buffer, count), "a failed call leaves the stream's status set");
    return FinishRead(buffer, count);
}

int32_t ZcCallbackStream::Write(const void* buffer, uint32_t count) {
    // The host gets a writable pointer, as its one function type serves both directions.
    return Call(const_cast<void*>(buffer), count);
}

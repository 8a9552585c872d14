// A stream over a host function (user data, buffer, byte count) answering 0 on success. No
// buffering: each read or write is one call, in stream order. One stream is made per direction.
#pragma once

#include <cstdint>

#include "framework/streams/stream.h"

extern "C" {
typedef int32_t (*ZcStreamFunction)(uint32_t userData, void* buffer, uint32_t count);
}

class ZcCallbackStream : public ZcStream {
  public:
    ZcCallbackStream(ZcStreamFunction function, uint32_t userData);
    ~ZcCallbackStream() override;

    // A non-zero answer of the function makes the status 1106.
    [[nodiscard]] int32_t Read(void* buffer, uint32_t count) override;
    [[nodiscard]] int32_t Write(const void* buffer, uint32_t count) override;

    // The function's answer to its last call; 0 when it was never called.
    [[nodiscard]] int32_t GetLastAnswer() const { return lastAnswer_; }

  private:
    [[nodiscard]] int32_t Call(void* buffer, uint32_t count);

    ZcStreamFunction function_;
    uint32_t userData_;
    int32_t lastAnswer_ = 0;
};

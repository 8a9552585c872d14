// Handing a call to a recording DC.
#pragma once

#include "platform/gdi/dc.h"

namespace pl::gdi {

template <class... A>
int64_t Record(Dc& dc, Op op, A... args) {
    const int32_t values[] = {0, static_cast<int32_t>(args)...};
    return dc.recorder->Record(RecordedCall{op, std::span<const int32_t>(values + 1, sizeof...(A))});
}

inline int64_t RecordCall(Dc& dc, const RecordedCall& call) {
    return dc.recorder->Record(call);
}

// The setters of one point of the state (origins, the current position): the previous point to `old`,
// then the call recorded on a recording DC, or the point set.
BOOL SetStatePoint(HDC dc, POINT DcState::*point, Op op, int x, int y, LPPOINT old);

}  // namespace pl::gdi

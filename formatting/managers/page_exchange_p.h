// Moving one value between a manager's copy and a page, one way or the other, so that a manager's put
// and get are one list: `put` from the manager into the page, else back.
#pragma once

#include <cstdint>

#include "formatting/managers/ch_tab_dlg_mgr.h"

template <class Held, class Shown>
void ZcMoveValue(bool put, Held& held, Shown& shown) {
    if (put)
        shown = static_cast<Shown>(held);
    else
        held = static_cast<Held>(shown);
}

// A flag: into the page as 1/0, back as -1/0.
inline void ZcMoveFlag(bool put, int32_t& held, int32_t& shown) {
    if (put)
        shown = ZcPageFlag(held);
    else
        held = ZcChartFlag(shown);
}

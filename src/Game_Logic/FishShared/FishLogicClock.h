#pragma once
// The two logic clocks of a fishing table: a fast step (the shots) and the
// logic frame, each at most once per fixed step, so a late fixed step catches
// up over the following ones instead of bursting. A clock set back (now
// before the last frame) restarts both at now and steps nothing. The table
// offers m_iLastTime, m_iFastLastTime (UTC ms), FastNext() and Next().
#include <cstdint>

namespace fish_clock {

template <class Table>
void StepLogicClocks(Table& table, int64_t now, int64_t fastMs, int64_t frameMs) {
    if (now < table.m_iLastTime) {
        table.m_iLastTime = table.m_iFastLastTime = now;
        return;
    }
    if (now - table.m_iFastLastTime >= fastMs) {
        table.m_iFastLastTime += fastMs;
        table.FastNext();
    }
    if (now - table.m_iLastTime >= frameMs) {
        table.m_iLastTime += frameMs;
        table.Next();
    }
}

}  // namespace fish_clock

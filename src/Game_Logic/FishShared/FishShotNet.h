#pragma once
// What the fishing games do alike with a shot-net result.
#include <cstdint>

// The table remembers the result's seat, shot and bet; the dead fish of the
// result are gathered anew.
template <class Table>
void fishNoteLastShot(Table* table, int32_t seat, uint8_t shotId, int64_t bet) {
    if (!table) return;
    table->m_iLastPos = seat;
    table->m_iLastShotId = shotId;
    table->m_iLastBetValue = bet;
    table->m_lisLastDeadFishInfo.clear();
}

/*
 * Reads the figures of a kill out of the instance's perform record, fetching the record anew on
 * each call so that nothing here can go stale. The notice carries several figures by position in
 * its value lists, and valueAt turns a position that was not sent into a neutral value.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/FishDeadContextData.h"

#include <algorithm>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"

namespace {

// Value i of a notice list, or `neutral` when the list is shorter.
template <class List>
int32_t valueAt(const List& list, int32_t i, int32_t neutral) {
    // The reported size is capped at the list's capacity, so an index can't go past its storage.
    // With three values, index 2 is read and index 3 gives the neutral value.
    const size_t n = std::min(list.size(), List::capacity());
    return i >= 0 && static_cast<size_t>(i) < n ? list[static_cast<size_t>(i)] : neutral;
}

}  // namespace

int32_t FishDeadInfoData::FishMainID() const { return _inst ? _inst->m_iMainID : 0; }

int32_t PerformFishResultInfoData::BombCount() const {
    const PerformFishInfo* r = _inst ? _inst->performFishInfoRecord() : nullptr;
    return r ? valueAt(r->notice.iFishValues1, 0, 0) : 0;
}

int64_t PerformFishResultInfoData::BombGoldNum(int32_t index) const {
    const PerformFishInfo* r = _inst ? _inst->performFishInfoRecord() : nullptr;
    return r ? valueAt(r->notice.iFishValues2, index, 0) : 0;
}

int32_t PerformFishResultInfoData::ExtraGoldNum() const {
    const PerformFishInfo* r = _inst ? _inst->performFishInfoRecord() : nullptr;
    return r ? valueAt(r->notice.iFishValues3, 2, 0) : 0;
}

int32_t PerformFishResultInfoData::MultiGoldNum() const {
    const PerformFishInfo* r = _inst ? _inst->performFishInfoRecord() : nullptr;
    // The neutral value is 1 rather than 0, so multiplying by it leaves an amount unchanged.
    return r ? valueAt(r->notice.iFishValues3, 3, 1) : 1;
}

int64_t PerformFishResultInfoData::TotalBet() const {
    const PerformFishInfo* r = _inst ? _inst->performFishInfoRecord() : nullptr;
    return r ? static_cast<int64_t>(r->notice.iTotalBet) : 0;
}

#pragma once
// The script surface of the table fields the barrel fishing games' tables
// share, registered under each game's own table class. Included by the
// games' binding files alone.
#include "engine/lua/Bind.h"

namespace fish_binding {

template <class T>
engine::reg::Class<T>& tableFields(engine::reg::Class<T>& c) {
    return c.field("m_iLastTime", &T::m_iLastTime)
        .field("m_iTollGateId", &T::m_iTollGateId)
        .field("m_iRandSwatchId", &T::m_iRandSwatchId)
        .field("m_iLineupId", &T::m_iLineupId)
        .field("m_iServerFrameIndex", &T::m_iServerFrameIndex)
        .field("m_iLastBetValue", &T::m_iLastBetValue)
        .field("m_iLastPos", &T::m_iLastPos)
        .field("m_iLastShotId", &T::m_iLastShotId)
        .field("m_lastChangeGunPos", &T::m_lastChangeGunPos)
        .field("m_lastChangeBetPos", &T::m_lastChangeBetPos)
        .field("m_iTollGateStartTime", &T::m_iTollGateStartTime)
        .field("m_iDelayInfluenceTime", &T::m_iDelayInfluenceTime)
        .field("m_iCurInfluenceCoefficient", &T::m_iCurInfluenceCoefficient)
        .field("m_iNextInfluenceCoefficient", &T::m_iNextInfluenceCoefficient)
        .field("m_bIsInFastMatchTurn", &T::m_bIsInFastMatchTurn);
}

}  // namespace fish_binding

#pragma once
// The first gift pack and the relief times.
#include <cstdint>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_PersistData.h"
#include "engine/text/Result.h"

class RiZoda1_OperationProfiles {
public:
    static inline RiZoda1_RecordList<RiZoda1_PackageAttribute> m_lisFirstPackageAttri;
    static inline engine::Array<int32_t> m_lisReliefTimes;

    static engine::Result<void> ParseConfig(const RiZoda1_PersistData& data);
    // Relief index from 1; past the end the last relief time.
    static int32_t GetReliefTimeIndex(int32_t iReliefIndex);

    static void Reset();
};

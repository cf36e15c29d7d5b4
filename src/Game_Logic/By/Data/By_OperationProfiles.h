#pragma once
// The first gift pack and the relief times.
#include <cstdint>

#include "Game_Logic/By/Data/By_PersistData.h"
#include "engine/text/Result.h"

class By_OperationProfiles {
public:
    static inline By_RecordList<By_PackageAttribute> m_lisFirstPackageAttri;
    static inline engine::Array<int32_t> m_lisReliefTimes;

    static engine::Result<void> ParseConfig(const By_PersistData& data);
    // Relief index from 1; past the end the last relief time.
    static int32_t GetReliefTimeIndex(int32_t iReliefIndex);

    static void Reset();
};

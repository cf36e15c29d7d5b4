#pragma once
// A small model fish that swims at 0.6 animation speed; and the per-kill score
// keeper of the special fish.
#include <cstdint>
#include <map>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_ModelFish.h"

class QARV_SmallFish : public QARV_ModelFish {
public:
    static constexpr float kAnimSpeed = 0.6f;
    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
};

class SpecialFishScoreRecorder {
public:
    SpecialFishScoreRecorder() = delete;
    static inline std::map<int32_t, int64_t> m_DictScoreKeeper;

    static void CreateRecord(int32_t mainID) { m_DictScoreKeeper[mainID] = 0; }
    static bool IsRecordExist(int32_t mainID) { return m_DictScoreKeeper.count(mainID) > 0; }
    // Only to a record that exists.
    static void AddScore(int32_t mainID, int64_t goldNum) {
        if (auto it = m_DictScoreKeeper.find(mainID); it != m_DictScoreKeeper.end()) it->second += goldNum;
    }
    static void CleanRecord(int32_t mainID) { m_DictScoreKeeper.erase(mainID); }
    static int64_t GetRecord(int32_t mainID) {
        auto it = m_DictScoreKeeper.find(mainID);
        return it == m_DictScoreKeeper.end() ? 0 : it->second;
    }
    static void CleanAll() { m_DictScoreKeeper.clear(); }
};

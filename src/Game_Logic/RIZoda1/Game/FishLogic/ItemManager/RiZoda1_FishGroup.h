#pragma once
// One group of fish that follow a fish script together: each call turns the
// script's next frame into fish records, at most 31 sub fish.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScript.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_CreationRecords.h"

class IRiZoda1_FishTollGate;
class RiZoda1_GameContain;

class RiZoda1_FishGroup {
public:
    static constexpr int32_t MAX_SUB_NUM = 31;

    // The records come from the game container's idle records.
    RiZoda1_FishGroup(IRiZoda1_FishTollGate* tollGate, RiZoda1_GameContain* game);

    // False (logged) for an unknown script. A multi-fish flag above 0 makes
    // only the sub fish whose bit (sub id - 1) is set.
    bool Reset(int32_t mainId, int32_t scriptId, int32_t trackId, int32_t multiFlag, RiZoda1_FishGeneralType type);
    void Update(int32_t frameValue);

    std::array<int8_t, MAX_SUB_NUM> m_cSubLiveFlag{};
    int32_t m_iGroupMainID = 0;
    int32_t m_iFishScriptID = 0;
    int32_t m_iTrackID = 0;  // 0: each entry's own track
    RiZoda1_FishGeneralType m_generalType = RiZoda1_FishGeneralType::LINEUP;
    int32_t m_iNowSubFishID = 0;
    int32_t m_iFishNumInScript = 0;
    bool m_bAllFishCreate = false;
    RiZoda1_FishScript m_fishScript;
    std::deque<std::shared_ptr<RiZoda1_FishGeneralInfo>> m_queFishGenerals;
    IRiZoda1_FishTollGate* fishTollGate = nullptr;

private:
    RiZoda1_GameContain* m_game = nullptr;
};

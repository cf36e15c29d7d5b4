#pragma once
// The second fishing game's fixed board and screen numbers, seat anchors,
// the room's bet range and the bet-table lookups, the old fish ids of the
// shared effects and the skill of each gun status. Holds the game's one
// configuration object.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class RiZoda1_FishParam {
public:
    RiZoda1_FishParam() = delete;

    static inline RiZoda1_FishConfig fishConfig;
    static inline float m_fCameraRatio = 1.0f;
    static int32_t w_Screen();  // screen size read at first use
    static int32_t h_Screen();
    static constexpr int32_t g_iFishBoardW = 1200;
    static constexpr int32_t g_iFishBoardH = 720;
    static constexpr int32_t g_iDefaultShowFish = 200;
    static const std::map<int32_t, int32_t> dictFishIdReplace;
    static inline bool g_bAwardFishOn = false;
    static inline std::array<engine::Ref<engine::Transform>, 4> g_tsGunPos{};
    static constexpr const char* KEY_MUSIC_ON_OFF = "RiZoda1_GameMusicOnOff";
    static constexpr const char* KEY_QUALITY_HIGH_LOW = "RiZoda1_QualitySet";
    static inline bool g_bIsNewer = false;
    static inline bool g_bIsShowMatchStart = false;
    static inline bool g_bIsNeedFastMatchAwardTip = false;
    static inline int32_t g_iFastMatchRoomID = 0;
    static inline int32_t g_iFastMatchRank = 0;
    static inline int32_t rememberEquipFishSceneBgNum = 0;
    static inline int32_t g_iMinBetIndex = 0;
    static inline int32_t g_iMaxBetIndex = 60;

    // 200 for a type not in the table.
    static int32_t GetOldFishId(int32_t newType);
    // World positions of the four anchors with z = 0 (zero for an unset one).
    static std::array<engine::Vector3, 4> g_vGunPos();
    // (screen width / 1200, screen height / 720).
    static engine::Vector2 screenRatio();
    // 1 for an index outside the table.
    static int64_t GetBetValue(int32_t index);
    // The first index with that value, 0 when none.
    static int32_t GetBetIndex(int64_t value);
    static int64_t g_iMinBetValue() { return GetBetValue(g_iMinBetIndex); }
    static void set_g_iMinBetValue(int64_t v) { g_iMinBetIndex = GetBetIndex(v); }
    static int64_t g_iMaxBetValue() { return GetBetValue(g_iMaxBetIndex); }
    static void set_g_iMaxBetValue(int64_t v) { g_iMaxBetIndex = GetBetIndex(v); }
    // Gun statuses 0-9 to 100, 100, 0, 100, 0, 100, 102, 0, 100, 106; others 0.
    static int32_t getSkillIdByGunStatus(int32_t status);
    // Back to the start values, the screen size read again (tests).
    static void Reset();
};

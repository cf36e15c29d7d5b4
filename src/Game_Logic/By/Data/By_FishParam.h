#pragma once
// The first fishing game's board and screen, seat anchors, room bet range,
// bet lookups and gun-status skills. Statics, filled on first use (Init).
#include <array>
#include <cstdint>
#include <string>

#include "Game_Logic/By/Data/By_FishConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

class By_FishParam {
public:
    By_FishParam() = delete;

    static inline By_FishConfig fishConfig;
    static inline float m_fCameraRatio = 1.0f;
    // Read from the screen once, at first use; scripts may write new ones.
    static inline int32_t w_Screen = 0;
    static inline int32_t h_Screen = 0;
    static constexpr int32_t g_iFishBoardW = 1200;
    static constexpr int32_t g_iFishBoardH = 720;
    static inline bool g_bAwardFishOn = false;
    static inline std::array<engine::Ref<engine::Transform>, 4> g_tsGunPos;
    static constexpr const char* KEY_MUSIC_ON_OFF = "By_GameMusicOnOff";
    static constexpr const char* KEY_QUALITY_HIGH_LOW = "By_QualitySet";
    static inline bool g_bIsNewer = false;
    static inline bool g_bIsShowMatchStart = false;
    static inline bool g_bIsNeedFastMatchAwardTip = false;
    static inline int32_t g_iFastMatchRoomID = 0;
    static inline int32_t g_iFastMatchRank = 0;
    static inline int32_t rememberEquipFishSceneBgNum = 0;
    static inline int32_t g_iMinBetIndex = 0;
    static inline int32_t g_iMaxBetIndex = 60;

    // Reads the screen size once; later calls do nothing until reset().
    static void Init();

    // 1 outside the bet table.
    static int64_t GetBetValue(int32_t iBetIndex);
    // The first row of that value; 0 when none has it.
    static int32_t GetBetIndex(int64_t iBetValue);
    static int64_t g_iMinBetValue() { return GetBetValue(g_iMinBetIndex); }
    static void setG_iMinBetValue(int64_t v) { g_iMinBetIndex = GetBetIndex(v); }
    static int64_t g_iMaxBetValue() { return GetBetValue(g_iMaxBetIndex); }
    static void setG_iMaxBetValue(int64_t v) { g_iMaxBetIndex = GetBetIndex(v); }
    // 0 for statuses outside 0..9.
    static int32_t getSkillIdByGunStatus(int32_t gunStatus);

    // A new array per read: the anchors' world positions on the z = 0 plane
    // (an unset anchor gives the origin).
    static std::array<engine::Vector3, 4> g_vGunPos();
    // (w_Screen / 1200, h_Screen / 720).
    static engine::Vector2 screenRatio();

    // Everything back to before first use (tests, a later table).
    static void reset();

private:
    static inline bool s_bInit = false;
};

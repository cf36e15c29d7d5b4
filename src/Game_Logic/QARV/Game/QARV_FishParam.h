#pragma once
// The numeric parameters of a fishing table, read by every part of the game:
// the room's bet list and bounds, the gun seats, the 1200 x 720 design board,
// fire intervals and multipliers of the special shots, the lock time-out, and
// three tables the scripts fill at run time. Values live in one record so a
// reset restores every default; the three gun intervals live with the hall's
// game switches, which the hall configuration overwrites.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game_Logic/Base/Bs_GameSwitches.h"
#include "Game_Logic/QARV/Game/FishLogic/FishConfig/QARV_FishConfig.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

// Score shares of one perform-fish entry.
struct FishPerformScoreData {
    int32_t countType = 0;
    int32_t index = 0;
    engine::Array<int32_t> data{std::vector<int32_t>(10, 0)};

    FishPerformScoreData() = default;
    FishPerformScoreData(int32_t iCountType, int32_t iIndex) : countType(iCountType), index(iIndex) {}
    // Indexes outside the shares are ignored (set) or read 0 (get).
    void SetData(int32_t i, int32_t value) {
        if (i >= 0 && size_t(i) < data.size()) data[size_t(i)] = value;
    }
    int32_t GetData(int32_t i) const { return i >= 0 && size_t(i) < data.size() ? data[size_t(i)] : 0; }
};

struct QARV_FishParamValues {
    QARV_FishConfig m_fishConfig;
    std::shared_ptr<QARV_GameGlobalParam> m_globalParam = std::make_shared<QARV_GameGlobalParam>();
    float m_fCameraRatio = 1.0f;
    int32_t w_Screen = 0, h_Screen = 0;  // the screen when the game's state was set up
    int32_t m_iFireSpeed = 250;
    int32_t m_iFireSpeedRage = 200;
    std::array<engine::Vector3, 4> gun_static_pos{engine::Vector3(-304.5f, -320, 0), engine::Vector3(304.5f, -320, 0),
                                                  engine::Vector3(304.5f, 320, 0), engine::Vector3(-304.5f, 320, 0)};
    bool g_bAwardFishOn = false;
    std::array<engine::Ref<engine::Transform>, 4> g_tsGunPos;
    bool g_bIsNewer = false, g_bIsShowMatchStart = false, g_bIsNeedFastMatchAwardTip = false;
    int32_t g_iFastMatchRoomID = 0, g_iFastMatchRank = 0, rememberEquipFishSceneBgNum = 0;
    int32_t g_iMinBetIndex = 0;
    int32_t g_iMaxBetIndex = 60;
    engine::Array<int64_t> m_lBetValue{std::vector<int64_t>(60, 0)};
    engine::Array<int32_t> m_iSkillId{std::vector<int32_t>(4, 0)};
    engine::Array<int32_t> m_iSkillCD{std::vector<int32_t>(4, 0)};
    int32_t m_iCgBetMultiplier = 5;
    int32_t m_iMultiBetMultiplier = 5;
    int32_t m_iSplitBetMultiplier = 4;
    std::map<int32_t, int32_t> m_dictSkillCD;
    std::map<int32_t, int32_t> m_dictFishMaxValue;
    std::map<int32_t, FishInfoData> m_dictFishMaxValueNew;
    std::map<int32_t, std::vector<FishPerformScoreData>> m_dictFishPerformScore;
};

class QARV_FishParam {
public:
    QARV_FishParam() = delete;

    static inline QARV_FishParamValues values;
    // Every member back to its default; the screen size is taken again.
    static void Reset();
    // The screen's pixel size now into w_Screen and h_Screen.
    static void TakeScreenSize();

    static inline int32_t& m_iCgInterval = Bs_GameSwitches::iFishCgInterval;        // milliseconds
    static inline float& m_fCgInterval2 = Bs_GameSwitches::fFishCgInterval2;        // seconds, goes with m_iCgInterval
    static inline int32_t& m_iMultiInterval = Bs_GameSwitches::iFishMultiInterval;  // milliseconds
    static inline int32_t& m_iSplitInterval = Bs_GameSwitches::iFishSplitInterval;  // milliseconds
    static inline float m_fLockFishTimeout = 3.0f;  // seconds; the lock configuration overwrites it

    static constexpr int32_t g_iFishBoardW = 1200, g_iFishBoardH = 720;
    static constexpr const char* KEY_MUSIC_ON_OFF = "QARV_GameMusicOnOff";
    static constexpr const char* KEY_QUALITY_HIGH_LOW = "QARV_QualitySet";
    static constexpr int32_t g_iFishPerformScoreBase = 100;

    static inline std::shared_ptr<QARV_GameGlobalParam>& m_globalParam = values.m_globalParam;
    static inline float& m_fCameraRatio = values.m_fCameraRatio;
    static inline int32_t& w_Screen = values.w_Screen;
    static inline int32_t& h_Screen = values.h_Screen;
    static inline int32_t& g_iMinBetIndex = values.g_iMinBetIndex;
    static inline int32_t& g_iMaxBetIndex = values.g_iMaxBetIndex;
    static inline engine::Array<int64_t>& m_lBetValue = values.m_lBetValue;
    static inline std::array<engine::Ref<engine::Transform>, 4>& g_tsGunPos = values.g_tsGunPos;

    // Per seat: the anchor's x and y with z 0, or the fallback position.
    static std::array<engine::Vector3, 4> g_vGunPos();
    static engine::Vector2 screenRatio();
    static int64_t g_iMinBetValue() { return GetBetValue(g_iMinBetIndex); }
    static void set_g_iMinBetValue(int64_t v) { g_iMinBetIndex = GetBetIndex(v); }
    static int64_t g_iMaxBetValue() { return GetBetValue(g_iMaxBetIndex); }
    static void set_g_iMaxBetValue(int64_t v) { g_iMaxBetIndex = GetBetIndex(v); }

    // 1 for an index outside the list.
    static int64_t GetBetValue(int32_t betIndex);
    // The first index of that value; 0 when none.
    static int32_t GetBetIndex(int64_t betValue);
    static int32_t getSkillIdByGunStatus(int32_t gunStatus);

    static void ResetFishMaxValueList() { values.m_dictFishMaxValue.clear(); }
    // False (and the table unchanged) when the id is present.
    static bool AddFishMaxValue(int32_t fishId, int32_t maxValue);
    static int32_t GetFishMaxValue(int32_t fishId);
    static void ResetFishMaxValueListNew() { values.m_dictFishMaxValueNew.clear(); }
    // The first entry of an id stays.
    static void AddFishMaxValueNew(int32_t fishId, int32_t fishType, int32_t maxValue, const std::string& fishName);
    static FishInfoData GetFishMaxValueNew(int32_t fishId);
    static void ResetFishPerformScoreList() { values.m_dictFishPerformScore.clear(); }
    // Keeps the caller's array itself.
    static void AddFishPerformScore(int32_t iCountType, int32_t iIndex, engine::Array<int32_t> scores);
    // The first matching entry's shares, else even shares of 100 (logged).
    static engine::Array<int32_t> GetFishPerformScoreList(int32_t iCountType, int32_t iIndex);
};

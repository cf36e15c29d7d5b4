#pragma once
// The table's book of the special statuses the server puts on fish (frozen,
// stopped, sped up, slowed down), asked every frame for a fish's speed and
// pause; shows the frozen-water overlay while any fish is frozen.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class StateAnimator;
}  // namespace engine

class RiZoda1_GameContain;
class RiZoda1_FishBase;

enum class RiZoda1_FishSpeStatus : int32_t {
    FISH_STATUS_NORMAL = 0,
    ICE_FISH_STATUS = 1,
    ELECTRIC_FISH_STATUS = 2,
    DEFENSE_FISH_STATUS = 3,
    VIOLENT_FISH_STATUS = 4,
    FREEZE_FISH_STATUS = 5,
    Show_Fish_STATUS = 6,
};

struct RiZoda1_FishSpeStatusInfo {
    RiZoda1_FishSpeStatus speStatus = RiZoda1_FishSpeStatus::FISH_STATUS_NORMAL;
    int32_t iMainID = 0, iSubID = 0;
    int32_t iContinueTime = 0;  // logic frames
    bool bStop = false;
    int32_t iFastTimes = 0;  // 0..7
    int32_t iSlowTimes = 0;  // 0..7
    bool bImmuneBullet = false;
};

struct RiZoda1_FishInfo {
    int32_t iMainID = 0, iSubID = 0;
    std::vector<RiZoda1_FishSpeStatusInfo> m_lisLogicFishStatus;  // one per kind at most
    // False when the kind was there (only its duration is refreshed).
    bool Add(const RiZoda1_FishSpeStatusInfo& info);
};

class RiZoda1_GameFishData {
public:
    static constexpr const char* TAG = "RiZoda1_GameFishData ";
    static constexpr const char* ADD_FISH_SPE_STATUS = "addFishSpeStatus";
    static constexpr const char* REMOVE_FISH_SPE_STATUS = "removeFishSpeStatus";
    // The overlay's key as the game writes it, then the folder it surely meant.
    static constexpr const char* kOverlayKey = "/ame/bg/prefab/eff_bg_bingdong";
    static constexpr const char* kOverlayKeyFallback = "/game/bg/prefab/eff_bg_bingdong";
    static constexpr const char* kOverlayState = "eff_bingdong_1";

    std::vector<RiZoda1_FishInfo> m_lisLogicFishs;
    static inline engine::Ref<engine::SceneObject> go_BingDongBg;
    static inline engine::Ref<engine::StateAnimator> animator_BingDongBg;
    static inline bool isShowBingDongBg = false;

    void AddFishSpeStatus(const RiZoda1_FishStatusAppearNoticeDef& notice, RiZoda1_GameContain* game);
    static RiZoda1_FishSpeStatusInfo ResolveLogicStatus(const RiZoda1_FishStatusAppearNoticeDef& notice);
    void RemoveFishSpeStatus(const RiZoda1_FishStatusDisappearNoticeDef& notice);
    void IsHideBingDongBg();
    float GetSpeed(int32_t mainId, int32_t subId) const;
    static float CompeteSpeed(const std::vector<RiZoda1_FishSpeStatusInfo>* list);
    bool GetPause(int32_t mainId, int32_t subId) const;
    static bool CompetePause(const std::vector<RiZoda1_FishSpeStatusInfo>* list);
    bool FishIsHaveSpeState(const RiZoda1_FishBase* fish, RiZoda1_FishSpeStatus kind) const;
    bool IsHaveFishSpeState(RiZoda1_FishSpeStatus kind) const;
    // The overlay statics back to none (tests, a new scene).
    static void ResetOverlay();

private:
    const RiZoda1_FishInfo* find(int32_t mainId, int32_t subId) const;
    static void showOverlay(RiZoda1_GameContain* game);
};

#pragma once
// The special statuses the server lays on single fish, by main and sub id:
// remaining time, whether a status stops the fish, its speed-up and
// slow-down steps and shot immunity. Every fish asks it for its speed factor
// and pause in each update. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class StateAnimator;
}  // namespace engine
class QARV_GameContain;

struct QARV_FishSpeStatusInfo {
    QARV_FishSpeStatus speStatus = QARV_FishSpeStatus::FISH_STATUS_NORMAL;
    int32_t iMainID = 0;
    int32_t iSubID = 0;
    int32_t iContinueTime = 0;  // logic frames
    bool bStop = false;
    int32_t iFastTimes = 0;
    int32_t iSlowTimes = 0;
    bool bImmuneBullet = false;
};

struct QARV_FishInfo {
    int32_t iMainID = 0;
    int32_t iSubID = 0;
    std::vector<QARV_FishSpeStatusInfo> m_lisLogicFishStatus;
    // False when it only renewed the time of the same status.
    bool Add(const QARV_FishSpeStatusInfo& status);
};

class QARV_GameFishData : public IQARV_FishSpeedRecord {
public:
    static constexpr const char* TAG = "QARV_GameFishData ";
    static constexpr const char* ADD_FISH_SPE_STATUS = "addFishSpeStatus";
    static constexpr const char* REMOVE_FISH_SPE_STATUS = "removeFishSpeStatus";

    QARV_GameFishData();

    void AddFishSpeStatus(const QARV_FishStatusAppearNoticeDef& fishStatus, QARV_GameContain* gameContainer);
    static QARV_FishSpeStatusInfo ResolveLogicStatus(const QARV_FishStatusAppearNoticeDef& notice);
    void RemoveFishSpeStatus(const QARV_FishStatusDisappearNoticeDef& disappearNotice);
    void RemoveFishAllSpeStatus(int32_t iMainID, int32_t iSubID) override;
    void RemoveAllFish();
    // Once per logic frame: every status but the show status counts down.
    void Update();
    float GetSpeed(int32_t iMainID, int32_t iSubID) override;
    std::map<int32_t, float> GetSpeed(int32_t iMainID);
    bool GetPause(int32_t iMainID, int32_t iSubID) override;
    std::map<int32_t, bool> GetPause(int32_t iMainID);
    static float CompeteSpeed(const std::vector<QARV_FishSpeStatusInfo>* statuses);
    static bool CompetePause(const std::vector<QARV_FishSpeStatusInfo>* statuses);
    bool FishIsHaveSpeState(QARV_FishBase* fish, QARV_FishSpeStatus speStatus);
    bool IsHaveFishSpeState(QARV_FishSpeStatus speStatus) const;
    void IsHideBingDongBg();
    bool NeedAddFreeze(int32_t, int32_t) const { return false; }

    std::vector<QARV_FishInfo> m_lisLogicFishs;
    std::string path_BingDongBg;
    static inline engine::Ref<engine::SceneObject> go_BingDongBg;
    static inline engine::Ref<engine::StateAnimator> animator_BingDongBg;
    static inline bool isShowBingDongBg = false;

private:
    QARV_FishInfo* find(int32_t mainId, int32_t subId);
};

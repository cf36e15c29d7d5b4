#pragma once
// The table's record of the special statuses the server put on fish: per fish
// (main and sub id) the statuses in force, their remaining logic frames,
// whether they hold the fish still, how they change its speed. While a fish
// is frozen a frozen-sea overlay shows over the background.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/By/Net/By_UdpSpareMsg.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class By_GameContain;

struct By_FishSpeStatusInfo {
    By_FishSpeStatus speStatus = By_FishSpeStatus::FISH_STATUS_NORMAL;
    int32_t iMainID = 0;
    int32_t iSubID = 0;
    int32_t iContinueTime = 0;  // logic frames
    bool bStop = false;
    int32_t iFastTimes = 0;  // 0..7
    int32_t iSlowTimes = 0;  // 0..7
    bool bImmuneBullet = false;
};

struct By_FishInfo {
    int32_t iMainID = 0;
    int32_t iSubID = 0;
    std::vector<By_FishSpeStatusInfo> m_lisLogicFishStatus;
    // False after refreshing the time of a status the fish had already.
    bool Add(const By_FishSpeStatusInfo& status);
};

class By_GameFishData {
public:
    static constexpr const char* TAG = "By_GameFishData ";
    static constexpr const char* ADD_FISH_SPE_STATUS = "addFishSpeStatus";
    static constexpr const char* REMOVE_FISH_SPE_STATUS = "removeFishSpeStatus";
    static constexpr const char* path_BingDongBg = "by/ame/bg/prefab/eff_bg_bingdong";
    // The key the overlay most likely has; tried when the first does not load.
    static constexpr const char* path_BingDongBgGame = "by/game/bg/prefab/eff_bg_bingdong";
    static constexpr const char* kMeltState = "eff_bingdong_1";
    static constexpr int32_t kOverlayLayer = 17;

    std::vector<By_FishInfo> m_lisLogicFishs;
    static inline engine::Ref<engine::SceneObject> go_BingDongBg;
    static inline engine::Ref<engine::StateAnimator> animator_BingDongBg;
    static inline bool isShowBingDongBg = false;

    void AddFishSpeStatus(const By_FishStatusAppearNoticeDef& notice, By_GameContain* contain);
    void RemoveFishSpeStatus(const By_FishStatusDisappearNoticeDef& notice);
    void RemoveFishAllSpeStatus(int32_t iMainID, int32_t iSubID);
    void RemoveAllFish();
    // Logic frames past its end a status outlives a lost disappear notice.
    static constexpr int32_t kLostNoticeGraceFrames = 20;
    // One countdown step: a status other than a show ends once its time is
    // `graceFrames` past 0. The table runs it each logic frame with
    // kLostNoticeGraceFrames, so that the server's notice normally ends a
    // status and a lost one does not leave the fish frozen for good.
    void Update(int32_t graceFrames = 0);
    float GetSpeed(int32_t iMainID, int32_t iSubID) const;
    std::map<int32_t, float> GetSpeed(int32_t iMainID) const;
    bool GetPause(int32_t iMainID, int32_t iSubID) const;
    std::map<int32_t, bool> GetPause(int32_t iMainID) const;
    bool FishIsHaveSpeState(int32_t iMainID, int32_t iSubID, By_FishSpeStatus status) const;
    bool IsHaveFishSpeState(By_FishSpeStatus status) const;
    void IsHideBingDongBg();
    static By_FishSpeStatusInfo ResolveLogicStatus(const By_FishStatusAppearNoticeDef& notice);
    static float CompeteSpeed(const std::vector<By_FishSpeStatusInfo>& statuses);
    static bool CompetePause(const std::vector<By_FishSpeStatusInfo>& statuses);

    // The overlay statics back to none (tests, a later table).
    static void ResetOverlay();

private:
    const By_FishInfo* find(int32_t iMainID, int32_t iSubID) const;
    By_FishInfo* find(int32_t iMainID, int32_t iSubID);
    void ShowOverlay(By_GameContain* contain);
};

#pragma once
// One fish of the first fishing game as the table's containers drive it: its
// identity and status, its body from the object pool, one logic frame per
// update along its track. Fish kinds derive from it and add their looks and
// behaviour; this base swims its track, holds still while frozen or paused and
// gives its body back when it is done.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GeneralInfo.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class By_FishContain;

class By_FishBase {
public:
    enum class FishStatus : int32_t {
        NORMAL_FISH_STATUS = 0,
        ATTACK_FISH_STATUS = 1,
        DEAD_FISH_STATUS = 2,
        FISH_OUT_BOARD_STATUS = 3,
        FISH_DESTROY_STATUS = 4,
        ENTER_SCREEN_STATUS = 5,
        CALL_FISH_STATUS = 6,
        PROTECTION_FISH_STATUS = 7,
        HIT_FISH_STATUS = 8,
        VIOLENT_FISH_STATUS = 9,
        SPASTICITY_FISH_STATUS = 10,
        TRANSMIT_STATUS = 11,
    };
    static constexpr const char* kBodyFolder = "by/game/fish/prefab/";
    static constexpr int32_t kGodLampFlag = 0x40;

    explicit By_FishBase(By_FishContain* contain) : m_pFishContain(contain) {}
    virtual ~By_FishBase() = default;
    By_FishBase(const By_FishBase&) = delete;
    By_FishBase& operator=(const By_FishBase&) = delete;

    int32_t m_iMainID = 0;
    int32_t m_iSubID = 0;
    int32_t m_iFishType = 0;
    int32_t m_iGold = 0;
    FishStatus m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
    engine::Ref<engine::SceneObject> m_pFishBodyInfo;
    int32_t frozenRemainFrames = 0;
    int32_t iGodLamp = 0;
    int32_t m_iNowFrameIndex = 0;  // frames swum along the track
    int32_t m_iExistFrames = 0;    // track length in frames
    int32_t m_iTrackID = 0;
    bool m_bBigFish = false;
    int32_t m_iDeadDelay = 0;
    std::vector<By_FishSpeStatus> m_lisSpeStatus;

    virtual bool IsBoss() const { return false; }
    bool IsNormalStatus() const {
        return m_fishStatus != FishStatus::DEAD_FISH_STATUS && m_fishStatus != FishStatus::FISH_DESTROY_STATUS;
    }
    std::string BodyKey() const { return kBodyFolder + std::to_string(m_iFishType); }

    // Takes the record and borrows a body; false (logged) when none comes.
    virtual bool SetFishInfo(const By_FishGeneralInfo& info);
    virtual void Update();
    virtual void HandleOutBoard();
    virtual void AddSpeStatus(By_FishSpeStatus status);
    virtual void RemoveSpeStatus(By_FishSpeStatus status);
    virtual void Dead(bool byPlayer, int64_t extraGold, int32_t delayFrames);
    virtual void HandleBossSpeakFinal() {}
    void Frozen(int32_t frames);

protected:
    // Gives the body back to the pool, hidden, and ends the fish.
    void DestroyFish();
    By_FishContain* m_pFishContain = nullptr;
};

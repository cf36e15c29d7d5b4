#pragma once
// One fish of the second fishing game, as the table's containers see it: its
// identity, status, value and body, and the operations they call. The fish
// kinds refine these; this base keeps the state the containers rely on.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/Utils/FishMainStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

class RiZoda1_FishContain;
struct RiZoda1_FishGeneralInfo;

class RiZoda1_FishBase : public engine::Component {
public:
    using FishStatus = FishMainStatus;
    // Extra-info bit of a god-lamp fish.
    static constexpr int32_t kGodLampBit = 0x40;

    explicit RiZoda1_FishBase(RiZoda1_FishContain* contain) : fishContain(contain) {}

    int32_t m_iFishType = 0;
    int32_t m_iMainID = 0;
    int32_t m_iSubID = 0;
    int32_t m_iGold = 0;  // the type's gold multiple
    int32_t m_iTrackID = 0;
    bool m_bBigFish = false;
    int32_t m_iExtraInfo = 0;
    int32_t frozenRemainFrames = 0;
    FishStatus m_fishStatus = FishStatus::NORMAL_FISH_STATUS;
    engine::Ref<engine::SceneObject> m_pFishBodyInfo;
    RiZoda1_FishContain* fishContain = nullptr;

    // Body borrowed from the game container's pool under the type's model
    // key; false (logged) when none comes.
    virtual bool SetFishInfo(const RiZoda1_FishGeneralInfo& info);
    // One logic frame.
    virtual void Update() {}
    // One fixed step along the track.
    virtual void UtTrack() {}
    virtual void Dead(bool byPlayer, int32_t extraGold, int32_t delayFrames);
    virtual void BossDisappear(bool byPlayer, int32_t extraGold, int32_t delayFrames);
    virtual void HandleOutBoard();
    virtual void Frozen(int32_t frames) { frozenRemainFrames = frames; }
    virtual bool IsBoss() const { return (m_iExtraInfo & 0x0A) == 0x0A; }
    bool IsNormalStatus() const {
        return m_fishStatus != FishStatus::DEAD_FISH_STATUS && m_fishStatus != FishStatus::FISH_DESTROY_STATUS;
    }
    bool IsGodLamp() const { return (m_iExtraInfo & kGodLampBit) != 0; }
    // Where the god-lamp portal opens: the track position 17 points ahead
    // (zero for a fish without a track).
    virtual engine::Vector3 getChuansongNext40FrameTrack() const { return {}; }
    // The outline in screen pixels as (x, y, 0), in outline order.
    virtual std::vector<engine::Vector3> getCollisionPoint() { return {}; }
    // The pool key of the type's body.
    static std::string ModelKey(int32_t fishType);
};

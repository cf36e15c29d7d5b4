/*
 * Moves the spirits on a tilted circle whose angle comes from the toll gate's frame, not from the
 * fish's own age, so spirits created at different times keep their spacing. The fixed step does
 * nothing for them; NormalUt places the body once per logic frame. Hits and the collision outline
 * wait for the gate's m_bCanShootBuff, which the stone boss sets when its appear action ends.
 * HandleDead stores the length of the death that DeadUt then counts out while shrinking the body.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_SpiritFish.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_TableHooks.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "engine/core/Numeric.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

// Shares of the 250-frame lap: 125 is half a lap, 62 and 187 are one and three quarters rounded
// down, so four spirits stand about 90 degrees apart.
int32_t RiZoda1_SpiritFish::PhaseOffset(int32_t fishType) {
    switch (fishType) {
        case 9: return 125;
        case 10: return 62;
        case 11: return 187;
        default: return 0;
    }
}

engine::Vector3 RiZoda1_SpiritFish::OrbitPosition(int32_t fishType, int32_t tollGateFrame) {
    // The second modulo keeps the lap in 0 to 249 for a negative frame too: -1 becomes 249.
    const int32_t lap = ((tollGateFrame % iRoundFrame) + iRoundFrame) % iRoundFrame;
    const double deg = static_cast<double>(lap + PhaseOffset(fishType)) * 360.0 / iRoundFrame;
    const double rad = deg * std::numbers::pi / 180.0;
    const float x = static_cast<float>(9.0 * std::sin(rad));
    const float z = static_cast<float>(9.0 * std::cos(rad) - 9.0);
    // Height follows depth in a straight line, which tilts the circle. With no offset, frame 0
    // gives (0, 2.3, 0); half a lap on, z is -18 and y is 14.3.
    const float y = (z + 18.0f) * -6.0f / 9.0f + 14.3f;
    return {x, y, z};
}

bool RiZoda1_SpiritFish::SetFishInfo(const RiZoda1_FishGeneralInfo& info) {
    const bool ok = RiZoda1_FishBase::SetFishInfo(info);
    // Set after the base call so that the record's own values do not win; the cycle keeps the
    // spirit from running out of track.
    m_bCycle = true;
    m_iExistFrames = kExistFrames;
    return ok;
}

bool RiZoda1_SpiritFish::canShoot() const {
    IRiZoda1_FishTollGate* gate = tollGate();
    return gate && gate->m_bCanShootBuff;
}

void RiZoda1_SpiritFish::Hit() {
    if (canShoot()) RiZoda1_FishBase::Hit();
}

void RiZoda1_SpiritFish::ComputeCollisionPoint() {
    if (canShoot()) RiZoda1_FishBase::ComputeCollisionPoint();
}

void RiZoda1_SpiritFish::NormalUt() {
    m_fNormalUtCountNum += 1;
    // Wrapping comes before the range check, so a cycling spirit goes from 999 back to 0 and does
    // not leave the board.
    if (m_bCycle && m_fNormalUtCountNum >= static_cast<float>(m_iExistFrames)) m_fNormalUtCountNum = 0;
    if (m_fNormalUtCountNum < 0 || m_fNormalUtCountNum >= static_cast<float>(m_iExistFrames)) {
        HandleOutBoard();
        return;
    }
    ReadTrackPoint();
    IRiZoda1_FishTollGate* gate = tollGate();
    if (engine::SceneObject* body = m_pFishBodyInfo.get())
        body->transform()->setLocalPosition(OrbitPosition(m_iFishType, gate ? gate->GetNowTollGateFrameIndex() : 0));
    if (tableItem && tableItem->m_screenStatus == RiZoda1_TollGateStatus::ALL_FISH_LEAVE) {
        m_fishStatus = FishStatus::FISH_OUT_BOARD_STATUS;
        ClearCollision();
    }
    if (m_iLastHitTime < m_iHitEffTime) ++m_iLastHitTime;
    if (RiZoda1_GlobalData::GAME_ID == 56 && iHitColorTime < 1 && m_iLastHitFlashTime < m_iHitFlashTime)
        ++m_iLastHitFlashTime;
}

void RiZoda1_SpiritFish::HitUt() {
    ++m_iCurHitTime;
    // The test reads the count before lowering it, so the hit colour is cleared just once, as the
    // count passes from 1 to 0.
    if (iHitColorTime-- == 1) SetHitFloat(0);
    if (m_iCurHitTime > 4) {
        ChangeFishStatus(FishStatus::NORMAL_FISH_STATUS);
        LessenShaderChange(true);
    }
}

void RiZoda1_SpiritFish::HandleDead(bool, int64_t) {
    LessenShaderChange(true);
    HandleSpeak(FishSpeakType::DEAD);
    m_bLeave = false;
    // HandleSpeak may not have taken up the death speech; whatever else was being said is then cut
    // off.
    if (m_curSpeakType != FishSpeakType::DEAD) ClearSpeech();
    m_iTotalDeadTimes[m_iFishType] = kDeadHoldFrames;
    m_iCurDeadTime = 0;
    if (engine::SceneObject* coins = eff_coins.get()) {
        coins->setActive(true);
        PlayAct(ActName(1));
    }
    ClearCollision();
    if (attribute && attribute->m_iMusicDead && !attribute->m_iMusicDead->empty())
        RiZoda1_SoundPlayer::PlaySound("fish/sounds@" + *attribute->m_iMusicDead);
}

void RiZoda1_SpiritFish::DeadUt() {
    ++m_iCurDeadTime;
    auto it = m_iTotalDeadTimes.find(m_iFishType);
    // Needs the length HandleDead stored: without an entry the spirit would keep shrinking and
    // never be destroyed.
    if (it != m_iTotalDeadTimes.end() && m_iCurDeadTime >= it->second) {
        m_fishStatus = FishStatus::FISH_DESTROY_STATUS;
        Destory(false);
        return;
    }
    if (engine::Transform* die = m_pFishBodyDieScale.get()) {
        const engine::Vector3 s = die->localScale();
        // Clamped at zero, since a negative scale would mirror the body. From scale 1 it drops
        // below 0.1 on frame 23 (0.08) and is hidden, well before the 40-frame hold ends.
        die->setLocalScale({std::max(0.0f, s.x - 0.04f), std::max(0.0f, s.y - 0.04f), std::max(0.0f, s.z - 0.04f)});
        if (die->localScale().x < 0.1f) die->sceneObject()->setActive(false);
    }
}
